#include "model/stepper.h"

#include "model/precision.h"

#include <algorithm>
#include <cmath>

namespace model
{

namespace
{

// 200 pi, the extended value nearest to it: it turns a sum of red minus blue into curve pixels.
constexpr Extended kTwoHundredPi = 628.318530717958647692528676655900576839L;
// The curve's scale, the extended value nearest to 0.23, and its offset from the panel's top.
constexpr Extended kCurveScale = 0.23L;
constexpr int kCurveOffsetY = 99;
// The planet advances 500 t pixels along the path; the curve 360 t pixels to the right.
constexpr Extended kPathSpeed = 500.0L;
constexpr Extended kCurveSpeed = 360.0L;

// Half the width of the disc's row j: the largest h with h^2 + j^2 <= r^2.
int halfWidth(int radius, int j)
{
    const int rest = radius * radius - j * j;
    int h = static_cast<int>(std::sqrt(static_cast<double>(rest)));
    while (h * h > rest)
        --h;
    while ((h + 1) * (h + 1) <= rest)
        ++h;
    return h;
}

} // namespace

PlanetCentre planetCentre(double t, int startX, int startY, int endX, int endY)
{
    // Offsets and squares in 64 bits: no coordinate can make them overflow. For coordinates of
    // the size of a screen they are the 32-bit values, and every product below is exact.
    const long long dx = static_cast<long long>(endX) - startX;
    const long long dy = static_cast<long long>(endY) - startY;
    // The root is taken in extended precision and stored as a double, like t.
    const double len = static_cast<double>(
        sqrt(static_cast<Extended>(static_cast<long double>(dx * dx + dy * dy))));
    if (len == 0)
        return {startX, startY}; // a path without direction: the planet stays on its start
    // In exactly this order: t times 500, times the integer offset, divided by len, plus the
    // start. In extended precision t = 0.001 (a little above 1/1000) puts the second step a little
    // above the half pixel, 25.5 + 1e-17, so it rounds up; in doubles it would be an exact half.
    const Extended along = static_cast<Extended>(t) * kPathSpeed;
    return {roundEven(along * static_cast<Extended>(static_cast<long double>(dx)) / len + startX),
            roundEven(along * static_cast<Extended>(static_cast<long double>(dy)) / len + startY)};
}

DiscSum discSum(const Picture& view, int centreX, int centreY, int radius, double pixelWeight)
{
    // The lattice points with i^2 + j^2 <= r^2 around the centre. The sums are integers, so the
    // order of the additions cannot change them: we walk the disc row by row, where the pixels
    // lie next to each other in memory, and answer the points outside the picture by count.
    const bool unitWeight = pixelWeight == 1.0;
    const auto weighted = [pixelWeight](int value) {
        return roundEven(static_cast<Extended>(value) * pixelWeight);
    };
    const int outsideValue = unitWeight ? 255 : weighted(255);

    DiscSum sum{0, 0};
    for (int j = -radius; j <= radius; ++j) {
        const int h = halfWidth(radius, j);
        const int y = centreY + j;
        const int count = 2 * h + 1;
        if (y < 0 || y >= view.height()) {
            sum.red += count * outsideValue;
            sum.blue += count * outsideValue;
            continue;
        }
        const int xFirst = std::max(centreX - h, 0);
        const int xLast = std::min(centreX + h, view.width() - 1);
        const int inside = std::max(xLast - xFirst + 1, 0);
        sum.red += (count - inside) * outsideValue;
        sum.blue += (count - inside) * outsideValue;
        const std::uint8_t* row = view.data() + static_cast<std::size_t>(y) * view.bytesPerLine();
        if (unitWeight) {
            // red * 1.0 is exact, so Round(red * PixelWeight) is red itself.
            for (int x = xFirst; x <= xLast; ++x) {
                sum.red += row[3 * x];
                sum.blue += row[3 * x + 2];
            }
        } else {
            for (int x = xFirst; x <= xLast; ++x) {
                sum.red += weighted(row[3 * x]);
                sum.blue += weighted(row[3 * x + 2]);
            }
        }
    }
    return sum;
}

int curveValue(const DiscSum& sum, double pixelWeight)
{
    return roundEven(static_cast<Extended>(sum.red - sum.blue) / kTwoHundredPi * pixelWeight);
}

int curveAbscissa(double t) { return roundEven(kCurveSpeed * t); }

CurvePoint curvePoint(int planetRadius, int w, double t)
{
    const int xs = curveAbscissa(t);
    // The two products are formed separately and then added.
    const Extended y = w * kCurveScale + xs * kCurveScale;
    return {planetRadius + xs, roundEven(y) + kCurveOffsetY};
}

StepSums beginStep(TransitState& state, const Picture& view, double t)
{
    const PlanetCentre c = planetCentre(t, state.StartX, state.StartY, state.EndX, state.EndY);
    state.PlanetX = c.x;
    state.PlanetY = c.y;
    state.PixelWeight = 1.0;
    const DiscSum sum =
        discSum(view, state.PlanetX, state.PlanetY, state.PlanetRadius, state.PixelWeight);
    return {sum, curveValue(sum, state.PixelWeight)};
}

std::vector<StepRecord> runUninterrupted(TransitState state, const Picture& view)
{
    std::vector<StepRecord> rows;
    // A path without direction is never run: the planet would stand still and never leave.
    if (isZeroLength(state.StartX, state.StartY, state.EndX, state.EndY))
        return rows;
    double t = 0.0;
    for (int step = 1;; ++step) {
        const StepSums s = beginStep(state, view, t);
        const CurvePoint p = curvePoint(state.PlanetRadius, s.w, t);
        rows.push_back({step, state.PlanetX, state.PlanetY, s.sum.red, s.sum.blue, s.w, p.x, p.y});
        t = t + kStepT;
        if (outsideView(state.PlanetX, state.PlanetY))
            break;
    }
    return rows;
}

} // namespace model
