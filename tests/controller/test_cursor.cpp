// The curve cursor: which step a point of the curve panel and the keys choose, and that what it
// shows of a step is that step's row of veltrano-curve --units, the ghost on its planet_x,
// planet_y.

#include "controller/curve_cursor.h"
#include "controller/examples.h"
#include "controller/window.h"
#include "fake_controls.h"
#include "model/catalogue.h"
#include "model/covered_light.h"
#include "tests/support/beside.h"
#include "tests/support/run_program.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using controller::Control;
using controller::CursorKey;
using controller::CursorStep;

// Run 1: 20 steps along y = 100, one a pixel from x = 10. Run 2: 20 steps two a pixel from
// x = 10, on y = 150 and 152 in turn.
model::DrawnSteps twoRuns()
{
    model::DrawnSteps drawn;
    for (int run : {1, 2}) {
        const model::DrawnSettings settings{run, 25, 280, 500, 280, 20, false, 100, "", false};
        for (int i = 0; i < 20; ++i) {
            const int x = run == 1 ? 10 + i : 10 + i / 2;
            const int y = run == 1 ? 100 : 150 + 2 * (i % 2);
            drawn.add(settings, {i + 1, 25 + i, 280, 0, 0, 0, x, y});
        }
    }
    return drawn;
}

struct PointCase {
    const char* what;
    std::optional<CursorStep> current;
    int x, y;
    bool press;
    CursorStep chosen;
};

TEST(CursorSelection, APointChoosesARunByNearnessAndAStepByX)
{
    const model::DrawnSteps drawn = twoRuns();
    const PointCase cases[] = {
        {"press on run 1", std::nullopt, 15, 101, true, {1, 6}},
        {"press near run 2 leaves run 1, nearer y of two steps",
         CursorStep{1, 6},
         15,
         149,
         true,
         {2, 11}},
        {"the second of two steps at one x, by y", CursorStep{1, 6}, 15, 153, true, {2, 12}},
        {"press far from both keeps the cursor's run", CursorStep{1, 3}, 15, 125, true, {1, 6}},
        {"press far from both, no cursor: the last run", std::nullopt, 15, 125, true, {2, 11}},
        {"a move keeps the run whatever it passes", CursorStep{2, 1}, 15, 101, false, {2, 11}},
        {"right of the curve: its last x", CursorStep{1, 1}, 400, 100, true, {1, 20}},
        {"left of the curve: its first step", std::nullopt, -30, 150, true, {2, 1}},
        {"a cursor on a run no longer there: the last run, nearer y",
         CursorStep{7, 3},
         12,
         500,
         false,
         {2, 6}},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<CursorStep> chosen =
            controller::cursorAt(drawn, c.current, c.x, c.y, c.press);
        ASSERT_TRUE(chosen);
        EXPECT_EQ(*chosen, c.chosen);
    }
    EXPECT_FALSE(controller::cursorAt(model::DrawnSteps(), std::nullopt, 15, 100, true));
}

struct KeyCase {
    std::optional<CursorStep> current;
    CursorKey key;
    bool shift;
    CursorStep chosen;
};

TEST(CursorSelection, KeysMoveWithinTheRunAndStopAtItsEnds)
{
    const model::DrawnSteps drawn = twoRuns();
    const KeyCase cases[] = {
        {std::nullopt, CursorKey::Right, false, {2, 20}},
        {std::nullopt, CursorKey::Left, false, {2, 20}},
        {std::nullopt, CursorKey::Home, false, {2, 1}},
        {std::nullopt, CursorKey::End, true, {2, 20}},
        {CursorStep{1, 5}, CursorKey::Right, false, {1, 6}},
        {CursorStep{1, 5}, CursorKey::Left, false, {1, 4}},
        {CursorStep{1, 5}, CursorKey::Right, true, {1, 15}},
        {CursorStep{1, 15}, CursorKey::Left, true, {1, 5}},
        {CursorStep{1, 5}, CursorKey::Left, true, {1, 1}},    // held at the first step
        {CursorStep{1, 15}, CursorKey::Right, true, {1, 20}}, // and at the last
        {CursorStep{1, 1}, CursorKey::Left, false, {1, 1}},
        {CursorStep{1, 20}, CursorKey::Right, false, {1, 20}},
        {CursorStep{1, 7}, CursorKey::Home, false, {1, 1}},
        {CursorStep{1, 7}, CursorKey::End, false, {1, 20}},
        {CursorStep{9, 7}, CursorKey::Left, false, {2, 20}}, // its run is gone
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.current ? c.current->step : 0) << " key "
                                        << static_cast<int>(c.key) << (c.shift ? " shift" : ""));
        const std::optional<CursorStep> chosen =
            controller::cursorAfterKey(drawn, c.current, c.key, c.shift);
        ASSERT_TRUE(chosen);
        EXPECT_EQ(*chosen, c.chosen);
    }
    EXPECT_FALSE(
        controller::cursorAfterKey(model::DrawnSteps(), std::nullopt, CursorKey::End, false));
}

