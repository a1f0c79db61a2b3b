// The pictures the controller describes for both front ends' painters: the saved view picture and
// the curve picture, from the layout's table and what the controls show; and their JSON.

#include "controller/layout.h"
#include "controller/picture.h"
#include "fake_controls.h"
#include "model/json.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace
{

using controller::Box;
using controller::Control;
using controller::PictureDescription;
using controller::Shape;
using controller::ShapeKind;

const Shape* find(const PictureDescription& p, ShapeKind kind, Box box)
{
    auto it = std::find_if(p.shapes.begin(), p.shapes.end(),
                           [&](const Shape& s) { return s.kind == kind && s.box == box; });
    return it == p.shapes.end() ? nullptr : &*it;
}

bool hasText(const PictureDescription& p, const std::string& text)
{
    return std::any_of(p.shapes.begin(), p.shapes.end(),
                       [&](const Shape& s) { return s.kind == ShapeKind::Text && s.text == text; });
}

bool hasPixelsOf(const PictureDescription& p, Control source)
{
    return std::any_of(p.shapes.begin(), p.shapes.end(), [&](const Shape& s) {
        return s.kind == ShapeKind::Pixels && s.source == source;
    });
}

// The layout's box of a control in the view picture, whose corner is the star view's.
Box inView(Control control)
{
    const controller::LayoutWidget& view = controller::layoutOf(Control::StarView);
    const controller::LayoutWidget& w = controller::layoutOf(control);
    return {static_cast<double>(w.x - view.x), static_cast<double>(w.y - view.y),
            static_cast<double>(w.width), static_cast<double>(w.height)};
}

TEST(ViewPicture, ComposesTheWorkingAreaFromTheLayoutAndWhatShows)
{
    fake::Started s(controller::Tempo::Sofort);
    s.window.clicked(Control::Start);
    PictureDescription p = s.window.viewPicture();
    // The star view and beside it the curve panel and the measured-data panel below it.
    EXPECT_EQ(std::make_pair(p.width, p.height), std::make_pair(968, 520));
    ASSERT_FALSE(p.shapes.empty());
    EXPECT_EQ(p.shapes[0].kind, ShapeKind::Fill);
    EXPECT_EQ(p.shapes[0].colour, controller::Colour::of(controller::layout::kWindowColour));
    EXPECT_NE(find(p, ShapeKind::Pixels, inView(Control::StarView)), nullptr);
    EXPECT_NE(find(p, ShapeKind::Pixels, inView(Control::Curve)), nullptr);
    // The planet where the behaviour put it, its outline half a pixel inside its bounds, and the
    // path's lines over it.
    const fake::Bounds m = s.controls.marker;
    const controller::LayoutWidget& view = controller::layoutOf(Control::StarView);
    const Box bounds{static_cast<double>(m.left - view.x), static_cast<double>(m.top - view.y),
                     static_cast<double>(m.width), static_cast<double>(m.height)};
    const Shape* planet =
        find(p, ShapeKind::Ellipse,
             {bounds.x + 0.5, bounds.y + 0.5, bounds.width - 1, bounds.height - 1});
    ASSERT_NE(planet, nullptr);
    ASSERT_NE(planet + 1, &*p.shapes.end());
    EXPECT_EQ(planet[1].kind, ShapeKind::Pixels);
    EXPECT_EQ(planet[1].source, Control::Path);
    EXPECT_TRUE(hasText(p, "Radialgeschwindigkeit"));
    EXPECT_TRUE(hasText(p, "Messwerte"));
    EXPECT_FALSE(hasPixelsOf(p, Control::Measured10));

    // What shows changes the picture: the measured data of the chosen example, then the puzzle
    // panel over it with its lines.
    s.controls.setChecked(Control::Example7, true);
    s.window.clicked(Control::ShowMeasured);
    EXPECT_TRUE(hasPixelsOf(s.window.viewPicture(), Control::Measured10));
    s.window.StartPuzzle(17);
    s.controls.texts[Control::PuzzleLine1] = "Versuch 1";
    p = s.window.viewPicture();
    EXPECT_TRUE(hasText(p, "Versuch 1"));
    EXPECT_NE(find(p, ShapeKind::Fill, inView(Control::PuzzlePanel)), nullptr);
}

TEST(CurvePicture, IsTheCurvePanelWithoutItsButton)
{
    fake::Started s(controller::Tempo::Sofort);
    const PictureDescription p = s.window.curvePicture();
    EXPECT_EQ(std::make_pair(p.width, p.height), std::make_pair(440, 280));
    EXPECT_NE(find(p, ShapeKind::Pixels, {0, 0, 440, 280}), nullptr);
    EXPECT_TRUE(hasText(p, "Radialgeschwindigkeit"));
    EXPECT_FALSE(hasText(p, "X"));
}

TEST(PictureJson, EscapesTextsAndNamesSources)
{
    EXPECT_EQ(model::jsonQuoted("a\"b\\c\n\x01 ä"), "\"a\\\"b\\\\c\\u000a\\u0001 ä\"");
    PictureDescription p;
    p.width = 2;
    p.height = 1;
    p.face = "Liberation Sans";
    p.fill({0, 0, 2, 1}, {1, 2, 3, 128});
    p.line({{0.5, 0.5}, {1.5, 0.5}}, {0, 0, 0, 255}, 1, {2, 1});
    p.text({0, 0, 2, 1}, "\"x\"", 11, true, {0, 0, 0, 255}, controller::Align::Centre,
           controller::Align::End);
    p.pixels(Control::StarView, {0, 0, 2, 1});
    EXPECT_EQ(
        controller::toJson(p),
        R"({"width":2,"height":1,"face":"Liberation Sans","shapes":[)"
        R"({"kind":"fill","box":[0,0,2,1],"colour":[1,2,3,128]},)"
        R"({"kind":"line","points":[0.5,0.5,1.5,0.5],"colour":[0,0,0,255],"width":1,"dash":[2,1]},)"
        R"({"kind":"text","box":[0,0,2,1],"text":"\"x\"","size":11,"bold":true,"colour":[0,0,0,255],"across":1,"down":2},)"
        R"({"kind":"pixels","box":[0,0,2,1],"source":"Image3"}]})");
}

} // namespace
