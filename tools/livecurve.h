#pragma once
// The live curve of an example in physical units beside the comparison model: the window's run of
// the example read as time from mid-transit (hours) and velocity anomaly (m/s) by model/scales.h,
// and how far it lies from the model's swing at the same times. No Qt: the tests and `make bench`
// use it without a display.

#include "model/catalogue.h"
#include "model/swingmodel.h"

#include <vector>

namespace swing
{

// The simulation's planet: radius 20 pixels on a star of radius 200.
inline constexpr double kSimulationRpRs = 0.1;

struct LivePoint {
    double hours;     // from mid-transit
    double anomalyMs; // the simulation's own anomaly: its planet, its star, no size correction
};

// The example's run as the window makes it: its path, the limb-darkened star at full speed, the
// planet of radius 20; in m/s for the given v sin i.
std::vector<LivePoint> liveCurve(const model::CatalogueEntry& entry, double vsiniKms);

// The differential rotation of the simulation's star, the solar law over its equatorial value
// (the star rule of model/picture.cpp).
inline constexpr double kSimulationRotationY2 = 0.16285;
inline constexpr double kSimulationRotationY4 = 0.12146;

// The comparison model on the simulation's own chord: the b and lambda of the window's example
// (in the papers' convention), Rp/R* = 0.1, and the record's v sin i, orbit and the simulation's
// limb darkening; on the pictures' rigid star, or with the simulation's differential rotation.
enum class ModelStar { Rigid, SimulationsRotation };
Params simulationChordParams(const model::CatalogueEntry& entry, ModelStar star);

// The live curve as a function of the orbital phase (0 at mid-transit), its values times scale,
// linear between steps, 0 before the first step and after the last.
double liveAt(const std::vector<LivePoint>& live, double scale, double periodDays, double phase);

// The peak of a curve is its value of largest magnitude, with its sign. The differences are taken
// at the live curve's steps where the live curve or the model is not 0.
struct CurveDifference {
    double livePeak;       // m/s, after scaling
    double modelPeak;      // m/s
    double rms;            // m/s
    double peakDifference; // m/s, the largest |live - model|
};
CurveDifference compareWithModel(const std::vector<LivePoint>& live, double scale,
                                 const Params& model);

} // namespace swing
