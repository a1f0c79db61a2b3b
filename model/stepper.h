// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arithmetic of one step of a transit run, shared by the window and veltrano-curve.
// Every real is worked in extended precision; t and len are stored as doubles.

#include "picture.h"
#include "transit_state.h"

#include <vector>

namespace model
{

// t advances by the double nearest to 1/1000 after each step.
inline constexpr double kStepT = 0.001;

struct PlanetCentre {
    int x;
    int y;
};
// Planet centre at run parameter t: 500 t pixels from the start towards the end point. A path of
// zero length has no direction; its planet stays on the start point.
PlanetCentre planetCentre(double t, int startX, int startY, int endX, int endY);

// Sums of red and of blue over the lattice points of the disc of the given radius, each pixel
// value weighted and rounded; a point outside the picture reads 255 in both.
struct DiscSum {
    int red;
    int blue;
};
DiscSum discSum(const Picture& view, int centreX, int centreY, int radius, double pixelWeight);

// w = Round(((red - blue) / 200 pi) * weight).
int curveValue(const DiscSum& sum, double pixelWeight);

// The curve panel is 440 x 280 pixels; every run first draws its silver baseline, which falls
// 102 pixels over the panel's width.
inline constexpr int kCurvePanelWidth = 440;
inline constexpr int kCurvePanelHeight = 280;
struct BaselineEnds {
    int x0, y0, x1, y1;
};
inline constexpr BaselineEnds kCurveBaseline{0, 94, kCurvePanelWidth, 196};

// The curve point of a step: x = radius + Round(360 t), y = Round(0.23 w + 0.23 xs) + 99.
struct CurvePoint {
    int x;
    int y;
};
int curveAbscissa(double t);
CurvePoint curvePoint(int planetRadius, int w, double t);

// Steps 1 to 5 of a step: places the planet (PlanetX, PlanetY), sets PixelWeight, sums the
// disc and returns the sums and w. Reads the path and the radius from the state.
struct StepSums {
    DiscSum sum;
    int w;
};
StepSums beginStep(TransitState& state, const Picture& view, double t);

// One row per step of an uninterrupted run, up to and including the first step whose centre
// lies outside the view. A path of zero length is not run: no rows.
struct StepRecord {
    int step; // from 1
    int planetX;
    int planetY;
    int redSum;
    int blueSum;
    int w;
    int curveX;
    int curveY;
};
std::vector<StepRecord> runUninterrupted(TransitState state, const Picture& view);

} // namespace model
