#pragma once
// Every control the window's behaviour touches, once: its name in the layout (main/Unit1.ui,
// which the web page is built from as well), its kind, what it is for (its role), the group of
// radio buttons it belongs to, and the event it raises. The enumeration Control, the role
// aliases (Control::Start is Control::Button3), the radio groups and the events both front ends
// connect all come from this one list.

#include <array>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace controller
{

// What a control is in the layout.
enum class ControlKind {
    Button,
    CheckBox,
    Edit,
    Image,
    Label,
    Panel,
    PaintBox,
    RadioButton,
    ScrollBar,
    Shape
};

// A group of radio buttons: selecting one lets go of the others of its group.
enum class ControlGroup { None, Examples, Tempo };

// The event a control raises for the behaviour: a button is clicked, a check box, a radio button
// or a scroll bar changes its state (a radio button when it becomes selected), Enter in an input
// field applies what was typed there. The star view's mouse and the keys are events of their own.
enum class ControlEvent { None, Click, Change, Enter };

// clang-format off
//  layout name     kind         role                group     event
#define VELTRANO_CONTROLS(X) \
    X(Button1,       Button,      ClearCurve,         None,     Click)  /* X on the curve panel */ \
    X(Button2,       Button,      End,                None,     Click)  /* ENDE */ \
    X(Button3,       Button,      Start,              None,     Click)  /* START */ \
    X(Button4,       Button,      ClearAll,           None,     Click)  /* Löschen */ \
    X(Button5,       Button,      Info,               None,     Click) \
    X(Button6,       Button,      Pause,              None,     Click) \
    X(Button7,       Button,      Resume,             None,     Click)  /* Weiter */ \
    X(Button8,       Button,      Back,               None,     Click)  /* zurück */ \
    X(Button9,       Button,      CloseInformation,   None,     Click)  /* Infobox schließen */ \
    X(Button10,      Button,      ShowMeasured,       None,     Click)  /* Messwerte */ \
    X(Button11,      Button,      CloseMeasured,      None,     Click) \
    X(Button12,      Button,      ShowTip,            None,     Click)  /* Tipp */ \
    X(Button13,      Button,      ShowSources,        None,     Click)  /* Quellen */ \
    X(Button14,      Button,      CloseTip,           None,     Click) \
    X(Button15,      Button,      CloseSources,       None,     Click) \
    X(Button16,      Button,      Step,               None,     Click)  /* Schritt */ \
    X(Button17,      Button,      FullScreen,         None,     Click)  /* Vollbild */ \
    X(Button18,      Button,      Puzzle,             None,     Click)  /* Rätsel */ \
    X(Button19,      Button,      NewPuzzle,          None,     Click)  /* Neues Rätsel */ \
    X(Button20,      Button,      Reveal,             None,     Click)  /* Auflösen */ \
    X(Button21,      Button,      EndPuzzle,          None,     Click)  /* Beenden */ \
    X(CheckBox1,     CheckBox,    LimbDarkening,      None,     Change) \
    X(CheckBox2,     CheckBox,    Axes,               None,     Change)  /* Achsen */ \
    X(Edit1,         Edit,        ImpactParameter,    None,     Enter)  /* b */ \
    X(Edit2,         Edit,        SpinOrbitAngle,     None,     Enter)  /* lambda */ \
    X(Edit3,         Edit,        PlanetSizeText,     None,     None) \
    X(Edit4,         Edit,        RotationSpeedText,  None,     None) \
    X(Edit5,         Edit,        PuzzleNumber,       None,     Enter) \
    X(Image1,        Image,       LimbStar,           None,     None)  /* hidden */ \
    X(Image2,        Image,       PlainStar,          None,     None)  /* hidden */ \
    X(Image3,        Image,       StarView,           None,     None) \
    X(Image4,        Image,       Measured(4),        None,     None)  /* measured-data pictures, */ \
    X(Image5,        Image,       Measured(5),        None,     None)  /* which example each one */ \
    X(Image6,        Image,       Measured(6),        None,     None)  /* belongs to is in the */ \
    X(Image7,        Image,       Measured(7),        None,     None)  /* catalogue */ \
    X(Image8,        Image,       Measured(8),        None,     None) \
    X(Image9,        Image,       Measured(9),        None,     None) \
    X(Image10,       Image,       Measured(10),       None,     None) \
    X(Image11,       Image,       Measured(11),       None,     None) \
    X(Image12,       Image,       Measured(12),       None,     None) \
    X(Image13,       Image,       Measured(13),       None,     None) \
    X(Panel3,        Panel,       Information,        None,     None) \
    X(Panel6,        Panel,       Tip,                None,     None) \
    X(Panel7,        Panel,       Sources,            None,     None) \
    X(Panel11,       Panel,       PuzzlePanel,        None,     None) \
    X(PaintBox2,     PaintBox,    Curve,              None,     None) \
    X(PaintBox3,     PaintBox,    Path,               None,     None)  /* over the star view */ \
    X(RadioButton1,  RadioButton, Example(1),         Examples, Change) \
    X(RadioButton2,  RadioButton, Example(2),         Examples, Change) \
    X(RadioButton3,  RadioButton, Example(3),         Examples, Change) \
    X(RadioButton4,  RadioButton, Example(4),         Examples, Change) \
    X(RadioButton5,  RadioButton, Example(5),         Examples, Change) \
    X(RadioButton6,  RadioButton, Example(6),         Examples, Change) \
    X(RadioButton7,  RadioButton, Example(7),         Examples, Change) \
    X(RadioButton8,  RadioButton, Example(8),         Examples, Change) \
    X(RadioButton9,  RadioButton, Example(9),         Examples, Change) \
    X(RadioButton10, RadioButton, Example(10),        Examples, Change) \
    X(RadioButton11, RadioButton, TempoSlow,          Tempo,    Change) /* langsam, in the order */ \
    X(RadioButton12, RadioButton, TempoNormal,        Tempo,    Change) /* of controller::Tempo */ \
    X(RadioButton13, RadioButton, TempoFast,          Tempo,    Change) \
    X(RadioButton14, RadioButton, TempoAtOnce,        Tempo,    Change) /* sofort */ \
    X(ScrollBar1,    ScrollBar,   RotationSpeed,      None,     Change) \
    X(ScrollBar2,    ScrollBar,   PlanetSize,         None,     Change) \
    X(Shape1,        Shape,       Planet,             None,     None)  /* the marker */ \
    X(Label16,       Label,       PuzzleLine(1),      None,     None) \
    X(Label17,       Label,       PuzzleLine(2),      None,     None) \
    X(Label18,       Label,       PuzzleLine(3),      None,     None) \
    X(Label19,       Label,       PuzzleLine(4),      None,     None) \
    X(Label20,       Label,       PuzzleLine(5),      None,     None)
// clang-format on

// Every control under its layout name, then under its role: Control::Start is Control::Button3,
// Control::Example3 is Control::RadioButton3. The layout names number the controls from 0 in
// the order of the list.
#define Example(n) Example##n
#define Measured(n) Measured##n
#define PuzzleLine(n) PuzzleLine##n
enum class Control {
#define VELTRANO_CONTROL_NAME(name, kind, role, group, event) name,
    VELTRANO_CONTROLS(VELTRANO_CONTROL_NAME)
#undef VELTRANO_CONTROL_NAME
#define VELTRANO_CONTROL_ROLE(name, kind, role, group, event) role = name,
        VELTRANO_CONTROLS(VELTRANO_CONTROL_ROLE)
#undef VELTRANO_CONTROL_ROLE
};
#undef Example
#undef Measured
#undef PuzzleLine

struct ControlEntry {
    Control control;
    std::string_view name; // in the layout
    ControlKind kind;
    std::string_view role; // "Start", "Example(3)"
    ControlGroup group;
    ControlEvent event;
};

inline constexpr std::array kControlTable{
#define VELTRANO_CONTROL_ENTRY(name, kind, role, group, event)                                     \
    ControlEntry{Control::name,      #name, ControlKind::kind, #role, ControlGroup::group,         \
                 ControlEvent::event},
    VELTRANO_CONTROLS(VELTRANO_CONTROL_ENTRY)
#undef VELTRANO_CONTROL_ENTRY
};

inline constexpr int kControlCount = static_cast<int>(kControlTable.size());

constexpr const ControlEntry& entryOf(Control control)
{
    return kControlTable[static_cast<std::size_t>(control)];
}

// The control's name in the layout ("Button3", "PaintBox2", ...), with its terminating zero.
constexpr const char* controlName(Control control) { return entryOf(control).name.data(); }

// The control of that layout name, if the table has it.
constexpr std::optional<Control> findControl(std::string_view name)
{
    for (const ControlEntry& e : kControlTable)
        if (e.name == name)
            return e.control;
    return std::nullopt;
}

// The radio buttons of a group, counted from 0 in the order of the table.
constexpr int groupSize(ControlGroup group)
{
    int n = 0;
    for (const ControlEntry& e : kControlTable)
        n += e.group == group ? 1 : 0;
    return n;
}
constexpr Control groupMember(ControlGroup group, int index)
{
    for (const ControlEntry& e : kControlTable)
        if (e.group == group && index-- == 0)
            return e.control;
    std::abort(); // beyond the group
}
// Its place in its group; -1 for a control of no group.
constexpr int groupIndex(Control control)
{
    const ControlGroup group = entryOf(control).group;
    if (group == ControlGroup::None)
        return -1;
    int index = 0;
    for (const ControlEntry& e : kControlTable) {
        if (e.control == control)
            return index;
        index += e.group == group ? 1 : 0;
    }
    return -1;
}

// RadioButtonN and ImageN by the number in their layout name, as the catalogue gives them.
Control radioButton(int n);
Control image(int n);

} // namespace controller
