#pragma once
// The example planets' controls: for every record of the catalogue (model/catalogue.h, which
// holds the science only) the radio button on the examples panel that chooses it and the picture
// of its measured data, by their roles in the table of controls. The picture generator draws the
// measured-data picture at its control's size in the layout and names it after the control.

#include "controller/control_table.h"
#include "model/catalogue.h"

#include <string_view>

namespace controller
{

struct ExampleControls {
    std::string_view caption; // of the catalogue's record
    Control choice;           // its radio button, of the group Examples
    Control measured;         // its measured-data picture
};

// clang-format off
inline constexpr ExampleControls kExampleControls[] = {
    {"XO-4b",       Control::Example8,  Control::Measured4},
    {"HD 189733 b", Control::Example1,  Control::Measured5},
    {"XO-3 b",      Control::Example2,  Control::Measured6},
    {"WASP 3 b",    Control::Example4,  Control::Measured7},
    {"HAT-P-3",     Control::Example9,  Control::Measured12},
    {"HAT-P-18 b",  Control::Example6,  Control::Measured8},
    {"HAT-P-14 b",  Control::Example10, Control::Measured13},
    {"WASP 8 b",    Control::Example5,  Control::Measured9},
    {"WASP 17 b",   Control::Example7,  Control::Measured10},
    {"WASP 79 b",   Control::Example3,  Control::Measured11},
};
// clang-format on

// The controls of a record of the catalogue; a record without a row here ends the program.
const ExampleControls& controlsOf(const model::CatalogueEntry& entry);
// The record a radio button chooses; nullptr for any other control.
const model::CatalogueEntry* exampleChosenBy(Control choice);

} // namespace controller
