// The measured-data pictures against the catalogue record they are drawn from and the window's
// example: the numbers the captions cite are the numbers the model is drawn with, values not read
// at their source are named, each picture crosses the star on the window's chord or says why not,
// the limb darkening is the simulation's, and the XO-3 b curve fits its measured points.

#include "main/page_texts.h"
#include "model/catalogue.h"
#include "model/picture.h"
#include "model/textform.h"
#include "tests/support/beside.h"
#include "tools/comparison.h"
#include "tools/planetdata.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>

namespace
{

std::vector<swing::Measurement> measurementsOf(const model::PublishedSystem& s)
{
    // ":/data/rv/NAME" in the generator's resources is tools/data/rv/NAME in the source tree.
    const std::string file = std::string(s.measuredData.substr(s.measuredData.find("/rv/")));
    std::ifstream in(testsupport::besideThisProgram(VELTRANO_PLANET_DATA + file));
    std::stringstream text;
    text << in.rdbuf();
    return swing::parseMeasurements(text.str());
}

// The fit the generator makes for a record with measured points.
std::optional<swing::FitWithVsini> fitOf(const model::PublishedSystem& s)
{
    if (s.measuredData.empty())
        return std::nullopt;
    const auto points = measurementsOf(s);
    return swing::fitMidTransitAndVsini(swing::drawnParams(s), points, points.front().time - 0.2,
                                        points.back().time + 0.2);
}

// The number after `label` in the text (German form: decimal comma, U+2212 minus), or nothing.
std::optional<double> cited(const std::string& text, const std::string& label)
{
    const std::size_t at = text.find(label);
    if (at == std::string::npos)
        return std::nullopt;
    std::string digits;
    std::size_t i = at + label.size();
    if (text.compare(i, 3, "\u2212") == 0) {
        digits = "-";
        i += 3;
    }
    for (; i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == ',');
         ++i)
        digits += text[i] == ',' ? '.' : text[i];
    return std::stod(digits);
}

double decimalsTolerance(const std::string& text, const std::string& label)
{
    const std::size_t at = text.find(label) + label.size();
    const std::size_t comma = text.find(',', at);
    const std::size_t end = text.find_first_not_of("0123456789,\xe2\x88\x92", at);
    const int decimals = comma < end ? int(end - comma - 1) : 0;
    return 0.5 * std::pow(10.0, -decimals) + 1e-12;
}

TEST(Comparison, CaptionsCiteTheValuesThePictureIsDrawnWith)
{
    for (const auto& entry : model::kCatalogue) {
        SCOPED_TRACE(std::string(entry.caption));
        ASSERT_NE(entry.published, nullptr);
        const model::PublishedSystem& s = *entry.published;
        const auto fit = s.fitVsini ? fitOf(s) : std::nullopt;
        const swing::Params drawn = swing::drawnParams(s, fit);
        std::string all, uncheckedLine;
        for (const auto& line : swing::captionLines(entry, fit)) {
            all += line.text + "\n";
            if (line.unchecked)
                uncheckedLine = line.text;
        }
        const struct {
            const char* label;
            double value;
        } cases[] = {{"λ = ", drawn.lambdaDeg},
                     {"v sin i = ", drawn.vsiniKms},
                     {"b = ", drawn.b},
                     {"Rp/R* = ", drawn.rpRs},
                     {"u = ", drawn.limbU}};
        for (const auto& c : cases) {
            const auto value = cited(all, c.label);
            ASSERT_TRUE(value.has_value()) << c.label << " missing in\n" << all;
            EXPECT_NEAR(*value, c.value, decimalsTolerance(all, c.label)) << c.label;
        }
        // Every value not read at its source stands in the marked line, with the number drawn.
        const struct {
            model::Sourced field;
            const char* label;
            double value;
        } fields[] = {{s.lambdaDeg, "λ = ", drawn.lambdaDeg},
                      {s.vsiniKms, "v sin i = ", drawn.vsiniKms},
                      {s.kMs, "K = ", drawn.kMs}};
        for (const auto& f : fields) {
            if (f.field.basis != model::Basis::Unchecked)
                continue;
            const auto value = cited(uncheckedLine, f.label);
            ASSERT_TRUE(value.has_value()) << f.label << " not marked as unchecked";
            EXPECT_NEAR(*value, f.value, decimalsTolerance(uncheckedLine, f.label));
        }
        EXPECT_EQ(all.find("Nur Modell") != std::string::npos, s.measuredData.empty());
        const auto isUnchecked = [](const model::Sourced& v) {
            return v.basis == model::Basis::Unchecked;
        };
        EXPECT_EQ(!uncheckedLine.empty(), isUnchecked(s.lambdaDeg) || isUnchecked(s.vsiniKms) ||
                                              isUnchecked(s.b) || isUnchecked(s.rpRs) ||
                                              isUnchecked(s.aRs) || isUnchecked(s.periodDays) ||
                                              isUnchecked(s.kMs));
        // The measured points are named where there are any, and their absence where not.
        EXPECT_EQ(all.find("Punkte: Messwerte " + std::string(s.measuredBy)) != std::string::npos,
                  !s.measuredData.empty());
    }
}

