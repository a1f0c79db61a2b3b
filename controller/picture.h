#pragma once
// A picture described without a toolkit: a list of shapes in layout pixels (filled and framed
// rectangles, lines and polylines with a width and a dash, ellipses, texts with their place,
// size, alignment and colour, and the pixels of a control such as the star view or the curve
// panel's layer) that each front end paints with its own painter: the window with QPainter
// (main/picture_painter.h), the page on a canvas (web/page.js). What the program draws beyond the
// simulation's own pixel layers is described here once.

#include "controller/control_table.h"
#include "model/picture.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace controller
{

// A colour with its opacity (255: opaque).
struct Colour {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    static constexpr Colour of(model::Rgb c, std::uint8_t alpha = 255)
    {
        return {c.r, c.g, c.b, alpha};
    }
    friend bool operator==(const Colour&, const Colour&) = default;
};

struct Point {
    double x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// x, y: the top left corner.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Box&, const Box&) = default;
};

enum class ShapeKind {
    Fill,    // the box filled with the colour
    Frame,   // the box's outline, centred on its edges, in the line's width and dash
    Line,    // a polyline through the points, in the line's width and dash
    Ellipse, // the ellipse in the box: filled with the colour, outlined in the stroke colour
    Text,    // a line of text placed in the box by its alignment
    Pixels,  // the pixels of a control (its picture or its paint box's layer) in the box
};
enum class Align { Start, Centre, End };

struct Shape {
    ShapeKind kind = ShapeKind::Fill;
    Box box;
    std::vector<Point> points; // Line
    Colour colour;             // the fill, the line or the text
    Colour stroke{0, 0, 0, 0}; // Ellipse: its outline (transparent: none)
    double width = 1;          // Frame, Line and the ellipse's outline
    std::vector<double> dash;  // lengths drawn and left out in turn; empty: solid
    // Text: what, in the picture's face at this size in pixels, aligned in the box horizontally
    // (left, centre, right) and vertically (its font's top, middle, its font's bottom).
    std::string text;
    int pixelSize = 0;
    bool bold = false;
    Align across = Align::Start;
    Align down = Align::Start;
    Control source = Control::StarView; // Pixels
    // Any shape: only what falls inside this box is painted.
    std::optional<Box> clip;
    friend bool operator==(const Shape&, const Shape&) = default;
};

struct PictureDescription {
    int width = 0;
    int height = 0;
    std::string face; // the font family of its texts
    std::vector<Shape> shapes;

    void fill(Box box, Colour colour);
    void frame(Box box, Colour colour, double width = 1, std::vector<double> dash = {});
    void line(std::vector<Point> points, Colour colour, double width = 1,
              std::vector<double> dash = {});
    void ellipse(Box box, Colour fill, Colour stroke, double width = 1);
    void text(Box box, std::string_view text, int pixelSize, bool bold, Colour colour,
              Align across = Align::Start, Align down = Align::Start);
    void pixels(Control source, Box box);
    // A panel's face and its raised one-pixel bevel.
    void raisedPanel(Box box, Colour face);
};

// The description as one JSON object, for the page's painter: width, height, face and shapes,
// each shape an object of its kind ("fill", "frame", "line", "ellipse", "text", "pixels") with
// what it needs (and "clip" where it has one); colours as [r, g, b, a], boxes as [x, y, width,
// height], a source by its layout name.
std::string toJson(const PictureDescription& picture);
std::string toJson(Box box);
std::string toJson(Colour colour);

} // namespace controller
