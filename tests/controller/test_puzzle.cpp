// The puzzle and typed b and lambda, on the recording stand-in: the same number gives the same
// hidden crossing and target as veltrano-curve's model, the hidden path drawn exactly solves it,
// and typed values set the path or are refused with the fields unchanged.

#include "fake_controls.h"
#include "model/geometry.h"
#include "model/puzzle.h"
#include "tests/support/beside.h"
#include "tests/support/run_program.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using controller::Control;

constexpr controller::Rgb kGreen{0, 160, 0};

// The hidden path drawn with the mouse, point for point.
void drawPath(controller::Window& w, const model::PathPoints& p)
{
    w.pathMouseDown(p.startX, p.startY);
    w.pathMouseMove(p.endX, p.endY);
    w.pathMouseUp(p.endX, p.endY);
}

model::PathPoints pathOf(const model::TransitState& s)
{
    return {s.StartX, s.StartY, s.EndX, s.EndY};
}

std::size_t greenPixels(const fake::Layer& layer)
{
    std::size_t n = 0;
    for (const auto& [pixel, colour] : layer)
        n += colour == kGreen;
    return n;
}

using Points = std::vector<std::pair<int, int>>;
Points points(const std::vector<model::CurvePoint>& curve)
{
    Points p;
    for (const model::CurvePoint& c : curve)
        p.emplace_back(c.x, c.y);
    return p;
}

std::vector<model::CurvePoint> curveOfCli(int number, model::PathPoints& path)
{
    testsupport::ProgramRun run;
    run.args = {"--puzzle", std::to_string(number)};
    const testsupport::ProgramResult r =
        testsupport::runProgram(testsupport::besideThisProgram(VELTRANO_CURVE), run);
    EXPECT_EQ(r.status, 0) << r.err;
    std::istringstream in(r.out);
    std::string line;
    std::getline(in, line);
    std::sscanf(line.c_str(), "# puzzle,%*d,%d,%d,%d,%d", &path.startX, &path.startY, &path.endX,
                &path.endY);
    std::getline(in, line); // the header
    std::vector<model::CurvePoint> curve;
    while (std::getline(in, line)) {
        int x = 0, y = 0;
        std::sscanf(line.c_str(), "%*d,%*d,%*d,%*d,%*d,%*d,%d,%d", &x, &y);
        curve.push_back({x, y});
    }
    return curve;
}

// The hidden crossing of a few numbers, fixed, so that a change of the generator or of the path
// rule shows on every platform this is built for; the window, the model and veltrano-curve
// agree on the path and the target, and the target is drawn in green.
TEST(Puzzle, SameNumberSameCrossingEverywhere)
{
    struct Row {
        int number;
        model::PathPoints path;
        const char* example; // or empty
    };
    for (const Row& r : std::vector<Row>{{1, {404, 55, -337, 172}, "HAT-P-14 b"},
                                         {11, {520, 265, -160, 582}, ""},
                                         {17, {27, 342, 663, -55}, ""},
                                         {82, {256, 0, 537, 695}, ""},
                                         {4711, {460, 94, -2, 685}, ""},
                                         {9999, {66, 87, 740, 416}, ""}}) {
        SCOPED_TRACE(r.number);
        const model::Puzzle p = model::makePuzzle(r.number);
        EXPECT_EQ(p.path, r.path);
        EXPECT_EQ(p.example ? p.example->caption : "", std::string_view(r.example));
        if (!p.example) { // the path shows the b and lambda it was made from
            const auto& q = p.path;
            EXPECT_NEAR(model::CalcImpactParameter(q.startX, q.startY, q.endX, q.endY), p.b, 0.006);
            EXPECT_NEAR(
                model::angleDifference(
                    model::CalcSpinOrbitAngle(q.startX, q.startY, q.endX, q.endY), p.lambdaDeg),
                0.0, 0.1);
            EXPECT_LE(p.b, 0.9);
        }
        fake::Started f;
        f.window.StartPuzzle(r.number);
        EXPECT_TRUE(f.controls.visible(Control::PuzzlePanel));
        EXPECT_EQ(f.controls.texts[Control::PuzzleNumber], std::to_string(r.number));
        EXPECT_EQ(points(f.window.puzzleTarget()),
                  points(model::puzzleCurve(p, model::puzzleView())));
        model::PathPoints cliPath{};
        EXPECT_EQ(points(curveOfCli(r.number, cliPath)), points(f.window.puzzleTarget()));
        EXPECT_EQ(cliPath, r.path);
        fake::Layer green;
        for (std::size_t k = 1; k < f.window.puzzleTarget().size(); ++k) {
            const auto& a = f.window.puzzleTarget()[k - 1];
            const auto& b = f.window.puzzleTarget()[k];
            rasterLine(a.x, a.y, b.x, b.y, [&](int x, int y) {
                if (x >= 0 && y >= 0 && x < 440 && y < 280)
                    green[{x, y}] = kGreen;
            });
        }
        EXPECT_EQ(f.controls.curve, green);
        // The path, b and lambda of the puzzle are nowhere to be seen.
        EXPECT_NE(pathOf(f.window.TransitState), p.path);
    }
    // Numbers 1 to 10 are the ten examples, each once.
    std::set<std::string_view> examples;
    for (int n = 1; n <= 10; ++n)
        examples.insert(model::makePuzzle(n).example->caption);
    EXPECT_EQ(examples.size(), 10u);
}

