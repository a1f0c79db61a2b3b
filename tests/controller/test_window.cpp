// The window's behaviour without a window: the run controls in every run state, nested runs,
// the curve a run draws, path input and the examples, driven through the recording stand-in.

#include "fake_controls.h"
#include "model/catalogue.h"
#include "model/example.h"
#include "model/geometry.h"
#include "model/stepper.h"
#include "model/textform.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace
{

using controller::Control;
using fake::Layer;

constexpr controller::Rgb kBlack{0, 0, 0};
constexpr controller::Rgb kSilver{0xC0, 0xC0, 0xC0};

void addLine(Layer& layer, int x0, int y0, int x1, int y1, controller::Rgb pen)
{
    rasterLine(x0, y0, x1, y1, [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < 440 && y < 280)
            layer[{x, y}] = pen;
    });
}

// The curve panel after one uninterrupted run of these steps on an empty panel.
Layer curveOf(const std::vector<model::StepRecord>& steps)
{
    Layer layer;
    addLine(layer, 0, 94, 440, 196, kSilver);
    for (std::size_t i = 1; i < steps.size(); ++i)
        addLine(layer, steps[i - 1].curveX, steps[i - 1].curveY, steps[i].curveX, steps[i].curveY,
                kBlack);
    return layer;
}

Layer pathOf(const model::TransitState& s)
{
    Layer layer;
    rasterLine(s.StartX, s.StartY, s.EndX, s.EndY, [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < 520 && y < 520)
            layer[{x, y}] = kBlack;
    });
    return layer;
}

fake::Bounds markerOnStart(const model::TransitState& s)
{
    const int r = s.PlanetRadius;
    return {s.StartX - r + 8, s.StartY - r + 8, 2 * r, 2 * r};
}

TEST(Controller, StartUpShowsTheDefaultPathAndItsB)
{
    fake::Started f;
    const model::TransitState& s = f.window.TransitState;
    EXPECT_EQ(s.StartX, 25);
    EXPECT_EQ(s.StartY, 280);
    EXPECT_EQ(s.PlanetRadius, 20);
    EXPECT_EQ(f.controls.focus, Control::Start);
    EXPECT_FALSE(f.controls.visible(Control::Information));
    EXPECT_TRUE(f.controls.visible(Control::Planet));
    EXPECT_EQ(f.controls.marker, (fake::Bounds{13, 268, 40, 40}));
    EXPECT_EQ(f.controls.pathLayer, pathOf(s));
    EXPECT_EQ(f.controls.texts[Control::SpinOrbitAngle], "30");
    EXPECT_EQ(f.controls.texts[Control::ImpactParameter].find(','),
              1u); // "0,..": the locale's comma
}

// One uninterrupted run draws exactly the curve of veltrano-curve's rows, and leaves the marker
// on the start point and the path drawn.
TEST(Controller, RunDrawsTheCurveOfTheUninterruptedRun)
{
    fake::Started f;
    const std::vector<model::StepRecord> steps =
        model::runUninterrupted(f.window.TransitState, f.window.view());
    f.window.clicked(Control::Start);
    EXPECT_EQ(f.window.stepCount(), static_cast<int>(steps.size()));
    EXPECT_EQ(f.window.runDepth(), 0);
    EXPECT_EQ(f.controls.curve, curveOf(steps));
    EXPECT_EQ(f.controls.marker, markerOnStart(f.window.TransitState));
    EXPECT_EQ(f.controls.pathLayer, pathOf(f.window.TransitState));
    EXPECT_EQ(f.controls.processCalls,
              1 + 2 * static_cast<int>(steps.size())); // + CloseInformation
}

// What each run control does in each run state. Idle is after a first run; an action "in a run"
// arrives after 5 steps; in a paused run it arrives while the run waits after step 6 (Pause came
// in step 6). A run still paused after the action is let go on with Weiter.
enum class State { Idle, IdleAfterPause, Running, Paused };
enum class Action { Start, Pause, Weiter, Zurueck, Loeschen, Ende, X, Radius13 };

struct Case {
    State state;
    Action action;
    bool pausedAfter;  // Paused right after the action
    bool weiterShown;  // "Weiter" visible right after the action, else "Pause"
    int extraSteps;    // steps of all runs: extraSteps + n * (steps of one run)
    int runs;          // n
    bool curveCleared; // the curve panel was erased by the action
    bool pathCleared;  // the path line was erased by the action and not drawn again
    bool ended;        // the program ended
};

std::string name(const testing::TestParamInfo<Case>& info)
{
    const char* states[] = {"Idle", "IdleAfterPause", "Running", "Paused"};
    const char* actions[] = {"Start",    "Pause", "Weiter", "Zurueck",
                             "Loeschen", "Ende",  "X",      "Radius13"};
    return std::string(states[static_cast<int>(info.param.state)]) +
           actions[static_cast<int>(info.param.action)];
}

class RunControls : public testing::TestWithParam<Case>
{
};

void act(controller::Window& w, fake::Controls& c, Action a)
{
    switch (a) {
    case Action::Start:
        w.clicked(Control::Start);
        break;
    case Action::Pause:
        w.clicked(Control::Pause);
        break;
    case Action::Weiter:
        w.clicked(Control::Resume);
        break;
    case Action::Zurueck:
        w.clicked(Control::Back);
        break;
    case Action::Loeschen:
        w.clicked(Control::ClearAll);
        break;
    case Action::Ende:
        w.clicked(Control::End);
        break;
    case Action::X:
        w.clicked(Control::ClearCurve);
        break;
    case Action::Radius13:
        c.setPosition(Control::PlanetSize, 13);
        break;
    }
}