// veltrano-curve --units: the rows by step, the time and the anomaly as written.
struct CliRow {
    int step, planetX, planetY, curveX, curveY;
    double time;
    std::string anomaly;
};
std::vector<CliRow> cliRows(const std::vector<std::string>& args)
{
    testsupport::ProgramRun run;
    run.args = args;
    const testsupport::ProgramResult r =
        testsupport::runProgram(testsupport::besideThisProgram(VELTRANO_CURVE), run);
    EXPECT_EQ(r.status, 0) << r.err;
    std::istringstream in(r.out);
    std::string line;
    std::getline(in, line); // the header
    std::vector<CliRow> rows;
    while (std::getline(in, line)) {
        CliRow row{};
        char anomaly[32] = {};
        std::sscanf(line.c_str(), "%d,%d,%d,%*d,%*d,%*d,%d,%d,%lf,%31s", &row.step, &row.planetX,
                    &row.planetY, &row.curveX, &row.curveY, &row.time, anomaly);
        row.anomaly = anomaly;
        rows.push_back(row);
    }
    return rows;
}

// The readout's numbers in the order written: run, step, time, anomaly (and the rest).
std::vector<std::string> numbersOf(const std::string& text)
{
    std::vector<std::string> numbers;
    std::string current;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char ch = i < text.size() ? text[i] : ' ';
        const bool part = (ch >= '0' && ch <= '9') || ch == ',' ||
                          (ch == '-' && current.empty() && i + 1 < text.size() &&
                           text[i + 1] >= '0' && text[i + 1] <= '9');
        if (part) {
            current += ch;
        } else {
            // A comma that ends a number separates it from the next word.
            while (!current.empty() && current.back() == ',')
                current.pop_back();
            if (!current.empty())
                numbers.push_back(current);
            current.clear();
        }
    }
    return numbers;
}

std::string withComma(std::string number)
{
    const std::size_t point = number.find('.');
    if (point != std::string::npos)
        number[point] = ',';
    return number;
}

// The window's readout and ghost for steps chosen by keys and by the pointer, each against the
// row of that step that veltrano-curve writes for the same run.
void expectRowsShown(fake::Started& f, const std::vector<CliRow>& rows, int timeDecimals)
{
    controller::Window& w = f.window;
    ASSERT_EQ(w.drawnSteps().size(), rows.size());
    std::vector<int> steps;
    w.CurveKeyPress(CursorKey::Home, false);
    steps.push_back(w.cursor()->step);
    for (int k = 0; k < 5; ++k) {
        w.CurveKeyPress(CursorKey::Right, true);
        steps.push_back(w.cursor()->step);
    }
    // Pointing at a row's curve point chooses a step there (or one beside it on the same x).
    const CliRow& aimed = rows[rows.size() / 2];
    w.curveMouseDown(aimed.curveX, aimed.curveY);
    steps.push_back(w.cursor()->step);
    EXPECT_EQ(rows[static_cast<std::size_t>(steps.back() - 1)].curveX, aimed.curveX);
    w.CurveKeyPress(CursorKey::End, false);
    steps.push_back(w.cursor()->step);
    EXPECT_EQ(steps.back(), static_cast<int>(rows.size()));

    for (const int step : steps) {
        SCOPED_TRACE(step);
        const CliRow& row = rows[static_cast<std::size_t>(step - 1)];
        ASSERT_EQ(row.step, step);
        w.curveMouseMove(row.curveX, row.curveY);
        while (w.cursor()->step < step)
            w.CurveKeyPress(CursorKey::Right, false);
        while (w.cursor()->step > step)
            w.CurveKeyPress(CursorKey::Left, false);
        const std::string readout = f.controls.texts[Control::CursorReadout];
        const std::vector<std::string> n = numbersOf(readout);
        ASSERT_GE(n.size(), 4u) << readout;
        EXPECT_EQ(n[0], "1") << readout;
        EXPECT_EQ(n[1], std::to_string(step)) << readout;
        // The time to the readout's decimals (the table has more).
        std::string time = n[2];
        time[time.find(',')] = '.';
        EXPECT_NEAR(std::stod(time), row.time, 0.5 * std::pow(10.0, -timeDecimals) + 1e-9)
            << readout;
        EXPECT_EQ(time.size() - time.find('.') - 1, static_cast<std::size_t>(timeDecimals));
        EXPECT_EQ(n[3], withComma(row.anomaly)) << readout;

        // The ghost: the planet's disc on the row's planet_x, planet_y; the cursor line on its
        // curve_x.
        const controller::PictureDescription& ghost = f.controls.overlays[Control::StarView];
        ASSERT_FALSE(ghost.shapes.empty());
        const controller::Box disc = ghost.shapes[0].box;
        EXPECT_DOUBLE_EQ(disc.x + disc.width / 2, row.planetX);
        EXPECT_DOUBLE_EQ(disc.y + disc.height / 2, row.planetY);
        EXPECT_DOUBLE_EQ(disc.width, 2.0 * w.TransitState.PlanetRadius - 1);
        const controller::PictureDescription& line = f.controls.overlays[Control::Curve];
        ASSERT_FALSE(line.shapes.empty());
        EXPECT_DOUBLE_EQ(line.shapes[0].points[0].x, row.curveX + 0.5);
    }
}