// Each picture against the window's example: the picture's chord, brought into the window's
// convention on the example's side of the star, is the window's chord within the rounding of the
// window's texts (Edit2 for lambda, Edit1 for b), or the record says why not and the caption shows
// the window's values with that reason. The table holds, for every example, the window's chord in
// the papers' terms as the geometry gives it, and whether the picture draws it.
TEST(Comparison, PictureCrossesTheStarOnTheWindowsChordOrSaysWhyNot)
{
    const struct {
        const char* caption;
        double paperLambda; // the window's chord as the papers count lambda
        bool sameChord;
    } cases[] = {
        {"XO-4b", -47, true},       {"HD 189733 b", -0.87, false}, {"XO-3 b", 37, true},
        {"WASP 3 b", 3.3, false},   {"HAT-P-3", 21, false},        {"HAT-P-18 b", 132, false},
        {"HAT-P-14 b", -171, true}, {"WASP 8 b", -123, true},      {"WASP 17 b", -167, false},
        {"WASP 79 b", -106, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        const model::CatalogueEntry* entry = model::findByCaption(c.caption);
        ASSERT_NE(entry, nullptr);
        const swing::WindowChord chord = swing::windowChord(*entry);
        EXPECT_NEAR(chord.paperLambda, c.paperLambda, 1e-9);
        // The geometry's b is the one Edit1 shows.
        EXPECT_NEAR(chord.b, entry->b, 0.005);
        // Back into the window's convention: the example's own lambda.
        EXPECT_NEAR(swing::windowLambda(*entry, chord.paperLambda), entry->lambdaDeg, 1e-9);

        EXPECT_EQ(swing::pictureChordIsWindows(*entry), c.sameChord);
        const model::PublishedSystem& s = *entry->published;
        EXPECT_EQ(s.windowNote.empty(), c.sameChord);
        std::string all;
        for (const auto& line : swing::captionLines(*entry))
            all += line.text + "\n";
        const std::string windowLine =
            "Beispiel im Programm: λ = " + swing::windowLambdaText(*entry) +
            "°, b = " + model::formatGeneral(entry->b, ",") + " – " + std::string(s.windowNote);
        EXPECT_EQ(all.find(windowLine) != std::string::npos, !c.sameChord) << all;
    }
}

// Every value was measured by someone; what the pictures may say is only that we did not read it
// at its source. No text of the pictures claims otherwise.
TEST(Comparison, NoTextCallsAValueUnmeasured)
{
    std::string all = std::string(pages::kInformationLeft) + pages::kInformationRight + pages::kTip;
    for (const auto& entry : model::kCatalogue) {
        all += std::string(entry.published->references) + std::string(entry.published->remark) +
               std::string(entry.published->windowNote);
        for (const auto& line : swing::captionLines(entry))
            all += line.text + "\n";
    }
    for (const char* claim : {"nicht gemessen", "angenommen"})
        EXPECT_EQ(all.find(claim), std::string::npos) << claim;
}

// The limb-darkened star picture of the simulation divides each colour by the plain one's in the
// ratio 1 - u (1 - mu) (times a constant): the ratio at two radii gives the simulation's u.
TEST(Comparison, LimbDarkeningIsTheSimulations)
{
    const int cx = 260;
    const auto ratio = [&](int dx) {
        return double(model::starVelocity(model::StarKind::LimbDarkened, cx + dx, 261)) /
               model::starVelocity(model::StarKind::Plain, cx + dx, 260);
    };
    const auto mu = [](double r) { return std::sqrt(1 - r * r / (202.0 * 202.0)); };
    // ratio(r1) / ratio(r2) = (1 - u (1 - mu1)) / (1 - u (1 - mu2)), solved for u.
    const double q = ratio(80) / ratio(190);
    const double u = (q - 1) / (q * (1 - mu(190)) - (1 - mu(80)));
    EXPECT_NEAR(u, model::kComparisonLimbDarkening, 0.02);
}

// XO-3 b against the Keck points it is drawn over: the fitted v sin i lies above the spectroscopic
// value as in-transit fits do, the curve fits far better than no swing, and its reduced chi^2 with
// the published error bars is recorded here (the points scatter by more than their error bars
// between 0.5 and 1 h after mid-transit, so no smooth curve reaches 1).
TEST(Comparison, Xo3CurveFitsItsMeasuredPoints)
{
    const model::CatalogueEntry* entry = model::findByCaption("XO-3 b");
    ASSERT_NE(entry, nullptr);
    const model::PublishedSystem& s = *entry->published;
    const auto points = measurementsOf(s);
    const auto fit = fitOf(s);
    ASSERT_TRUE(fit.has_value());
    const double reduced = fit->chi2 / double(points.size() - 3);
    EXPECT_GT(fit->vsiniKms, s.vsiniKms.value);
    EXPECT_LT(reduced, 4.5);
    swing::Params flat = swing::drawnParams(s, fit);
    flat.vsiniKms = 0;
    const swing::Fit none =
        swing::fitMidTransit(flat, points, points.front().time - 0.2, points.back().time + 0.2);
    EXPECT_LT(fit->chi2, 0.2 * none.chi2);
}

} // namespace
