// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/published_curve.h"

#include "model/planetdata.h"

#include <map>
#include <string>

namespace swing
{

// The measured-data files, their text put in at configure time (measured_data.cpp.in).
std::string_view builtInMeasuredData(std::string_view resource);

Params drawnParams(const model::PublishedSystem& s, const std::optional<FitWithVsini>& fit)
{
    Params p;
    p.lambdaDeg = s.lambdaDeg.value;
    p.vsiniKms = fit ? fit->vsiniKms : s.vsiniKms.value;
    p.b = s.b.value;
    p.rpRs = s.rpRs.value;
    p.aRs = s.aRs.value;
    p.periodDays = s.periodDays.value;
    p.kMs = s.kMs.value;
    p.ecc = s.ecc;
    p.omegaDeg = s.omegaDeg;
    p.limbU = model::kComparisonLimbDarkening;
    return p;
}

std::string_view measuredDataText(std::string_view resource)
{
    return builtInMeasuredData(resource);
}

double publishedSwing(const model::PublishedSystem& s, double hours)
{
    const Params p = drawnParams(s);
    return transitSwing(p, hours / (24 * p.periodDays));
}

const std::vector<SwingPoint>& measuredSwing(const model::PublishedSystem& s)
{
    static std::map<const model::PublishedSystem*, std::vector<SwingPoint>> kept;
    if (const auto found = kept.find(&s); found != kept.end())
        return found->second;
    std::vector<SwingPoint>& out = kept[&s];
    const std::string_view text = measuredDataText(s.measuredData);
    if (text.empty())
        return out;
    const std::vector<Measurement> points = parseMeasurements(text);
    if (points.empty())
        return out;
    const Params p = drawnParams(s);
    const Fit fit = fitMidTransit(p, points, points.front().time - 0.2, points.back().time + 0.2);
    for (const Measurement& m : points) {
        const double phase = (m.time - fit.tc) / p.periodDays;
        out.push_back(
            {(m.time - fit.tc) * 24, m.value - fit.gamma - orbitalVelocity(p, phase), m.error});
    }
    return out;
}

} // namespace swing
