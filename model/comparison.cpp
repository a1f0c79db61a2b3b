#include "model/comparison.h"

#include "model/plot_texts.h"
#include "model/textform.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace swing
{

namespace
{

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

// Half a unit of the last digit of a text like "0,53" or "47" (the window's texts, German form).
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

} // namespace

std::string numberText(double value, int decimals, std::string_view separator)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::abs(value));
    std::string text(buffer);
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, separator);
    if (value < 0 && std::stod(buffer) != 0)
        text = "\u2212" + text;
    return text;
}

std::string germanText(double value, int decimals) { return numberText(value, decimals, ","); }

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

std::string windowLambdaText(const model::CatalogueEntry& entry, std::string_view separator)
{
    return model::formatGeneral(entry.lambdaDeg, separator);
}

bool pictureChordIsWindows(const model::CatalogueEntry& entry)
{
    const model::PublishedSystem& s = *entry.published;
    const double lambdaGap =
        std::abs(halfTurn(windowLambda(entry, s.lambdaDeg.value) - entry.lambdaDeg));
    return lambdaGap <= textRounding(windowLambdaText(entry)) &&
           std::abs(s.b.value - entry.b) <= textRounding(model::formatGeneral(entry.b, ","));
}

std::vector<std::string> captionLines(const model::CatalogueEntry& entry,
                                      const std::optional<FitWithVsini>& fit,
                                      const Wording& wording)
{
    using model::texts::fill;
    const model::PublishedSystem& s = *entry.published;
    const Params p = drawnParams(s, fit);
    const std::string& sep = wording.decimalSeparator;
    const auto tr = [&](const char* german) { return wording(plots::kPlotContext, german); };
    // A record's note, translated; empty stays empty.
    const auto note = [&](std::string_view german) {
        return german.empty() ? std::string() : wording(plots::kRecordContext, german.data());
    };
    const auto number = [&](double value) { return numberText(value, decimalsOf(value), sep); };
    std::vector<std::string> out;

    out.push_back(s.measuredData.empty() ? tr(plots::kModelOnly)
                                         : fill(tr(plots::kPoints), {s.measuredBy}));

    // Lambda as the paper counts it, then as the window does for the example's chord.
    const std::string spin =
        fill(tr(plots::kSpin),
             {number(p.lambdaDeg), s.lambdaSource,
              numberText(windowLambda(entry, p.lambdaDeg), decimalsOf(p.lambdaDeg), sep)});
    if (fit) {
        out.push_back(spin);
        if (s.fitVsini)
            out.push_back(fill(tr(plots::kFittedVsini),
                               {numberText(p.vsiniKms, 1, sep), number(s.vsiniKms.value)}));
    } else {
        out.push_back(spin + ", v sin i = " + number(p.vsiniKms) + " km/s");
    }

    out.push_back(fill(tr(plots::kGeometry),
                       {number(p.b), number(p.rpRs), s.geometrySource, number(p.limbU)}));

    if (!pictureChordIsWindows(entry))
        out.push_back(fill(tr(plots::kWindowExample),
                           {windowLambdaText(entry, sep), model::formatGeneral(entry.b, sep),
                            note(s.windowNote)}));
    if (!s.remark.empty())
        out.push_back(note(s.remark));
    return out;
}

} // namespace swing