// Every puzzle's target lies whole on the 440 x 280 curve panel, its start in the view with the
// planet off the disc. Towards the view's diagonals a run from the circle of 260 pixels lasts
// longer than the panel is wide; the start moves on along the same line (17: b and lambda as
// before), and where even the disc's edge is too far (82: b 0,05, lambda 44), the number draws
// another crossing.
TEST(Puzzle, EveryTargetLiesOnThePanel)
{
    // The run's last column: its last step is the first whose planet centre is outside the
    // view. t adds up step by step as in a run; along a line from inside the view the planet,
    // once outside, stays outside, so the first such step is found by halving.
    std::vector<double> ts{0.0};
    while (ts.size() < 4000)
        ts.push_back(ts.back() + model::kStepT);
    const auto lastColumn = [&](const model::PathPoints& p) {
        const auto outside = [&](std::size_t k) {
            const model::PlanetCentre c =
                model::planetCentre(ts[k], p.startX, p.startY, p.endX, p.endY);
            return model::outsideView(c.x, c.y);
        };
        std::size_t lo = 0, hi = ts.size() - 1; // inside at lo, outside at hi
        EXPECT_TRUE(!outside(lo) && outside(hi));
        while (hi - lo > 1)
            (outside((lo + hi) / 2) ? hi : lo) = (lo + hi) / 2;
        return model::curvePoint(20, 0, ts[hi]).x;
    };
    int widest = 0;
    for (int n = model::kPuzzleMin; n <= model::kPuzzleMax; ++n) {
        const model::PathPoints p = model::makePuzzle(n).path;
        const int last = lastColumn(p);
        widest = std::max(widest, last);
        ASSERT_LT(last, 440) << "puzzle " << n;
        ASSERT_FALSE(model::outsideView(p.startX, p.startY)) << "puzzle " << n;
        ASSERT_GE(std::hypot(p.startX - 260, p.startY - 260), 220.0) << "puzzle " << n;
    }
    std::printf("  the widest target ends in column %d\n", widest);
    // The targets themselves, of the examples, the two above and the widest few.
    const model::Picture view = model::puzzleView();
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 17, 22, 82}) {
        for (const model::CurvePoint& q : model::puzzleCurve(model::makePuzzle(n), view)) {
            EXPECT_TRUE(q.x >= 0 && q.x < 440 && q.y >= 0 && q.y < 280)
                << "puzzle " << n << ": (" << q.x << "," << q.y << ")";
        }
    }
    // Typed as the solution, b and lambda give the hidden path.
    const model::Puzzle p17 = model::makePuzzle(17);
    EXPECT_EQ(model::crossingPath(p17.b, p17.lambdaDeg), p17.path);
}