TEST_P(RunControls, ActsAsTheStateTableSays)
{
    const Case& k = GetParam();
    fake::Started f;
    controller::Window& w = f.window;
    fake::Controls& c = f.controls;
    const int n = static_cast<int>(model::runUninterrupted(w.TransitState, w.view()).size());

    struct Seen {
        bool paused = false, weiter = false, curveEmpty = false, pathEmpty = false;
        bool acted = false;
    } seen;
    auto actAndLook = [&] {
        act(w, c, k.action);
        seen = {w.TransitState.Paused, c.visible(Control::Resume), c.curve.empty(),
                c.pathLayer.empty(), true};
        EXPECT_NE(c.visible(Control::Pause), c.visible(Control::Resume));
    };
    auto weiterIfPaused = [&] {
        if (w.TransitState.Paused)
            w.clicked(Control::Resume); // so that a run still waiting can finish
    };

    switch (k.state) {
    case State::Idle: // after a run, so that there is a curve to keep or to erase
        w.clicked(Control::Start);
        actAndLook();
        break;
    case State::IdleAfterPause:
        w.clicked(Control::Start);
        w.clicked(Control::Pause);
        actAndLook();
        break;
    case State::Running:
        c.at(5, actAndLook);
        c.at(6, weiterIfPaused);
        w.clicked(Control::Start);
        break;
    case State::Paused:
        c.at(5, [&] { w.clicked(Control::Pause); });
        c.at(6, actAndLook); // steps stay at 5 while paused: arrives in the wait
        c.at(6, weiterIfPaused);
        w.clicked(Control::Start);
        break;
    }

    ASSERT_TRUE(seen.acted);
    EXPECT_EQ(seen.paused, k.pausedAfter);
    EXPECT_EQ(seen.weiter, k.weiterShown);
    EXPECT_EQ(seen.curveEmpty, k.curveCleared);
    EXPECT_EQ(seen.pathEmpty, k.pathCleared);
    EXPECT_EQ(w.stepCount(), k.extraSteps + k.runs * n);
    EXPECT_EQ(w.runDepth(), 0);
    EXPECT_EQ(c.ended, k.ended);
    EXPECT_FALSE(c.stuck);
    if (k.action == Action::Radius13) {
        EXPECT_EQ(w.TransitState.PlanetRadius, 13);
        EXPECT_EQ(c.texts[Control::PlanetSizeText], "65 %");
    }
    if (!k.ended) { // a run that ended, or none: marker on the start point
        EXPECT_EQ(c.marker, markerOnStart(w.TransitState));
    }
}

// In a run the action comes in step 6: a run that it ends stops after 6 steps; a START there
// runs a whole second run inside, after which the first ends at the end of its step 6.
INSTANTIATE_TEST_SUITE_P(
    Controller, RunControls,
    testing::Values(
        Case{State::Idle, Action::Start, false, false, 0, 2, false, false, false},
        Case{State::Idle, Action::Pause, true, true, 0, 1, false, false, false},
        Case{State::Idle, Action::Zurueck, false, false, 0, 1, false, false, false},
        Case{State::Idle, Action::Loeschen, false, false, 0, 1, true, true, false},
        Case{State::Idle, Action::Ende, false, false, 0, 1, false, false, true},
        Case{State::Idle, Action::X, false, false, 0, 1, true, false, false},
        Case{State::Idle, Action::Radius13, false, false, 0, 1, false, false, false},
        Case{State::IdleAfterPause, Action::Start, false, false, 0, 2, false, false, false},
        Case{State::IdleAfterPause, Action::Weiter, false, false, 0, 1, false, false, false},
        Case{State::IdleAfterPause, Action::Zurueck, false, false, 0, 1, false, false, false},
        Case{State::Running, Action::Start, false, false, 6, 1, false, false, false},
        Case{State::Running, Action::Pause, true, true, 0, 1, false, false, false},
        Case{State::Running, Action::Zurueck, false, false, 6, 0, false, false, false},
        Case{State::Running, Action::Loeschen, false, false, 0, 1, true, true, false},
        Case{State::Running, Action::Ende, false, false, 6, 0, false, false, true},
        Case{State::Running, Action::X, false, false, 0, 1, true, false, false},
        Case{State::Running, Action::Radius13, false, false, 0, 1, false, false, false},
        Case{State::Paused, Action::Start, false, false, 6, 1, false, false, false},
        Case{State::Paused, Action::Weiter, false, false, 0, 1, false, false, false},
        Case{State::Paused, Action::Zurueck, false, false, 6, 0, false, false, false},
        Case{State::Paused, Action::Loeschen, true, true, 0, 1, true, true, false},
        Case{State::Paused, Action::Ende, false, true, 6, 0, false, false, true},
        Case{State::Paused, Action::X, true, true, 0, 1, true, false, false},
        Case{State::Paused, Action::Radius13, true, true, 0, 1, false, false, false}),
    name);

