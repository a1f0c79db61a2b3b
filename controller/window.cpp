// The window's behaviour: its controls' events and what the table's actions share, start-up
// and end, the star settings, the examples and clearing the curve panel. The run, path input,
// saving, the help pages and the keys have files of their own (window_*.cpp).

#include "controller/window.h"

#include "controller/examples.h"
#include "controller/layout.h"
#include "model/example.h"
#include "model/geometry.h"
#include "model/stepper.h"
#include "model/textform.h"

#include <algorithm>
#include <array>
#include <string>

namespace controller
{

namespace
{

// Where the star view lies in the window (the layout's Image3): star-view point (x, y) is window
// point (x + kViewLeft, y + kViewTop).
constexpr int kViewLeft = layoutOf(Control::StarView).x;
constexpr int kViewTop = layoutOf(Control::StarView).y;

} // namespace

Window::Window(Controls& controls, Tempo startTempo) : c(controls), m_startTempo(startTempo) {}

// ---------------------------------------------------------------------------------------------
// The controls' events

namespace
{

// A control's action as a member function of the window, of the form its event calls it in.
struct Action {
    ControlEvent event = ControlEvent::None;
    void (Window::*plain)() = nullptr;                 // a click, a check box, a scroll bar
    void (Window::*ofControl)(Control) = nullptr;      // a radio button of a group
    void (Window::*typed)(std::string_view) = nullptr; // Enter in a field
};

constexpr Action actionOf(ControlEvent event, void (Window::*f)()) { return {event, f}; }
constexpr Action actionOf(ControlEvent event, void (Window::*f)(Control))
{
    return {event, nullptr, f};
}
constexpr Action actionOf(ControlEvent event, void (Window::*f)(std::string_view))
{
    return {event, nullptr, nullptr, f};
}

} // namespace

void Window::handle(Control control, ControlEvent event, std::string_view typed)
{
    static constexpr std::array kActions{
#define VELTRANO_CONTROL_ACTION(name, kind, role, group, event, action)                            \
    actionOf(ControlEvent::event, &Window::action),
        VELTRANO_CONTROLS(VELTRANO_CONTROL_ACTION)
#undef VELTRANO_CONTROL_ACTION
    };
    // Checked by the names in the table: member pointers are no constants in every build (the
    // sanitizers' build refuses to compare them at compile time).
    struct Named {
        ControlEvent event;
        std::string_view action;
    };
    static constexpr std::array kNamed{
#define VELTRANO_CONTROL_NAMED(name, kind, role, group, event, action)                             \
    Named{ControlEvent::event, #action},
        VELTRANO_CONTROLS(VELTRANO_CONTROL_NAMED)
#undef VELTRANO_CONTROL_NAMED
    };
    static_assert(std::all_of(kNamed.begin(), kNamed.end(),
                              [](const Named& n) {
                                  return (n.event == ControlEvent::None) == (n.action == "none");
                              }),
                  "an action for every control that raises an event, and only for those");
    const Action& a = kActions[static_cast<std::size_t>(control)];
    if (a.event != event)
        return;
    if (a.plain)
        (this->*a.plain)();
    else if (a.ofControl)
        (this->*a.ofControl)(control);
    else if (a.typed)
        (this->*a.typed)(typed);
}

void Window::clicked(Control control) { handle(control, ControlEvent::Click); }

void Window::changed(Control control) { handle(control, ControlEvent::Change); }

void Window::entered(Control field, std::string_view typed)
{
    handle(field, ControlEvent::Enter, typed);
}

void setCheckState(Window& window, Control control, bool on,
                   const std::function<bool(Control)>& checked,
                   const std::function<void(Control, bool)>& set)
{
    if (checked(control) == on)
        return;
    set(control, on);
    const ControlGroup group = entryOf(control).group;
    if (group != ControlGroup::None) {
        if (!on)
            return;
        for (int i = 0; i < groupSize(group); ++i) {
            const Control other = groupMember(group, i);
            if (other != control && checked(other))
                set(other, false);
        }
    }
    window.changed(control);
}

// ---------------------------------------------------------------------------------------------
// Routines shared by the handlers

void Window::PlacePlanet()
{
    m_markerSize = 2 * TransitState.PlanetRadius;
    PlaceMarker(TransitState.StartX, TransitState.StartY);
    ShowAxes();
}

void Window::PlaceMarker(int centreX, int centreY)
{
    const int radius = TransitState.PlanetRadius;
    m_markerLeft = centreX - radius + kViewLeft;
    m_markerTop = centreY - radius + kViewTop;
    c.setBounds(Control::Planet, m_markerLeft, m_markerTop, m_markerSize, m_markerSize);
}

void Window::HideMeasurements()
{
    for (const ExampleControls& example : kExampleControls)
        c.setVisible(example.measured, false);
}

void Window::UnselectExamples()
{
    for (const ExampleControls& example : kExampleControls)
        c.setChecked(example.choice, false);
}

void Window::ShowStar(const model::Picture& star)
{
    ++m_starRebuilds;
    m_view = model::ShowStar(star, c.position(Control::RotationSpeed));
    c.showPicture(Control::StarView, m_view);
    ShowAxes();
}

void Window::DrawPath()
{
    c.moveTo(Control::Path, TransitState.StartX, TransitState.StartY);
    c.lineTo(Control::Path, TransitState.EndX, TransitState.EndY);
    ShowAxes();
}

void Window::BlankOutputFields() { ShowOutputFields(Outputs::Blank); }

void Window::ShowOutputFields(Outputs what)
{
    m_outputs = what;
    const std::string_view separator = c.decimalSeparator();
    switch (what) {
    case Outputs::Layout:
        break;
    case Outputs::Blank:
        c.setText(Control::ImpactParameter, model::kBlankField);
        c.setText(Control::SpinOrbitAngle, model::kBlankField);
        break;
    case Outputs::StartPath:
        c.setText(Control::ImpactParameter,
                  model::formatFixed(TransitState.ImpactParameter, 2, separator));
        c.setText(Control::SpinOrbitAngle, "30");
        break;
    case Outputs::DrawnPath:
        c.setText(Control::ImpactParameter,
                  model::formatFixed(TransitState.ImpactParameter, 2, separator));
        c.setText(Control::SpinOrbitAngle,
                  model::formatFixed(TransitState.SpinOrbitAngle, 1, separator));
        break;
    case Outputs::Example:
        c.setText(Control::SpinOrbitAngle,
                  model::formatGeneral(TransitState.ExampleAngle, separator));
        c.setText(Control::ImpactParameter, model::formatGeneral(m_shownExample->b, separator));
        break;
    }
}

// The numbers are written again in the new language's form; nothing else changes, neither the
// state nor a run on the stack.
void Window::LanguageChange()
{
    ShowOutputFields(m_outputs);
    ShowAxes(true);
    if (m_puzzleOn)
        ShowPuzzleLines();
    if (m_cursor)
        ShowCursor();
    if (m_informationShown)
        c.setFocus(Control::CloseInformation);
}

void Window::FocusArrived(std::optional<Control> on)
{
    if (m_informationShown && !(on && liesWithin(*on, Control::Information)))
        c.setFocus(Control::CloseInformation);
}

// ---------------------------------------------------------------------------------------------
// Start-up and end

void Window::FormCreate()
{
    // The star pictures are made by their rule once, at start: the run sums their exact pixel
    // values, so they are never stored in a lossy form.
    m_plainStar = model::makeStarPicture(model::StarKind::Plain);
    m_limbStar = model::makeStarPicture(model::StarKind::LimbDarkened);
    c.showPicture(Control::PlainStar, m_plainStar);
    c.showPicture(Control::LimbStar, m_limbStar);
    TransitState.Paused = false;
    TransitState.PlanetRadius = 20; // ScrollBar2 at 20 and "100 %" in Edit3 stand for it
    c.setChecked(tempoButton(m_startTempo), true);
}

void Window::FormActivate()
{
    // The information page covers the window at start: the keyboard reaches only it, so Enter or
    // Space closes it and starts nothing unseen behind it.
    c.setFocus(m_informationShown ? Control::CloseInformation : Control::Start);
    m_view = m_plainStar; // the plain star itself, at (0, 0), not blended
    c.showPicture(Control::StarView, m_view);
    TransitState.StartX = 25;
    TransitState.StartY = 280;
    c.refresh(Control::Path);
    c.setVisible(Control::Planet, true);
    PlacePlanet();
    const model::EndPoint end = model::SetDefaultPath(TransitState.StartX, TransitState.StartY);
    TransitState.EndX = end.x;
    TransitState.EndY = end.y;
    DrawPath();
    TransitState.ImpactParameter = model::CalcImpactParameter(
        TransitState.StartX, TransitState.StartY, TransitState.EndX, TransitState.EndY);
    ShowOutputFields(Outputs::StartPath);
}

// Closing the window (ENDE or its close button) ends the program, but never under a run that is
// still on the stack: the run ends with the step it is in (a paused run would otherwise wait for
// ever behind the closed window), and the program ends once the run has returned.
void Window::FormClose()
{
    EndRunAtStepEnd(RunEnd::Program);
    if (m_runDepth > 0) {
        m_endAfterRun = true;
        return;
    }
    c.endProgram();
}

// The run ends as the window closes (FormClose), and not at all when the user keeps the window.
void Window::quit() { c.closeWindow(); }

// ---------------------------------------------------------------------------------------------
// Star view and planet size

void Window::limbDarkeningChanged()
{
    ShowStar(c.checked(Control::LimbDarkening) ? m_limbStar : m_plainStar);
    // The repaint of the rebuilt view wipes the path line; it is drawn again below.
    c.clearLayer(Control::Path);
    c.processMessages();
    DrawPath();
}

void Window::rotationSpeedChanged()
{
    ShowStar(c.checked(Control::LimbDarkening) ? m_limbStar : m_plainStar);
    c.setText(Control::RotationSpeedText, model::percentText(c.position(Control::RotationSpeed)));
    c.clearLayer(Control::Path);
    c.processMessages();
    DrawPath();
}

void Window::planetSizeChanged()
{
    TransitState.PlanetRadius = c.position(Control::PlanetSize);
    PlacePlanet();
    c.setText(Control::PlanetSizeText, model::radiusText(TransitState.PlanetRadius));
}

// ---------------------------------------------------------------------------------------------
// Clearing the curve panel

void Window::ClearCurvePanel()
{
    c.refresh(Control::Curve);
    ++m_panelChanges;
    m_drawn.clear();
    m_runsOnPanel = 0;
    if (m_cursor) {
        m_cursor.reset();
        ShowCursor();
    }
    if (m_puzzleOn)
        DrawPuzzleTarget();
}

void Window::clearAll()
{
    ClearCurvePanel();
    c.refresh(Control::Path);
}

void Window::clearCurve() { ClearCurvePanel(); }

// ---------------------------------------------------------------------------------------------
// Example catalogue

void Window::selectExample(Control button)
{
    if (const model::CatalogueEntry* entry = exampleChosenBy(button))
        LoadExample(*entry);
}

// The steps of every example, with the data of its catalogue entry. Ticking the check box and
// moving the scroll bars run their handlers only when the state really changes, so settings
// that stand already cost no rebuild of the star view.
void Window::LoadExample(const model::CatalogueEntry& entry)
{
    ClearCurvePanel();
    HideMeasurements();
    c.setChecked(Control::LimbDarkening,
                 model::kExampleLimbDarkening); // draws the old path if it rebuilds
    c.processMessages();
    model::applyExample(TransitState, entry);
    m_example = entry.caption;
    m_shownExample = &entry;
    ShowOutputFields(Outputs::Example);
    PlacePlanet();
    c.setPosition(Control::RotationSpeed, model::kExampleSpeedPercent);
    c.setPosition(Control::PlanetSize, model::kExamplePlanetRadius);
    c.processMessages();
    c.refresh(Control::Path);
    DrawPath();
}

} // namespace controller