// Runs against the target: the hidden path drawn exactly solves the puzzle, a lambda off by 20
// degrees or a b off by 0.2 is clearly further away; "Auflösen" tells how far the last attempt
// was off and puts the hidden path on the view.
TEST(Puzzle, DistanceOfEachAttempt)
{
    struct Row {
        int number;
        double db;
        double dlambda;
        double minDistance; // exclusive
        double maxDistance; // inclusive
        const char* word;   // or empty: any
    };
    for (const Row& r : std::vector<Row>{{17, 0, 0, -1, 0, "gelöst"},
                                         {17, 0, 20, 5, 100, ""},
                                         {17, 0, -20, 5, 100, ""},
                                         {17, 0.2, 0, 3, 100, ""},
                                         {4711, 0, 0, -1, 0, "gelöst"},
                                         {4711, 0, 20, 5, 100, ""},
                                         {7, 0, 0, -1, 0, "gelöst"},
                                         {7, 0, 20, 5, 100, ""}}) {
        SCOPED_TRACE(std::to_string(r.number) + " " + std::to_string(r.dlambda));
        fake::Started f;
        controller::Window& w = f.window;
        w.StartPuzzle(r.number);
        const model::Puzzle& p = w.puzzle();
        if (r.db == 0 && r.dlambda == 0) {
            drawPath(w, p.path);
        } else {
            const double lambda = std::fmod(p.lambdaDeg + r.dlambda + 360.0, 360.0);
            w.entered(Control::ImpactParameter, std::to_string(p.b + r.db));
            w.entered(Control::SpinOrbitAngle, std::to_string(lambda));
        }
        w.clicked(Control::Start);
        ASSERT_TRUE(w.lastPuzzleDistance().has_value());
        const double d = *w.lastPuzzleDistance();
        std::printf("  distance %.2f %s\n", d, std::string(model::closenessWord(d)).c_str());
        EXPECT_GT(d, r.minDistance);
        EXPECT_LE(d, r.maxDistance);
        const std::string& line = f.controls.texts[Control::PuzzleLine3];
        EXPECT_EQ(line.rfind("Versuch 1: Abstand ", 0), 0u) << line;
        if (*r.word) {
            EXPECT_EQ(line, "Versuch 1: Abstand 0,0 Pixel – gelöst");
        }
        w.clicked(Control::Reveal);
        EXPECT_EQ(pathOf(w.TransitState), p.path);
        EXPECT_NE(f.controls.texts[Control::PuzzleLine1].find("Lösung"), std::string::npos);
        const std::string& off = f.controls.texts[Control::PuzzleLine2];
        if (r.db == 0 && r.dlambda == 0)
            EXPECT_EQ(off, "Letzter Versuch: b um 0,00 und λ um 0,0 Grad daneben.");
        else
            EXPECT_NE(off.find(r.db != 0 ? "b um 0,2" : "λ um 2"), std::string::npos) << off;
    }
}

