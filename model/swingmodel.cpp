#include "model/swingmodel.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace swing
{

namespace
{

constexpr double kPi = std::numbers::pi;
constexpr double kDeg = kPi / 180.0;

// Points across the planet's diameter in the numerical integration over its disc. At 160 the
// midpoint rule's error on the covered area is well below 0.5 % even for the smallest planet
// here (Rp/R* = 0.065), and a curve of a few hundred phases still takes only milliseconds.
constexpr int kGridPoints = 160;

// Eccentric anomaly from the mean anomaly (Kepler's equation E - e sin E = M), by Newton's method.
double eccentricAnomaly(double meanAnomaly, double ecc)
{
    double e = ecc < 0.8 ? meanAnomaly : kPi;
    for (int i = 0; i < 50; ++i) {
        const double step = (e - ecc * std::sin(e) - meanAnomaly) / (1.0 - ecc * std::cos(e));
        e -= step;
        if (std::abs(step) < 1e-14)
            break;
    }
    return e;
}

// The planet's orbital position: its distance from the star (stellar radii) and theta, the angle
// travelled since mid-transit (theta = w + f - pi/2; the transit is at true anomaly f = pi/2 - w).
struct OrbitPoint {
    double r;
    double theta;
};

OrbitPoint orbitPoint(const Params& p, double phase)
{
    if (p.ecc <= 0)
        return {p.aRs, 2 * kPi * phase};
    const double w = p.omegaDeg * kDeg;
    const double e = p.ecc;
    const double fTransit = kPi / 2 - w;
    const double eTransit = 2 * std::atan2(std::sqrt(1 - e) * std::sin(fTransit / 2),
                                           std::sqrt(1 + e) * std::cos(fTransit / 2));
    const double mTransit = eTransit - e * std::sin(eTransit);
    const double ea = eccentricAnomaly(mTransit + 2 * kPi * phase, e);
    const double f =
        2 * std::atan2(std::sqrt(1 + e) * std::sin(ea / 2), std::sqrt(1 - e) * std::cos(ea / 2));
    return {p.aRs * (1 - e * std::cos(ea)), w + f - kPi / 2};
}

// cos i from the impact parameter: b = (a/R*) cos i (1 - e^2) / (1 + e sin w).
double cosInclination(const Params& p)
{
    const double e = std::max(p.ecc, 0.0);
    const double factor = e > 0 ? (1 - e * e) / (1 + e * std::sin(p.omegaDeg * kDeg)) : 1.0;
    return p.b / (p.aRs * factor);
}

struct Covered {
    double light;    // covered light, in units where the whole unlimbed disc gives pi
    double velocity; // covered light times x_perp, same units
};

Covered integrateCover(const Params& p, double px, double py, int n)
{
    Covered c{0, 0};
    const double rp = p.rpRs;
    const double d = std::hypot(px, py);
    if (rp <= 0 || d >= 1 + rp)
        return c;
    const double cosL = std::cos(p.lambdaDeg * kDeg);
    const double sinL = std::sin(p.lambdaDeg * kDeg);
    const double cell = 2 * rp / n;
    for (int i = 0; i < n; ++i) {
        const double ox = -rp + (i + 0.5) * cell;
        const double x = px + ox;
        for (int j = 0; j < n; ++j) {
            const double oy = -rp + (j + 0.5) * cell;
            if (ox * ox + oy * oy > rp * rp)
                continue;
            const double y = py + oy;
            const double rr = x * x + y * y;
            if (rr >= 1)
                continue;
            const double mu = std::sqrt(1 - rr);
            const double intensity = 1 - p.limbU * (1 - mu);
            // The height along the spin axis is the sine of the latitude.
            const double up = y * cosL - x * sinL;
            const double rotation = 1 - p.rotationY2 * up * up - p.rotationY4 * up * up * up * up;
            c.light += intensity;
            c.velocity += intensity * (x * cosL + y * sinL) * rotation;
        }
    }
    c.light *= cell * cell;
    c.velocity *= cell * cell;
    return c;
}

// Light of the whole disc under the linear law: integral of 1 - u (1 - mu) over the disc.
double totalLight(const Params& p) { return kPi * (1 - p.limbU / 3); }

double swingAt(const Params& p, double phase, int n)
{
    const SkyPosition s = skyPosition(p, phase);
    if (!s.inFront)
        return 0;
    const Covered c = integrateCover(p, s.x, s.h, n);
    if (c.light <= 0)
        return 0;
    // Covering light that moves at +v shifts the centroid of what is left towards -v.
    return -p.vsiniKms * 1000.0 * c.velocity / (totalLight(p) - c.light);
}

// The swing at a phase, worked with the given number of grid points where it integrates.
using GridSwing = std::function<double(double phase, int gridPoints)>;

double chi2For(const Params& p, const std::vector<Measurement>& data, double tc, int n,
               double* gammaOut, const GridSwing& swing)
{
    std::vector<double> residual(data.size());
    double sw = 0, swr = 0;
    for (std::size_t k = 0; k < data.size(); ++k) {
        const double phase = (data[k].time - tc) / p.periodDays;
        residual[k] = data[k].value - orbitalVelocity(p, phase) - swing(phase, n);
        const double w = 1 / (data[k].error * data[k].error);
        sw += w;
        swr += w * residual[k];
    }
    const double gamma = swr / sw;
    double chi2 = 0;
    for (std::size_t k = 0; k < data.size(); ++k) {
        const double dev = (residual[k] - gamma) / data[k].error;
        chi2 += dev * dev;
    }
    if (gammaOut)
        *gammaOut = gamma;
    return chi2;
}

} // namespace

SkyPosition skyPosition(const Params& p, double phase)
{
    const OrbitPoint o = orbitPoint(p, phase);
    const double ci = cosInclination(p);
    return {o.r * std::sin(o.theta), o.r * std::cos(o.theta) * ci, std::cos(o.theta) > 0};
}

double orbitalVelocity(const Params& p, double phase)
{
    // K [cos(w + f) + e cos w] with w + f = theta + pi/2.
    const OrbitPoint o = orbitPoint(p, phase);
    const double e = std::max(p.ecc, 0.0);
    return p.kMs * (-std::sin(o.theta) + e * std::cos(p.omegaDeg * kDeg));
}

double orbitalTrend(const Params& p, double phase)
{
    return orbitalVelocity(p, phase) - orbitalVelocity(p, 0);
}

double transitSwing(const Params& p, double phase) { return swingAt(p, phase, kGridPoints); }

double blockedFraction(const Params& p, double phase)
{
    const SkyPosition s = skyPosition(p, phase);
    if (!s.inFront)
        return 0;
    return integrateCover(p, s.x, s.h, kGridPoints).light / totalLight(p);
}

Contacts contacts(const Params& p)
{
    const auto distance = [&](double phase) {
        const SkyPosition s = skyPosition(p, phase);
        return std::hypot(s.x, s.h);
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Walk outwards from mid-transit until the centre distance passes the limit, then bisect.
    const auto edge = [&](double limit, double direction) {
        double inside = 0;
        double outside = direction * 0.001;
        while (distance(outside) < limit && std::abs(outside) < 0.25) {
            inside = outside;
            outside += direction * 0.001;
        }
        for (int i = 0; i < 60; ++i) {
            const double mid = (inside + outside) / 2;
            (distance(mid) < limit ? inside : outside) = mid;
        }
        return (inside + outside) / 2;
    };
    const double outer = 1 + p.rpRs;
    const double inner = 1 - p.rpRs;
    if (distance(0) >= outer)
        return {0, 0, nan, nan};
    Contacts c{edge(outer, -1), edge(outer, +1), nan, nan};
    if (distance(0) < inner) {
        c.second = edge(inner, -1);
        c.third = edge(inner, +1);
    }
    return c;
}

namespace
{

Fit fitMidTransitOf(const Params& p, const std::vector<Measurement>& data, double tcFrom,
                    double tcTo, const GridSwing& swing)
{
    // A coarse grid with a coarser integration finds the valley, golden-section search with the
    // full integration finds its bottom.
    constexpr int kSteps = 400;
    const double step = (tcTo - tcFrom) / kSteps;
    double best = tcFrom;
    double bestChi2 = chi2For(p, data, tcFrom, 60, nullptr, swing);
    for (int k = 1; k <= kSteps; ++k) {
        const double tc = tcFrom + k * step;
        const double c = chi2For(p, data, tc, 60, nullptr, swing);
        if (c < bestChi2) {
            bestChi2 = c;
            best = tc;
        }
    }
    double lo = best - step;
    double hi = best + step;
    const double g = (std::sqrt(5.0) - 1) / 2;
    double x1 = hi - g * (hi - lo);
    double x2 = lo + g * (hi - lo);
    double f1 = chi2For(p, data, x1, kGridPoints, nullptr, swing);
    double f2 = chi2For(p, data, x2, kGridPoints, nullptr, swing);
    for (int i = 0; i < 60; ++i) {
        if (f1 < f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - g * (hi - lo);
            f1 = chi2For(p, data, x1, kGridPoints, nullptr, swing);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + g * (hi - lo);
            f2 = chi2For(p, data, x2, kGridPoints, nullptr, swing);
        }
    }
    Fit fit{};
    fit.tc = (lo + hi) / 2;
    fit.chi2 = chi2For(p, data, fit.tc, kGridPoints, &fit.gamma, swing);
    return fit;
}

} // namespace

Fit fitMidTransit(const Params& p, const std::vector<Measurement>& data, double tcFrom, double tcTo)
{
    return fitMidTransitOf(p, data, tcFrom, tcTo,
                           [&p](double phase, int n) { return swingAt(p, phase, n); });
}

Fit fitMidTransit(const Params& p, const std::vector<Measurement>& data, double tcFrom, double tcTo,
                  const std::function<double(double phase)>& swing)
{
    return fitMidTransitOf(p, data, tcFrom, tcTo,
                           [&swing](double phase, int) { return swing(phase); });
}

namespace
{

// Weighted linear least squares of data - orbit = gamma + v * (swing at 1 km/s) for one tc.
FitWithVsini linearFitAt(const Params& p, const std::vector<Measurement>& data, double tc, int n)
{
    Params unit = p;
    unit.vsiniKms = 1;
    double sw = 0, ss = 0, sss = 0, sr = 0, ssr = 0;
    std::vector<double> shape(data.size()), residual(data.size());
    for (std::size_t k = 0; k < data.size(); ++k) {
        const double phase = (data[k].time - tc) / p.periodDays;
        shape[k] = swingAt(unit, phase, n);
        residual[k] = data[k].value - orbitalVelocity(p, phase);
        const double w = 1 / (data[k].error * data[k].error);
        sw += w;
        ss += w * shape[k];
        sss += w * shape[k] * shape[k];
        sr += w * residual[k];
        ssr += w * shape[k] * residual[k];
    }
    const double det = sw * sss - ss * ss;
    FitWithVsini fit{tc, sr / sw, 0, 0};
    if (det > 1e-12 * sw * sss) {
        fit.vsiniKms = (sw * ssr - ss * sr) / det;
        fit.gamma = (sr - fit.vsiniKms * ss) / sw;
    }
    for (std::size_t k = 0; k < data.size(); ++k) {
        const double dev = (residual[k] - fit.gamma - fit.vsiniKms * shape[k]) / data[k].error;
        fit.chi2 += dev * dev;
    }
    return fit;
}

} // namespace

FitWithVsini fitMidTransitAndVsini(const Params& p, const std::vector<Measurement>& data,
                                   double tcFrom, double tcTo)
{
    constexpr int kSteps = 400;
    const double step = (tcTo - tcFrom) / kSteps;
    FitWithVsini best = linearFitAt(p, data, tcFrom, 60);
    for (int k = 1; k <= kSteps; ++k) {
        const FitWithVsini f = linearFitAt(p, data, tcFrom + k * step, 60);
        if (f.chi2 < best.chi2)
            best = f;
    }
    double lo = best.tc - step;
    double hi = best.tc + step;
    const double g = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 60; ++i) {
        const double x1 = hi - g * (hi - lo);
        const double x2 = lo + g * (hi - lo);
        if (linearFitAt(p, data, x1, kGridPoints).chi2 < linearFitAt(p, data, x2, kGridPoints).chi2)
            hi = x2;
        else
            lo = x1;
    }
    return linearFitAt(p, data, (lo + hi) / 2, kGridPoints);
}

} // namespace swing
