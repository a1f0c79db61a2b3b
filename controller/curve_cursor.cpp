#include "controller/curve_cursor.h"

#include "model/catalogue.h"
#include "model/covered_light.h"
#include "model/scales.h"
#include "model/stepper.h"
#include "model/transit_state.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace controller
{

namespace
{

// The run the cursor is in, if it still has steps on the panel, else the last run.
int runOf(const model::DrawnSteps& drawn, std::optional<CursorStep> current)
{
    if (current && !drawn.stepsOfRun(current->run).empty())
        return current->run;
    return drawn.lastRun();
}

} // namespace

std::optional<CursorStep> cursorAt(const model::DrawnSteps& drawn,
                                   std::optional<CursorStep> current, int x, int y, bool press)
{
    if (drawn.empty())
        return std::nullopt;
    int run = runOf(drawn, current);
    if (press) {
        double nearest = kPickDistance * kPickDistance;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const model::DrawnSteps::Step s = drawn.at(i);
            const double dx = s.row.curveX - x;
            const double dy = s.row.curveY - y;
            // Of runs equally near the later one, which is drawn over the earlier.
            if (dx * dx + dy * dy <= nearest) {
                nearest = dx * dx + dy * dy;
                run = s.settings->run;
            }
        }
    }
    const std::vector<std::size_t> steps = drawn.stepsOfRun(run);
    int best = 0;
    long long bestX = std::numeric_limits<long long>::max();
    long long bestY = bestX;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const model::StepRecord row = drawn.at(steps[k]).row;
        const long long dx = std::llabs(static_cast<long long>(row.curveX) - x);
        const long long dy = std::llabs(static_cast<long long>(row.curveY) - y);
        if (dx < bestX || (dx == bestX && dy < bestY)) {
            bestX = dx;
            bestY = dy;
            best = row.step;
        }
    }
    return CursorStep{run, best};
}

std::optional<CursorStep> cursorAfterKey(const model::DrawnSteps& drawn,
                                         std::optional<CursorStep> current, CursorKey key,
                                         bool shift)
{
    if (drawn.empty())
        return std::nullopt;
    const int run = runOf(drawn, current);
    const int last = static_cast<int>(drawn.stepsOfRun(run).size());
    const bool inRun = current && current->run == run;
    if (key == CursorKey::Home)
        return CursorStep{run, 1};
    if (key == CursorKey::End || !inRun)
        return CursorStep{run, last};
    const int by = shift ? kCursorBigStep : 1;
    const int step = key == CursorKey::Left ? current->step - by : current->step + by;
    return CursorStep{run, std::clamp(step, 1, last)};
}

std::optional<CursorValues> cursorValues(const model::DrawnSteps& drawn, CursorStep at)
{
    const std::vector<std::size_t> steps = drawn.stepsOfRun(at.run);
    if (at.step < 1 || at.step > static_cast<int>(steps.size()))
        return std::nullopt;
    const model::DrawnSteps::Step s = drawn.at(steps[static_cast<std::size_t>(at.step - 1)]);
    const model::DrawnSettings& d = *s.settings;
    const model::StarKind kind =
        d.limbDarkening ? model::StarKind::LimbDarkened : model::StarKind::Plain;
    const model::CatalogueEntry* example =
        d.example.empty() ? nullptr : model::findByCaption(d.example);
    const bool hours = example != nullptr && example->published != nullptr;

    // The scale veltrano-curve --units takes for the same run.
    model::UnitScale units{};
    units.timeColumn = hours ? model::kHoursColumn : model::kRadiiColumn;
    units.timePerStep = hours ? model::hoursPerStep(*example->published) : model::kStarRadiiPerStep;
    units.midStep = model::midTransitStep(d.startX, d.startY, d.endX, d.endY,
                                          model::starDiscCentre(kind, d.viewRebuilt));
    units.vsiniKms = hours ? example->published->vsiniKms.value : kDrawnPathVsini;
    units.kind = kind;

    CursorValues v{};
    v.at = at;
    v.row = s.row;
    v.radius = d.radius;
    v.hours = hours;
    v.time = model::stepTime(units, s.row.step);
    v.vsiniKms = units.vsiniKms;
    v.anomaly = model::anomalyMetresPerSecond(units, s.row.redSum, s.row.blueSum);
    const model::ShiftedLight covered = model::coveredLight(s.row.redSum, s.row.blueSum, d.radius);
    const model::ShiftedLight star = model::starLightOf(kind, d.speedPercent);
    const auto share = [](long long part, long long whole) {
        return whole > 0 ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0;
    };
    v.blueCovered = share(covered.blue, star.blue);
    v.redCovered = share(covered.red, star.red);
    return v;
}

std::string cursorNumber(double value, int decimals, std::string_view separator)
{
    std::string text = model::fixedDecimals(value, decimals);
    const std::size_t point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, separator);
    return text;
}

PictureDescription noOverlay(int width, int height)
{
    PictureDescription p;
    p.width = width;
    p.height = height;
    return p;
}

PictureDescription cursorCurvePicture(const CursorValues& v)
{
    PictureDescription p = noOverlay(model::kCurvePanelWidth, model::kCurvePanelHeight);
    // Through the middle of the step's pixel.
    const double x = v.row.curveX + 0.5;
    const double y = v.row.curveY + 0.5;
    p.line({{x, 0}, {x, static_cast<double>(p.height)}}, kCursorColour, 1, {4, 3});
    p.ellipse({x - 4, y - 4, 8, 8}, Colour{0, 0, 0, 0}, kCursorColour, 1.5);
    return p;
}

PictureDescription cursorGhostPicture(const CursorValues& v)
{
    PictureDescription p = noOverlay(model::kViewSize, model::kViewSize);
    // The marker's square: from centre - radius, 2 radius pixels wide, its outline half a pixel
    // inside (as the saved view draws the marker).
    const double left = v.row.planetX - v.radius + 0.5;
    const double top = v.row.planetY - v.radius + 0.5;
    const double size = 2.0 * v.radius - 1;
    p.ellipse({left, top, size, size}, Colour{255, 255, 255, 70}, kCursorColour, 1.5);
    // Its centre, a small cross.
    const double cx = v.row.planetX + 0.5;
    const double cy = v.row.planetY + 0.5;
    p.line({{cx - 3, cy}, {cx + 3, cy}}, kCursorColour);
    p.line({{cx, cy - 3}, {cx, cy + 3}}, kCursorColour);
    return p;
}

} // namespace controller
