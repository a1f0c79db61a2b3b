// What both front ends take from the controller: the pixels and the changed rectangle of a line
// on a paint box, and the names of saved files.

#include "controller/front_end.h"
#include "controller/line_layer.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace
{

using Pixels = std::vector<std::pair<int, int>>;

struct Drawn {
    Pixels pixels;
    controller::PixelRect changed;
};

// A line on a box of 10 x 6 pixels from (x0, y0) to (x1, y1).
Drawn draw(int x0, int y0, int x1, int y1)
{
    controller::LinePen pen(10, 6);
    pen.moveTo(x0, y0);
    Drawn d;
    d.changed = pen.lineTo(x1, y1, [&d](int x, int y) { d.pixels.emplace_back(x, y); });
    EXPECT_EQ(std::make_pair(pen.x(), pen.y()), std::make_pair(x1, y1)); // the pen moves on
    return d;
}

TEST(LinePen, ClipsToTheBoxAndReportsWhatChanged)
{
    struct Case {
        const char* what;
        int x0, y0, x1, y1;
        Pixels pixels;
        controller::PixelRect changed;
    };
    const std::vector<Case> cases = {
        {"inside, end point left out", 1, 1, 4, 1, {{1, 1}, {2, 1}, {3, 1}}, {1, 1, 3, 1}},
        {"a diagonal", 2, 4, 5, 1, {{2, 4}, {3, 3}, {4, 2}}, {2, 2, 4, 4}},
        {"into the box from the left", -2, 0, 2, 0, {{0, 0}, {1, 0}}, {0, 0, 1, 0}},
        {"out of the box at the right", 8, 5, 12, 5, {{8, 5}, {9, 5}}, {8, 5, 9, 5}},
        {"entirely outside", -5, -1, 20, -1, {}, {}},
        {"to its own start", 3, 3, 3, 3, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Drawn d = draw(c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(d.pixels, c.pixels);
        EXPECT_EQ(d.changed.empty(), c.pixels.empty());
        if (!c.pixels.empty()) {
            EXPECT_EQ(d.changed.left, c.changed.left);
            EXPECT_EQ(d.changed.top, c.changed.top);
            EXPECT_EQ(d.changed.right, c.changed.right);
            EXPECT_EQ(d.changed.bottom, c.changed.bottom);
        }
    }
}

// A polyline: each segment starts where the last ended, and the rectangles unite.
TEST(LinePen, KeepsThePenAndUnitesTheRectangles)
{
    controller::LinePen pen(10, 6);
    Pixels pixels;
    const auto plot = [&pixels](int x, int y) { pixels.emplace_back(x, y); };
    controller::PixelRect all;
    pen.moveTo(0, 0);
    all.unite(pen.lineTo(2, 0, plot));
    all.unite(pen.lineTo(2, 2, plot));
    all.unite(pen.lineTo(-3, 2, plot)); // leaves the box
    EXPECT_EQ(pixels, (Pixels{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}}));
    EXPECT_EQ(all.left, 0);
    EXPECT_EQ(all.top, 0);
    EXPECT_EQ(all.right, 2);
    EXPECT_EQ(all.bottom, 2);
}

TEST(FrontEnd, SavedFilesAreNamedWithTheDayAndTheirType)
{
    using controller::Export;
    EXPECT_EQ(
        controller::exportFileName(Export::CurvePicture, "veltrano-kurve-WASP-17-b", 2026, 3, 9),
        "veltrano-kurve-WASP-17-b-2026-03-09.png");
    EXPECT_EQ(controller::exportFileName(Export::CurveTable, "veltrano-kurve", 2026, 12, 31),
              "veltrano-kurve-2026-12-31.csv");
    EXPECT_EQ(controller::exportFileName(Export::ViewPicture, "veltrano-ansicht", 2027, 1, 1),
              "veltrano-ansicht-2027-01-01.png");
}

} // namespace
