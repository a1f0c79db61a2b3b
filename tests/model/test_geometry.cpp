#include "model/geometry.h"
#include "model/textform.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{

struct ImpactCase {
    const char* name;
    int sx, sy, ex, ey;
    double b;
    const char* shown;
};

class ImpactParameter : public testing::TestWithParam<ImpactCase>
{
};

TEST_P(ImpactParameter, WorkedValues)
{
    const auto& c = GetParam();
    const double b = model::CalcImpactParameter(c.sx, c.sy, c.ex, c.ey);
    EXPECT_NEAR(b, c.b, 5e-7);
    EXPECT_EQ(model::formatFixed(b, 2, ","), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ImpactParameter,
    testing::Values(ImpactCase{"startup", 25, 280, 1168, -380, 0.500960, "0,50"},
                    ImpactCase{"through_centre", 60, 260, 460, 260, 0.0, "0,00"},
                    ImpactCase{"above_centre_exact_tie", 60, 135, 460, 135, 0.625, "0,63"},
                    ImpactCase{"misses_star", 60, 10, 460, 10, 1.25, "1,25"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImpactParameterExact, HorizontalAboveCentreIsExactlyFiveEighths)
{
    EXPECT_EQ(model::CalcImpactParameter(60, 135, 460, 135), 0.625);
    EXPECT_EQ(model::CalcImpactParameter(60, 260, 460, 260), 0.0);
}

TEST(ImpactParameterExact, LineNotSegmentAndSymmetric)
{
    const double b = model::CalcImpactParameter(25, 280, 1168, -380);
    // swapping the points or sliding the end point along the line changes nothing
    EXPECT_NEAR(model::CalcImpactParameter(1168, -380, 25, 280), b, 1e-15);
    EXPECT_NEAR(model::CalcImpactParameter(25, 280, 25 + 1143 * 2, 280 - 660 * 2), b, 1e-15);
}

struct AngleCase {
    const char* name;
    int dx, dy;
    double lambda; // exact where the direction lies on an axis
    const char* shown;
};

class SpinOrbitAngle : public testing::TestWithParam<AngleCase>
{
};

TEST_P(SpinOrbitAngle, WorkedValues)
{
    const auto& c = GetParam();
    const double l = model::CalcSpinOrbitAngle(200, 300, 200 + c.dx, 300 + c.dy);
    EXPECT_NEAR(l, c.lambda, 1e-9);
    EXPECT_GE(l, 0.0);
    EXPECT_LT(l, 360.0);
    EXPECT_EQ(model::formatFixed(l, 1, ","), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, SpinOrbitAngle,
    testing::Values(AngleCase{"right", 100, 0, 0.0, "0,0"}, AngleCase{"up", 0, -100, 90.0, "90,0"},
                    AngleCase{"left", -100, 0, 180.0, "180,0"},
                    AngleCase{"down", 0, 100, 270.0, "270,0"},
                    AngleCase{"up_right", 100, -100, 45.0, "45,0"},
                    AngleCase{"up_left", -100, -100, 135.0, "135,0"},
                    AngleCase{"down_left", -100, 100, 225.0, "225,0"},
                    AngleCase{"down_right", 100, 100, 315.0, "315,0"},
                    AngleCase{"just_below_right", 500, 1, 360.0 - 0.11459140623778, "359,9"},
                    AngleCase{"just_above_right", 500, -1, 0.11459140623778, "0,1"},
                    AngleCase{"just_below_left", -500, 1, 180.11459140623778, "180,1"},
                    AngleCase{"just_above_left", -500, -1, 179.88540859376222, "179,9"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpinOrbitAngleExact, AxesAreExact)
{
    EXPECT_EQ(model::CalcSpinOrbitAngle(0, 0, 7, 0), 0.0);
    EXPECT_EQ(model::CalcSpinOrbitAngle(0, 0, 0, -7), 90.0);
    EXPECT_EQ(model::CalcSpinOrbitAngle(0, 0, -7, 0), 180.0);
    EXPECT_EQ(model::CalcSpinOrbitAngle(0, 0, 0, 7), 270.0);
}

TEST(SpinOrbitAngleExact, SwappingPointsTurnsByHalfCircle)
{
    for (int dy = -300; dy <= 300; dy += 37) {
        for (int dx = -300; dx <= 300; dx += 41) {
            const double a = model::CalcSpinOrbitAngle(100, 100, 100 + dx, 100 + dy);
            const double b = model::CalcSpinOrbitAngle(100 + dx, 100 + dy, 100, 100);
            EXPECT_NEAR(std::fmod(a - b + 720.0, 360.0), 180.0, 1e-9) << dx << "," << dy;
            // the angle of the vector (dx, -dy), counterclockwise from +x
            double expected = std::atan2(-dy, dx) * 180.0 / M_PI;
            if (expected < 0)
                expected += 360.0;
            EXPECT_NEAR(a, expected, 1e-9);
        }
    }
}

TEST(SetPathFromAngle, ThirtyDegreesAndAxes)
{
    const auto p30 = model::SetPathFromAngle(25, 280, 30.0);
    EXPECT_NEAR(p30.pathAngle, 4 * M_PI / 3, 1e-15);
    EXPECT_EQ(p30.endX, 25 + 650);
    EXPECT_EQ(p30.endY, 280 - 375);

    const struct {
        double angle;
        int ex, ey;
    } axes[] = {{0, 1000, 200}, {90, 250, -550}, {180, -500, 200}, {270, 250, 950}};
    for (const auto& a : axes) {
        const auto p = model::SetPathFromAngle(250, 200, a.angle);
        EXPECT_EQ(p.endX, a.ex) << a.angle;
        EXPECT_EQ(p.endY, a.ey) << a.angle;
    }
}

TEST(SetPathFromAngle, AngleComesBackWithinSixHundredthsOfADegree)
{
    for (double angle = 0.0; angle < 360.0; angle += 0.37) {
        const auto p = model::SetPathFromAngle(260, 260, angle);
        const double back = model::CalcSpinOrbitAngle(260, 260, p.endX, p.endY);
        double diff = std::fabs(back - angle);
        diff = std::min(diff, 360.0 - diff);
        EXPECT_LT(diff, 0.06) << angle;
    }
}

TEST(SetDefaultPath, StartupPath)
{
    const auto e = model::SetDefaultPath(25, 280);
    EXPECT_EQ(e.x, 1168);
    EXPECT_EQ(e.y, -380);
    EXPECT_NEAR(model::CalcSpinOrbitAngle(25, 280, e.x, e.y), 30.003, 0.0005);
}

} // namespace
