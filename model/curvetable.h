#pragma once
// The curve as a table: the step columns that veltrano-curve prints, and the table of every run
// drawn on the curve panel that the window saves.

#include "scales.h"
#include "stepper.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace model
{

inline constexpr std::string_view kStepColumns =
    "step,planet_x,planet_y,red_sum,blue_sum,w,curve_x,curve_y";

// The step columns of one row, without a line end.
void appendStepColumns(std::string& text, const StepRecord& row);

// veltrano-curve's output: the header and one line per step.
std::string stepTable(const std::vector<StepRecord>& rows);

// The same with two columns more, the time from mid-transit (5 decimals in hours, 4 in star
// radii) and the anomaly in m/s (2 decimals), named in the header with their units.
std::string stepTable(const std::vector<StepRecord>& rows, const UnitScale& units);

// A number with a fixed count of decimals and a point; a value that rounds to zero is written
// without a sign.
std::string fixedDecimals(double value, int decimals);

// The settings in force when a step's point was drawn on the curve panel, and the run it belongs
// to.
struct DrawnSettings {
    int run; // from 1, counted since the panel was last cleared
    int startX, startY, endX, endY;
    int radius;
    bool limbDarkening;
    int speedPercent;
    std::string example; // caption of the example in force, or empty
    // The star view had been rebuilt (ShowStar), which moves the disc's centre a pixel right and
    // down; the start-up view is the star picture itself.
    bool viewRebuilt = false;
    bool operator==(const DrawnSettings&) const = default;
};

// Every step drawn on the curve panel since it was last cleared, for the table the window saves.
// A lesson may keep hundreds of runs on the panel, so the steps are kept compact: a step is its
// position and sums, and the run and the settings are kept once for each stretch of steps that
// follow each other in one run under the same settings.
class DrawnSteps
{
  public:
    // The step drawn next; its number counts the steps of its run from 1.
    void add(const DrawnSettings& settings, const StepRecord& step);
    void clear();
    bool empty() const { return m_points.empty(); }
    std::size_t size() const { return m_points.size(); }

    // The curve point of the step drawn last; the panel must not be empty.
    CurvePoint lastCurvePoint() const;
    // The curve points of one run in the order drawn, and the settings of its last step (the
    // path it ended on); none and nullptr when nothing of that run is on the panel.
    std::vector<CurvePoint> curveOfRun(int run) const;
    const DrawnSettings* lastSettingsOfRun(int run) const;

    // A step on the panel by its place in the order drawn (from 0, below size()): the settings
    // it was drawn under and its row as the table has it.
    struct Step {
        const DrawnSettings* settings;
        StepRecord row;
    };
    Step at(std::size_t index) const;
    // The places of one run's steps in the order drawn (its steps 1, 2, ...); none when nothing
    // of that run is on the panel.
    std::vector<std::size_t> stepsOfRun(int run) const;
    // The run of the step drawn last; 0 on an empty panel.
    int lastRun() const { return m_stretches.empty() ? 0 : m_stretches.back().settings.run; }

    // "run," + the step columns + the settings, a header line first, one row per step in the
    // order drawn. A text field is quoted when it holds a comma, a quote or a line end.
    std::string table() const;
    // The same with the physical columns at the end of each row, as veltrano-curve --units has
    // them: the time from mid-transit in hours (an example's; empty for a drawn path) and in
    // star radii of the path, the anomaly in m/s and the v sin i it is worked with (an example's,
    // else pathVsiniKms).
    std::string table(double pathVsiniKms) const;

  private:
    std::string table(std::optional<double> pathVsiniKms) const;
    struct Point {
        int planetX, planetY, redSum, blueSum, w, curveX, curveY;
    };
    struct Stretch {
        std::size_t first; // index of its first point
        int firstStep;     // that point's step number in its run
        DrawnSettings settings;
    };
    std::vector<Point> m_points;
    std::vector<Stretch> m_stretches;
};

} // namespace model
