// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puzzles: a hidden crossing of the star, of which only the curve is shown, found again from its
// number on every computer; a path from a typed b and lambda; and how close two curves come.
// Everything here is integer or plain double arithmetic (no extended precision, no library
// random numbers), so the window, the web page and veltrano-curve get the same bits.

#include "catalogue.h"
#include "picture.h"
#include "stepper.h"
#include "transit_state.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace model
{

// Puzzle numbers: 1 to 10 are the ten examples, in an order that is not the panel's; every
// other number up to kPuzzleMax is a crossing drawn from the number, whose target curve lies
// whole on the curve panel.
inline constexpr int kPuzzleMin = 1;
inline constexpr int kPuzzleMax = 9999;
inline constexpr int kExamplePuzzles = 10;

// Typed b and lambda: b from 0 to 1.2 star radii (beyond 1 the planet misses the star), lambda
// from 0 to 360 degrees (360 is the direction of 0), the program's own form, or from -180 to 180
// as published, where a negative lambda is lambda + 360.
inline constexpr double kTypedBMax = 1.2;
inline constexpr double kTypedLambdaMin = -180.0;
inline constexpr double kTypedLambdaMax = 360.0;

// A path given by its two points.
struct PathPoints {
    int startX;
    int startY;
    int endX;
    int endY;
    friend bool operator==(const PathPoints&, const PathPoints&) = default;
};

// The crossing with impact parameter b and direction of travel lambda (degrees, counterclockwise
// from rightwards, as the window shows it). b has no sign, so every b > 0 belongs to two lines
// of the same direction; the rule is: seen in the direction of travel, the line passes the star
// centre on its left-hand side (the centre lies to the right of the planet). So lambda = 0 runs
// above the centre, lambda = 90 to the left of it, lambda = 180 below it. The start lies on the
// circle of 260 pixels around the centre, inside the star view and off the disc, as the examples
// place theirs; the end point is the one SetPathFromAngle gives for it, 750 pixels on. Towards
// the view's diagonals a run from that circle lasts longer than the curve panel is wide (440
// columns for 582 pixels of the planet's way): there the start lies further on along the line,
// just so far that the curve of the puzzles' planet (radius 20) ends on the panel, but never
// nearer the centre than that planet whole off the disc.
PathPoints crossingPath(double b, double lambdaDeg);

// One puzzle, as its number gives it.
struct Puzzle {
    int number = 0;
    const CatalogueEntry* example = nullptr; // for numbers 1 to 10
    double b = 0;                            // the crossing's b and lambda as set
    double lambdaDeg = 0;
    PathPoints path{};
};
Puzzle makePuzzle(int number);
bool isPuzzleNumber(int number);
// A new number (11 to kPuzzleMax) other than `current`, drawn from any seed (the controller
// takes the clock).
int newPuzzleNumber(std::uint64_t seed, int current);

// The star view every puzzle's curve is made on: the settings the examples set (limb darkening,
// rotation speed 100 %, planet radius 20).
Picture puzzleView();
// The puzzle's run: the steps of an uninterrupted run along its path with the examples' planet
// (radius 20), on that view; and its curve, the points of those steps.
std::vector<StepRecord> puzzleRun(const Puzzle& puzzle, const Picture& view);
std::vector<CurvePoint> puzzleCurve(const Puzzle& puzzle, const Picture& view);

// How close two curves come: over the columns of the curve panel in which either curve has a
// point, the mean vertical distance in pixels. Within a column a curve stands at the mean of
// its points there; a curve with no point in a column stands where a planet off the star puts
// it (w = 0). 0 for identical curves; NaN-free, and 0 for two empty curves.
double curveDistance(const std::vector<CurvePoint>& a, const std::vector<CurvePoint>& b);

// Words for a distance, from "gelöst" (shown as 0,0) to "weit weg".
std::string_view closenessWord(double distance);

// The signed difference of two directions, in (-180, 180].
double angleDifference(double lambdaDeg, double referenceDeg);

// A typed decimal number: blanks around it are ignored; digits with at most one separator, a
// point or a comma; a leading minus or plus. Nothing else (no exponent, no second separator).
std::optional<double> parseDecimal(std::string_view text);
// A typed whole number, blanks around it ignored; no sign. Too long a number gives a value
// above any puzzle number.
std::optional<int> parseWhole(std::string_view text);

} // namespace model
