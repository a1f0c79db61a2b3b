#include "controller/control_table.h"

#include <cstdlib>
#include <string>

namespace controller
{

namespace
{

Control numbered(const char* prefix, int n)
{
    const std::optional<Control> found = findControl(prefix + std::to_string(n));
    if (!found)
        std::abort(); // the catalogue names a control the table does not have
    return *found;
}

} // namespace

Control radioButton(int n) { return numbered("RadioButton", n); }

Control image(int n) { return numbered("Image", n); }

} // namespace controller
