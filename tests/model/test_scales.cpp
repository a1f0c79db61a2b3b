// SPDX-License-Identifier: GPL-3.0-or-later
// The physical scales, against the star pictures' own sums: a planet (or a half of the star) over a
// known part of the star gives the anomaly that the integral of the surface velocity times the
// light over that part, divided by the light of the whole star, gives.

#include "model/picture.h"
#include "model/scales.h"
#include "model/stepper.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace
{

using model::StarKind;

constexpr double kPi = std::numbers::pi;
// The picture's disc: lattice points within sqrt(40200) pixels; mu on a sphere of radius 202.
const double kDiscRadius = std::sqrt(40200.0);

// Limb brightness at r pixels from the centre, and the differential rotation at height y.
double limbLight(StarKind kind, double r2)
{
    return kind == StarKind::Plain ? 1.0 : 1.102 * (1 - 0.7 * (1 - std::sqrt(1 - r2 / 40804)));
}
double rotation(double y)
{
    const double Y = y / 200;
    return 1 - 0.16285 * Y * Y - 0.12146 * Y * Y * Y * Y;
}

// The light of the continuous disc, in square pixels: pi R^2 plain; with limb darkening
// 1.102 (0.3 pi R^2 + 0.7 * 2 pi S^2 / 3 * (1 - (1 - R^2 / S^2)^(3/2))), S = 202.
double discLight(StarKind kind)
{
    const double r2 = kDiscRadius * kDiscRadius;
    if (kind == StarKind::Plain)
        return kPi * r2;
    const double s2 = 40804;
    return 1.102 * (0.3 * kPi * r2 + 0.7 * 2 * kPi * s2 / 3 * (1 - std::pow(1 - r2 / s2, 1.5)));
}

// -(integral of X g L over a planet of the given radius at (dx, dy) from the star's centre) /
// the star's light, on a fine grid: the anomaly in units of v sin i that the scale must give.
// The planet's disc is the lattice points within its radius, 317 for radius 10 where the circle
// has 314.2: the integral is taken over a disc of the same area.
double expectedAnomaly(StarKind kind, double dx, double dy, int lattice)
{
    int points = 0;
    for (int i = -lattice; i <= lattice; ++i)
        for (int j = -lattice; j <= lattice; ++j)
            points += i * i + j * j <= lattice * lattice ? 1 : 0;
    const double radius = std::sqrt(points / kPi);
    constexpr int n = 400;
    const double cell = 2 * radius / n;
    double moment = 0;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const double ox = -radius + (i + 0.5) * cell;
            const double oy = -radius + (j + 0.5) * cell;
            const double x = dx + ox;
            const double y = dy + oy;
            if (ox * ox + oy * oy > radius * radius || x * x + y * y > 40200)
                continue;
            moment += x / 200 * rotation(y) * limbLight(kind, x * x + y * y);
        }
    }
    return -moment * cell * cell / discLight(kind);
}

TEST(Scales, StarLightIsTheDiscsLight)
{
    for (const StarKind kind : {StarKind::Plain, StarKind::LimbDarkened})
        EXPECT_NEAR(model::starLight(kind) / discLight(kind), 1, 2e-4);
}

// A planet over known parts of the star, on the start-up picture and on rebuilt views: at the
// equator, high on the approaching half, near the limb, a smaller planet, and at half speed, where
// the blend leaves alpha = 128 of 255 of the colours.
TEST(Scales, PlanetOverAKnownPartOfTheStar)
{
    struct Case {
        StarKind kind;
        bool rebuilt;
        int speed;
        int dx, dy, radius;
    };
    const Case cases[] = {
        {StarKind::Plain, false, 100, 100, 0, 20},
        {StarKind::Plain, true, 100, -120, -90, 20},
        {StarKind::LimbDarkened, true, 100, 150, 80, 20},
        {StarKind::LimbDarkened, true, 100, -70, 140, 10},
        {StarKind::LimbDarkened, true, 50, 90, -60, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " speed " << c.speed << " at "
                                        << c.dx << "," << c.dy << " r " << c.radius);
        const model::Picture star = model::makeStarPicture(c.kind);
        const model::Picture view = c.rebuilt ? model::ShowStar(star, c.speed) : star;
        const model::DiscCentre centre = model::starDiscCentre(c.kind, c.rebuilt);
        const model::DiscSum sum =
            model::discSum(view, centre.x + c.dx, centre.y + c.dy, c.radius, 1.0);
        const double expected =
            expectedAnomaly(c.kind, c.dx, c.dy, c.radius) * model::alphaFromSpeed(c.speed) / 255.0;
        EXPECT_NEAR(model::anomalyInVsini(sum.red, sum.blue, c.kind) / expected, 1, 0.005)
            << model::anomalyInVsini(sum.red, sum.blue, c.kind) << " against " << expected;
    }
}

