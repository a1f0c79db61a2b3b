#!/usr/bin/env python3
"""The layout (main/Unit1.ui) as a C++ table for the controller, written at build time: the
working area's size, the window's colours and face, and every widget of the working area with
its parent, its kind, its rectangle in the working area's pixels, its colours, font, visibility
and German text. Whatever the controller draws of the layout (the saved view picture) takes its
measures from here, and the page gets them from the controller.

layout_table.py UI_FILE OUT.h
"""

import os
import sys
import xml.etree.ElementTree as ET

KINDS = {
    "PanelWidget": "Panel", "LabelWidget": "Label", "QPushButton": "Button",
    "PictureWidget": "Picture", "PaintBoxWidget": "PaintBox", "ShapeWidget": "Shape",
    "QLineEdit": "Edit", "TextPageWidget": "TextPage",
}


def props(widget):
    return {p.get("name"): p for p in widget.findall("property")}


def colour(p):
    c = p.find("color")
    return tuple(int(c.find(k).text) for k in ("red", "green", "blue"))


def palette_colour(p, role):
    for r in p.find("palette/active").findall("colorrole"):
        if r.get("role") == role:
            col = r.find("brush/color")
            return tuple(int(col.find(k).text) for k in ("red", "green", "blue"))
    raise SystemExit("layout_table.py: the form's palette has no %s" % role)


def rect(p):
    r = p.find("rect")
    return tuple(int(r.findtext(k) or 0) for k in ("x", "y", "width", "height"))


def cpp_string(text):
    out = '"'
    for ch in text:
        if ch in '"\\':
            out += "\\" + ch
        elif ch == "\n":
            out += "\\n"
        elif ord(ch) < 32:
            out += "\\x%02x" % ord(ch)
        else:
            out += ch
    return out + '"'


def rgb(c):
    return "Rgb{%d, %d, %d}" % c


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    root = ET.parse(sys.argv[1]).getroot()
    form = root.find("widget")
    fp = props(form)
    face = {k.tag: k.text for k in fp["font"].find("font")}
    window, window_text = palette_colour(fp["palette"], "Window"), palette_colour(fp["palette"], "WindowText")
    area = form.find(".//widget[@name='ClientArea']")
    _, _, width, height = rect(props(area)["geometry"])

    rows = []

    def walk(widget, parent, ox, oy, font_colour, points, bold):
        for w in widget.findall("widget"):
            p = props(w)
            x, y, wd, ht = rect(p["geometry"])
            own = colour(p["color"]) if "color" in p else None
            fc = colour(p["fontColor"]) if "fontColor" in p else font_colour
            kind = KINDS.get(w.get("class"), "Other")
            pen = fc
            if kind == "Shape":  # its brush (unless it is not filled) and its pen
                if "shape" in p and p["shape"].findtext("enum") == "ShapeWidget::Circle":
                    kind = "Circle"
                filled = "filled" not in p or p["filled"].findtext("bool") != "false"
                own = (colour(p["brushColor"]) if "brushColor" in p else (255, 255, 255)) if filled else None
                pen = colour(p["penColor"]) if "penColor" in p else (0, 0, 0)
            font = {k.tag: k.text for k in p["font"].find("font")} if "font" in p else {}
            pt = int(font.get("pointsize", points))
            b = font.get("bold", "true" if bold else "false") == "true"
            text = p["text"].findtext("string") or "" if "text" in p else ""
            visible = p["visible"].findtext("bool") != "false" if "visible" in p else True
            index = len(rows)
            rows.append("    LayoutWidget{%s, %d, LayoutKind::%s, %d, %d, %d, %d, %s, %s, %s, %d, %s, %s, %s}," % (
                cpp_string(w.get("name")), parent, kind, ox + x, oy + y, wd, ht,
                "true" if own else "false", rgb(own or (0, 0, 0)), rgb(pen), pt, "true" if b else "false",
                "true" if visible else "false", cpp_string(text)))
            walk(w, index, ox + x, oy + y, fc, pt, b)

    walk(area, -1, 0, 0, window_text, int(face["pointsize"]), face.get("bold") == "true")
    out = """#pragma once
// Written at build time by scripts/layout_table.py from main/Unit1.ui; do not edit.

namespace controller::layout
{

inline constexpr int kWidth = %d;
inline constexpr int kHeight = %d;
inline constexpr Rgb kWindowColour = %s;
inline constexpr Rgb kWindowTextColour = %s;
inline constexpr const char* kFaceFamily = %s;

inline constexpr LayoutWidget kWidgets[] = {
%s
};

} // namespace controller::layout
""" % (width, height, rgb(window), rgb(window_text), cpp_string(face["family"]), "\n".join(rows))
    with open(sys.argv[2] + ".tmp", "w", encoding="utf-8") as f:
        f.write(out)
    os.replace(sys.argv[2] + ".tmp", sys.argv[2])


if __name__ == "__main__":
    main()
