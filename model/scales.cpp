// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/scales.h"

#include "model/precision.h"

#include <cmath>

namespace model
{

namespace
{

// The star rule's disc and limb darkening (model/picture.cpp): lattice points within 200.5 pixels
// of the centre, mu on a sphere of radius 202 pixels, coefficient 0.7, scale 1.102.
constexpr int kDiscLimitSquared = 40200;
constexpr double kSphereRadiusSquared = 40804.0;
constexpr double kLimbCoefficient = 0.7;
constexpr double kLimbScale = 1.102;

// The curve's conversions (model/stepper.cpp): w = (red - blue) / 200 pi, 0.23 pixels per w.
constexpr double kTwoHundredPi = 200 * 3.14159265358979323846;
constexpr double kCurveScale = 0.23;

double lightOf(StarKind kind)
{
    // Worked in doubles, in one fixed order: the WebAssembly build gets the same bits.
    double light = 0;
    for (int dy = -kStarRadiusPx - 1; dy <= kStarRadiusPx + 1; ++dy) {
        for (int dx = -kStarRadiusPx - 1; dx <= kStarRadiusPx + 1; ++dx) {
            const int r2 = dx * dx + dy * dy;
            if (r2 > kDiscLimitSquared)
                continue;
            if (kind == StarKind::Plain) {
                light += 1;
                continue;
            }
            const double mu = std::sqrt(1 - r2 / kSphereRadiusSquared);
            light += kLimbScale * (1 - kLimbCoefficient * (1 - mu));
        }
    }
    return light;
}

} // namespace

double starLight(StarKind kind)
{
    static const double plain = lightOf(StarKind::Plain);
    static const double limb = lightOf(StarKind::LimbDarkened);
    return kind == StarKind::Plain ? plain : limb;
}

double anomalyInVsini(int redSum, int blueSum, StarKind kind)
{
    return -static_cast<double>(redSum - blueSum) / (255 * starLight(kind));
}

double anomalyPerCurveValue(StarKind kind) { return kTwoHundredPi / (255 * starLight(kind)); }

double anomalyPerCurvePixel(StarKind kind) { return anomalyPerCurveValue(kind) / kCurveScale; }

double hoursPerStep(const PublishedSystem& system)
{
    // Extended precision with the model's own sine: the same bits in every build.
    const Extended e = system.ecc;
    const Extended omega = kPi * static_cast<Extended>(system.omegaDeg) / 180;
    const Extended eccentricFactor = system.ecc > 0 ? (1 + e * sin(omega)) / sqrt(1 - e * e) : 1;
    const Extended hoursPerOrbit = static_cast<Extended>(system.periodDays.value) * 24;
    const Extended radiiPerHour =
        2 * kPi * static_cast<Extended>(system.aRs.value) * eccentricFactor / hoursPerOrbit;
    return static_cast<double>(static_cast<Extended>(kStarRadiiPerStep) / radiiPerHour);
}

int midTransitStep(int startX, int startY, int endX, int endY, DiscCentre centre)
{
    const long long dx = static_cast<long long>(endX) - startX;
    const long long dy = static_cast<long long>(endY) - startY;
    const long long towards = (static_cast<long long>(centre.x) - startX) * dx +
                              (static_cast<long long>(centre.y) - startY) * dy;
    const double length = std::sqrt(static_cast<double>(dx * dx + dy * dy));
    if (length == 0)
        return 1;
    // Pixels along the path to the closest point, two steps a pixel; step 1 stands at the start.
    return static_cast<int>(std::nearbyint(2 * (static_cast<double>(towards) / length))) + 1;
}

double stepTime(const UnitScale& scale, int step)
{
    return static_cast<double>(step - scale.midStep) * scale.timePerStep;
}

double anomalyMetresPerSecond(const UnitScale& scale, int redSum, int blueSum)
{
    return anomalyInVsini(redSum, blueSum, scale.kind) * (scale.vsiniKms * 1000);
}

} // namespace model
