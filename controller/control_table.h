#pragma once
// Every control the window's behaviour touches, once: its name in the layout (main/Unit1.ui,
// which the web page is built from as well), its kind, what it is for (its role), the group of
// radio buttons it belongs to, the event it raises and what the window does on that event (its
// action, a member function of controller::Window: the button's click, the check box's or scroll
// bar's change call it as it is, a radio button's change with the button, Enter with the text
// typed; `none` for a control that raises no event). The enumeration Control, the role aliases
// (Control::Start is Control::Button3), the radio groups, the events both front ends connect and
// the window's handling of them all come from this one list.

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
//  layout name    kind         role               group     event   action (a member of Window)
#define VELTRANO_CONTROLS(X) \
    X(Button1,       Button,      ClearCurve,        None,     Click,  clearCurve)       /* X on the curve panel */ \
    X(Button2,       Button,      End,               None,     Click,  quit)             /* ENDE */ \
    X(Button3,       Button,      Start,             None,     Click,  startRun)         /* START */ \
    X(Button4,       Button,      ClearAll,          None,     Click,  clearAll)         /* Löschen */ \
    X(Button5,       Button,      Info,              None,     Click,  showInformation) \
    X(Button6,       Button,      Pause,             None,     Click,  pause) \
    X(Button7,       Button,      Resume,            None,     Click,  resume)           /* Weiter */ \
    X(Button8,       Button,      Back,              None,     Click,  backToStart)      /* zurück */ \
    X(Button9,       Button,      CloseInformation,  None,     Click,  closeInformation) /* Infobox schließen */ \
    X(Button10,      Button,      ShowMeasured,      None,     Click,  showMeasured)     /* Messwerte */ \
    X(Button11,      Button,      CloseMeasured,     None,     Click,  closeMeasured) \
    X(Button12,      Button,      ShowTip,           None,     Click,  showTip)          /* Tipp */ \
    X(Button13,      Button,      ShowSources,       None,     Click,  showSources)      /* Quellen */ \
    X(Button14,      Button,      CloseTip,          None,     Click,  closeTip) \
    X(Button15,      Button,      CloseSources,      None,     Click,  closeSources) \
    X(Button16,      Button,      Step,              None,     Click,  singleStep)       /* Schritt */ \
    X(Button17,      Button,      FullScreen,        None,     Click,  switchFullScreen) /* Vollbild */ \
    X(Button18,      Button,      Puzzle,            None,     Click,  newPuzzle)        /* Rätsel */ \
    X(Button19,      Button,      NewPuzzle,         None,     Click,  newPuzzle)        /* Neues Rätsel */ \
    X(Button20,      Button,      Reveal,            None,     Click,  revealPuzzle)     /* Auflösen */ \
    X(Button21,      Button,      EndPuzzle,         None,     Click,  endPuzzle)        /* Beenden */ \
    X(CheckBox1,     CheckBox,    LimbDarkening,     None,     Change, limbDarkeningChanged) \
    X(CheckBox2,     CheckBox,    Axes,              None,     Change, axesChanged)      /* Achsen */ \
    X(Edit1,         Edit,        ImpactParameter,   None,     Enter,  enterB)           /* b */ \
    X(Edit2,         Edit,        SpinOrbitAngle,    None,     Enter,  enterLambda)      /* lambda */ \
    X(Edit3,         Edit,        PlanetSizeText,    None,     None,   none) \
    X(Edit4,         Edit,        RotationSpeedText, None,     None,   none) \
    X(Edit5,         Edit,        PuzzleNumber,      None,     Enter,  enterPuzzleNumber) \
    X(Image1,        Image,       LimbStar,          None,     None,   none)             /* hidden */ \
    X(Image2,        Image,       PlainStar,         None,     None,   none)             /* hidden */ \
    X(Image3,        Image,       StarView,          None,     None,   none) \
    X(Image4,        Image,       Measured(4),       None,     None,   none)             /* measured-data pictures, */ \
    X(Image5,        Image,       Measured(5),       None,     None,   none)             /* which example each one */ \
    X(Image6,        Image,       Measured(6),       None,     None,   none)             /* belongs to is in */ \
    X(Image7,        Image,       Measured(7),       None,     None,   none)             /* controller/examples.h */ \
    X(Image8,        Image,       Measured(8),       None,     None,   none) \
    X(Image9,        Image,       Measured(9),       None,     None,   none) \
    X(Image10,       Image,       Measured(10),      None,     None,   none) \
    X(Image11,       Image,       Measured(11),      None,     None,   none) \
    X(Image12,       Image,       Measured(12),      None,     None,   none) \
    X(Image13,       Image,       Measured(13),      None,     None,   none) \
    X(Panel3,        Panel,       Information,       None,     None,   none) \
    X(Panel6,        Panel,       Tip,               None,     None,   none) \
    X(Panel7,        Panel,       Sources,           None,     None,   none) \
    X(Panel11,       Panel,       PuzzlePanel,       None,     None,   none) \
    X(PaintBox2,     PaintBox,    Curve,             None,     None,   none) \
    X(PaintBox3,     PaintBox,    Path,              None,     None,   none)             /* over the star view */ \
    X(RadioButton1,  RadioButton, Example(1),        Examples, Change, selectExample) \
    X(RadioButton2,  RadioButton, Example(2),        Examples, Change, selectExample) \
    X(RadioButton3,  RadioButton, Example(3),        Examples, Change, selectExample) \
    X(RadioButton4,  RadioButton, Example(4),        Examples, Change, selectExample) \
    X(RadioButton5,  RadioButton, Example(5),        Examples, Change, selectExample) \
    X(RadioButton6,  RadioButton, Example(6),        Examples, Change, selectExample) \
    X(RadioButton7,  RadioButton, Example(7),        Examples, Change, selectExample) \
    X(RadioButton8,  RadioButton, Example(8),        Examples, Change, selectExample) \
    X(RadioButton9,  RadioButton, Example(9),        Examples, Change, selectExample) \
    X(RadioButton10, RadioButton, Example(10),       Examples, Change, selectExample) \
    X(RadioButton11, RadioButton, TempoSlow,         Tempo,    Change, selectTempo)      /* langsam, in the order */ \
    X(RadioButton12, RadioButton, TempoNormal,       Tempo,    Change, selectTempo)      /* of controller::Tempo */ \
    X(RadioButton13, RadioButton, TempoFast,         Tempo,    Change, selectTempo) \
    X(RadioButton14, RadioButton, TempoAtOnce,       Tempo,    Change, selectTempo)      /* sofort */ \
    X(ScrollBar1,    ScrollBar,   RotationSpeed,     None,     Change, rotationSpeedChanged) \
    X(ScrollBar2,    ScrollBar,   PlanetSize,        None,     Change, planetSizeChanged) \
    X(Shape1,        Shape,       Planet,            None,     None,   none)             /* the marker */ \
    X(Label16,       Label,       PuzzleLine(1),     None,     None,   none) \
    X(Label17,       Label,       PuzzleLine(2),     None,     None,   none) \
    X(Label18,       Label,       PuzzleLine(3),     None,     None,   none) \
    X(Label19,       Label,       PuzzleLine(4),     None,     None,   none) \
    X(Label20,       Label,       PuzzleLine(5),     None,     None,   none) \
    X(Label21,       Label,       CursorReadout,     None,     None,   none)             /* the curve cursor's step */
// clang-format on

// Every control under its layout name, then under its role: Control::Start is Control::Button3,
// Control::Example3 is Control::RadioButton3. The layout names number the controls from 0 in
// the order of the list.
#define Example(n) Example##n
#define Measured(n) Measured##n
#define PuzzleLine(n) PuzzleLine##n
enum class Control {
#define VELTRANO_CONTROL_NAME(name, kind, role, group, event, action) name,
    VELTRANO_CONTROLS(VELTRANO_CONTROL_NAME)
#undef VELTRANO_CONTROL_NAME
#define VELTRANO_CONTROL_ROLE(name, kind, role, group, event, action) role = name,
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
#define VELTRANO_CONTROL_ENTRY(name, kind, role, group, event, action)                             \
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

// RadioButtonN by the number in its layout name (the page's tests name an example's button so).
Control radioButton(int n);

} // namespace controller
