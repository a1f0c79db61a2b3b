#include "model/livecurve.h"

#include "model/comparison.h"
#include "model/example.h"
#include "model/picture.h"
#include "model/scales.h"
#include "model/stepper.h"

#include <algorithm>
#include <cmath>

namespace swing
{

std::vector<LivePoint> liveCurve(const model::CatalogueEntry& entry, double vsiniKms)
{
    static const model::Picture view = model::ShowStar(
        model::makeStarPicture(model::StarKind::LimbDarkened), model::kExampleSpeedPercent);
    model::TransitState state;
    model::applyExample(state, entry);
    state.PlanetRadius = model::kExamplePlanetRadius;
    model::UnitScale units{};
    units.timeColumn = model::kHoursColumn;
    units.timePerStep = model::hoursPerStep(*entry.published);
    units.midStep =
        model::midTransitStep(state.StartX, state.StartY, state.EndX, state.EndY,
                              model::starDiscCentre(model::StarKind::LimbDarkened, true));
    units.vsiniKms = vsiniKms;
    units.kind = model::StarKind::LimbDarkened;
    std::vector<LivePoint> curve;
    for (const model::StepRecord& r : model::runUninterrupted(state, view))
        curve.push_back({model::stepTime(units, r.step),
                         model::anomalyMetresPerSecond(units, r.redSum, r.blueSum)});
    return curve;
}

Params simulationChordParams(const model::CatalogueEntry& entry, ModelStar star)
{
    Params p = drawnParams(*entry.published);
    const WindowChord chord = windowChord(entry);
    p.b = chord.b;
    p.lambdaDeg = chord.paperLambda;
    p.rpRs = kSimulationRpRs;
    if (star == ModelStar::SimulationsRotation) {
        p.rotationY2 = kSimulationRotationY2;
        p.rotationY4 = kSimulationRotationY4;
    }
    return p;
}

double liveAt(const std::vector<LivePoint>& live, double scale, double periodDays, double phase)
{
    if (live.size() < 2)
        return 0;
    const double hours = phase * periodDays * 24;
    const double step = live[1].hours - live[0].hours;
    const double position = (hours - live.front().hours) / step;
    if (position < 0 || position > static_cast<double>(live.size() - 1))
        return 0;
    const auto k = std::min(static_cast<std::size_t>(position), live.size() - 2);
    const double f = position - static_cast<double>(k);
    return scale * (live[k].anomalyMs * (1 - f) + live[k + 1].anomalyMs * f);
}

CurveDifference compareWithModel(const std::vector<LivePoint>& live, double scale,
                                 const Params& model)
{
    CurveDifference d{0, 0, 0, 0};
    double sumSquares = 0;
    int count = 0;
    for (const LivePoint& point : live) {
        const double l = scale * point.anomalyMs;
        const double m = transitSwing(model, point.hours / (model.periodDays * 24));
        if (std::abs(l) > std::abs(d.livePeak))
            d.livePeak = l;
        if (std::abs(m) > std::abs(d.modelPeak))
            d.modelPeak = m;
        if (l == 0 && m == 0)
            continue;
        sumSquares += (l - m) * (l - m);
        ++count;
        d.peakDifference = std::max(d.peakDifference, std::abs(l - m));
    }
    d.rms = count > 0 ? std::sqrt(sumSquares / count) : 0;
    return d;
}

} // namespace swing