// The whole receding half of the plain star: in units rho = R / 200 its first moment is
// (2/3) rho^3 - 0.16285 (2/15) rho^5 - 0.12146 (1/15) rho^7 over the light pi rho^2.
TEST(Scales, RecedingHalfOfThePlainStar)
{
    const model::Picture star = model::makeStarPicture(StarKind::Plain);
    int red = 0;
    int blue = 0;
    for (int y = 0; y < star.height(); ++y)
        for (int x = model::kStarCentre + 1; x < star.width(); ++x) {
            red += star.pixel(x, y).r;
            blue += star.pixel(x, y).b;
        }
    const double rho = kDiscRadius / 200;
    const double moment = 2.0 / 3 * std::pow(rho, 3) - 0.16285 * 2 / 15 * std::pow(rho, 5) -
                          0.12146 / 15 * std::pow(rho, 7);
    // The rim's pixels make the sum differ from the integral by a few parts in ten thousand.
    EXPECT_NEAR(model::anomalyInVsini(red, blue, StarKind::Plain) / (-moment / (kPi * rho * rho)),
                1, 3e-3);
}

// One pixel of the plain star's curve is about v sin i x 8.5e-5: w = (red - blue) / 200 pi, the
// curve moves 0.23 pixels a unit of w. With limb darkening the star has less light, a pixel more.
TEST(Scales, OneCurvePixel)
{
    EXPECT_NEAR(model::anomalyPerCurvePixel(StarKind::Plain), 8.5e-5, 0.05e-5);
    EXPECT_NEAR(model::anomalyPerCurvePixel(StarKind::LimbDarkened),
                200 * kPi / 0.23 / 255 / discLight(StarKind::LimbDarkened), 1e-8);
    EXPECT_GT(model::anomalyPerCurvePixel(StarKind::LimbDarkened),
              model::anomalyPerCurvePixel(StarKind::Plain));
}

// Mid-transit is the step whose planet stands nearest the path's closest point to the centre,
// the planet advancing half a pixel a step from step 1 at the start.
TEST(Scales, MidTransitStep)
{
    struct Case {
        int sx, sy, ex, ey;
        model::DiscCentre centre;
        int step;
    };
    const Case cases[] = {
        {25, 260, 500, 260, {260, 260}, 471},  // 235 pixels to the centre
        {25, 260, 500, 260, {261, 262}, 473},  // the rebuilt limb-darkened view
        {260, 25, 260, 500, {261, 262}, 475},  // downwards: the 237 pixels down to y = 262
        {500, 500, 0, 0, {260, 260}, 680},     // 240 sqrt 2 = 339.4 pixels back to the centre
        {25, 60, 500, 60, {260, 260}, 471},    // a chord above the centre: the same x
        {300, 260, 500, 260, {260, 260}, -79}, // started 40 pixels past it
    };
    for (const Case& c : cases)
        EXPECT_EQ(model::midTransitStep(c.sx, c.sy, c.ex, c.ey, c.centre), c.step)
            << c.sx << "," << c.sy << " -> " << c.ex << "," << c.ey;

    // The run agrees: on the horizontal chord through the centre, that step's planet stands on it.
    model::TransitState s;
    s.StartX = 25;
    s.StartY = 260;
    s.EndX = 500;
    s.EndY = 260;
    s.PlanetRadius = 20;
    const auto rows = model::runUninterrupted(s, model::makeStarPicture(StarKind::Plain));
    EXPECT_EQ(rows.at(470).planetX, 260);
}

} // namespace
