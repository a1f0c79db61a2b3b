// SPDX-License-Identifier: GPL-3.0-or-later
// veltrano-measurements: the live curve of every example in hours and m/s against the published
// model, and XO-3 b's live curve against its 39 measured points. Prints figures, checks nothing.

#include "model/catalogue.h"
#include "model/picture.h"
#include "model/planetdata.h"
#include "model/scales.h"
#include "model/swingmodel.h"
#include "tools/comparison.h"
#include "tools/livecurve.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace
{

std::vector<swing::Measurement> readPoints(std::string_view resource)
{
    // ":/data/rv/NAME.csv" is tools/data/rv/NAME.csv in the sources.
    const std::string file =
        std::string(VELTRANO_PLANET_DATA) + std::string(resource.substr(resource.find("/rv/")));
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return swing::parseMeasurements(text.str());
}

} // namespace

int main()
{
    using model::StarKind;
    std::printf("Velocity scale: one curve pixel = v sin i x %.3e (plain star), x %.3e (limb "
                "darkening); star light %.0f and %.1f pixel units\n",
                model::anomalyPerCurvePixel(StarKind::Plain),
                model::anomalyPerCurvePixel(StarKind::LimbDarkened),
                model::starLight(StarKind::Plain), model::starLight(StarKind::LimbDarkened));
    std::printf(
        "\nThe live curve of each example (planet radius 20 = Rp/R* 0.1, limb darkening, speed "
        "100, "
        "the record's v sin i) in m/s,\nscaled by (Rp/R* of the system / 0.1)^2, against the "
        "published model (the record's lambda, b, Rp/R*, v sin i; u = 0.7): peaks,\ntheir "
        "difference, RMS and largest difference over the steps. The ratio of the peaks is the "
        "product of three:\n  star  live peak / the model's on the same chord with Rp/R* = 0.1 "
        "(rigid star; diff.rot: turning as the simulation's star),\n  size  that model scaled / "
        "the model on the same chord with the system's Rp/R*,\n  chord the model on the window's "
        "chord / on the published chord (b, lambda).\n\n");
    std::printf("%-12s %7s %6s %8s %6s %8s %8s %6s %6s %6s %6s %6s %6s %8s\n", "example", "h/step",
                "vsini", "live", "scale", "scaled", "model", "diff%", "RMS", "max", "star", "size",
                "chord", "diff.rot");
    for (const model::CatalogueEntry& e : model::kCatalogue) {
        const model::PublishedSystem& s = *e.published;
        const auto live = swing::liveCurve(e, s.vsiniKms.value);
        const swing::Params published = swing::drawnParams(s);
        const double scale = std::pow(s.rpRs.value / swing::kSimulationRpRs, 2);
        const swing::CurveDifference d = swing::compareWithModel(live, scale, published);
        const double own = d.livePeak / scale;
        const auto modelPeak = [&live](const swing::Params& p) {
            return swing::compareWithModel(live, 1.0, p).modelPeak;
        };
        const swing::Params rigid = swing::simulationChordParams(e, swing::ModelStar::Rigid);
        swing::Params windowChord = rigid;
        windowChord.rpRs = s.rpRs.value;
        std::printf(
            "%-12s %7.5f %6.2f %8.2f %6.4f %8.2f %8.2f %+6.1f %6.2f %6.2f %6.3f %6.3f "
            "%6.3f %8.3f\n",
            std::string(e.caption).c_str(), model::hoursPerStep(s), s.vsiniKms.value, own, scale,
            d.livePeak, d.modelPeak, 100 * (d.livePeak / d.modelPeak - 1), d.rms, d.peakDifference,
            own / modelPeak(rigid), scale * modelPeak(rigid) / modelPeak(windowChord),
            modelPeak(windowChord) / d.modelPeak,
            own /
                modelPeak(swing::simulationChordParams(e, swing::ModelStar::SimulationsRotation)));
    }

    for (const model::CatalogueEntry& e : model::kCatalogue) {
        const model::PublishedSystem& s = *e.published;
        if (s.measuredData.empty())
            continue;
        const auto points = readPoints(s.measuredData);
        const double from = points.front().time - 0.2;
        const double to = points.back().time + 0.2;
        const swing::Params p = swing::drawnParams(s);
        const auto live = swing::liveCurve(e, s.vsiniKms.value);
        const double scale = std::pow(s.rpRs.value / swing::kSimulationRpRs, 2);
        const swing::Fit liveFit = swing::fitMidTransit(p, points, from, to, [&](double phase) {
            return swing::liveAt(live, scale, p.periodDays, phase);
        });
        const swing::Fit modelFit = swing::fitMidTransit(p, points, from, to);
        const swing::FitWithVsini picture = swing::fitMidTransitAndVsini(p, points, from, to);
        const int n = static_cast<int>(points.size());
        std::printf("\n%s, %d measured points (%s), the orbit of the record, mid-transit and "
                    "offset fitted:\n",
                    std::string(e.caption).c_str(), n, std::string(s.measuredBy).c_str());
        std::printf("  live curve, scaled, v sin i %.2f km/s: chi2 %.1f (%d degrees of freedom, "
                    "reduced %.2f)\n",
                    s.vsiniKms.value, liveFit.chi2, n - 2, liveFit.chi2 / (n - 2));
        std::printf("  published model, v sin i %.2f km/s:     chi2 %.1f (reduced %.2f)\n",
                    s.vsiniKms.value, modelFit.chi2, modelFit.chi2 / (n - 2));
        std::printf("  the picture's model, v sin i fitted %.2f km/s: chi2 %.1f (%d degrees of "
                    "freedom, reduced %.2f)\n",
                    picture.vsiniKms, picture.chi2, n - 3, picture.chi2 / (n - 3));
    }
    return 0;
}
