#!/usr/bin/env python3
"""Builds the web page from the desktop window's layout: every control of main/Unit1.ui at its
place, with its texts, colours, fonts (points at 96 dpi as pixels), visibility, tooltips and tab
order; the pictures, the page's script and the program in WebAssembly are put into the one file,
so that it works opened from the disc as well as from a web server.

make_page.py --ui Unit1.ui --assets DIR --template page.html --style page.css --script page.js
             --module veltrano-page.js --wasm veltrano-page.wasm --out index.html
"""

import argparse
import base64
import html
import os
import xml.etree.ElementTree as ET


def prop_value(p):
    c = list(p)[0]
    if c.tag == "rect":
        return tuple(int(c.find(k).text) for k in ("x", "y", "width", "height"))
    if c.tag == "font":
        return {k.tag: k.text for k in c}
    if c.tag == "color":
        return tuple(int(c.find(k).text) for k in ("red", "green", "blue"))
    if c.tag == "palette":
        roles = {}
        active = c.find("active")
        for role in active.findall("colorrole"):
            col = role.find("brush/color")
            roles[role.get("role")] = tuple(int(col.find(k).text) for k in ("red", "green", "blue"))
        return roles
    return c.text or ""


def props(widget):
    return {p.get("name"): prop_value(p) for p in widget.findall("property")}


def described(p):
    """The tooltip, and what a screen reader says of the control: as the window has them."""
    a = ""
    if "toolTip" in p:
        a += ' title="%s"' % html.escape(p["toolTip"])
    if "accessibleName" in p:
        a += ' aria-label="%s"' % html.escape(p["accessibleName"])
    if "accessibleDescription" in p:
        a += ' aria-description="%s"' % html.escape(p["accessibleDescription"])
    return a


def rgb(c):
    return "rgb(%d,%d,%d)" % c


def font_css(font):
    css = []
    if "family" in font:
        css.append('font-family:"%s",Arial,Helvetica,sans-serif' % font["family"])
    if "pointsize" in font:
        css.append("font-size:%dpx" % round(int(font["pointsize"]) * 96 / 72))
    if "bold" in font:
        css.append("font-weight:%s" % ("bold" if font["bold"] == "true" else "normal"))
    if font.get("underline") == "true":
        css.append("text-decoration:underline")
    return css


def data_uri(path):
    with open(path, "rb") as f:
        return "data:image/png;base64," + base64.b64encode(f.read()).decode("ascii")