// A START inside a run: the inner run draws its whole curve; when it returns, the outer run
// draws one segment from the inner curve's last point to its own point of that step and ends,
// leaving the marker on the start point.
TEST(Controller, NestedRunLeavesTheInnerCurveAndOneOuterSegment)
{
    fake::Started f;
    controller::Window& w = f.window;
    const std::vector<model::StepRecord> steps = model::runUninterrupted(w.TransitState, w.view());
    int depthSeen = 0;
    f.controls.at(5, [&] {
        f.controls.at(10, [&] { depthSeen = w.runDepth(); });
        w.clicked(Control::ClearCurve); // an empty panel, so that what follows shows alone
        w.clicked(Control::Start);
    });
    w.clicked(Control::Start);
    EXPECT_EQ(depthSeen, 2);
    Layer expected = curveOf(steps);
    // The outer run's step 6 point, joined from the inner run's last point.
    const model::StepRecord& last = steps.back();
    const model::StepRecord& outer = steps[5];
    addLine(expected, last.curveX, last.curveY, outer.curveX, outer.curveY, kBlack);
    EXPECT_EQ(f.controls.curve, expected);
    EXPECT_EQ(f.controls.marker, markerOnStart(w.TransitState));
    EXPECT_EQ(f.controls.pathLayer, pathOf(w.TransitState));
}

// The window's close button during a paused run: the run goes on waiting (nothing changes),
// and the program ends only after Weiter has let the run finish.
TEST(Controller, CloseDuringARunEndsTheProgramWhenTheRunReturns)
{
    fake::Started f;
    controller::Window& w = f.window;
    bool endedInRun = true;
    f.controls.at(3, [&] {
        w.FormClose();
        endedInRun = f.controls.ended;
    });
    w.clicked(Control::Start);
    EXPECT_FALSE(endedInRun);
    EXPECT_TRUE(f.controls.ended);
    EXPECT_EQ(w.stepCount(), 4);
}

TEST(Controller, DragSetsThePathAndItsTexts)
{
    fake::Started f;
    controller::Window& w = f.window;
    f.controls.checks[Control::Example3] = true;
    w.pathMouseDown(100, 300);
    EXPECT_FALSE(f.controls.checked(Control::Example3));
    EXPECT_EQ(f.controls.texts[Control::ImpactParameter], "       ");
    w.pathMouseMove(400, 300); // rightwards through y = 300: b = 40 / 200
    EXPECT_EQ(f.controls.texts[Control::ImpactParameter], "0,20");
    EXPECT_EQ(f.controls.texts[Control::SpinOrbitAngle], "0,0");
    w.pathMouseMove(100, 300); // back on the start point: no direction
    EXPECT_EQ(f.controls.texts[Control::ImpactParameter], "       ");
    w.pathMouseMove(100, 100); // straight up
    w.pathMouseUp(100, 100);   // a vertical path: the end moves one right and one down
    EXPECT_EQ(w.TransitState.EndX, 101);
    EXPECT_EQ(w.TransitState.EndY, 101);
    EXPECT_EQ(f.controls.texts[Control::SpinOrbitAngle], "90,0");
    EXPECT_FALSE(w.TransitState.Dragging);
}

// Every example sets its path from the one catalogue, the star with limb darkening at full
// speed and the planet at radius 20, and "Messwerte" shows its own picture.
TEST(Controller, ExamplesComeFromTheCatalogue)
{
    for (const model::CatalogueEntry& e : model::kCatalogue) {
        SCOPED_TRACE(std::string(e.caption));
        fake::Started f;
        controller::Window& w = f.window;
        f.controls.setPosition(Control::RotationSpeed, 40);
        f.controls.setPosition(Control::PlanetSize, 12);
        f.controls.setChecked(controller::controlsOf(e).choice, true);
        model::TransitState expected;
        model::applyExample(expected, e);
        EXPECT_EQ(w.TransitState.StartX, expected.StartX);
        EXPECT_EQ(w.TransitState.EndX, expected.EndX);
        EXPECT_EQ(w.TransitState.EndY, expected.EndY);
        EXPECT_EQ(w.TransitState.PlanetRadius, 20);
        EXPECT_TRUE(f.controls.checked(Control::LimbDarkening));
        EXPECT_EQ(f.controls.positions[Control::RotationSpeed], 100);
        EXPECT_EQ(f.controls.texts[Control::ImpactParameter], model::formatGeneral(e.b, ","));
        EXPECT_EQ(f.controls.pathLayer, pathOf(w.TransitState));
        EXPECT_TRUE(f.controls.curve.empty());
        w.clicked(Control::ShowMeasured);
        for (const model::CatalogueEntry& other : model::kCatalogue)
            EXPECT_EQ(f.controls.visible(controller::controlsOf(other).measured), &other == &e)
                << other.caption;
        const std::vector<model::StepRecord> steps =
            model::runUninterrupted(w.TransitState, w.view());
        w.clicked(Control::Start);
        EXPECT_EQ(f.controls.curve, curveOf(steps));
    }
}

// The examples' radio group of the table of controls is the catalogue: one button for every
// record and no other, each with a measured-data picture of its own, and each button chooses
// its own record.
TEST(Controller, ExampleGroupIsTheCatalogue)
{
    std::set<Control> buttons;
    std::set<Control> pictures;
    for (const model::CatalogueEntry& e : model::kCatalogue) {
        SCOPED_TRACE(std::string(e.caption));
        const controller::ExampleControls& controls = controller::controlsOf(e);
        EXPECT_EQ(controller::entryOf(controls.choice).group, controller::ControlGroup::Examples);
        EXPECT_EQ(controller::entryOf(controls.measured).kind, controller::ControlKind::Image);
        EXPECT_EQ(controller::exampleChosenBy(controls.choice), &e);
        buttons.insert(controls.choice);
        pictures.insert(controls.measured);
    }
    const int examples = controller::groupSize(controller::ControlGroup::Examples);
    EXPECT_EQ(std::size(controller::kExampleControls), model::kCatalogue.size());
    EXPECT_EQ(buttons.size(), model::kCatalogue.size());
    EXPECT_EQ(pictures.size(), model::kCatalogue.size());
    EXPECT_EQ(examples, static_cast<int>(model::kCatalogue.size()));
    EXPECT_EQ(controller::exampleChosenBy(Control::TempoSlow), nullptr);
    EXPECT_EQ(controller::exampleChosenBy(Control::Start), nullptr);
}

