#pragma once
// The layout (main/Unit1.ui) as the controller knows it: the working area's size, the window's
// colours and face, and every widget's place, colours, font and German text, in the working
// area's pixels. The table is written from Unit1.ui at build time (scripts/layout_table.py), so
// that the layout stays the one home of its measures.

#include "controller/control_table.h"
#include "model/picture.h"

#include <cstdlib>
#include <string_view>

namespace controller
{

using Rgb = model::Rgb;

enum class LayoutKind {
    Panel,
    Label,
    Button,
    Picture,
    PaintBox,
    Shape,
    Circle,
    Edit,
    TextPage,
    Other
};

struct LayoutWidget {
    std::string_view name;
    int parent; // its index in the table; -1 on the working area itself
    LayoutKind kind;
    int x, y, width, height; // in the working area
    bool hasColour;          // a colour of its own (panels, labels; a shape's brush)
    Rgb colour;
    Rgb fontColour; // its own or the nearest parent's; a shape's pen
    int pointSize;  // its own or the nearest parent's
    bool bold;
    bool visible; // as the layout starts
    std::string_view text;
};

} // namespace controller

#include "layout_table.h"

namespace controller
{

// The widget of the layout that shows the control.
constexpr const LayoutWidget& layoutOf(Control control)
{
    for (const LayoutWidget& w : layout::kWidgets)
        if (w.name == entryOf(control).name)
            return w;
    std::abort(); // the layout lacks a control of the table
}

// The index of the control's widget in layout::kWidgets.
constexpr int layoutIndex(Control control)
{
    return static_cast<int>(&layoutOf(control) - layout::kWidgets);
}

// Whether the control's widget is the other control's widget or lies within it in the layout.
constexpr bool liesWithin(Control inner, Control outer)
{
    for (int i = layoutIndex(inner); i >= 0; i = layout::kWidgets[i].parent)
        if (i == layoutIndex(outer))
            return true;
    return false;
}

// The bevel of a raised panel (light top and left edges, dark bottom and right edges), the frame
// of a button and the face of a button: the standard colours of the desktop the layout was made
// on.
inline constexpr Rgb kBevelLight{0xFF, 0xFF, 0xFF};
inline constexpr Rgb kBevelShadow{0xA0, 0xA0, 0xA0};
inline constexpr Rgb kButtonFace{0xEF, 0xEF, 0xEF};

} // namespace controller
