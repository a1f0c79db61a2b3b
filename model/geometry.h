// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The path and its two parameters: impact parameter b and spin-orbit angle lambda.
// Squares and cross products are 32-bit integers; roots and quotients are extended precision,
// results stored as doubles. b and lambda need two distinct points (see isZeroLength).

namespace model
{

// Path coordinates are star-view pixels. Within +-10000 the squared length of a path stays far
// below 2^31, so the 32-bit squares and cross products never wrap; coordinates from outside (a
// drag far beyond the view, a command line) are held to this range.
inline constexpr int kCoordinateLimit = 10000;

// Distance of the line through the two points from the star centre, in star radii (>= 0).
double CalcImpactParameter(int startX, int startY, int endX, int endY);

// Direction of travel in degrees, counterclockwise from rightwards with y turned upwards,
// 0 <= lambda < 360.
double CalcSpinOrbitAngle(int startX, int startY, int endX, int endY);

struct AnglePath {
    double pathAngle; // radians, the value for PathAngle
    int endX;
    int endY;
};
// End point about 750 pixels from the start in the direction lambda = angleDeg.
AnglePath SetPathFromAngle(int startX, int startY, double angleDeg);

struct EndPoint {
    int x;
    int y;
};
// End point of the start-up path: 1600 - startY pixels from the start at lambda = 30.
EndPoint SetDefaultPath(int startX, int startY);

} // namespace model