// Selecting a radio button lets go of the one selected in its own group only, and letting go
// raises nothing: the example in force stays loaded.
TEST(Controller, RadioGroupsLetGoOnlyWithinThemselves)
{
    fake::Started f;
    const Control first = controller::controlsOf(model::kCatalogue[0]).choice;
    const Control second = controller::controlsOf(model::kCatalogue[1]).choice;
    f.controls.setChecked(first, true);
    f.controls.setChecked(second, true);
    EXPECT_FALSE(f.controls.checked(first));
    EXPECT_TRUE(f.controls.checked(second));
    EXPECT_TRUE(f.controls.checked(Control::TempoNormal));
    const int startX = f.window.TransitState.StartX;
    EXPECT_EQ(startX, model::kCatalogue[1].startX);
    f.controls.setChecked(second, false);
    EXPECT_EQ(f.window.TransitState.StartX, startX);
    f.controls.setChecked(Control::TempoFast, true);
    EXPECT_FALSE(f.controls.checked(Control::TempoNormal));
    EXPECT_EQ(f.window.tempo(), controller::Tempo::Schnell);
}

// ---------------------------------------------------------------------------------------------
// Tempo: when steps happen, on the stand-in's clock, which moves only while the run waits.

std::vector<controller::Micros> intervals(const std::vector<controller::Micros>& times)
{
    std::vector<controller::Micros> d;
    for (std::size_t i = 1; i < times.size(); ++i)
        d.push_back(times[i] - times[i - 1]);
    return d;
}

TEST(Tempo, EachTempoPacesItsSteps)
{
    const std::pair<Control, controller::Micros> tempi[] = {{Control::TempoSlow, 20000},
                                                            {Control::TempoNormal, 8000},
                                                            {Control::TempoFast, 2500},
                                                            {Control::TempoAtOnce, 0}};
    for (const auto& [radio, interval] : tempi) {
        fake::Started f;
        f.controls.setChecked(radio, true);
        const auto steps = model::runUninterrupted(f.window.TransitState, f.window.view());
        f.window.clicked(Control::Start);
        ASSERT_EQ(f.controls.stepTimes.size(), steps.size());
        for (controller::Micros d : intervals(f.controls.stepTimes))
            ASSERT_EQ(d, interval);
        EXPECT_EQ(f.controls.curve, curveOf(steps)); // the same curve at every tempo
        if (interval == 0) {
            EXPECT_EQ(f.controls.waits, 0); // "sofort" never waits
        }
    }
}

TEST(Tempo, NormalIsTheStartTempo)
{
    fake::Started f;
    EXPECT_EQ(f.window.tempo(), controller::Tempo::Normal);
    EXPECT_TRUE(f.controls.checked(Control::TempoNormal));
}

TEST(Tempo, ANewTempoActsFromTheNextStepAlsoInANestedRun)
{
    fake::Started f;
    controller::Window& w = f.window;
    int stepsAtChange = 0;
    f.controls.at(5, [&] {
        f.controls.at(15, [&] { // in the inner run, after 10 of its steps
            stepsAtChange = static_cast<int>(f.controls.stepTimes.size());
            f.controls.setChecked(Control::TempoFast, true); // schnell
        });
        w.clicked(Control::Start);
    });
    w.clicked(Control::Start);
    const auto d = intervals(f.controls.stepTimes);
    ASSERT_GT(d.size(), 30u);
    // Step 6 of the outer run drew its point after the inner run: steps 1..5, then the inner.
    for (int i = 5; i < stepsAtChange - 1; ++i)
        EXPECT_EQ(d[i], 8000) << i;
    for (std::size_t i = stepsAtChange; i + 2 < d.size(); ++i)
        EXPECT_EQ(d[i], 2500) << i;
}

