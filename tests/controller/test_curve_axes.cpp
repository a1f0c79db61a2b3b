// The curve panel's axes: where their ticks, their zero and the published curve lie, and how the
// window shows them.

#include "controller/curve_axes.h"
#include "controller/examples.h"
#include "controller/layout.h"
#include "fake_controls.h"
#include "model/catalogue.h"
#include "model/example.h"
#include "model/published_curve.h"
#include "model/stepper.h"
#include "tests/support/beside.h"
#include "tests/support/run_program.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using controller::Align;
using controller::Colour;
using controller::Control;
using controller::PictureDescription;
using controller::Shape;
using controller::ShapeKind;

const model::CatalogueEntry& example(std::string_view caption)
{
    const model::CatalogueEntry* e = model::findByCaption(caption);
    EXPECT_NE(e, nullptr) << caption;
    return *e;
}

// The settings a run of the example in the window has.
controller::AxesSettings exampleSettings(const model::CatalogueEntry& e)
{
    model::TransitState state;
    model::applyExample(state, e);
    controller::AxesSettings s;
    s.startX = state.StartX;
    s.startY = state.StartY;
    s.endX = state.EndX;
    s.endY = state.EndY;
    s.planetRadius = model::kExamplePlanetRadius;
    s.limbDarkening = model::kExampleLimbDarkening;
    s.starRebuilt = true;
    s.example = &e;
    return s;
}

// The centre of the time axis's number that reads `text`; NaN if there is none.
double timeTick(const PictureDescription& p, const std::string& text)
{
    for (const Shape& s : p.shapes)
        if (s.kind == ShapeKind::Text && s.text == text && s.across == Align::Centre)
            return s.box.x + s.box.width / 2;
    return std::nan("");
}

const Shape* velocityTick(const PictureDescription& p, const std::string& text)
{
    for (const Shape& s : p.shapes)
        if (s.kind == ShapeKind::Text && s.text == text && s.down == Align::End)
            return &s;
    return nullptr;
}

std::vector<const Shape*> inColour(const PictureDescription& p, ShapeKind kind, Colour colour)
{
    std::vector<const Shape*> out;
    for (const Shape& s : p.shapes)
        if (s.kind == kind && s.colour == colour)
            out.push_back(&s);
    return out;
}

bool hasText(const PictureDescription& p, std::string_view part)
{
    return std::any_of(p.shapes.begin(), p.shapes.end(), [&](const Shape& s) {
        return s.kind == ShapeKind::Text && s.text.find(part) != std::string::npos;
    });
}

// The silver baseline every run draws: (0, 94) to (440, 196).
double silver(double x) { return 94 + 102 * x / 440; }

} // namespace

// Hours from the step nearest the path's closest approach to the star's centre, as
// veltrano-curve --units counts them; the language's separator in the numbers.
TEST(CurveAxes, TimeAxisCountsHoursFromMidTransit)
{
    const model::CatalogueEntry& e = example("HD 189733 b");
    const controller::AxesSettings s = exampleSettings(e);
    const PictureDescription comma = controller::curveAxes(s, {});
    const int mid =
        model::midTransitStep(s.startX, s.startY, s.endX, s.endY,
                              model::starDiscCentre(model::StarKind::LimbDarkened, true));
    // Step k is drawn at x = radius + Round(0.36 (k - 1)).
    EXPECT_NEAR(timeTick(comma, "0,0"), 20 + 0.36 * (mid - 1), 1e-9);
    const double hourInPixels = 0.36 / model::hoursPerStep(*e.published);
    EXPECT_NEAR(timeTick(comma, "1,0") - timeTick(comma, "0,0"), hourInPixels, 1e-9);
    EXPECT_NEAR(timeTick(comma, "0,0") - timeTick(comma, "\u22120,5"), hourInPixels / 2, 1e-9);
    EXPECT_TRUE(hasText(comma, "Stunden ab Transitmitte"));

    const PictureDescription point = controller::curveAxes(
        s, {[](std::string_view t) { return "<" + std::string(t) + ">"; }, "."});
    EXPECT_NEAR(timeTick(point, "0.5"), timeTick(comma, "0,5"), 1e-9);
    EXPECT_TRUE(hasText(point, "<Stunden ab Transitmitte>"));
}

// Zero is the silver baseline at every x; a tick of v m/s lies v over the pixel's worth in m/s
// above it: one pixel of the curve is v sin i times the scale of the star picture.
TEST(CurveAxes, VelocityZeroIsTheSilverBaselineInMetresPerSecond)
{
    const model::CatalogueEntry& e = example("HD 189733 b");
    const PictureDescription p = controller::curveAxes(exampleSettings(e), {});
    int zeroLines = 0;
    for (const Shape* line : inColour(p, ShapeKind::Line, Colour{192, 192, 192, 255})) {
        if (line->points.front().x == line->points.back().x)
            continue; // the time axis's zero
        ++zeroLines;
        for (const controller::Point& q : line->points)
            EXPECT_NEAR(q.y, silver(q.x), 1e-9);
    }
    EXPECT_EQ(zeroLines, 1);
    const double perPixel = model::anomalyPerCurvePixel(model::StarKind::LimbDarkened) *
                            e.published->vsiniKms.value * 1000;
    const Shape* ten = velocityTick(p, "+10");
    const Shape* minusTwenty = velocityTick(p, "\u221220");
    ASSERT_TRUE(ten && minusTwenty);
    EXPECT_NEAR(ten->box.y + ten->box.height, silver(0) - 10 / perPixel, 1e-9);
    EXPECT_NEAR(minusTwenty->box.y + minusTwenty->box.height, silver(0) + 20 / perPixel, 1e-9);
    EXPECT_TRUE(hasText(p, "0: die silberne Linie"));
}

