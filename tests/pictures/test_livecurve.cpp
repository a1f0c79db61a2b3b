// The live curve in physical units against the comparison model on the same chord: the velocity
// scale (peak anomaly) and the time scale (hours per step, the contacts) checked from outside the
// star pictures.

#include "model/catalogue.h"
#include "model/scales.h"
#include "model/swingmodel.h"
#include "tools/livecurve.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{

// For the same Rp/R* = 0.1, b, lambda and v sin i, the simulation's peak anomaly lies within 10 %
// of the model's, for every example, when the model's star turns as the simulation's does: the
// star rule slows the surface with latitude (the solar law), the pictures' model turns rigidly.
// On the rigid star the live peak is lower where the chord runs at high latitude: HAT-P-14 b
// (b = 0.9, 21 % lower) and HD 189733 b (b = 0.69, 13 %); `make bench` prints both and the README
// explains them. What remains is the limb darkening's sphere of 202 pixels, the pixels, and the
// covered light the model takes from its denominator.
TEST(LiveCurve, PeakAnomalyAgreesWithTheModelOnTheSameChord)
{
    for (const model::CatalogueEntry& e : model::kCatalogue) {
        SCOPED_TRACE(e.caption);
        const swing::Params p =
            swing::simulationChordParams(e, swing::ModelStar::SimulationsRotation);
        const auto live = swing::liveCurve(e, p.vsiniKms);
        const swing::CurveDifference d = swing::compareWithModel(live, 1.0, p);
        EXPECT_NEAR(d.livePeak / d.modelPeak, 1, 0.10)
            << "live " << d.livePeak << " m/s, model " << d.modelPeak << " m/s";
        // Differential rotation only slows the surface: on the rigid star the model's peak is
        // never smaller.
        const swing::Params rigid = swing::simulationChordParams(e, swing::ModelStar::Rigid);
        EXPECT_LT(d.livePeak / swing::compareWithModel(live, 1.0, rigid).modelPeak, 1.02);
    }
}

// A step stands for the time the model's planet takes to advance 0.0025 star radii at
// mid-transit, on circular and eccentric orbits; and the live curve starts and ends where the
// model's planet of radius 0.1 touches the star on the same chord.
TEST(LiveCurve, StepsAreTheModelsTime)
{
    for (const model::CatalogueEntry& e : model::kCatalogue) {
        SCOPED_TRACE(e.caption);
        const swing::Params p = swing::simulationChordParams(e, swing::ModelStar::Rigid);
        const double hours = model::hoursPerStep(*e.published);
        const double phase = hours / (p.periodDays * 24);
        const double advanced = swing::skyPosition(p, phase).x - swing::skyPosition(p, -phase).x;
        EXPECT_NEAR(advanced / 2 / model::kStarRadiiPerStep, 1, 1e-4);

        const auto live = swing::liveCurve(e, p.vsiniKms);
        std::size_t first = 0;
        while (first < live.size() && live[first].anomalyMs == 0)
            ++first;
        std::size_t last = live.size() - 1;
        while (last > first && live[last].anomalyMs == 0)
            --last;
        ASSERT_LT(first, last);
        const swing::Contacts c = swing::contacts(p);
        const double crossing = (c.last - c.first) * p.periodDays * 24;
        // Within a few steps: the lattice disc, the pixel positions and the sums' zero near the
        // rim (where both halves' light cancels) blur the first and last contact.
        EXPECT_NEAR(live[first].hours, c.first * p.periodDays * 24, 0.02 * crossing);
        EXPECT_NEAR(live[last].hours, c.last * p.periodDays * 24, 0.02 * crossing);
    }
}

} // namespace
