#include "tools/comparison.h"

#include "model/textform.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace swing
{

namespace
{

bool unchecked(const model::Sourced& v) { return v.basis == model::Basis::Unchecked; }

// An angle in degrees brought into -180 < a <= 180.
double halfTurn(double degrees)
{
    double a = std::fmod(degrees, 360.0);
    if (a <= -180)
        a += 360;
    if (a > 180)
        a -= 360;
    return a;
}

// Half a unit of the last digit of a text like "0,53" or "47".
double textRounding(const std::string& text)
{
    const std::size_t comma = text.find(',');
    const int decimals = comma == std::string::npos ? 0 : int(text.size() - comma - 1);
    return 0.5 * std::pow(10.0, -decimals) + 1e-9;
}

// The decimals a number is printed with: as many as the record gives, at most five.
int decimalsOf(double value)
{
    int d = 0;
    while (d < 5 &&
           std::abs(value * std::pow(10.0, d) - std::nearbyint(value * std::pow(10.0, d))) >
               1e-9 * std::max(1.0, std::abs(value) * std::pow(10.0, d)))
        ++d;
    return d;
}

std::string number(double value) { return germanText(value, decimalsOf(value)); }

} // namespace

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

std::string germanText(double value, int decimals)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::abs(value));
    std::string text(buffer);
    for (char& c : text)
        if (c == '.')
            c = ',';
    if (value < 0 && std::stod(buffer) != 0)
        text = "\u2212" + text;
    return text;
}

WindowChord windowChord(const model::CatalogueEntry& entry)
{
    // Star centre (260, 260), radius 200 pixels; y turned upwards.
    const double sx = (entry.startX - 260) / 200.0;
    const double sy = (260 - entry.startY) / 200.0;
    const double a = entry.lambdaDeg * std::numbers::pi / 180;
    // The offset of the line along the left normal of the travel direction (-sin a, cos a).
    const double left = -sx * std::sin(a) + sy * std::cos(a);
    const bool centreOnRight = left > 0;
    return {std::abs(left), halfTurn(centreOnRight ? -entry.lambdaDeg : entry.lambdaDeg),
            centreOnRight};
}

double windowLambda(const model::CatalogueEntry& entry, double paperLambda)
{
    const double a = windowChord(entry).centreOnRight ? -paperLambda : paperLambda;
    return a - 360 * std::floor(a / 360);
}

std::string windowLambdaText(const model::CatalogueEntry& entry)
{
    return model::formatGeneral(entry.lambdaDeg, ",");
}

bool pictureChordIsWindows(const model::CatalogueEntry& entry)
{
    const model::PublishedSystem& s = *entry.published;
    const double lambdaGap =
        std::abs(halfTurn(windowLambda(entry, s.lambdaDeg.value) - entry.lambdaDeg));
    return lambdaGap <= textRounding(windowLambdaText(entry)) &&
           std::abs(s.b.value - entry.b) <= textRounding(model::formatGeneral(entry.b, ","));
}

std::vector<CaptionLine> captionLines(const model::CatalogueEntry& entry,
                                      const std::optional<FitWithVsini>& fit)
{
    const model::PublishedSystem& s = *entry.published;
    const Params p = drawnParams(s, fit);
    std::vector<CaptionLine> out;

    if (!s.measuredData.empty())
        out.push_back(
            {"Punkte: Messwerte " + std::string(s.measuredBy) + ", Bahnbewegung abgezogen", false});
    else
        out.push_back({"Nur Modell: Messwerte dieses Transits liegen uns nicht vor", false});

    // Lambda as the paper counts it, then as the window does for the example's chord.
    std::string spin =
        "Modell: λ = " + number(p.lambdaDeg) + "° (" + std::string(s.lambdaSource) +
        ") = " + germanText(windowLambda(entry, p.lambdaDeg), decimalsOf(p.lambdaDeg)) +
        "° im Programm";
    if (fit) {
        out.push_back({spin, false});
        if (s.fitVsini)
            out.push_back({"v sin i = " + germanText(p.vsiniKms, 1) +
                               " km/s, Transitmitte, Nullpunkt an die Punkte angepasst "
                               "(Spektrum: " +
                               number(s.vsiniKms.value) + " km/s)",
                           false});
    } else {
        out.push_back({spin + ", v sin i = " + number(p.vsiniKms) + " km/s", false});
    }

    out.push_back({"b = " + number(p.b) + ", Rp/R* = " + number(p.rpRs) + " (" +
                       std::string(s.geometrySource) +
                       "); Randverdunkelung u = " + number(p.limbU) + " wie im Programm",
                   false});

    if (!pictureChordIsWindows(entry))
        out.push_back({"Beispiel im Programm: λ = " + windowLambdaText(entry) + "°, b = " +
                           model::formatGeneral(entry.b, ",") + " – " + std::string(s.windowNote),
                       false});
    if (!s.remark.empty())
        out.push_back({std::string(s.remark), false});

    std::string list;
    const auto add = [&](const model::Sourced& v, const std::string& text) {
        if (!unchecked(v))
            return;
        list += (list.empty() ? "" : ", ") + text;
    };
    add(s.lambdaDeg, "λ = " + number(p.lambdaDeg) + "°");
    if (!(fit && s.fitVsini))
        add(s.vsiniKms, "v sin i = " + number(p.vsiniKms) + " km/s");
    add(s.b, "b = " + number(p.b));
    add(s.rpRs, "Rp/R* = " + number(p.rpRs));
    add(s.aRs, "a/R* = " + number(p.aRs));
    add(s.periodDays, "P = " + number(p.periodDays) + " d");
    add(s.kMs, "Bahnamplitude K = " + number(p.kMs) + " m/s");
    if (!list.empty())
        out.push_back({"nicht an der Quelle geprüft: " + list, true});
    return out;
}

} // namespace swing
