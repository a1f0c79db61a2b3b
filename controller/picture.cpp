#include "controller/picture.h"

#include "controller/layout.h"
#include "model/json.h"

#include <cstdio>
#include <utility>

namespace controller
{

namespace
{
Shape& added(std::vector<Shape>& shapes, ShapeKind kind, Box box, Colour colour)
{
    Shape& s = shapes.emplace_back();
    s.kind = kind;
    s.box = box;
    s.colour = colour;
    return s;
}
} // namespace

void PictureDescription::fill(Box box, Colour colour)
{
    added(shapes, ShapeKind::Fill, box, colour);
}

void PictureDescription::frame(Box box, Colour colour, double width, std::vector<double> dash)
{
    Shape& s = added(shapes, ShapeKind::Frame, box, colour);
    s.width = width;
    s.dash = std::move(dash);
}

void PictureDescription::line(std::vector<Point> points, Colour colour, double width,
                              std::vector<double> dash)
{
    Shape& s = added(shapes, ShapeKind::Line, {}, colour);
    s.points = std::move(points);
    s.width = width;
    s.dash = std::move(dash);
}

void PictureDescription::ellipse(Box box, Colour fill, Colour stroke, double width)
{
    Shape& s = added(shapes, ShapeKind::Ellipse, box, fill);
    s.stroke = stroke;
    s.width = width;
}

void PictureDescription::text(Box box, std::string_view text, int pixelSize, bool bold,
                              Colour colour, Align across, Align down)
{
    Shape& s = added(shapes, ShapeKind::Text, box, colour);
    s.text = text;
    s.pixelSize = pixelSize;
    s.bold = bold;
    s.across = across;
    s.down = down;
}

void PictureDescription::pixels(Control source, Box box)
{
    added(shapes, ShapeKind::Pixels, box, {}).source = source;
}

void PictureDescription::raisedPanel(Box b, Colour face)
{
    fill(b, face);
    const Colour light = Colour::of(kBevelLight);
    const Colour shadow = Colour::of(kBevelShadow);
    fill({b.x, b.y, b.width, 1}, light);
    fill({b.x, b.y, 1, b.height}, light);
    fill({b.x, b.y + b.height - 1, b.width, 1}, shadow);
    fill({b.x + b.width - 1, b.y, 1, b.height}, shadow);
}

namespace
{

std::string number(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", v);
    return text;
}

// A JSON array of numbers.
std::string json(const std::vector<double>& values)
{
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            out += ',';
        out += number(values[i]);
    }
    out += ']';
    return out;
}

std::string json(Colour c)
{
    return json(std::vector<double>{double(c.r), double(c.g), double(c.b), double(c.a)});
}

std::string json(Box b) { return json(std::vector<double>{b.x, b.y, b.width, b.height}); }

const char* kindName(ShapeKind kind)
{
    switch (kind) {
    case ShapeKind::Fill:
        return "fill";
    case ShapeKind::Frame:
        return "frame";
    case ShapeKind::Line:
        return "line";
    case ShapeKind::Ellipse:
        return "ellipse";
    case ShapeKind::Text:
        return "text";
    case ShapeKind::Pixels:
        break;
    }
    return "pixels";
}

int alignNumber(Align a) { return static_cast<int>(a); }

std::string json(const Shape& s)
{
    std::string out = "{\"kind\":\"";
    out += kindName(s.kind);
    out += '"';
    const auto field = [&out](const char* name, const std::string& value) {
        out += ",\"";
        out += name;
        out += "\":";
        out += value;
    };
    switch (s.kind) {
    case ShapeKind::Fill:
        field("box", json(s.box));
        field("colour", json(s.colour));
        break;
    case ShapeKind::Frame:
    case ShapeKind::Line:
        if (s.kind == ShapeKind::Frame) {
            field("box", json(s.box));
        } else {
            std::vector<double> xy;
            for (const Point& p : s.points) {
                xy.push_back(p.x);
                xy.push_back(p.y);
            }
            field("points", json(xy));
        }
        field("colour", json(s.colour));
        field("width", number(s.width));
        field("dash", json(s.dash));
        break;
    case ShapeKind::Ellipse:
        field("box", json(s.box));
        field("colour", json(s.colour));
        field("stroke", json(s.stroke));
        field("width", number(s.width));
        break;
    case ShapeKind::Text:
        field("box", json(s.box));
        field("text", model::jsonQuoted(s.text));
        field("size", std::to_string(s.pixelSize));
        field("bold", s.bold ? "true" : "false");
        field("colour", json(s.colour));
        field("across", std::to_string(alignNumber(s.across)));
        field("down", std::to_string(alignNumber(s.down)));
        break;
    case ShapeKind::Pixels:
        field("box", json(s.box));
        field("source", model::jsonQuoted(controlName(s.source)));
        break;
    }
    if (s.clip)
        field("clip", json(*s.clip));
    return out + "}";
}

} // namespace

std::string toJson(Box box) { return json(box); }

std::string toJson(Colour colour) { return json(colour); }

std::string toJson(const PictureDescription& picture)
{
    std::string out = "{\"width\":";
    out += std::to_string(picture.width);
    out += ",\"height\":";
    out += std::to_string(picture.height);
    out += ",\"face\":";
    out += model::jsonQuoted(picture.face);
    out += ",\"shapes\":[";
    for (std::size_t i = 0; i < picture.shapes.size(); ++i) {
        if (i > 0)
            out += ',';
        out += json(picture.shapes[i]);
    }
    out += "]}";
    return out;
}

} // namespace controller