TEST(Tempo, PauseSchrittAndWeiterWithoutABurst)
{
    fake::Started f;
    controller::Window& w = f.window;
    std::vector<std::size_t> pointsAfterSchritt;
    f.controls.at(10, [&] { w.clicked(Control::Pause); }); // in step 11
    for (int i = 0; i < 3; ++i)
        f.controls.atTime(1'000'000 + i * 100'000, [&] { w.clicked(Control::Step); });
    f.controls.atTime(2'000'000, [&] {
        pointsAfterSchritt.push_back(f.controls.stepTimes.size());
        EXPECT_TRUE(w.TransitState.Paused);
        EXPECT_TRUE(f.controls.visible(Control::Resume));
        w.clicked(Control::Resume);
    });
    w.clicked(Control::Start);
    const auto& times = f.controls.stepTimes;
    ASSERT_EQ(pointsAfterSchritt, std::vector<std::size_t>{14}); // 11 steps, then one per Schritt
    EXPECT_EQ(times[11], 1'000'000);
    EXPECT_EQ(times[12], 1'100'000);
    EXPECT_EQ(times[13], 1'200'000);
    EXPECT_EQ(times[14], 2'000'000); // Weiter: the next step at once ...
    EXPECT_EQ(times[15], 2'008'000); // ... then at the pace, no catching up
    EXPECT_EQ(w.stepCount(), static_cast<int>(times.size()));
}

TEST(Tempo, SchrittDoesNothingWithoutAPausedRun)
{
    fake::Started f;
    controller::Window& w = f.window;
    w.clicked(Control::Pause); // while idle
    w.clicked(Control::Step);
    f.controls.at(3, [&] { w.clicked(Control::Step); }); // in a running run
    w.clicked(Control::Resume);
    w.clicked(Control::Start);
    EXPECT_EQ(f.controls.stepTimes.size(),
              model::runUninterrupted(w.TransitState, w.view()).size());
    EXPECT_FALSE(f.controls.stuck);
}

// The machine stalls in step 21 of a run at "normal". Up to a fifth of a second late, the
// steps it owes follow at once and the run keeps its schedule (and its length); later than
// that, the schedule starts afresh from the late step.
TEST(Tempo, LateStepsCatchUpABoundedTimeThenTheScheduleStartsAfresh)
{
    constexpr controller::Micros kInterval = 8000;
    const struct {
        controller::Micros stall;
        bool catchesUp;
    } cases[] = {
        {12'000, true},     // a late frame
        {50'000, true},     // a few frames
        {208'000, true},    // step 22 exactly a fifth of a second late
        {208'001, false},   // a microsecond more
        {2'000'000, false}, // a suspended machine: no burst of 250 steps
    };
    for (const auto& [stall, catchesUp] : cases) {
        SCOPED_TRACE(stall);
        fake::Started f;
        controller::Window& w = f.window;
        f.controls.at(20, [&f, stall = stall] { f.controls.clock += stall; });
        w.clicked(Control::Start);
        const auto& times = f.controls.stepTimes;
        ASSERT_GT(times.size(), 400u);
        const controller::Micros late = 20 * kInterval + stall; // step 21 drew after the stall
        ASSERT_EQ(times[20], late);
        for (std::size_t i = 21; i < times.size(); ++i) {
            const auto k = static_cast<controller::Micros>(i);
            const controller::Micros want =
                catchesUp ? std::max(k * kInterval, late) : late + (k - 21) * kInterval;
            ASSERT_EQ(times[i], want) << i;
        }
        if (catchesUp) {
            EXPECT_EQ(times.back(), static_cast<controller::Micros>(times.size() - 1) * kInterval);
        }
    }
}

TEST(Tempo, EndeAndCloseDuringAPacedWaitEndAtOnce)
{
    for (bool closeButton : {false, true}) {
        fake::Started f;
        controller::Window& w = f.window;
        controller::Micros endedAt = -1;
        f.controls.atTime(40'004, [&] { closeButton ? w.FormClose() : w.clicked(Control::End); });
        w.clicked(Control::Start);
        endedAt = f.controls.clock;
        EXPECT_TRUE(f.controls.ended);
        EXPECT_EQ(endedAt, 40'004);  // no further wait
        EXPECT_EQ(w.stepCount(), 6); // steps at 0, 8, 16, 24, 32 ms, and the one ended in its wait
    }
}

TEST(Keys, PauseWeiterSchrittAndTempo)
{
    fake::Started f;
    controller::Window& w = f.window;
    w.FormKeyPress(controller::Key::Minus);
    EXPECT_EQ(w.tempo(), controller::Tempo::Langsam);
    w.FormKeyPress(controller::Key::Minus); // the slowest stays
    EXPECT_EQ(w.tempo(), controller::Tempo::Langsam);
    for (int i = 0; i < 4; ++i)
        w.FormKeyPress(controller::Key::Plus);
    EXPECT_EQ(w.tempo(), controller::Tempo::Sofort);
    EXPECT_TRUE(f.controls.checked(Control::TempoAtOnce));
    EXPECT_FALSE(f.controls.checked(Control::TempoSlow));

    std::size_t pointsWhilePaused = 0;
    f.controls.at(4, [&] { w.FormKeyPress(controller::Key::P); });
    f.controls.at(5, [&] { w.FormKeyPress(controller::Key::S); });
    f.controls.at(6, [&] {
        pointsWhilePaused = f.controls.stepTimes.size();
        w.FormKeyPress(controller::Key::P);
    });
    w.clicked(Control::Start);
    EXPECT_EQ(pointsWhilePaused, 6u);
    EXPECT_FALSE(w.TransitState.Paused);
    EXPECT_TRUE(f.controls.visible(Control::Pause));
}

// The focus follows "Pause" and "Weiter" to the button shown in their place, and returns to
// START when the information page is closed.
TEST(Keys, FocusStaysOnTheRunControls)
{
    fake::Started f;
    controller::Window& w = f.window;
    EXPECT_EQ(f.controls.focus, Control::Start);
    f.controls.focus = Control::Pause;
    w.clicked(Control::Pause);
    EXPECT_EQ(f.controls.focus, Control::Resume);
    w.clicked(Control::Resume);
    EXPECT_EQ(f.controls.focus, Control::Pause);
    f.controls.focus =
        Control::LimbDarkening; // a button that does not have the focus keeps it away
    w.clicked(Control::Pause);
    EXPECT_EQ(f.controls.focus, Control::LimbDarkening);
    w.clicked(Control::Info);
    f.controls.focus = Control::Info;
    w.clicked(Control::CloseInformation);
    EXPECT_EQ(f.controls.focus, Control::Start);
}

// Whatever coordinates reach the star view's handlers (a page's script can send any), the path
// stays within the geometry's range: b and lambda are numbers, and the path runs.
TEST(Controller, DragsFarBeyondTheViewAreHeldToTheRange)
{
    const int huge = std::numeric_limits<int>::max();
    const struct {
        int x0, y0, x1, y1;
        int endX, endY; // where the path's end point is held
    } cases[] = {
        {100, 100, 40000, 40000, 10000, 10000},
        {-huge - 1, 260, huge, 262, 10000, 262},
        {260, 260, 261, -huge - 1, 261, -10000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << ", " << c.y1);
        fake::Started f;
        controller::Window& w = f.window;
        w.pathMouseDown(c.x0, c.y0);
        w.pathMouseMove(c.x1, c.y1);
        const std::string b = f.controls.texts[Control::ImpactParameter];
        const std::string lambda = f.controls.texts[Control::SpinOrbitAngle];
        EXPECT_NE(b.find_first_of("0123456789"), std::string::npos) << b;
        EXPECT_EQ(b.find_first_not_of("0123456789,."), std::string::npos) << b;
        EXPECT_EQ(lambda.find_first_not_of("0123456789,."), std::string::npos) << lambda;
        w.pathMouseUp(c.x1, c.y1);
        EXPECT_EQ(w.TransitState.EndX, c.endX);
        EXPECT_EQ(w.TransitState.EndY, c.endY);
        EXPECT_GE(w.TransitState.StartX, -model::kCoordinateLimit);
        w.clicked(Control::Start);
        EXPECT_GT(w.stepCount(), 0);
    }
}

// While the information page covers the window (at start, after "Info") the keyboard is on
// "Infobox schließen" and the run keys change nothing unseen; full screen still switches. The
// focus comes back to "Infobox schließen" from a control behind the page and after a change of
// language (a click on the switch leaves it there), and stays where it is on the page.
TEST(Keys, InformationPageTakesTheKeyboard)
{
    fake::Controls controls;
    controller::Window w{controls};
    controls.window = &w;
    w.FormCreate();
    w.FormActivate();
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(controls.focus, Control::CloseInformation);
        const controller::Tempo tempo = w.tempo();
        for (controller::Key key : {controller::Key::P, controller::Key::S, controller::Key::Plus,
                                    controller::Key::Minus})
            w.FormKeyPress(key);
        EXPECT_FALSE(w.TransitState.Paused);
        EXPECT_EQ(w.tempo(), tempo);
        w.FormKeyPress(controller::Key::F11);
        EXPECT_TRUE(w.fullScreen());
        w.FormKeyPress(controller::Key::Escape);
        EXPECT_FALSE(w.fullScreen());
        // A click or Tab behind the page (on a control of the table or another widget) brings
        // the focus back; on the page it stays, also on a widget within it (the language switch).
        for (const std::optional<Control> on :
             {std::optional<Control>(Control::Start), std::optional<Control>(Control::Curve),
              std::optional<Control>()}) {
            controls.focus = Control::Start; // left the page
            w.FocusArrived(on);
            EXPECT_EQ(controls.focus, Control::CloseInformation);
        }
        for (const Control on : {Control::Information, Control::CloseInformation}) {
            controls.focus = on;
            w.FocusArrived(on);
            EXPECT_EQ(controls.focus, on);
        }
        controls.focus = Control::Information;
        w.LanguageChange();
        EXPECT_EQ(controls.focus, Control::CloseInformation);
        w.clicked(Control::CloseInformation);
        EXPECT_EQ(controls.focus, Control::Start);
        EXPECT_EQ(w.stepCount(), 0);
        w.FormKeyPress(controller::Key::P);
        EXPECT_TRUE(w.TransitState.Paused);
        w.FormKeyPress(controller::Key::P);
        controls.focus =
            Control::ImpactParameter; // with the page closed the focus goes where it is put
        w.FocusArrived(Control::ImpactParameter);
        w.LanguageChange();
        EXPECT_EQ(controls.focus, Control::ImpactParameter);
        w.clicked(Control::Info);
    }
}

// ---------------------------------------------------------------------------------------------
// Saving what the class sees

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
        out.push_back(text.substr(from, at - from));
    return out;
}

// The table of one uninterrupted run of an example: its step columns are veltrano-curve's rows
// for the same settings, byte for byte; the settings follow.
TEST(Saving, TableOfARunHasTheCommandLinesRows)
{
    fake::Started f;
    controller::Window& w = f.window;
    f.controls.setChecked(Control::Example7, true); // WASP 17 b
    const std::vector<model::StepRecord> steps = model::runUninterrupted(w.TransitState, w.view());
    w.clicked(Control::Start);
    w.SaveCurveTableClick();
    ASSERT_EQ(f.controls.saved.size(), 1u);
    EXPECT_EQ(f.controls.saved[0].what, controller::Export::CurveTable);
    EXPECT_EQ(f.controls.saved[0].name, "veltrano-kurve-WASP-17-b");
    const std::vector<std::string> table = lines(f.controls.saved[0].table);
    const std::vector<std::string> cli = lines(model::stepTable(steps));
    ASSERT_EQ(table.size(), cli.size());
    // Written by appending: g++ 12 at -O3 takes "literal" + string for an overlapping copy.
    std::string header = "run,";
    header += cli[0];
    header += ",start_x,start_y,end_x,end_y,radius,limb_darkening,speed_percent,example";
    EXPECT_EQ(table[0], header);
    std::string settings;
    for (const int v :
         {w.TransitState.StartX, w.TransitState.StartY, w.TransitState.EndX, w.TransitState.EndY}) {
        settings += ',';
        settings += std::to_string(v);
    }
    settings += ",20,1,100,WASP 17 b";
    for (std::size_t i = 1; i < table.size(); ++i) {
        std::string row = "1,";
        row += cli[i];
        row += settings;
        ASSERT_EQ(table[i], row) << i;
    }
}

// The fields of a table row (no quoted fields in these rows).
std::vector<std::string> fields(const std::string& row)
{
    std::vector<std::string> result(1);
    for (const char ch : row)
        if (ch == ',')
            result.emplace_back();
        else
            result.back() += ch;
    return result;
}

TEST(Saving, RadiusChangeShowsInItsColumnAndRunsAreNumbered)
{
    fake::Started f;
    controller::Window& w = f.window;
    f.controls.at(100, [&] { f.controls.setPosition(Control::PlanetSize, 12); });
    w.clicked(Control::Start);
    w.clicked(Control::Start); // a second run on the same panel
    w.SaveCurveTableClick();
    const std::vector<std::string> table = lines(f.controls.saved.at(0).table);
    ASSERT_GT(table.size(), 201u);
    constexpr int kRun = 0, kStep = 1, kCurveX = 7, kRadius = 13, kExample = 16;
    EXPECT_EQ(fields(table[100])[kRadius], "20");
    EXPECT_EQ(fields(table[101])[kRadius], "12"); // step 101 drew after the change
    EXPECT_EQ(fields(table[101])[kStep], "101");
    EXPECT_EQ(fields(table[101])[kCurveX], "48"); // x = radius + Round(360 t), t = 0.1
    EXPECT_EQ(fields(table[1])[kRun], "1");
    EXPECT_EQ(fields(table.back())[kRun], "2");
    EXPECT_EQ(fields(table.back()).size(), 17u); // the example's field is there, empty
    EXPECT_EQ(fields(table.back())[kExample], "");
    w.clicked(Control::ClearCurve); // the panel and its table are empty
    EXPECT_TRUE(w.drawnSteps().empty());
}

// What each export is offered under, and an empty curve panel, which is not saved: a message
// says so. The view picture still shows the star and is saved.
TEST(Saving, NamesOfTheExportsAndTheEmptyPanel)
{
    const struct {
        bool drawn;
        void (*save)(controller::Window&);
        const char* name; // "" when nothing is to be saved
    } cases[] = {
        {true, [](controller::Window& w) { w.SaveCurvePictureClick(false); }, "veltrano-kurve"},
        {true, [](controller::Window& w) { w.SaveCurvePictureClick(true); },
         "veltrano-kurve-doppelt"},
        {true, [](controller::Window& w) { w.SaveCurveTableClick(); }, "veltrano-kurve"},
        {true, [](controller::Window& w) { w.SaveViewPictureClick(); }, "veltrano-ansicht"},
        {false, [](controller::Window& w) { w.SaveCurvePictureClick(false); }, ""},
        {false, [](controller::Window& w) { w.SaveCurvePictureClick(true); }, ""},
        {false, [](controller::Window& w) { w.SaveCurveTableClick(); }, ""},
        {false, [](controller::Window& w) { w.SaveViewPictureClick(); }, "veltrano-ansicht"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.drawn ? "drawn " : "empty ") + c.name);
        fake::Started f;
        if (c.drawn)
            f.window.clicked(Control::Start);
        c.save(f.window);
        if (*c.name == '\0') {
            EXPECT_TRUE(f.controls.saved.empty());
            ASSERT_EQ(f.controls.messages.size(), 1u);
            EXPECT_NE(f.controls.messages[0].find("noch keine Kurve"), std::string::npos);
        } else {
            EXPECT_TRUE(f.controls.messages.empty());
            ASSERT_EQ(f.controls.saved.size(), 1u);
            EXPECT_EQ(f.controls.saved[0].name, c.name);
        }
    }
}

// While the curve grows, saving and copying are refused with a message; a paused run can be
// saved as it stands.
TEST(Saving, RefusedWhileARunGoesOnAllowedWhilePaused)
{
    fake::Started f;
    controller::Window& w = f.window;
    std::size_t rowsWhenSaved = 0;
    f.controls.at(5, [&] {
        w.SaveCurvePictureClick(false);
        w.SaveCurveTableClick();
        w.SaveViewPictureClick();
        w.CopyCurveClick();
        w.clicked(Control::Pause);
    });
    f.controls.at(6, [&] {
        w.SaveCurvePictureClick(true);
        w.CopyCurveClick();
        w.SaveCurveTableClick();
        rowsWhenSaved = w.drawnSteps().size();
        w.clicked(Control::Resume);
    });
    w.clicked(Control::Start);
    EXPECT_EQ(f.controls.messages.size(), 4u);
    ASSERT_EQ(f.controls.saved.size(), 2u);
    EXPECT_EQ(f.controls.saved[0].what, controller::Export::CurvePictureDouble);
    EXPECT_EQ(f.controls.copies, 1);
    EXPECT_EQ(rowsWhenSaved, 6u);
    EXPECT_EQ(lines(f.controls.saved[1].table).size(), 7u);
}

// ENDE and the window's close button ask before runs that no save has written are lost, and
// only then: what the panel holds, what was saved of it, and the user's answer.
TEST(Closing, AsksOnlyBeforeUnsavedRunsAreLost)
{
    using controller::UnsavedAnswer;
    using Step = void (*)(controller::Window&, fake::Controls&);
    const Step run = [](controller::Window& w, fake::Controls&) { w.clicked(Control::Start); };
    const struct {
        const char* name;
        std::vector<Step> before;
        UnsavedAnswer answer;
        bool saveSucceeds; // the save the answer "Save" starts
        bool asked;
        bool closed;
    } cases[] = {
        {"empty panel", {}, UnsavedAnswer::Cancel, true, false, true},
        {"run, discard", {run}, UnsavedAnswer::Discard, true, true, true},
        {"run, cancel", {run}, UnsavedAnswer::Cancel, true, true, false},
        {"run, save", {run}, UnsavedAnswer::Save, true, true, true},
        {"run, save cancelled or failed", {run}, UnsavedAnswer::Save, false, true, false},
        {"table saved",
         {run, [](controller::Window& w, fake::Controls&) { w.SaveCurveTableClick(); }},
         UnsavedAnswer::Cancel,
         true,
         false,
         true},
        {"double picture saved",
         {run, [](controller::Window& w, fake::Controls&) { w.SaveCurvePictureClick(true); }},
         UnsavedAnswer::Cancel,
         true,
         false,
         true},
        {"view saved",
         {run, [](controller::Window& w, fake::Controls&) { w.SaveViewPictureClick(); }},
         UnsavedAnswer::Cancel,
         true,
         false,
         true},
        {"save failed",
         {run,
          [](controller::Window& w, fake::Controls& c) {
              c.saveSucceeds = false;
              w.SaveCurveTableClick();
              c.saveSucceeds = true;
          }},
         UnsavedAnswer::Cancel,
         true,
         true,
         false},
        {"only copied",
         {run, [](controller::Window& w, fake::Controls&) { w.CopyCurveClick(); }},
         UnsavedAnswer::Cancel,
         true,
         true,
         false},
        {"saved, then another run",
         {run, [](controller::Window& w, fake::Controls&) { w.SaveCurvePictureClick(false); }, run},
         UnsavedAnswer::Cancel,
         true,
         true,
         false},
        {"cleared with X",
         {run, [](controller::Window& w, fake::Controls&) { w.clicked(Control::ClearCurve); }},
         UnsavedAnswer::Cancel,
         true,
         false,
         true},
    };
    for (const auto& k : cases)
        for (const bool closeButton : {false, true}) {
            SCOPED_TRACE(std::string(k.name) + (closeButton ? ", close button" : ", ENDE"));
            fake::Started f;
            for (const Step step : k.before)
                step(f.window, f.controls);
            const std::size_t savedBefore = f.controls.saved.size();
            f.controls.answer = k.answer;
            f.controls.saveSucceeds = k.saveSucceeds;
            if (closeButton)
                f.controls.closeWindow();
            else
                f.window.clicked(Control::End);
            EXPECT_EQ(f.controls.questions, k.asked ? 1 : 0);
            EXPECT_EQ(f.controls.closed, k.closed);
            EXPECT_EQ(f.controls.ended, k.closed);
            if (k.answer == UnsavedAnswer::Save && k.asked) {
                ASSERT_EQ(f.controls.saved.size(), savedBefore + 1);
                EXPECT_EQ(f.controls.saved.back().what, controller::Export::CurveTable);
                EXPECT_EQ(f.controls.saved.back().table, f.window.drawnSteps().table());
            } else {
                EXPECT_EQ(f.controls.saved.size(), savedBefore);
            }
        }
}

// ENDE during a run: kept, the run goes on to its end as if nothing had been asked; let go, it
// ends with its step and the program after it. Saving during the question saves the curve as
// it stands, although the run was not paused.
TEST(Closing, EndeDuringARunKeepsOrEndsIt)
{
    using controller::UnsavedAnswer;
    const int whole = [] {
        fake::Started f;
        f.window.clicked(Control::Start);
        return f.window.stepCount();
    }();
    for (const UnsavedAnswer answer :
         {UnsavedAnswer::Cancel, UnsavedAnswer::Discard, UnsavedAnswer::Save}) {
        SCOPED_TRACE(static_cast<int>(answer));
        fake::Started f;
        controller::Window& w = f.window;
        f.controls.answer = answer;
        f.controls.at(5, [&] { w.clicked(Control::End); });
        w.clicked(Control::Start);
        EXPECT_EQ(f.controls.questions, 1);
        const bool kept = answer == UnsavedAnswer::Cancel;
        EXPECT_EQ(w.stepCount(), kept ? whole : 6);
        EXPECT_EQ(f.controls.ended, !kept);
        if (answer == UnsavedAnswer::Save) {
            ASSERT_EQ(f.controls.saved.size(), 1u);
            EXPECT_EQ(lines(f.controls.saved[0].table).size(), 6u); // header and five steps
        }
    }
}

// Thousands of STARTs queued inside a run nest runs only down to the cap; the rest do nothing,
// and every run returns.
TEST(Controller, QueuedStartsNestOnlyToTheCap)
{
    fake::Started f;
    controller::Window& w = f.window;
    f.controls.setChecked(Control::TempoAtOnce, true); // sofort
    int deepest = 0;
    w.setStepObserver([&] { deepest = std::max(deepest, w.runDepth()); });
    for (int i = 0; i < 5000; ++i)
        f.controls.at(0, [&] { w.clicked(Control::Start); });
    w.clicked(Control::Start);
    EXPECT_EQ(deepest, controller::kMaxRunDepth);
    EXPECT_EQ(w.runDepth(), 0);
    EXPECT_FALSE(f.controls.eventsLeft());
    const int n = static_cast<int>(model::runUninterrupted(w.TransitState, w.view()).size());
    // The innermost run crosses whole; each of the 63 around it ends with its first step.
    EXPECT_EQ(w.stepCount(), n + controller::kMaxRunDepth - 1);
}

} // namespace