// The published model in the same axes, scaled by (Rp/R* of the simulation / of the system)^2 as
// its legend says: read off the axes at its deepest point it is the model's value there.
TEST(CurveAxes, PublishedCurveLiesInTheSameAxesScaledToTheSimulationsPlanet)
{
    const model::CatalogueEntry& e = example("HD 189733 b");
    const controller::AxesSettings s = exampleSettings(e);
    const PictureDescription p = controller::curveAxes(s, {});
    const auto lines = inColour(p, ShapeKind::Line, controller::kPublishedColour);
    const auto curve = std::max_element(lines.begin(), lines.end(), [](auto* a, auto* b) {
        return a->points.size() < b->points.size();
    });
    ASSERT_NE(curve, lines.end());
    const auto deepest =
        std::max_element((*curve)->points.begin(), (*curve)->points.end(), [](auto& a, auto& b) {
            return std::abs(a.y - silver(a.x)) < std::abs(b.y - silver(b.x));
        });
    const model::UnitScale units = controller::axesUnits(s);
    const double perPixel =
        model::anomalyPerCurvePixel(units.kind) * e.published->vsiniKms.value * 1000;
    const double read = (silver(deepest->x) - deepest->y) * perPixel;
    const double hours = ((deepest->x - 20) / 0.36 + 1 - units.midStep) * units.timePerStep;
    const swing::Params model = swing::drawnParams(*e.published);
    const double scale = std::pow(0.1 / e.published->rpRs.value, 2);
    EXPECT_NEAR(read, scale * swing::transitSwing(model, hours / (24 * model.periodDays)), 1e-6);
    // HD 189733 b's published swing is some 35 m/s either way; its planet is 1.6 times the
    // simulation's.
    EXPECT_GT(std::abs(read), 10);
    EXPECT_LT(std::abs(read), 25);
    EXPECT_TRUE(hasText(p, "(0,100 / 0,157)"));
}

// XO-3 b's 39 measured points, each with its error bar, where the panel reaches them.
TEST(CurveAxes, MeasuredPointsWithTheirErrorBars)
{
    const model::CatalogueEntry& e = example("XO-3 b");
    const controller::AxesSettings s = exampleSettings(e);
    const std::vector<swing::SwingPoint>& points = swing::measuredSwing(*e.published);
    ASSERT_EQ(points.size(), 39u);
    const model::UnitScale units = controller::axesUnits(s);
    const auto onPanel = std::count_if(points.begin(), points.end(), [&](auto& m) {
        const double x = controller::axesX(units, 20, m.hours);
        return x >= 0 && x <= 440;
    });
    EXPECT_GT(onPanel, 30);
    const PictureDescription p = controller::curveAxes(s, {});
    // The points and the legend's sample.
    EXPECT_EQ(inColour(p, ShapeKind::Ellipse, controller::kPublishedColour).size(),
              static_cast<std::size_t>(onPanel) + 1);
    EXPECT_TRUE(hasText(p, "Messwerte (Winn"));
    // None for an example without measurements, and no published curve for a drawn path.
    EXPECT_TRUE(inColour(controller::curveAxes(exampleSettings(example("HD 189733 b")), {}),
                         ShapeKind::Ellipse, controller::kPublishedColour)
                    .empty());
}

TEST(CurveAxes, DrawnPathInStarRadiusTimesAndTenKilometresASecond)
{
    controller::AxesSettings s;
    s.startX = 0;
    s.startY = 260;
    s.endX = 520;
    s.endY = 260;
    const PictureDescription p = controller::curveAxes(s, {});
    EXPECT_TRUE(inColour(p, ShapeKind::Line, controller::kPublishedColour).empty());
    EXPECT_TRUE(hasText(p, "v sin i = 10 km/s"));
    EXPECT_TRUE(hasText(p, "Einheit: Zeit für einen Sternradius Weg"));
    // A step is 0.0025 star radii of the path: one star radius is 400 steps.
    EXPECT_NEAR(timeTick(p, "1,0") - timeTick(p, "0,0"), 0.36 * 400, 1e-9);
}