TEST(Puzzle, ExampleSolutionNamesThePlanetAndLeavingRestoresTheWindow)
{
    fake::Started f;
    controller::Window& w = f.window;
    w.entered(Control::PuzzleNumber, " 1 ");
    EXPECT_EQ(w.puzzle().number, 1);
    EXPECT_EQ(f.controls.texts[Control::PuzzleLine1], "Rätsel 1: Finde b und λ der grünen Kurve.");
    w.clicked(Control::Reveal);
    EXPECT_EQ(f.controls.texts[Control::PuzzleLine1],
              "Lösung (HAT-P-14 b): b = 0,9, λ = 189 Grad.");
    EXPECT_EQ(f.controls.texts[Control::PuzzleLine2], "Noch kein Versuch.");
    // Löschen keeps the target; Beenden takes it away with the panel.
    w.clicked(Control::ClearAll);
    EXPECT_GT(greenPixels(f.controls.curve), 0u);
    w.clicked(Control::EndPuzzle);
    EXPECT_FALSE(w.puzzleActive());
    EXPECT_FALSE(f.controls.visible(Control::PuzzlePanel));
    EXPECT_TRUE(f.controls.curve.empty());
    w.clicked(Control::Start); // a run afterwards reports nothing
    EXPECT_FALSE(w.lastPuzzleDistance().has_value() && w.puzzleActive());
    // A new puzzle takes a number of its own; a bad number is refused and the field restored.
    w.clicked(Control::Puzzle);
    const int first = w.puzzle().number;
    EXPECT_GT(first, 10);
    w.clicked(Control::NewPuzzle);
    EXPECT_NE(w.puzzle().number, first);
    for (const char* bad : {"0", "10000", "abc", "", "-5", "1,5"}) {
        const int before = f.controls.restored[Control::PuzzleNumber];
        const int number = w.puzzle().number;
        w.entered(Control::PuzzleNumber, bad);
        EXPECT_EQ(w.puzzle().number, number) << bad;
        EXPECT_EQ(f.controls.restored[Control::PuzzleNumber], before + 1) << bad;
        EXPECT_EQ(f.controls.messages.back(), "Rätsel gibt es mit den Nummern 1 bis 9999.");
    }
}

