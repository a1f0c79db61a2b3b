// The covered shares of the star's shifted light: what a step's two sums give is what the pixels
// under the planet hold.

#include "model/covered_light.h"
#include "model/stepper.h"
#include "model/transit_state.h"

#include <gtest/gtest.h>

namespace
{

// Sum of 255 - blue and of 255 - red over the disc's lattice points, read pixel by pixel.
model::ShiftedLight underDisc(const model::Picture& view, int cx, int cy, int radius)
{
    model::ShiftedLight light{0, 0};
    for (int j = -radius; j <= radius; ++j)
        for (int i = -radius; i <= radius; ++i)
            if (i * i + j * j <= radius * radius) {
                const model::RedBlue p = model::readRedBlue(view, cx + i, cy + j);
                light.red += 255 - p.blue;
                light.blue += 255 - p.red;
            }
    return light;
}

TEST(CoveredLight, TheSumsGiveThePixelsUnderThePlanet)
{
    const model::Picture view =
        model::ShowStar(model::makeStarPicture(model::StarKind::LimbDarkened), 70);
    // Over the approaching half, the receding half, the axis, the rim and partly off the view.
    const int places[][3] = {
        {150, 240, 20}, {380, 300, 20}, {261, 262, 10}, {458, 262, 20}, {5, 10, 20}};
    for (const auto& p : places) {
        SCOPED_TRACE(testing::Message() << p[0] << "," << p[1] << " r " << p[2]);
        const model::DiscSum sum = model::discSum(view, p[0], p[1], p[2], 1.0);
        const model::ShiftedLight covered = model::coveredLight(sum.red, sum.blue, p[2]);
        const model::ShiftedLight expected = underDisc(view, p[0], p[1], p[2]);
        EXPECT_EQ(covered.red, expected.red);
        EXPECT_EQ(covered.blue, expected.blue);
    }
    EXPECT_EQ(model::discPoints(20), 1257);
}

// The star turns about a vertical axis through its centre: its two halves hold the same light, at
// every speed, and a slower star less of it. A planet at the centre covers as much of each.
TEST(CoveredLight, TheStarsHalvesHoldTheSameLight)
{
    for (const model::StarKind kind : {model::StarKind::Plain, model::StarKind::LimbDarkened}) {
        const model::ShiftedLight full = model::starLightOf(kind, 100);
        const model::ShiftedLight half = model::starLightOf(kind, 50);
        EXPECT_EQ(full.red, full.blue);
        EXPECT_EQ(half.red, half.blue);
        EXPECT_LT(half.red, full.red);
        EXPECT_GT(half.red, full.red / 3);
        EXPECT_EQ(model::viewLight(model::makeStarPicture(kind)).red, full.red);
    }
    const model::Picture view =
        model::ShowStar(model::makeStarPicture(model::StarKind::Plain), 100);
    const model::DiscSum sum = model::discSum(view, 261, 261, 20, 1.0);
    const model::ShiftedLight covered = model::coveredLight(sum.red, sum.blue, 20);
    EXPECT_EQ(covered.red, covered.blue);
    EXPECT_GT(covered.red, 0);
}

} // namespace
