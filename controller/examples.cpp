#include "controller/examples.h"

#include <cstdlib>

namespace controller
{

const ExampleControls& controlsOf(const model::CatalogueEntry& entry)
{
    for (const ExampleControls& row : kExampleControls)
        if (row.caption == entry.caption)
            return row;
    std::abort(); // a planet of the catalogue without its controls
}

const model::CatalogueEntry* exampleChosenBy(Control choice)
{
    for (const ExampleControls& row : kExampleControls)
        if (row.choice == choice)
            return model::findByCaption(row.caption);
    return nullptr;
}

} // namespace controller
