// The transit run: its steps with their message yields, the pace of a tempo, the pause and
// Schritt, the end of a run and nested runs, and the run controls.

#include "controller/window.h"
#include "model/geometry.h"
#include "model/stepper.h"

#include <string>

namespace controller
{

namespace
{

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

void Window::selectTempo(Control button) { SetTempo(static_cast<Tempo>(groupIndex(button))); }

// A run reads the tempo afresh before every wait, so a new tempo acts from the next step on,
// in every run on the stack.
void Window::SetTempo(Tempo tempo) { m_tempo = tempo; }

void Window::EndRunAtStepEnd(RunEnd reason)
{
    TransitState.Paused = false;
    TransitState.PlanetX = static_cast<int>(reason);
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
    RunReturned(run);
}

void Window::RunReturned(int run)
{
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
// Run controls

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

// Schritt: a paused run takes exactly one step, the one it would have taken next, and waits
// again. Only the run waiting innermost takes it; with no run waiting it does nothing.
void Window::singleStep()
{
    if (m_pauseWaits > 0 && TransitState.Paused)
        m_singleStep = true;
}

} // namespace controller