// Achsen and the key A switch the layer; it follows the example and the planet, and the saved
// pictures carry it while it is shown.
TEST(CurveAxes, WindowShowsTheLayerAndThePicturesCarryIt)
{
    fake::Started f(controller::Tempo::Sofort);
    controller::Window& w = f.window;
    EXPECT_FALSE(f.controls.checked(Control::Axes));
    EXPECT_EQ(f.controls.axesShown, 0);
    const std::size_t plainCurve = w.curvePicture().shapes.size();
    const std::size_t plainView = w.viewPicture().shapes.size();

    w.FormKeyPress(controller::Key::A);
    EXPECT_TRUE(f.controls.checked(Control::Axes));
    EXPECT_FALSE(f.controls.axes.shapes.empty());
    EXPECT_TRUE(hasText(f.controls.axes, "v sin i = 10 km/s"));
    f.controls.setChecked(controller::controlsOf(example("XO-3 b")).choice, true);
    EXPECT_TRUE(hasText(f.controls.axes, "Messwerte"));
    const PictureDescription shown = f.controls.axes;
    EXPECT_EQ(w.curveAxes().shapes, shown.shapes);
    EXPECT_EQ(w.curvePicture().shapes.size(), plainCurve + shown.shapes.size());
    EXPECT_EQ(w.viewPicture().shapes.size(), plainView + shown.shapes.size());
    // The layer lies beneath the curve's pixels in the picture.
    const PictureDescription curve = w.curvePicture();
    const auto pixels = std::find_if(curve.shapes.begin(), curve.shapes.end(), [](auto& s) {
        return s.kind == ShapeKind::Pixels && s.source == Control::Curve;
    });
    ASSERT_NE(pixels, curve.shapes.end());
    EXPECT_EQ(*(pixels - 1), shown.shapes.back());

    f.controls.setPosition(Control::PlanetSize, 10);
    EXPECT_TRUE(hasText(f.controls.axes, "(0,050 / 0,091)"));

    w.FormKeyPress(controller::Key::A);
    EXPECT_FALSE(f.controls.checked(Control::Axes));
    EXPECT_TRUE(f.controls.axes.shapes.empty());
    EXPECT_TRUE(w.curveAxes().shapes.empty());
    const int shownSoFar = f.controls.axesShown;
    w.clicked(Control::Start); // a run without axes hands over nothing
    EXPECT_EQ(f.controls.axesShown, shownSoFar);
}

namespace
{
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
std::string lastFields(const std::string& line, int n)
{
    std::size_t at = line.size();
    for (int i = 0; i < n; ++i)
        at = line.rfind(',', at - 1);
    return line.substr(at + 1);
}
} // namespace

// With the axes shown the saved table gets the physical columns at the end: an example's rows
// have the hours and m/s that veltrano-curve --units gives for it, a drawn path's its star radii
// and m/s at 10 km/s, no hours.
TEST(CurveAxes, SavedTableHasTheUnitColumnsWhileTheAxesShow)
{
    fake::Started f(controller::Tempo::Sofort);
    controller::Window& w = f.window;
    w.clicked(Control::Start); // the start-up path
    w.SaveCurveTableClick();
    ASSERT_EQ(f.controls.saved.size(), 1u);
    const std::string plain = f.controls.saved.back().table;
    EXPECT_EQ(linesOf(plain).front().find("anomaly"), std::string::npos);

    w.FormKeyPress(controller::Key::A);
    f.controls.setChecked(controller::controlsOf(example("XO-3 b")).choice, true);
    w.clicked(Control::Start);
    w.clicked(Control::ClearCurve);
    w.FormKeyPress(controller::Key::A); // off and on: the table follows the check box
    w.FormKeyPress(controller::Key::A);
    w.clicked(Control::Start);
    w.SaveCurveTableClick();
    const std::vector<std::string> rows = linesOf(f.controls.saved.back().table);
    EXPECT_EQ(lastFields(rows.front(), 4), "time_h,time_radii,anomaly_m_s,vsini_km_s");

    testsupport::ProgramRun run;
    run.args = {"--example", "XO-3 b", "--units"};
    const testsupport::ProgramResult r =
        testsupport::runProgram(testsupport::besideThisProgram(VELTRANO_CURVE), run);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> cli = linesOf(r.out);
    ASSERT_EQ(cli.size(), rows.size());
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // time_h, then anomaly_m_s after time_radii.
        const std::string ours = lastFields(rows[i], 4);
        const std::string theirs = lastFields(cli[i], 2);
        EXPECT_EQ(ours.substr(0, ours.find(',')), theirs.substr(0, theirs.find(','))) << i;
        EXPECT_EQ(lastFields(rows[i], 2).substr(0, lastFields(rows[i], 2).find(',')),
                  lastFields(cli[i], 1))
            << i;
        EXPECT_EQ(lastFields(rows[i], 1), "18.54") << i;
    }

    // A drawn path: no hours, its star radii and the anomaly at 10 km/s.
    w.clicked(Control::ClearCurve);
    w.pathMouseDown(20, 300);
    w.pathMouseMove(500, 260);
    w.pathMouseUp(500, 260);
    w.clicked(Control::Start);
    w.SaveCurveTableClick();
    const std::vector<std::string> path = linesOf(f.controls.saved.back().table);
    ASSERT_GT(path.size(), 2u);
    EXPECT_EQ(lastFields(path[1], 4).substr(0, 1), ",");
    EXPECT_EQ(lastFields(path[1], 1), "10");
}