TEST(CursorReadout, ShowsTheRowOfItsStepForAnExample)
{
    const model::CatalogueEntry& xo3 = *model::findByCaption("XO-3 b");
    fake::Started f(controller::Tempo::Sofort);
    f.controls.setChecked(controller::controlsOf(xo3).choice, true);
    f.window.clicked(Control::Start);
    const std::vector<CliRow> rows = cliRows({"--example", "XO-3 b", "--units"});
    expectRowsShown(f, rows, controller::kTimeDecimals);
    EXPECT_NE(f.controls.texts[Control::CursorReadout].find(" h "), std::string::npos);
}

TEST(CursorReadout, ShowsTheRowOfItsStepForADrawnPathAt10KmS)
{
    fake::Started f(controller::Tempo::Sofort);
    const model::TransitState& s = f.window.TransitState;
    const std::vector<CliRow> rows =
        cliRows({"--path", std::to_string(s.StartX), std::to_string(s.StartY),
                 std::to_string(s.EndX), std::to_string(s.EndY), "--units", "--vsini", "10"});
    f.window.clicked(Control::Start);
    expectRowsShown(f, rows, controller::kTimeDecimals);
    EXPECT_NE(f.controls.texts[Control::CursorReadout].find("Sternradien"), std::string::npos);
    EXPECT_NE(f.controls.texts[Control::CursorReadout].find("10 km/s"), std::string::npos);
}

// The cursor reads the runs and leaves them as they are: a run with a cursor chosen in its pause
// draws the same curve, and clearing the panel takes the cursor and its overlays away.
TEST(CursorReadout, ChoosingDuringAPauseChangesNothingOfTheRun)
{
    fake::Started plain(controller::Tempo::Sofort);
    plain.window.clicked(Control::Start);

    fake::Started f(controller::Tempo::Sofort);
    f.controls.at(40, [&] { f.window.clicked(Control::Pause); });
    f.controls.at(40, [&] {
        f.window.curveMouseDown(30, 99);
        f.window.CurveKeyPress(CursorKey::Right, true);
        EXPECT_EQ(f.window.cursor(), (CursorStep{1, 38})); // 28 the first of x = 30, 10 on
        f.window.clicked(Control::Resume);
    });
    f.window.clicked(Control::Start);
    EXPECT_EQ(f.controls.curve, plain.controls.curve);
    EXPECT_EQ(f.window.drawnSteps().table(), plain.window.drawnSteps().table());
    EXPECT_TRUE(f.window.cursor());
    f.window.clicked(Control::ClearCurve);
    EXPECT_FALSE(f.window.cursor());
    EXPECT_EQ(f.controls.texts[Control::CursorReadout], "");
    EXPECT_TRUE(f.controls.overlays[Control::StarView].shapes.empty());
    EXPECT_TRUE(f.controls.overlays[Control::Curve].shapes.empty());
}

} // namespace
