// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle.h"

#include "example.h"
#include "geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace model
{

namespace
{

// The start of a typed or puzzle path lies this far from the star centre: inside the view (the
// circle touches the view's edges) and off the disc, planet included.
constexpr double kStartDistance = 260.0;
// A run moves the planet 500 pixels and the curve 360 columns per unit of t (planetCentre,
// curvePoint).
constexpr double kPlanetPxPerColumn = 500.0 / 360.0;

// Puzzles 1 to 10 in catalogue order (the panel's, top to bottom): HAT-P-14 b, XO-3 b, WASP 79 b,
// XO-4b, HAT-P-3, WASP 8 b, HD 189733 b, WASP 17 b, WASP 3 b, HAT-P-18 b.
constexpr std::array<int, kExamplePuzzles> kExampleOrder = {6, 2, 9, 0, 4, 7, 1, 8, 3, 5};

// SplitMix64: a small generator of well-mixed 64-bit numbers, in unsigned integer arithmetic
// that every compiler and WebAssembly carry out alike.
std::uint64_t mix(std::uint64_t z)
{
    z += 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Where a curve stands in a column without a point of its own: on the line of a planet off the
// star (w = 0), for the puzzles' planet radius.
double offStarY(int column)
{
    return std::nearbyint(0.23 * (column - kExamplePlanetRadius)) + 99.0;
}

struct Column {
    double sum = 0;
    int count = 0;
};

std::array<Column, kCurvePanelWidth> columns(const std::vector<CurvePoint>& curve)
{
    std::array<Column, kCurvePanelWidth> cols{};
    for (const CurvePoint& p : curve)
        if (p.x >= 0 && p.x < kCurvePanelWidth) {
            cols[static_cast<std::size_t>(p.x)].sum += p.y;
            ++cols[static_cast<std::size_t>(p.x)].count;
        }
    return cols;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

} // namespace

namespace
{

// The last curve column of a run along the path with the puzzles' planet: the run ends with the
// first step whose planet centre lies outside the view, and draws that step's point too.
int lastCurveColumn(const PathPoints& path)
{
    double t = 0.0;
    for (;;) {
        const PlanetCentre c = planetCentre(t, path.startX, path.startY, path.endX, path.endY);
        if (outsideView(c.x, c.y))
            return kExamplePlanetRadius + curveAbscissa(t);
        t = t + kStepT;
    }
}

struct Crossing {
    PathPoints path;
    bool onPanel; // the whole curve of a run along it lies on the curve panel
};

Crossing crossing(double b, double lambdaDeg)
{
    // The direction as the examples' end points give it: integer offsets, the same everywhere.
    const AnglePath direction = SetPathFromAngle(0, 0, lambdaDeg);
    const double ex = direction.endX;
    const double ey = direction.endY;
    const double len = std::sqrt(ex * ex + ey * ey);
    const double dx = ex / len;
    const double dy = ey / len;
    // The normal on the left-hand side of the travel, in screen coordinates (y down).
    const double nx = dy;
    const double ny = -dx;
    const double offset = b * kStarRadiusPx;
    const double nearestX = kStarCentre + offset * nx;
    const double nearestY = kStarCentre + offset * ny;
    // How far before the line's point nearest the centre the start lies: on the circle of
    // kStartDistance, or nearer, but never so near that the planet touches the disc.
    double back = std::sqrt(kStartDistance * kStartDistance - offset * offset);
    const double clear = kStarRadiusPx + kExamplePlanetRadius + 1;
    const double nearest = offset < clear ? std::sqrt(clear * clear - offset * offset) : 0.0;
    for (;;) {
        PathPoints path{};
        path.startX = static_cast<int>(std::nearbyint(nearestX - back * dx));
        path.startY = static_cast<int>(std::nearbyint(nearestY - back * dy));
        const AnglePath end = SetPathFromAngle(path.startX, path.startY, lambdaDeg);
        path.endX = end.endX;
        path.endY = end.endY;
        const int beyond = lastCurveColumn(path) - (kCurvePanelWidth - 1);
        if (beyond <= 0)
            return {path, true};
        if (back <= nearest)
            return {path, false};
        // Towards the diagonals the view is longer than the panel is wide: the start moves on
        // along the line by the planet's way for the columns too many.
        back = std::max(nearest, back - std::ceil(beyond * kPlanetPxPerColumn));
    }
}

} // namespace

PathPoints crossingPath(double b, double lambdaDeg) { return crossing(b, lambdaDeg).path; }

bool isPuzzleNumber(int number) { return number >= kPuzzleMin && number <= kPuzzleMax; }

Puzzle makePuzzle(int number)
{
    Puzzle puzzle;
    puzzle.number = number;
    if (number >= 1 && number <= kExamplePuzzles) {
        const CatalogueEntry& entry = kCatalogue[static_cast<std::size_t>(
            kExampleOrder[static_cast<std::size_t>(number - 1)])];
        TransitState state;
        applyExample(state, entry);
        puzzle.example = &entry;
        puzzle.b = entry.b;
        puzzle.lambdaDeg = entry.lambdaDeg;
        puzzle.path = {state.StartX, state.StartY, state.EndX, state.EndY};
        return puzzle;
    }
    // b from 0 to 0.9 in hundredths, lambda in whole degrees: values a class can find and read.
    // A crossing whose curve does not fit on the panel even from the disc's edge (a small b near
    // a diagonal, a few numbers in a thousand) is drawn again from the next value of the number.
    for (std::uint64_t k = 0;; ++k) {
        const std::uint64_t r = mix(static_cast<std::uint64_t>(number) + (k << 32));
        puzzle.b = static_cast<double>(r % 91) / 100.0;
        puzzle.lambdaDeg = static_cast<double>((r >> 32) % 360);
        const Crossing c = crossing(puzzle.b, puzzle.lambdaDeg);
        puzzle.path = c.path;
        if (c.onPanel)
            return puzzle;
    }
}

int newPuzzleNumber(std::uint64_t seed, int current)
{
    constexpr std::uint64_t kSpan = kPuzzleMax - kExamplePuzzles;
    for (std::uint64_t k = 0;; ++k) {
        const int number = kExamplePuzzles + 1 + static_cast<int>(mix(seed + k) % kSpan);
        if (number != current)
            return number;
    }
}

Picture puzzleView()
{
    return ShowStar(
        makeStarPicture(kExampleLimbDarkening ? StarKind::LimbDarkened : StarKind::Plain),
        kExampleSpeedPercent);
}

std::vector<StepRecord> puzzleRun(const Puzzle& puzzle, const Picture& view)
{
    TransitState state;
    state.StartX = puzzle.path.startX;
    state.StartY = puzzle.path.startY;
    state.EndX = puzzle.path.endX;
    state.EndY = puzzle.path.endY;
    state.PlanetRadius = kExamplePlanetRadius;
    return runUninterrupted(state, view);
}

std::vector<CurvePoint> puzzleCurve(const Puzzle& puzzle, const Picture& view)
{
    std::vector<CurvePoint> curve;
    for (const StepRecord& row : puzzleRun(puzzle, view))
        curve.push_back({row.curveX, row.curveY});
    return curve;
}

double curveDistance(const std::vector<CurvePoint>& a, const std::vector<CurvePoint>& b)
{
    const auto colsA = columns(a);
    const auto colsB = columns(b);
    double total = 0;
    int counted = 0;
    for (int x = 0; x < kCurvePanelWidth; ++x) {
        const Column& ca = colsA[static_cast<std::size_t>(x)];
        const Column& cb = colsB[static_cast<std::size_t>(x)];
        if (ca.count == 0 && cb.count == 0)
            continue;
        const double ya = ca.count > 0 ? ca.sum / ca.count : offStarY(x);
        const double yb = cb.count > 0 ? cb.sum / cb.count : offStarY(x);
        total += std::fabs(ya - yb);
        ++counted;
    }
    return counted == 0 ? 0.0 : total / counted;
}

std::string_view closenessWord(double distance)
{
    if (distance < 0.05)
        return "gelöst";
    if (distance < 1.0)
        return "sehr nah";
    if (distance < 3.0)
        return "nah";
    if (distance < 8.0)
        return "noch daneben";
    return "weit weg";
}

double angleDifference(double lambdaDeg, double referenceDeg)
{
    double d = std::fmod(lambdaDeg - referenceDeg, 360.0);
    if (d <= -180.0)
        d += 360.0;
    else if (d > 180.0)
        d -= 360.0;
    return d;
}

std::optional<double> parseDecimal(std::string_view text)
{
    text = trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    long long whole = 0;
    long long fraction = 0;
    double scale = 1;
    int digits = 0;
    bool separator = false;
    for (const char ch : text) {
        if (ch == ',' || ch == '.') {
            if (separator)
                return std::nullopt;
            separator = true;
        } else if (isDigit(ch)) {
            ++digits;
            if (!separator) {
                if (whole < 1'000'000'000) // beyond any range asked for; stays beyond it
                    whole = whole * 10 + (ch - '0');
            } else if (scale < 1e9) {
                fraction = fraction * 10 + (ch - '0');
                scale *= 10;
            }
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0)
        return std::nullopt;
    const double value = static_cast<double>(whole) + static_cast<double>(fraction) / scale;
    return negative ? -value : value;
}

std::optional<int> parseWhole(std::string_view text)
{
    text = trimmed(text);
    if (text.empty())
        return std::nullopt;
    int value = 0;
    for (const char ch : text) {
        if (!isDigit(ch))
            return std::nullopt;
        if (value < 1'000'000)
            value = value * 10 + (ch - '0');
    }
    return value;
}

} // namespace model
