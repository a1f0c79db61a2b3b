#include "model/catalogue.h"
#include "model/geometry.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{

TEST(Catalogue, EndPointsAndImpactParameters)
{
    // caption, end point by SetPathFromAngle, distance of the line from the centre in radii
    const struct {
        const char* caption;
        int endX, endY;
        double b;
    } rows[] = {
        {"XO-4b", 570, -132, 0.2008},      {"HD 189733 b", 785, 114, 0.6914},
        {"XO-3 b", 776, 46, 0.6971},       {"WASP 3 b", 777, 337, 0.5325},
        {"HAT-P-3", 771, 198, 0.6271},     {"HAT-P-18 b", -14, -149, 0.3514},
        {"HAT-P-14 b", -337, 172, 0.9002}, {"WASP 8 b", -140, -136, 0.6004},
        {"WASP 17 b", -251, 223, 0.3953},  {"WASP 79 b", 1, -226, 0.5741},
    };
    ASSERT_EQ(std::size(rows), model::kCatalogue.size());
    for (std::size_t i = 0; i < model::kCatalogue.size(); ++i) {
        const auto& e = model::kCatalogue[i];
        SCOPED_TRACE(e.caption);
        EXPECT_EQ(e.caption, rows[i].caption); // screen order, top to bottom
        const auto p = model::SetPathFromAngle(e.startX, e.startY, e.lambdaDeg);
        EXPECT_EQ(p.endX, rows[i].endX);
        EXPECT_EQ(p.endY, rows[i].endY);
        const double b = model::CalcImpactParameter(e.startX, e.startY, p.endX, p.endY);
        EXPECT_NEAR(b, rows[i].b, 0.00006);
        EXPECT_NEAR(b, e.b, 0.005); // the shown value agrees with the geometry
        EXPECT_EQ(e.prograde, e.lambdaDeg < 90);
    }
}

TEST(Catalogue, CaptionsFindTheirRecords)
{
    for (const auto& e : model::kCatalogue)
        EXPECT_EQ(model::findByCaption(e.caption), &e);
    EXPECT_EQ(model::findByCaption("HD 189733b"), nullptr);
}

// Each example carries the published system its measured-data picture is drawn from.
TEST(Catalogue, EveryExampleHasItsPublishedSystem)
{
    for (const auto& e : model::kCatalogue) {
        SCOPED_TRACE(e.caption);
        ASSERT_NE(e.published, nullptr);
        const model::PublishedSystem& s = *e.published;
        EXPECT_GT(s.aRs.value, 1 + s.rpRs.value);
        EXPECT_LT(s.b.value, 1 + s.rpRs.value); // the planet crosses the star
        EXPECT_GT(s.periodDays.value, 0);
        EXPECT_GE(s.vsiniKms.value, 0);
        EXPECT_FALSE(s.lambdaSource.empty());
        EXPECT_EQ(s.fitVsini, !s.measuredData.empty());
    }
}

} // namespace