// The puzzle's buttons during a run: each first ends every run on the stack, as zurück ends one,
// and acts once the last has returned. The planet never moves onto another path within a run,
// no piece of the old curve is left on a cleared panel, and an interrupted run is no attempt:
// "Auflösen" compares the last completed run's typed b and lambda (puzzle 77: b 0,82, lambda 328;
// typed b 0 and lambda 0 are off by 0,82 and 32 degrees).
TEST(Puzzle, ButtonsDuringARunEndItFirst)
{
    enum class Action { Reveal, NewPuzzle, TypedNumber, End };
    struct Row {
        const char* what;
        Action action;
        bool paused;    // the run waits in a pause when the button is clicked
        bool nested;    // a second START runs inside the first
        bool completed; // a completed attempt before the interrupted run
    };
    for (const Row& r :
         std::vector<Row>{{"Auflösen", Action::Reveal, false, false, false},
                          {"Auflösen after an attempt", Action::Reveal, false, false, true},
                          {"Auflösen, paused", Action::Reveal, true, false, true},
                          {"Auflösen, nested", Action::Reveal, false, true, true},
                          {"Neues Rätsel", Action::NewPuzzle, false, false, false},
                          {"Neues Rätsel, nested", Action::NewPuzzle, false, true, false},
                          {"number typed", Action::TypedNumber, true, false, false},
                          {"Beenden", Action::End, false, false, true},
                          {"Beenden, paused, nested", Action::End, true, true, false}}) {
        SCOPED_TRACE(r.what);
        fake::Started f;
        controller::Window& w = f.window;
        w.StartPuzzle(77);
        const model::Puzzle hidden = w.puzzle();
        w.entered(Control::ImpactParameter, "0");
        w.entered(Control::SpinOrbitAngle, "0");
        const model::PathPoints typed = pathOf(w.TransitState);
        if (r.completed)
            w.clicked(Control::Start);
        const int before = w.stepCount();
        int stepsAtClick = -1;
        if (r.nested)
            f.controls.at(before + 100, [&] { w.clicked(Control::Start); });
        if (r.paused)
            f.controls.at(before + 300, [&] { w.clicked(Control::Pause); });
        f.controls.at(before + 300, [&] {
            stepsAtClick = w.stepCount();
            switch (r.action) {
            case Action::Reveal:
                w.clicked(Control::Reveal);
                break;
            case Action::NewPuzzle:
                w.clicked(Control::NewPuzzle);
                break;
            case Action::TypedNumber:
                w.entered(Control::PuzzleNumber, "4711");
                break;
            case Action::End:
                w.clicked(Control::EndPuzzle);
                break;
            }
        });
        const int runs = r.completed ? 1 : 0;
        w.clicked(Control::Start);
        ASSERT_GE(stepsAtClick, 0);
        EXPECT_FALSE(f.controls.stuck);
        EXPECT_EQ(w.runDepth(), 0);
        // Each run on the stack takes at most the step it is in.
        EXPECT_LE(w.stepCount(), stepsAtClick + (r.nested ? 2 : 1));
        EXPECT_TRUE(f.controls.visible(Control::Pause));
        EXPECT_FALSE(w.TransitState.Paused);
        std::size_t black = 0;
        for (const auto& [pixel, colour] : f.controls.curve)
            black += colour != kGreen;
        switch (r.action) {
        case Action::Reveal: {
            // The interrupted runs went along the typed path to their end; the hidden path is
            // in force only now, the marker on its start.
            for (int run = runs + 1; run <= runs + (r.nested ? 2 : 1); ++run) {
                ASSERT_NE(w.drawnSteps().lastSettingsOfRun(run), nullptr) << run;
                const model::DrawnSettings& s = *w.drawnSteps().lastSettingsOfRun(run);
                EXPECT_EQ((model::PathPoints{s.startX, s.startY, s.endX, s.endY}), typed);
            }
            EXPECT_EQ(pathOf(w.TransitState), hidden.path);
            EXPECT_EQ(f.controls.marker.left, hidden.path.startX - 20 + 8);
            EXPECT_EQ(f.controls.texts[Control::PuzzleLine1], "Lösung: b = 0,82, λ = 328 Grad.");
            EXPECT_EQ(f.controls.texts[Control::PuzzleLine2],
                      r.completed ? "Letzter Versuch: b um 0,82 und λ um 32,0 Grad daneben."
                                  : "Noch kein Versuch.");
            EXPECT_EQ(f.controls.texts[Control::PuzzleLine3],
                      r.completed ? "Versuch 1: Abstand 46,8 Pixel – weit weg" : "");
            EXPECT_EQ(f.controls.texts[Control::PuzzleLine4], "");
            EXPECT_GT(black, 0u);
            break;
        }
        case Action::NewPuzzle:
        case Action::TypedNumber:
            EXPECT_NE(w.puzzle().number, 77);
            if (r.action == Action::TypedNumber) {
                EXPECT_EQ(f.controls.texts[Control::PuzzleLine1],
                          "Rätsel 4711: Finde b und λ der grünen Kurve.");
            }
            EXPECT_EQ(f.controls.texts[Control::PuzzleLine2],
                      "Zeichne eine Bahn oder tippe b und λ ein, dann START.");
            EXPECT_EQ(f.controls.texts[Control::PuzzleLine3], "");
            EXPECT_EQ(black, 0u); // the new target alone
            EXPECT_EQ(w.drawnSteps().size(), 0u);
            break;
        case Action::End:
            EXPECT_FALSE(w.puzzleActive());
            EXPECT_TRUE(f.controls.curve.empty());
            EXPECT_EQ(w.drawnSteps().size(), 0u);
            break;
        }
        // The next START runs again, on what is in force now.
        const int now = w.stepCount();
        w.clicked(Control::Start);
        EXPECT_GT(w.stepCount(), now + 100);
    }
}

