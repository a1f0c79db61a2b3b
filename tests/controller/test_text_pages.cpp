// The text pages' layout both front ends take: blocks, rules and framed stars inside their page and
// apart from each other, the captions beneath their stars, and the stars' pictures cut around
// the disc with the path and the planet inside the frame.

#include "controller/layout.h"
#include "controller/text_pages.h"
#include "model/picture.h"
#include "model/transit_state.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace
{

using controller::Box;
using controller::ShapeKind;
using controller::TextPage;

bool inside(const Box& b, double width, double height)
{
    return b.x >= 0 && b.y >= 0 && b.width > 0 && b.height > 0 && b.x + b.width <= width &&
           b.y + b.height <= height;
}

bool within(const Box& b, const Box& outer)
{
    return b.x >= outer.x && b.y >= outer.y && b.x + b.width <= outer.x + outer.width &&
           b.y + b.height <= outer.y + outer.height;
}

bool overlap(const Box& a, const Box& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

TEST(TextPages, EveryPartLiesInsideItsPageApartFromTheOthers)
{
    for (const TextPage page : {TextPage::Information, TextPage::Tip, TextPage::Sources}) {
        SCOPED_TRACE(static_cast<int>(page));
        const controller::TextPageLayout layout = controller::textPageLayout(page);
        ASSERT_FALSE(layout.blocks.empty());
        std::vector<Box> parts;
        for (const controller::TextBlock& b : layout.blocks)
            parts.push_back(b.box);
        for (const controller::StarIllustration& i : layout.illustrations)
            parts.push_back(i.box);
        parts.insert(parts.end(), layout.rules.begin(), layout.rules.end());
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(inside(parts[i], layout.width, layout.height)) << "part " << i;
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(overlap(parts[i], parts[j])) << "parts " << i << " and " << j;
        }
    }
}

TEST(TextPages, TheInformationPageHasTwoColumnsAndACaptionBeneathEachStar)
{
    const controller::TextPageLayout page = controller::textPageLayout(TextPage::Information);
    // Title, the two columns, the captions of the plain and the limb-darkened star.
    ASSERT_EQ(page.blocks.size(), 5u);
    ASSERT_EQ(page.illustrations.size(), 2u);
    const Box left = page.blocks[1].box;
    const Box right = page.blocks[2].box;
    EXPECT_EQ(left.y, right.y);
    EXPECT_EQ(left.width, right.width);
    EXPECT_EQ(left.x, page.width - right.x - right.width) << "margins alike on both sides";
    EXPECT_EQ(page.illustrations[0].star, controller::Control::PlainStar);
    EXPECT_EQ(page.illustrations[1].star, controller::Control::LimbStar);
    for (int i = 0; i < 2; ++i) {
        const Box star = page.illustrations[i].box;
        const Box caption = page.blocks[3 + i].box;
        // Beneath the right column's text, within its width.
        EXPECT_TRUE(within(star, {right.x, right.y + right.height, right.width,
                                  static_cast<double>(page.height)}));
        EXPECT_GE(caption.y, star.y + star.height);
        EXPECT_EQ(caption.x + caption.width / 2, star.x + star.width / 2) << "centred on it";
        EXPECT_EQ(page.blocks[3 + i].across, controller::Align::Centre);
    }
}

TEST(TextPages, AFramedStarShowsTheWholeDiscWithThePlanetOnThePath)
{
    for (const controller::StarIllustration& illustration :
         controller::textPageLayout(TextPage::Information).illustrations) {
        const controller::PictureDescription p = controller::starIllustration(illustration);
        EXPECT_EQ(p.width, illustration.box.width);
        EXPECT_EQ(p.height, illustration.box.height);
        ASSERT_EQ(p.shapes.size(), 4u);
        const Box square{1, 1, p.width - 2.0, p.height - 2.0};
        // The frame last, on the edge; everything else inside it.
        EXPECT_EQ(p.shapes[3].kind, ShapeKind::Frame);
        EXPECT_EQ(p.shapes[3].box, (Box{0.5, 0.5, p.width - 1.0, p.height - 1.0}));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(p.shapes[i].clip, square) << "shape " << i;

        // The star picture, scaled so that its disc lies inside the square.
        const controller::Shape& star = p.shapes[0];
        ASSERT_EQ(star.kind, ShapeKind::Pixels);
        EXPECT_EQ(star.source, illustration.star);
        const controller::LayoutWidget& picture = controller::layoutOf(illustration.star);
        const double scale = star.box.width / picture.width;
        EXPECT_DOUBLE_EQ(star.box.height / picture.height, scale);
        const model::DiscCentre centre = model::starDiscCentre(
            illustration.star == controller::Control::PlainStar ? model::StarKind::Plain
                                                                : model::StarKind::LimbDarkened,
            false);
        const double cx = star.box.x + (centre.x + 0.5) * scale;
        const double cy = star.box.y + (centre.y + 0.5) * scale;
        const double r = model::kStarRadiusPx * scale;
        EXPECT_TRUE(within({cx - r, cy - r, 2 * r, 2 * r}, square));

        // The planet's centre on the path, inside the square and on the disc.
        const controller::Shape& path = p.shapes[1];
        const controller::Shape& planet = p.shapes[2];
        ASSERT_EQ(path.kind, ShapeKind::Line);
        ASSERT_EQ(planet.kind, ShapeKind::Ellipse);
        const double px = planet.box.x + planet.box.width / 2;
        const double py = planet.box.y + planet.box.height / 2;
        const auto [a, b] = std::make_pair(path.points[0], path.points[1]);
        const double across = ((b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x)) /
                              std::hypot(b.x - a.x, b.y - a.y);
        EXPECT_NEAR(across, 0, 1e-9);
        EXPECT_TRUE(within(planet.box, square));
        EXPECT_LT(std::hypot(px - cx, py - cy), r);
    }
}

} // namespace
