#include "controller/window.h"

#include "controller/front_end.h"
#include "controller/layout.h"
#include "controller/texts.h"
#include "model/example.h"
#include "model/geometry.h"
#include "model/stepper.h"
#include "model/textform.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace controller
{

namespace
{

// Where the star view lies in the window (the layout's Image3): star-view point (x, y) is window
// point (x + kViewLeft, y + kViewTop).
constexpr int kViewLeft = layoutOf(Control::StarView).x;
constexpr int kViewTop = layoutOf(Control::StarView).y;

constexpr Rgb kSilver{0xC0, 0xC0, 0xC0};

// Timers of the platforms count whole milliseconds: a step less than half a millisecond before
// its time counts as due, so that it is never held up by a whole millisecond more.
constexpr Micros kTimerSlack = 500;
// How late a run may come (a slow frame, a busy machine) and still make up the steps it owes:
// a fifth of a second's steps (10 at "langsam", 25 at "normal", 80 at "schnell"). The marker then
// jumps as far as it would have moved while the screen stood still. A run later than that (the
// machine was suspended, say) gives the lost time up.
constexpr Micros kCatchUpTime = 200'000;
constexpr Rgb kBlack{0, 0, 0};

} // namespace

Micros stepInterval(Tempo tempo)
{
    switch (tempo) {
    case Tempo::Langsam:
        return 1'000'000 / 50;
    case Tempo::Normal:
        return 1'000'000 / 125;
    case Tempo::Schnell:
        return 1'000'000 / 400;
    case Tempo::Sofort:
        break;
    }
    return 0;
}

static_assert(groupSize(ControlGroup::Tempo) == static_cast<int>(kFastest) + 1,
              "one radio button for every tempo");

Control tempoButton(Tempo tempo)
{
    return groupMember(ControlGroup::Tempo, static_cast<int>(tempo));
}

Window::Window(Controls& controls, Tempo startTempo) : c(controls), m_startTempo(startTempo) {}

// ---------------------------------------------------------------------------------------------
// The controls' events

void Window::clicked(Control control)
{
    switch (control) {
    case Control::ClearCurve:
        clearCurve();
        break;
    case Control::End:
        quit();
        break;
    case Control::Start:
        startRun();
        break;
    case Control::ClearAll:
        clearAll();
        break;
    case Control::Info:
        showInformation();
        break;
    case Control::Pause:
        pause();
        break;
    case Control::Resume:
        resume();
        break;
    case Control::Back:
        backToStart();
        break;
    case Control::CloseInformation:
        closeInformation();
        break;
    case Control::ShowMeasured:
        showMeasured();
        break;
    case Control::CloseMeasured:
        closeMeasured();
        break;
    case Control::ShowTip:
        showTip();
        break;
    case Control::ShowSources:
        showSources();
        break;
    case Control::CloseTip:
        closeTip();
        break;
    case Control::CloseSources:
        closeSources();
        break;
    case Control::Step:
        singleStep();
        break;
    case Control::FullScreen:
        switchFullScreen();
        break;
    case Control::Puzzle:
    case Control::NewPuzzle:
        newPuzzle();
        break;
    case Control::Reveal:
        revealPuzzle();
        break;
    case Control::EndPuzzle:
        endPuzzle();
        break;
    default:
        break; // no button
    }
}

void Window::changed(Control control)
{
    switch (entryOf(control).group) {
    case ControlGroup::Examples:
        for (const model::CatalogueEntry& entry : model::kCatalogue)
            if (radioButton(entry.radioButton) == control)
                LoadExample(entry);
        return;
    case ControlGroup::Tempo:
        SetTempo(static_cast<Tempo>(groupIndex(control)));
        return;
    case ControlGroup::None:
        break;
    }
    if (control == Control::LimbDarkening)
        limbDarkeningChanged();
    else if (control == Control::Axes)
        axesChanged();
    else if (control == Control::RotationSpeed)
        rotationSpeedChanged();
    else if (control == Control::PlanetSize)
        planetSizeChanged();
}

void Window::entered(Control field, std::string_view typed)
{
    if (field == Control::ImpactParameter)
        enterB(typed);
    else if (field == Control::SpinOrbitAngle)
        enterLambda(typed);
    else if (field == Control::PuzzleNumber)
        enterPuzzleNumber(typed);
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
    for (const model::CatalogueEntry& entry : model::kCatalogue)
        c.setVisible(image(entry.measuredImage), false);
}

void Window::UnselectExamples()
{
    for (const model::CatalogueEntry& entry : model::kCatalogue)
        c.setChecked(radioButton(entry.radioButton), false);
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
    if (m_informationShown)
        c.setFocus(Control::CloseInformation);
}

void Window::FocusArrived(bool onInformationPage)
{
    if (m_informationShown && !onInformationPage)
        c.setFocus(Control::CloseInformation);
}

void Window::EndRunAtStepEnd(RunEnd reason)
{
    TransitState.Paused = false;
    TransitState.PlanetX = static_cast<int>(reason);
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

bool Window::unsavedCurves() const { return !m_drawn.empty() && m_panelChanges != m_savedChanges; }

// While the question stands (its dialog lets the window's messages through), a second ENDE or
// close does not ask again: the first question decides.
bool Window::FormCloseQuery()
{
    if (m_askingToClose)
        return false;
    if (!unsavedCurves())
        return true;
    m_askingToClose = true;
    const UnsavedAnswer answer = c.askUnsavedCurves();
    // A run on the stack stands still while the question is open: the table holds the curve
    // as it shows, even of a run that was not paused.
    const bool mayClose = answer == UnsavedAnswer::Discard ||
                          (answer == UnsavedAnswer::Save && Save(Export::CurveTable));
    m_askingToClose = false;
    return mayClose;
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

// ---------------------------------------------------------------------------------------------
// Information, tip, sources and measured data

void Window::showInformation()
{
    m_informationShown = true;
    c.setVisible(Control::Information, true);
    c.setFocus(Control::CloseInformation);
}

void Window::closeInformation()
{
    m_informationShown = false;
    c.setVisible(Control::Information, false);
    // The repaint of what the page uncovers shows the star view without any line: lines drawn
    // there before are gone with the page, so the view shows only the path drawn next.
    c.clearLayer(Control::Path);
    c.processMessages();
    DrawPath();
    PlacePlanet();
    c.setFocus(Control::Start); // not on "Info", where Enter would open the page again
}

void Window::showTip() { c.setVisible(Control::Tip, true); }

void Window::closeTip() { c.setVisible(Control::Tip, false); }

void Window::showSources() { c.setVisible(Control::Sources, true); }

void Window::closeSources() { c.setVisible(Control::Sources, false); }

// Shows the measured-data picture of the selected example. The examples' radio buttons form one
// group, so at most one is selected, and every change of selection hides the pictures first.
void Window::showMeasured()
{
    for (const model::CatalogueEntry& entry : model::kCatalogue)
        if (c.checked(radioButton(entry.radioButton)))
            c.setVisible(image(entry.measuredImage), true);
}

void Window::closeMeasured() { HideMeasurements(); }

// ---------------------------------------------------------------------------------------------
// Star view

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

// ---------------------------------------------------------------------------------------------
// Transit run

void Window::startRun()
{
    ShowWeiter(false);
    TransitState.Paused = false;
    DrawPath();
    // A path whose end point is its start point has no direction to move the planet in; such a
    // path is not run at all. Nor is a run started beyond the deepest nesting (kMaxRunDepth), or
    // while a puzzle's handler waits for the runs on the stack to end.
    if (model::isZeroLength(TransitState.StartX, TransitState.StartY, TransitState.EndX,
                            TransitState.EndY) ||
        m_runDepth >= kMaxRunDepth || m_endingRuns)
        return;
    RunTransit();
}

// The run lets the window handle its messages twice in every step, so every handler can act in
// the middle of it; the path, the planet radius and the star view are read afresh at every step.
void Window::RunTransit()
{
    ++m_runDepth;
    const int run = ++m_runsOnPanel;
    int stepInRun = 0;
    ShowAxes(); // for the settings this run is drawn with
    const model::BaselineEnds& baseline = model::kCurveBaseline;
    c.setPen(Control::Curve, kSilver);
    c.moveTo(Control::Curve, baseline.x0, baseline.y0);
    c.lineTo(Control::Curve, baseline.x1, baseline.y1);
    c.setPen(Control::Curve, kBlack);

    double t = 0.0;
    bool firstStep = true;
    Pace pace;
    pace.start = pace.lastStep = c.now();
    pace.interval = stepInterval(m_tempo);
    for (;;) {
        // A drag can leave a path without direction in the middle of a run; the run cannot go
        // on along it and ends here.
        if (model::isZeroLength(TransitState.StartX, TransitState.StartY, TransitState.EndX,
                                TransitState.EndY))
            break;
        const model::StepSums sums = model::beginStep(TransitState, m_view, t);
        const int planetX = TransitState.PlanetX;
        const int planetY = TransitState.PlanetY;
        c.processMessages();
        const int radius = TransitState.PlanetRadius; // as it stands after the messages
        PlaceMarker(TransitState.PlanetX, TransitState.PlanetY);
        const model::CurvePoint point = model::curvePoint(radius, sums.w, t);
        if (firstStep)
            c.moveTo(Control::Curve, point.x, point.y);
        c.lineTo(Control::Curve, point.x, point.y);
        ++m_panelChanges;
        m_drawn.add(
            {run, TransitState.StartX, TransitState.StartY, TransitState.EndX, TransitState.EndY,
             radius, c.checked(Control::LimbDarkening), c.position(Control::RotationSpeed),
             m_example, m_starRebuilds > 0},
            {++stepInRun, planetX, planetY, sums.sum.red, sums.sum.blue, sums.w, point.x, point.y});
        PauseWait(pace);
        t += model::kStepT;
        firstStep = false;
        ++m_steps;
        if (m_stepObserver)
            m_stepObserver();
        if (m_endingRuns || model::outsideView(TransitState.PlanetX, TransitState.PlanetY))
            break;
    }
    DrawPath();
    PlacePlanet();
    if (m_puzzleOn && !m_endingRuns)
        PuzzleRunEnded(run);
    --m_runDepth;
    if (m_runDepth > 0)
        return;
    m_endingRuns = false;
    if (m_endAfterRun) {
        c.endProgram();
        return;
    }
    // What a puzzle's handlers left for the end of the runs, in the order they were called.
    std::vector<std::function<void()>> actions = std::move(m_afterRuns);
    m_afterRuns.clear();
    for (const std::function<void()>& action : actions)
        action();
}

// While paused the run sleeps until the next event arrives instead of asking for messages over
// and over: the same behaviour, without keeping a processor busy. Between steps it sleeps the
// same way until the next step is due; events are handled at once during both waits.
void Window::PauseWait(Pace& pace)
{
    c.processMessages();
    for (;;) {
        if (TransitState.Paused) {
            ++m_pauseWaits;
            while (TransitState.Paused && !m_singleStep)
                c.waitForEvent(kNoDeadline);
            --m_pauseWaits;
            // After Weiter or Schritt the next step comes at once, and the pace starts afresh
            // from it: no burst of the steps that the pause held up.
            m_singleStep = false;
            pace.k = 0;
            pace.start = pace.lastStep = c.now();
            return;
        }
        // A run that ENDE, zurück, a puzzle's handler or the planet's own way has put outside
        // ends with this step: there is no next step to wait for.
        if (m_endingRuns || model::outsideView(TransitState.PlanetX, TransitState.PlanetY))
            return;
        const Micros interval = stepInterval(m_tempo);
        if (interval == 0)
            return;
        if (interval != pace.interval) { // a new tempo counts from the step just taken
            pace.interval = interval;
            pace.start = pace.lastStep;
            pace.k = 0;
        }
        const Micros due = pace.start + (pace.k + 1) * interval;
        const Micros now = c.now();
        if (now >= due - kTimerSlack) {
            // A late step is taken at once and the schedule stays, so that the steps after it
            // catch up and a late frame does not lengthen the run; fallen further behind than
            // kCatchUpTime (a stalled machine), the schedule starts afresh from now.
            if (now - due > kCatchUpTime) {
                pace.start = now;
                pace.k = 0;
            } else {
                ++pace.k;
            }
            pace.lastStep = now;
            return;
        }
        c.waitForEvent(due);
    }
}

// ---------------------------------------------------------------------------------------------
// Run controls and planet size

void Window::ShowWeiter(bool weiter)
{
    const Control shown = weiter ? Control::Resume : Control::Pause;
    const Control gone = weiter ? Control::Pause : Control::Resume;
    // A hidden button cannot keep the keyboard focus; it goes to the button in its place, not
    // on to the next control, where Space would act on something else.
    const bool hadFocus = c.focused(gone);
    c.setVisible(gone, false);
    c.setVisible(shown, true);
    if (hadFocus)
        c.setFocus(shown);
    m_weiterShown = weiter;
}

void Window::pause()
{
    TransitState.Paused = true;
    ShowWeiter(true);
}

void Window::resume()
{
    TransitState.Paused = false;
    ShowWeiter(false);
}

void Window::backToStart()
{
    ShowWeiter(false);
    EndRunAtStepEnd(RunEnd::Return);
    PlacePlanet();
    DrawPath();
}

// The run ends as the window closes (FormClose), and not at all when the user keeps the window.
void Window::quit() { c.closeWindow(); }

void Window::ClearCurvePanel()
{
    c.refresh(Control::Curve);
    ++m_panelChanges;
    m_drawn.clear();
    m_runsOnPanel = 0;
    if (m_puzzleOn)
        DrawPuzzleTarget();
}

void Window::clearAll()
{
    ClearCurvePanel();
    c.refresh(Control::Path);
}

void Window::clearCurve() { ClearCurvePanel(); }

void Window::planetSizeChanged()
{
    TransitState.PlanetRadius = c.position(Control::PlanetSize);
    PlacePlanet();
    c.setText(Control::PlanetSizeText, model::radiusText(TransitState.PlanetRadius));
}

// ---------------------------------------------------------------------------------------------
// Path input with the mouse

// A press anywhere on the view outside the marker begins a new path at the press point. Every
// button acts alike. While a button is held the view keeps the mouse, so moves and the release
// arrive here even outside the view, with coordinates that may be negative or beyond 519; they are
// held to the range the geometry takes (model::kCoordinateLimit).
namespace
{
// A point of the mouse, however far outside the view it lies, within the range the geometry takes.
int coordinate(int v) { return std::clamp(v, -model::kCoordinateLimit, model::kCoordinateLimit); }
} // namespace

void Window::PaintBox3MouseDown(int X, int Y)
{
    X = coordinate(X);
    Y = coordinate(Y);
    HideMeasurements();
    UnselectExamples(); // no example handler runs
    BlankOutputFields();
    c.refresh(Control::Path); // the previous path line vanishes
    m_example.clear();
    TransitState.Dragging = true;
    TransitState.StartX = X;
    TransitState.StartY = Y;
    TransitState.EndX = 500; // EndY keeps its value
    PlacePlanet();
}

void Window::PaintBox3MouseMove(int X, int Y)
{
    if (!TransitState.Dragging)
        return;
    X = coordinate(X);
    Y = coordinate(Y);
    c.refresh(Control::Path); // erases the line of the previous move: one line shows
    c.moveTo(Control::Path, TransitState.StartX, TransitState.StartY);
    c.lineTo(Control::Path, X, Y);
    TransitState.EndX = X;
    TransitState.EndY = Y;
    // With the pointer back on the start point the path has no direction, and b and lambda
    // have no value: the fields stay empty until the pointer moves off it again.
    if (model::isZeroLength(TransitState.StartX, TransitState.StartY, TransitState.EndX,
                            TransitState.EndY)) {
        BlankOutputFields();
        return;
    }
    TransitState.ImpactParameter = model::CalcImpactParameter(
        TransitState.StartX, TransitState.StartY, TransitState.EndX, TransitState.EndY);
    TransitState.SpinOrbitAngle = model::CalcSpinOrbitAngle(
        TransitState.StartX, TransitState.StartY, TransitState.EndX, TransitState.EndY);
    // Within the coordinates' range both are finite; no other value may reach a text form.
    if (!std::isfinite(TransitState.ImpactParameter) ||
        !std::isfinite(TransitState.SpinOrbitAngle)) {
        BlankOutputFields();
        return;
    }
    ShowOutputFields(Outputs::DrawnPath);
}

// The release fixes the end point; b and lambda keep what the last move showed. An end point in
// the start point's column (a vertical drag, or a click at x = 500, where the press put EndX) is
// moved one pixel to the right and one down.
void Window::PaintBox3MouseUp(int X, int Y)
{
    X = coordinate(X);
    Y = coordinate(Y);
    TransitState.Dragging = false;
    if (TransitState.EndX == TransitState.StartX) {
        TransitState.EndX = X + 1;
        TransitState.EndY = Y + 1;
    } else {
        TransitState.EndX = X;
        TransitState.EndY = Y;
    }
    // A click without movement, or a release that lands on the start point, leaves a path
    // without direction: no b and no lambda belong to it, and START does not run it.
    if (model::isZeroLength(TransitState.StartX, TransitState.StartY, TransitState.EndX,
                            TransitState.EndY))
        BlankOutputFields();
    DrawPath(); // over what shows, without a refresh first
}

// ---------------------------------------------------------------------------------------------
// Example catalogue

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

// ---------------------------------------------------------------------------------------------
// Saving and copying

bool Window::SavingAllowed()
{
    if (m_runDepth > 0 && !TransitState.Paused) {
        c.showMessage(texts::kCurveStillGrowing);
        return false;
    }
    return true;
}

// "veltrano-kurve-WASP-17-b" (in the user's language): what and, when an example's path is in
// force, which.
std::string Window::ExportName(Export what) const
{
    std::string name = c.translated(exportName(what));
    if (!m_example.empty()) {
        name += '-';
        for (const char ch : m_example)
            name += ch == ' ' ? '-' : ch;
    }
    return name;
}

bool Window::Save(Export what)
{
    const bool saved = c.saveExport(
        what, ExportName(what),
        what == Export::CurveTable ? (m_axesShown ? m_drawn.table(kPathVsiniKms) : m_drawn.table())
                                   : std::string());
    if (saved)
        m_savedChanges = m_panelChanges;
    return saved;
}

// An empty curve panel is not saved: a white picture or a table of its header alone would only
// puzzle whoever opens the file.
bool Window::CurveToSave()
{
    if (!SavingAllowed())
        return false;
    if (m_drawn.empty()) {
        c.showMessage(texts::kNothingToSave);
        return false;
    }
    return true;
}

// The double-size picture has a name of its own, so that it does not replace the other one
// where both are saved (the page's download folder).
void Window::SaveCurvePictureClick(bool doubleSize)
{
    if (CurveToSave())
        Save(doubleSize ? Export::CurvePictureDouble : Export::CurvePicture);
}

void Window::SaveCurveTableClick()
{
    if (CurveToSave())
        Save(Export::CurveTable);
}

// The view holds the curve panel too: saving it saves the curves as they show.
void Window::SaveViewPictureClick()
{
    if (SavingAllowed())
        Save(Export::ViewPicture);
}

void Window::CopyCurveClick()
{
    if (SavingAllowed())
        c.copyCurvePicture();
}

// ---------------------------------------------------------------------------------------------
// Tempo, single step and keys

// A run reads the tempo afresh before every wait, so a new tempo acts from the next step on,
// in every run on the stack.
void Window::SetTempo(Tempo tempo) { m_tempo = tempo; }

// Schritt: a paused run takes exactly one step, the one it would have taken next, and waits
// again. Only the run waiting innermost takes it; with no run waiting it does nothing.
void Window::singleStep()
{
    if (m_pauseWaits > 0 && TransitState.Paused)
        m_singleStep = true;
}

// Vollbild: full screen on and off.
void Window::switchFullScreen()
{
    m_fullScreen = !m_fullScreen;
    c.setFullScreen(m_fullScreen);
}

void Window::FormKeyPress(Key key)
{
    // Behind the information page nothing may change unseen: only full screen still switches.
    if (m_informationShown && key != Key::F11 && key != Key::Escape)
        return;
    switch (key) {
    case Key::P:
        if (m_weiterShown)
            resume();
        else
            pause();
        break;
    case Key::S:
        singleStep();
        break;
    case Key::A:
        c.setChecked(Control::Axes, !c.checked(Control::Axes));
        break;
    case Key::F11:
        switchFullScreen();
        break;
    case Key::Escape:
        if (m_fullScreen)
            switchFullScreen();
        break;
    case Key::Plus:
        if (m_tempo != kFastest)
            c.setChecked(tempoButton(static_cast<Tempo>(static_cast<int>(m_tempo) + 1)), true);
        break;
    case Key::Minus:
        if (m_tempo != kSlowest)
            c.setChecked(tempoButton(static_cast<Tempo>(static_cast<int>(m_tempo) - 1)), true);
        break;
    }
}

} // namespace controller
