// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The physical scales of a run: the curve's values as the star's velocity anomaly, in units of
// v sin i and in m/s, and the steps as time from mid-transit.
//
// Velocity. A pixel of a star picture holds red - blue = 255 X g L: X the distance from the
// rotation axis in star radii, g the differential-rotation factor, L the limb brightness, i.e. the
// surface velocity in units of the equatorial v sin i times the light. The run sums red - blue over
// the planet's disc, so -sum / (255 * light of the whole star) is the shift of the light's mean
// velocity that covering the disc causes (the first moment of the covered light), in units of
// v sin i: covering the receding (red) half moves what is left towards the observer, negative.
// The covered light is not taken from the denominator; that would change the value by about
// (Rp/R*)^2, a percent for the radius-20 planet.
//
// Time. The planet advances half a pixel a step across a star of radius 200 pixels: a step is
// 0.0025 star radii of its path. An example's record gives the real planet's speed across its star
// at mid-transit, and so the hours a step stands for. Mid-transit is the step nearest the path's
// closest approach to the centre of the star in the view.

#include "model/catalogue.h"
#include "model/picture.h"
#include "model/stepper.h"
#include "model/transit_state.h"

#include <string_view>

namespace model
{

// Star radii the planet's path advances each step: 0.5 px of a 200 px star.
inline constexpr double kStarRadiiPerStep = 0.5 / kStarRadiusPx;

// The light of the whole star picture, sum of L over its disc pixels: their number for the plain
// star, the sum of 1.102 (1 - 0.7 (1 - mu)) with limb darkening.
double starLight(StarKind kind);

// The anomaly, in units of v sin i, that a disc with these sums of red and blue causes.
double anomalyInVsini(int redSum, int blueSum, StarKind kind);

// What one unit of the curve value w and one pixel of the curve stand for, in units of v sin i.
// w = (red - blue) / 200 pi, and the curve moves 0.23 pixels per unit of w.
double anomalyPerCurveValue(StarKind kind);
double anomalyPerCurvePixel(StarKind kind);

// The hours one step stands for: the real planet's path across its star at mid-transit,
// 2 pi (a/R*) (1 + e sin w) / (P sqrt(1 - e^2)) star radii in the time P, the speed of an
// eccentric orbit at the true anomaly of the transit.
double hoursPerStep(const PublishedSystem& system);

// The step (from 1) whose planet stands nearest the point of the path closest to the given
// centre; 1 or less where the path starts past it.
int midTransitStep(int startX, int startY, int endX, int endY, DiscCentre centre);

// How veltrano-curve --units writes a run: the time column's name and unit per step, the step of
// mid-transit, the v sin i and the star picture the sums were read from.
struct UnitScale {
    std::string_view timeColumn; // "time_h" or "time_radii"
    double timePerStep;
    int midStep;
    double vsiniKms;
    StarKind kind;
};

inline constexpr std::string_view kHoursColumn = "time_h";
inline constexpr std::string_view kRadiiColumn = "time_radii";
inline constexpr std::string_view kAnomalyColumn = "anomaly_m_s";

// The time of a step from mid-transit, and the anomaly of its sums in m/s.
double stepTime(const UnitScale& scale, int step);
double anomalyMetresPerSecond(const UnitScale& scale, int redSum, int blueSum);

} // namespace model