// Beenden gives back the star settings the puzzle set, as they were before it, also after a new
// puzzle and a change made during the puzzle.
TEST(Puzzle, BeendenRestoresTheStarSettings)
{
    fake::Started f;
    controller::Window& w = f.window;
    f.controls.setPosition(Control::RotationSpeed, 40);
    f.controls.setPosition(Control::PlanetSize, 12);
    ASSERT_FALSE(f.controls.checked(Control::LimbDarkening));
    const int rebuilds = w.starRebuilds();
    w.StartPuzzle(17);
    EXPECT_TRUE(f.controls.checked(Control::LimbDarkening));
    EXPECT_EQ(f.controls.positions[Control::RotationSpeed], 100);
    EXPECT_EQ(f.controls.positions[Control::PlanetSize], 20);
    w.clicked(Control::NewPuzzle);
    f.controls.setPosition(Control::PlanetSize, 15);
    w.clicked(Control::EndPuzzle);
    EXPECT_FALSE(f.controls.checked(Control::LimbDarkening));
    EXPECT_EQ(f.controls.positions[Control::RotationSpeed], 40);
    EXPECT_EQ(f.controls.positions[Control::PlanetSize], 12);
    EXPECT_EQ(w.TransitState.PlanetRadius, 12);
    EXPECT_EQ(f.controls.texts[Control::RotationSpeedText], "40 %");
    EXPECT_GT(w.starRebuilds(), rebuilds);
    // The view is the plain star at 40 %, as before the puzzle.
    EXPECT_EQ(w.view(), model::ShowStar(w.plainStar(), 40));
    // A second puzzle remembers the settings anew.
    f.controls.setPosition(Control::RotationSpeed, 70);
    w.StartPuzzle(5);
    w.clicked(Control::EndPuzzle);
    EXPECT_EQ(f.controls.positions[Control::RotationSpeed], 70);
    EXPECT_EQ(f.controls.positions[Control::PlanetSize], 12);
}