class Page:
    def __init__(self, assets, tabstops):
        self.assets = assets
        self.tab = {name: i + 1 for i, name in enumerate(tabstops)}

    def attrs(self, name, p, extra=""):
        return ' id="%s"' % name + described(p) + extra

    def tabindex(self, name):
        return ' tabindex="%d"' % self.tab[name] if name in self.tab else ' tabindex="-1"'

    def widget(self, w):
        cls, name, p = w.get("class"), w.get("name"), props(w)
        x, y, width, height = p["geometry"]
        style = ["left:%dpx" % x, "top:%dpx" % y]
        sized = ["width:%dpx" % width, "height:%dpx" % height]
        if "font" in p:
            style += font_css(p["font"])
        if p.get("visible") == "false":
            style.append("display:none")
        text = html.escape(p.get("text", ""))
        children = "".join(self.widget(c) for c in w.findall("widget"))

        if cls == "PanelWidget":
            style += sized
            if "color" in p:
                style.append("background-color:" + rgb(p["color"]))
            if "fontColor" in p:
                style.append("color:" + rgb(p["fontColor"]))
            return '<div class="panel"%s style="%s">%s</div>' % (self.attrs(name, p), ";".join(style), children)
        if cls == "LabelWidget":
            if "color" in p:
                style.append("background-color:" + rgb(p["color"]))
            if "fontColor" in p:
                style.append("color:" + rgb(p["fontColor"]))
            if p.get("wordWrap") == "true":
                style.append("width:%dpx" % width)
                extra = ' data-width="%d" data-text="%s"' % (width, text)
                return '<div class="label wrap"%s style="%s">%s</div>' % (self.attrs(name, p, extra), ";".join(style), text)
            return '<div class="label"%s style="%s">%s</div>' % (self.attrs(name, p), ";".join(style), text)
        if cls == "ShapeWidget":
            style += sized
            style.append("border-color:" + rgb(p.get("penColor", (0, 0, 0))))
            if p.get("filled", "true") == "false":
                style.append("background:transparent")
            else:
                style.append("background-color:" + rgb(p.get("brushColor", (255, 255, 255))))
            kind = "circle" if p.get("shape") == "ShapeWidget::Circle" else "rect"
            return '<div class="shape %s"%s style="%s"></div>' % (kind, self.attrs(name, p), ";".join(style))
        if cls == "PictureWidget":
            style += sized
            source = p.get("source")
            if not source:  # a picture the program draws: the star view and the two stars
                return '<canvas%s width="%d" height="%d" style="%s"></canvas>' % (self.attrs(name, p), width, height, ";".join(style))
            uri = data_uri(os.path.join(self.assets, os.path.basename(source)))
            kind = "stretch" if p.get("stretch") == "true" else "plain"
            alt = html.escape(p.get("accessibleName", ""))  # a picture without a name is decoration
            return '<img class="picture %s"%s alt="%s" draggable="false" style="%s" src="%s">' % (kind, self.attrs(name, p), alt, ";".join(style), uri)
        if cls == "PaintBoxWidget":
            style += sized
            return '<canvas class="paintbox"%s width="%d" height="%d" style="%s"></canvas>' % (self.attrs(name, p), width, height, ";".join(style))
        if cls == "QPushButton":
            style += sized
            return '<button type="button"%s%s style="%s">%s</button>' % (self.attrs(name, p), self.tabindex(name), ";".join(style), text)
        if cls in ("QCheckBox", "QRadioButton"):
            style += sized
            if "palette" in p and "WindowText" in p["palette"]:
                style.append("color:" + rgb(p["palette"]["WindowText"]))
            if cls == "QCheckBox":
                kind, group = "checkbox", ""
            else:
                groups = [a.text for a in w.findall("attribute") if a.get("name") == "buttonGroup"]
                kind, group = "radio", ' name="%s"' % (groups[0].strip() if groups else "group")
            box = '<input type="%s" id="%s-input"%s%s>' % (kind, name, group, self.tabindex(name))
            return '<label class="%s" id="%s"%s style="%s">%s<span>%s</span></label>' % (kind, name, described(p), ";".join(style), box, text)
        if cls == "QScrollBar":
            style += sized
            return '<input type="range" class="scrollbar"%s%s min="%s" max="%s" step="%s" value="%s" style="%s">' % (
                self.attrs(name, p), self.tabindex(name), p["minimum"], p["maximum"], p["singleStep"], p["value"], ";".join(style))
        if cls == "QLineEdit":
            style += sized
            return '<input type="text" class="edit" readonly%s%s value="%s" style="%s">' % (
                self.attrs(name, p), self.tabindex(name), text, ";".join(style))
        raise SystemExit("make_page.py: no page counterpart for %s %s" % (cls, name))


def main():
    ap = argparse.ArgumentParser()
    for option in ("ui", "assets", "template", "style", "script", "module", "wasm", "out"):
        ap.add_argument("--" + option, required=True)
    a = ap.parse_args()

    root = ET.parse(a.ui).getroot()
    form = root.find("widget")
    client = form.find(".//widget[@name='ClientArea']")
    tabstops = [t.text for t in root.findall("tabstops/tabstop")]
    page = Page(a.assets, tabstops)
    # The path's lines show over the planet marker, as in the window: the paint box (transparent
    # but for its lines) lies above the marker; presses inside the marker stay with the marker.
    widgets = client.findall("widget")
    names = [w.get("name") for w in widgets]
    widgets.insert(names.index("Shape1") + 1, widgets.pop(names.index("PaintBox3")))
    layout = "".join(page.widget(w) for w in widgets)
    form_font = ";".join(font_css(props(form)["font"]))

    def read(path):
        with open(path, encoding="utf-8") as f:
            return f.read()

    def script(text):  # nothing in a script may close its element early
        return text.replace("</script", "<\\/script")

    with open(a.wasm, "rb") as f:
        wasm = base64.b64encode(f.read()).decode("ascii")
    out = read(a.template)
    for key, value in (
        ("STYLE", read(a.style).replace("FORM_FONT", form_font)),
        ("ICON", data_uri(os.path.join(a.assets, "icon32.png"))),
        ("LAYOUT", layout),
        ("WASM", wasm),
        ("PAGE_SCRIPT", script(read(a.script))),
        ("MODULE_SCRIPT", script(read(a.module))),
    ):
        out = out.replace("@" + key + "@", value)
    tmp = a.out + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(out)
    os.replace(tmp, a.out)


if __name__ == "__main__":
    main()
