#include "controller/control_table.h"

#include <cstdlib>
#include <string>

namespace controller
{

Control radioButton(int n)
{
    const std::optional<Control> found = findControl("RadioButton" + std::to_string(n));
    if (!found)
        std::abort(); // a number the table has no radio button for
    return *found;
}

} // namespace controller