// Typed b and lambda: the path is the crossing they give, the fields show its computed values;
// anything else is refused with a message and the field gets its old text back.
TEST(TypedPath, TableOfTypedValues)
{
    struct Row {
        Control field;
        const char* typed;
        model::PathPoints path; // expected, or all 0: refused
        const char* b;          // the b field afterwards (refused: unchanged)
        const char* lambda;     // the lambda field afterwards
        const char* message;    // or empty
    };
    const model::PathPoints refused{};
    const char* const kLambdaRange =
        "λ muss zwischen 0 und 360 Grad oder zwischen -180 und 180 Grad liegen.";
    // The value not typed is that of the path in force: here the start-up path's b and lambda
    // as its pixels give them (0.50096 and 30.003).
    const double b = model::CalcImpactParameter(25, 280, 1168, -380);
    const double l = model::CalcSpinOrbitAngle(25, 280, 1168, -380);
    const std::vector<Row> rows = {
        {Control::ImpactParameter, "0,5", model::crossingPath(0.5, l), "0,50", "30,0", ""},
        {Control::ImpactParameter, "0.5", model::crossingPath(0.5, l), "0,50", "30,0", ""},
        {Control::ImpactParameter, " 0 ", model::crossingPath(0, l), "0,00", "30,0", ""},
        {Control::ImpactParameter, "1,2", model::crossingPath(1.2, l), "1,20", "30,0", ""},
        {Control::ImpactParameter, "1,21", refused, "", "", "b muss zwischen 0 und 1,2 liegen."},
        {Control::ImpactParameter, "-0,1", refused, "", "", "b muss zwischen 0 und 1,2 liegen."},
        {Control::ImpactParameter, "abc", refused, "", "", "„abc“ ist keine Zahl."},
        {Control::ImpactParameter, "0,5,1", refused, "", "", "„0,5,1“ ist keine Zahl."},
        {Control::ImpactParameter, "", refused, "", "", "„“ ist keine Zahl."},
        {Control::ImpactParameter, "1e-1", refused, "", "", "„1e-1“ ist keine Zahl."},
        {Control::SpinOrbitAngle, "0", model::crossingPath(b, 0), "0,50", "0,0", ""},
        {Control::SpinOrbitAngle, "90", model::crossingPath(b, 90), "0,50", "90,0", ""},
        {Control::SpinOrbitAngle, "212,5", model::crossingPath(b, 212.5), "0,50", "212,5", ""},
        {Control::SpinOrbitAngle, "359.9", model::crossingPath(b, 359.9), "0,50", "359,9", ""},
        {Control::SpinOrbitAngle, "360", model::crossingPath(b, 360), "0,50", "0,0", ""},
        // As published, from -180 to 180: the field shows the program's 0 to 360.
        {Control::SpinOrbitAngle, "-30", model::crossingPath(b, 330), "0,50", "330,0", ""},
        {Control::SpinOrbitAngle, "-46,7", model::crossingPath(b, 313.3), "0,50", "313,3", ""},
        {Control::SpinOrbitAngle, "-180", model::crossingPath(b, 180), "0,50", "180,0", ""},
        {Control::SpinOrbitAngle, "-0", model::crossingPath(b, 0), "0,50", "0,0", ""},
        {Control::SpinOrbitAngle, "360,1", refused, "", "", kLambdaRange},
        {Control::SpinOrbitAngle, "-180,1", refused, "", "", kLambdaRange},
        {Control::SpinOrbitAngle, "30°", refused, "", "", "„30°“ ist keine Zahl."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        fake::Started f;
        controller::Window& w = f.window;
        const model::PathPoints before = pathOf(w.TransitState);
        const std::string b0 = f.controls.texts[Control::ImpactParameter];
        const std::string l0 = f.controls.texts[Control::SpinOrbitAngle];
        if (r.field == Control::ImpactParameter)
            w.entered(Control::ImpactParameter, r.typed);
        else
            w.entered(Control::SpinOrbitAngle, r.typed);
        if (r.path == refused) {
            EXPECT_EQ(pathOf(w.TransitState), before);
            EXPECT_EQ(f.controls.texts[Control::ImpactParameter], b0);
            EXPECT_EQ(f.controls.texts[Control::SpinOrbitAngle], l0);
            EXPECT_EQ(f.controls.restored[r.field], 1);
            ASSERT_EQ(f.controls.messages.size(), 1u);
            EXPECT_EQ(f.controls.messages[0], r.message);
            continue;
        }
        EXPECT_TRUE(f.controls.messages.empty());
        EXPECT_EQ(pathOf(w.TransitState), r.path);
        EXPECT_EQ(f.controls.texts[Control::ImpactParameter], r.b);
        EXPECT_EQ(f.controls.texts[Control::SpinOrbitAngle], r.lambda);
        const model::PathPoints& p = r.path;
        // The start lies on the view's edge circle, inside the view, as the examples' starts.
        const double r0 = std::hypot(p.startX - 260, p.startY - 260);
        EXPECT_GE(r0, 233);
        EXPECT_LE(r0, 281);
        EXPECT_FALSE(model::outsideView(p.startX, p.startY));
    }
}

// Which side: seen in the direction of travel, the line passes the centre on its left.
TEST(TypedPath, LinePassesTheCentreOnItsLeft)
{
    const model::PathPoints right = model::crossingPath(0.5, 0);
    EXPECT_LT(right.startY, 260); // rightwards: above the centre
    EXPECT_EQ(right.startY, 160);
    const model::PathPoints up = model::crossingPath(0.5, 90);
    EXPECT_EQ(up.startX, 160); // upwards: left of it
    const model::PathPoints left = model::crossingPath(0.5, 180);
    EXPECT_EQ(left.startY, 360); // leftwards: below it
    // Typing b then lambda keeps the typed b, not the one the pixels give.
    fake::Started f;
    f.window.entered(Control::ImpactParameter, "0,37");
    f.window.entered(Control::SpinOrbitAngle, "123");
    EXPECT_EQ(pathOf(f.window.TransitState), model::crossingPath(0.37, 123));
    // Escape leaves the field with its old text, the focus back on START.
    f.window.EditEscape(Control::SpinOrbitAngle);
    EXPECT_EQ(f.controls.restored[Control::SpinOrbitAngle], 1);
    EXPECT_EQ(f.controls.focus, Control::Start);
}

} // namespace
