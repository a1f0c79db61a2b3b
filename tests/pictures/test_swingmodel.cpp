// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison model of the measured-data pictures and the reader of its data files.

#include "model/planetdata.h"
#include "model/swingmodel.h"
#include "tests/support/beside.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <numbers>
#include <sstream>

namespace
{

// A hot Jupiter on a circular orbit, aligned, crossing the centre, no limb darkening.
swing::Params centralTransit(double rpRs = 0.1)
{
    swing::Params p;
    p.lambdaDeg = 0;
    p.vsiniKms = 10;
    p.b = 0;
    p.rpRs = rpRs;
    p.aRs = 10;
    p.periodDays = 3;
    p.kMs = 100;
    p.limbU = 0;
    return p;
}

// Like XO-3 b: eccentric, inclined, misaligned, limb-darkened.
swing::Params eccentricTransit()
{
    swing::Params p;
    p.lambdaDeg = 37.3;
    p.vsiniKms = 18.54;
    p.b = 0.70;
    p.rpRs = 0.09057;
    p.aRs = 7.07;
    p.periodDays = 3.1915239;
    p.kMs = 1488;
    p.ecc = 0.2884;
    p.omegaDeg = 346;
    p.limbU = 0.7;
    return p;
}

std::vector<double> phases(double from, double to, int count)
{
    std::vector<double> out;
    for (int i = 0; i < count; ++i)
        out.push_back(from + (to - from) * i / (count - 1));
    return out;
}

TEST(SwingModel, NothingOutsideTheTransit)
{
    for (const swing::Params& p : {centralTransit(), eccentricTransit()}) {
        const swing::Contacts c = swing::contacts(p);
        ASSERT_LT(c.first, 0);
        ASSERT_GT(c.last, 0);
        // Just outside the contacts, far out, and around phase 0.5, where the circular orbit puts
        // the planet straight behind the star: the discs overlap on the sky, nothing is covered.
        for (double phase : {c.first - 1e-4, c.last + 1e-4, -0.2, 0.3, 0.5, 0.5 + 0.25 * c.last}) {
            EXPECT_EQ(swing::transitSwing(p, phase), 0.0) << "phase " << phase;
            EXPECT_EQ(swing::blockedFraction(p, phase), 0.0) << "phase " << phase;
        }
        EXPECT_NE(swing::transitSwing(p, c.first + 1e-3), 0.0);
        EXPECT_NE(swing::transitSwing(p, c.last - 1e-3), 0.0);
    }
}

TEST(SwingModel, AlignedCentralTransitIsAntisymmetricAndRisesFirst)
{
    const swing::Params p = centralTransit();
    const swing::Contacts c = swing::contacts(p);
    for (double phase : phases(0, c.last * 1.05, 41))
        EXPECT_NEAR(swing::transitSwing(p, -phase), -swing::transitSwing(p, phase), 1e-9)
            << "phase " << phase;
    // Entering over the approaching half hides blue-shifted light: the velocity rises first.
    EXPECT_GT(swing::transitSwing(p, c.first / 2), 1.0);
    EXPECT_LT(swing::transitSwing(p, c.last / 2), -1.0);
    EXPECT_NEAR(swing::transitSwing(p, 0), 0.0, 1e-9);
}

TEST(SwingModel, TurningTheSpinAxisByHalfATurnFlipsTheSign)
{
    for (double lambda : {0.0, 37.3, -95.2, 132.0}) {
        for (double b : {0.0, 0.5, 0.9}) {
            swing::Params p = eccentricTransit();
            p.lambdaDeg = lambda;
            p.b = b;
            swing::Params turned = p;
            turned.lambdaDeg = lambda + 180;
            const swing::Contacts c = swing::contacts(p);
            for (double phase : phases(c.first, c.last, 15))
                EXPECT_NEAR(swing::transitSwing(turned, phase), -swing::transitSwing(p, phase),
                            1e-9 * (1 + std::abs(swing::transitSwing(p, phase))))
                    << "lambda " << lambda << " b " << b << " phase " << phase;
        }
    }
}

// Central, aligned, no limb darkening: the largest swing comes with the whole planet just inside
// the limb, where it hides f = (Rp/R*)^2 of the light moving at vsini (1 - Rp/R*); the remaining
// light 1 - f carries the shift: vsini f (1 - Rp/R*) / (1 - f), which is within Rp/R* of f vsini.
TEST(SwingModel, AmplitudeOfACentralTransitIsTheCoveredFractionTimesVsini)
{
    for (double rp : {0.05, 0.1, 0.15}) {
        const swing::Params p = centralTransit(rp);
        const swing::Contacts c = swing::contacts(p);
        double largest = 0;
        for (double phase : phases(c.first, c.last, 4001))
            largest = std::max(largest, std::abs(swing::transitSwing(p, phase)));
        const double f = rp * rp;
        const double vsiniMs = p.vsiniKms * 1000;
        EXPECT_NEAR(largest, vsiniMs * f * (1 - rp) / (1 - f), 0.01 * vsiniMs * f)
            << "Rp/R* " << rp;
        EXPECT_NEAR(largest / (f * vsiniMs), 1.0, 1.01 * rp) << "Rp/R* " << rp;
        EXPECT_NEAR(swing::blockedFraction(p, 0), f, 0.005 * f);
    }
}

TEST(SwingModel, LimbDarkeningWeighsTheCentreMore)
{
    // Under the linear law the centre is 1 / (1 - u/3) times as bright as the disc's average.
    swing::Params p = centralTransit();
    p.limbU = 0.6;
    EXPECT_NEAR(swing::blockedFraction(p, 0) / (p.rpRs * p.rpRs), 1 / (1 - 0.6 / 3), 0.01);
}

TEST(SwingModel, OrbitGeometryAtMidTransit)
{
    // Mid-transit: the planet stands at the impact parameter straight in front of the star, and
    // the orbital trend is zero there and falls (the star turns away from us after the transit).
    for (const swing::Params& p : {centralTransit(), eccentricTransit()}) {
        const swing::SkyPosition s = swing::skyPosition(p, 0);
        EXPECT_NEAR(s.x, 0, 1e-12);
        EXPECT_NEAR(s.h, p.b, 1e-12);
        EXPECT_TRUE(s.inFront);
        EXPECT_FALSE(swing::skyPosition(p, 0.5).inFront);
        EXPECT_EQ(swing::orbitalTrend(p, 0), 0.0);
        EXPECT_LT(swing::orbitalTrend(p, 0.01), 0);
        EXPECT_GT(swing::orbitalTrend(p, -0.01), 0);
    }
    // Circular: the trend is -K sin(2 pi phase).
    const swing::Params p = centralTransit();
    for (double phase : {0.01, 0.125, 0.25, 0.6})
        EXPECT_NEAR(swing::orbitalTrend(p, phase), -p.kMs * std::sin(2 * std::numbers::pi * phase),
                    1e-9);
}

TEST(SwingModel, FitFindsMidTransitAndOffsetOfSyntheticPoints)
{
    const swing::Params p = eccentricTransit();
    const double tc = 2454864.76341;
    const double gamma = -287.9;
    std::vector<swing::Measurement> data;
    for (int i = 0; i < 40; ++i) {
        const double t = tc - 0.06 + 0.006 * i;
        const double phase = (t - tc) / p.periodDays;
        // A fixed +-4 m/s zigzag instead of noise, so the test is repeatable.
        const double wiggle = (i % 2 == 0 ? 4.0 : -4.0);
        data.push_back(
            {t, gamma + swing::orbitalVelocity(p, phase) + swing::transitSwing(p, phase) + wiggle,
             8.0});
    }
    const swing::Fit fit = swing::fitMidTransit(p, data, tc - 0.2, tc + 0.2);
    EXPECT_NEAR(fit.tc, tc, 2e-4); // about 17 s
    EXPECT_NEAR(fit.gamma, gamma, 1.0);
    EXPECT_LT(fit.chi2, 40 * 0.3);
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The orientation of lambda: turned by -90 degrees the spin axis leaves the planet's whole chord
// over the approaching half, so the velocity stays up from contact to contact.
TEST(SwingModel, SpinAxisTurnedByMinus90KeepsThePlanetOverTheApproachingHalf)
{
    swing::Params p = centralTransit();
    p.b = 0.5;
    p.lambdaDeg = -90;
    const swing::Contacts c = swing::contacts(p);
    for (double phase : phases(c.first + 1e-4, c.last - 1e-4, 31))
        EXPECT_GT(swing::transitSwing(p, phase), 0) << "phase " << phase;
}

// The same orientation against real points: the Keck velocities of the XO-3 b transit fit the
// published lambda = +37.3 degrees far better than its mirror image -37.3 or no swing at all.
TEST(SwingModel, PublishedLambdaOfXo3FitsTheMeasuredPointsInThisOrientation)
{
    const auto points = swing::parseMeasurements(readFile(
        testsupport::besideThisProgram(VELTRANO_PLANET_DATA "/rv/XO-3_Winn2009_Keck-HIRES.csv")));
    ASSERT_FALSE(points.empty());
    const auto chi2 = [&](double lambda, double vsini) {
        swing::Params p = eccentricTransit();
        p.lambdaDeg = lambda;
        p.vsiniKms = vsini;
        return swing::fitMidTransit(p, points, points.front().time - 0.2, points.back().time + 0.2)
            .chi2;
    };
    const double published = chi2(37.3, 18.54);
    EXPECT_LT(published, 0.5 * chi2(-37.3, 18.54));
    EXPECT_LT(published, 0.5 * chi2(37.3, 0));
}

TEST(PlanetData, CsvFieldsWithQuotesAndEmptyFields)
{
    const auto f = swing::splitCsvLine(R"(a,"b, c",,"say ""hi""",)");
    ASSERT_EQ(f.size(), 5u);
    EXPECT_EQ(f[0], "a");
    EXPECT_EQ(f[1], "b, c");
    EXPECT_EQ(f[2], "");
    EXPECT_EQ(f[3], R"(say "hi")");
    EXPECT_EQ(f[4], "");
    EXPECT_THROW(swing::splitCsvLine(R"(a,"open)"), swing::DataError);
}

TEST(PlanetData, MalformedMeasurementsAreRejected)
{
    EXPECT_THROW(swing::parseMeasurements("bjd,rv,e_rv\n1,2,0\n"), swing::DataError);
    EXPECT_THROW(swing::parseMeasurements("bjd,rv,e_rv\n1,2\n"), swing::DataError);
    EXPECT_THROW(swing::parseMeasurements("bjd,rv,e_rv\n1,2x,3\n"), swing::DataError);
    const auto points = swing::parseMeasurements(readFile(
        testsupport::besideThisProgram(VELTRANO_PLANET_DATA "/rv/XO-3_Winn2009_Keck-HIRES.csv")));
    ASSERT_EQ(points.size(), 39u);
    EXPECT_DOUBLE_EQ(points.front().time, 2454864.71696);
    EXPECT_DOUBLE_EQ(points.back().value, -431.56);
}

// Circular, aligned, central: the contacts stand where the centre distance a/R* sin(2 pi phase)
// is 1 + Rp/R* (first, fourth) and 1 - Rp/R* (second, third). A grazing transit has no inner ones.
TEST(SwingModel, FourContacts)
{
    for (double rp : {0.05, 0.15}) {
        const swing::Params p = centralTransit(rp);
        const swing::Contacts c = swing::contacts(p);
        const auto at = [&](double distance) {
            return std::asin(distance / p.aRs) / (2 * std::numbers::pi);
        };
        EXPECT_NEAR(c.first, -at(1 + rp), 1e-9);
        EXPECT_NEAR(c.second, -at(1 - rp), 1e-9);
        EXPECT_NEAR(c.third, at(1 - rp), 1e-9);
        EXPECT_NEAR(c.last, at(1 + rp), 1e-9);
    }
    swing::Params grazing = centralTransit(0.1);
    grazing.b = 0.95;
    const swing::Contacts g = swing::contacts(grazing);
    EXPECT_LT(g.first, 0);
    EXPECT_GT(g.last, 0);
    EXPECT_TRUE(std::isnan(g.second) && std::isnan(g.third));
}

TEST(SwingModel, FitWithVsiniRecoversSyntheticRotation)
{
    swing::Params p = eccentricTransit();
    p.vsiniKms = 23.0;
    const double tc = 2454864.76341;
    std::vector<swing::Measurement> data;
    for (int i = 0; i < 40; ++i) {
        const double t = tc - 0.06 + 0.006 * i;
        const double phase = (t - tc) / p.periodDays;
        data.push_back({t,
                        -280.0 + swing::orbitalVelocity(p, phase) + swing::transitSwing(p, phase) +
                            (i % 2 == 0 ? 4.0 : -4.0),
                        8.0});
    }
    swing::Params start = p;
    start.vsiniKms = 18.54;
    const swing::FitWithVsini fit = swing::fitMidTransitAndVsini(start, data, tc - 0.2, tc + 0.2);
    EXPECT_NEAR(fit.vsiniKms, 23.0, 0.3);
    EXPECT_NEAR(fit.tc, tc, 2e-4);
    EXPECT_NEAR(fit.gamma, -280.0, 1.5);
}

} // namespace
