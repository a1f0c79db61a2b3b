#pragma once
// The cursor that links the curve to the star: a step of a run on the curve panel, chosen by
// pointing at the panel or by the arrow keys, shown as a line through its curve point, a ghost
// planet on the star view where the planet stood at that step, and a readout of its numbers.
// What is chosen, what it shows and how it is drawn are worked out here, without a toolkit; the
// front ends only pass the pointer and the keys on and paint the descriptions.

#include "controller/picture.h"
#include "controller/texts.h"
#include "model/curvetable.h"

#include <optional>
#include <string>
#include <string_view>

namespace controller
{

// A step of a run on the curve panel: the run (from 1, as the saved table counts them) and the
// step's number in it (from 1).
struct CursorStep {
    int run = 0;
    int step = 0;
    friend bool operator==(const CursorStep&, const CursorStep&) = default;
};

// The keys the curve panel takes while it has the keyboard focus: one step left or right (ten
// with Shift), the run's first and last step.
enum class CursorKey { Left, Right, Home, End };
inline constexpr int kCursorBigStep = 10;

// A press this close to a run's curve point (in the panel's pixels) chooses that run.
inline constexpr double kPickDistance = 8.0;

// The step a pointer at (x, y) of the curve panel chooses. A press chooses the run whose curve
// passes nearest, within kPickDistance, and otherwise keeps the run of the cursor (the last run
// when there is none); a move with the pointer held keeps the cursor's run. In that run, the step
// whose curve point lies nearest in x, then in y; of equals the earliest. None on an empty panel.
std::optional<CursorStep> cursorAt(const model::DrawnSteps& drawn,
                                   std::optional<CursorStep> current, int x, int y, bool press);

// The step a key moves the cursor to, held to the steps of its run. Without a cursor a key
// chooses in the last run: Home its first step, any other key its last. None on an empty panel.
std::optional<CursorStep> cursorAfterKey(const model::DrawnSteps& drawn,
                                         std::optional<CursorStep> current, CursorKey key,
                                         bool shift);

// What the cursor shows of a step.
struct CursorValues {
    CursorStep at;
    model::StepRecord row; // as the saved table has it
    int radius;            // the planet's radius at that step
    // Time from mid-transit: hours for an example (from its record), else star radii travelled.
    bool hours;
    double time;
    double vsiniKms;    // the example's, or kDrawnPathVsini for a drawn path
    double anomaly;     // m/s, as veltrano-curve --units writes it
    double blueCovered; // percent of the star's blue-shifted light covered
    double redCovered;  // percent of its red-shifted light covered
};

// The v sin i a drawn path's anomaly is given for, in km/s.
inline constexpr double kDrawnPathVsini = 10.0;

// The values of a step on the panel; none if the panel holds no such step.
std::optional<CursorValues> cursorValues(const model::DrawnSteps& drawn, CursorStep at);

// The readout: the step, the time, the anomaly and the covered shares, in the words of
// `translated` (the German text of texts:: below in the user's language) with `separator`.
template <class Translate>
std::string cursorReadout(const CursorValues& v, std::string_view separator,
                          const Translate& translated);

// The number as the readout and the saved table write it: fixed decimals, the user's separator.
std::string cursorNumber(double value, int decimals, std::string_view separator);
inline constexpr int kTimeDecimals = 2;
inline constexpr int kAnomalyDecimals = 2; // as the table's anomaly_m_s
inline constexpr int kShareDecimals = 2;

// The cursor on the curve panel (in its 440 x 280 pixels, nothing drawn on the panel's own
// layer): a dashed line through the step's curve point, top to bottom, and a ring around it.
PictureDescription cursorCurvePicture(const CursorValues& v);
// The ghost planet on the star view (its 520 x 520 pixels): a faint, outlined disc of the step's
// radius on the step's planet_x, planet_y, as the marker stands on its centre.
PictureDescription cursorGhostPicture(const CursorValues& v);
// Nothing over a control: no cursor.
PictureDescription noOverlay(int width, int height);

inline constexpr Colour kCursorColour{230, 110, 0, 255};

namespace texts
{
// Run, step, time, anomaly, and the covered shares of the blue-shifted and red-shifted light.
inline constexpr const char* kCursorExample =
    VELTRANO_TEXT("Lauf %1 · Schritt %2 · t = %3 h · Anomalie %4 m/s · bedeckt: blau %5 %, "
                  "rot %6 %");
// A drawn path: its time in star radii travelled since mid-transit, the anomaly for the v sin i
// given (%5 km/s).
inline constexpr const char* kCursorPath =
    VELTRANO_TEXT("Lauf %1 · Schritt %2 · t = %3 Sternradien · Anomalie %4 m/s (v sin i = %5 "
                  "km/s) · bedeckt: blau %6 %, rot %7 %");
} // namespace texts

template <class Translate>
std::string cursorReadout(const CursorValues& v, std::string_view separator,
                          const Translate& translated)
{
    const std::string run = std::to_string(v.at.run);
    const std::string step = std::to_string(v.at.step);
    const std::string time = cursorNumber(v.time, kTimeDecimals, separator);
    const std::string anomaly = cursorNumber(v.anomaly, kAnomalyDecimals, separator);
    const std::string blue = cursorNumber(v.blueCovered, kShareDecimals, separator);
    const std::string red = cursorNumber(v.redCovered, kShareDecimals, separator);
    if (v.hours)
        return texts::fill(translated(texts::kCursorExample),
                           {run, step, time, anomaly, blue, red});
    const std::string vsini = cursorNumber(v.vsiniKms, 0, separator);
    return texts::fill(translated(texts::kCursorPath),
                       {run, step, time, anomaly, vsini, blue, red});
}

} // namespace controller
