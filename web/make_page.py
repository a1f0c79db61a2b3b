#!/usr/bin/env python3
"""Builds the web page from the desktop window's layout: every control of main/Unit1.ui at its
place, with its texts, colours, fonts (points at 96 dpi as pixels), visibility, tooltips and tab
order; the pictures, the page's script and the program in WebAssembly are put into the one file,
so that it works opened from the disc as well as from a web server. The pictures go in as
compact as optipng makes them without changing a pixel (kept in a cache beside the page, by their
content); the comparison plots, vector pictures in every language of the window, go in as compact
SVG, and the page's script shows those of its language. Beside the page go what installs it as an app when it is served over http: the web app
manifest, its icons (the window's icon, every pixel a square block) and the service worker that
keeps the page for use without a network.

The page speaks the window's languages: every translation file in --translations (Qt Linguist,
German the source text) is put into the page, and --language-script shows the page in one.

The numbers and texts the page's script shares with the program (--constants, written at build
time by veltrano-page-constants from the program's definitions) go into the page ahead of its
script, and the layout's pixels per inch among them make the points of the fonts pixels.

The information page, the tip and the list of sources are text laid out in their panels as in the
window; --page-data (written by veltrano-page-data) has their German texts, the number the
information page quotes and the list of sources, and --text-pages-script fills them in.

make_page.py --ui Unit1.ui --assets DIR --template page.html --style page.css
             --script page.js page_saving.js page_events.js page_start.js
             --language-script language.js --text-pages-script textpages.js
             --painter-script painter.js --cursor-script cursor.js --axes-script axes.js --page-data FILE
             --translations DIR --constants constants.json
             --module veltrano-page.js --wasm veltrano-page.wasm --worker sw.js --out index.html
"""

import argparse
import base64
import glob
import hashlib
import html
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts"))
from ts_table import languages  # noqa: E402  the translations, read as veltrano-curve reads them
import png_rows  # noqa: E402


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


PIXELS_PER_INCH = None  # the layout's, from the shared constants


def font_css(font):
    css = []
    if "family" in font:
        css.append('font-family:"%s",Arial,Helvetica,sans-serif' % font["family"])
    if "pointsize" in font:
        css.append("font-size:%dpx" % round(int(font["pointsize"]) * PIXELS_PER_INCH / 72))
    if "bold" in font:
        css.append("font-weight:%s" % ("bold" if font["bold"] == "true" else "normal"))
    if font.get("underline") == "true":
        css.append("text-decoration:underline")
    return css


CACHE = None  # the folder of optimised pictures


def optimised(path):
    """The PNG at path, losslessly as small as optipng makes it (fewer colours where a palette
    holds them all)."""
    with open(path, "rb") as f:
        data = f.read()
    cached = os.path.join(CACHE, hashlib.sha256(data).hexdigest() + ".png")
    if not os.path.exists(cached):
        tmp = cached + ".tmp.png"
        with open(tmp, "wb") as f:
            f.write(data)
        subprocess.run(["optipng", "-quiet", "-o2", "-strip", "all", tmp], check=True)
        os.replace(tmp, cached)
    with open(cached, "rb") as f:
        return f.read()


def data_uri(path):
    return "data:image/png;base64," + base64.b64encode(optimised(path)).decode("ascii")


def compact_svg(svg):
    """Qt's SVG with what it draws unchanged, in far fewer bytes: without its title, comment and
    defaults, the font only where there is text, with the page's fallback faces for Liberation
    Sans (Arial and Helvetica have the same letter widths), coordinates to a hundredth of a pixel,
    lines without the points that lie within a twentieth of a pixel of them, the attributes a
    group inherits unrepeated, and the groups of one look merged."""
    svg = svg[svg.index("<svg"):]
    # Its size in pixels, the view box's, instead of millimetres.
    width, height = re.search(r'viewBox="0 0 (\S+) (\S+)"', svg).groups()
    svg = re.sub(r'<svg width="[^"]*" height="[^"]*"', '<svg width="%s" height="%s"' % (width, height), svg, count=1)
    svg = re.sub(r"<title>.*?</title>|<desc>.*?</desc>|<defs>\s*</defs>", "", svg, flags=re.S)
    for default in ('stroke-opacity="1"', 'fill-opacity="1"', 'vector-effect="none"',
                    'transform="matrix(1,0,0,1,0,0)"', 'font-style="normal"', 'xml:space="preserve"'):
        svg = svg.replace(" " + default, "")
    # One face for every text, named once, on the outermost group.
    svg = re.sub(r'\s+font-family="Liberation Sans"', "", svg)
    svg = re.sub(r"(<svg[^>]*>\s*<g )", r'\1font-family="Liberation Sans,Arial,Helvetica,sans-serif" ', svg, count=1)

    def hundredths(match):
        return short(float(match.group(0)))

    def tag(match):  # numbers in tags only: the texts keep their digits
        return re.sub(r"\s+", " ", re.sub(r"-?\d+\.\d{3,}", hundredths, match.group(0))).replace(" >", ">").replace(" />", "/>")

    svg = re.sub(r'points="([^"]*)"', lambda m: 'points="%s"' % simplified(m.group(1)), svg)
    svg = re.sub(r"<[^>]*>", tag, svg)
    svg = re.sub(r">\s+<", "><", svg).strip()
    # The outermost group's attributes hold for every group inside it.
    outer = re.search(r"<svg[^>]*><g ([^>]*)>", svg)
    inherited = set(re.findall(r'\S+="[^"]*"', outer.group(1))) if outer else set()
    font = re.compile(r' font-(?:size|weight)="[^"]*"')
    out, last = [], None
    pos = 0
    for group in re.finditer(r"<g ([^>]*)>((?:(?!<g |</g>).)*)</g>", svg, flags=re.S):
        attrs, body = group.group(1), group.group(2)
        if "<text" in body:  # the text takes the group's font
            body = font.sub("", body)
        else:
            attrs = re.sub(r' font-family="[^"]*"', "", font.sub("", attrs))
        attrs = " ".join(a for a in re.findall(r'\S+="[^"]*"', attrs) if a not in inherited)
        between = svg[pos:group.start()]
        if between == "" and last == attrs and out:
            out[-1] = out[-1][:-len("</g>")] + body + "</g>"
        elif body:
            out.append(between + "<g %s>%s</g>" % (attrs, body))
            last = attrs
        else:
            out.append(between)
            last = None if between else last
        pos = group.end()
    out.append(svg[pos:])
    return "".join(out)


def simplified(points, tolerance=0.05):
    """A polyline's points without those that lie within the tolerance (pixels) of the line
    through their neighbours that are kept (Douglas and Peucker's rule)."""
    xy = [tuple(float(v) for v in p.split(",")) for p in points.split()]
    keep = [False] * len(xy)
    keep[0] = keep[-1] = True
    spans = [(0, len(xy) - 1)]
    while spans:
        a, b = spans.pop()
        (ax, ay), (bx, by) = xy[a], xy[b]
        length = ((bx - ax) ** 2 + (by - ay) ** 2) ** 0.5 or 1e-12
        far, at = 0.0, None
        for i in range(a + 1, b):
            d = abs((bx - ax) * (ay - xy[i][1]) - (ax - xy[i][0]) * (by - ay)) / length
            if d > far:
                far, at = d, i
        if at is not None and far > tolerance:
            keep[at] = True
            spans += [(a, at), (at, b)]
    return " ".join("%s,%s" % (short(x), short(y)) for (x, y), k in zip(xy, keep) if k)


def short(value):
    """A coordinate to a hundredth, without trailing zeros."""
    return ("%.2f" % value).rstrip("0").rstrip(".")


def svg_uri(svg):
    """An SVG as a data URL for an attribute in double quotes: only what a URL or the attribute
    cannot hold is escaped."""
    body = svg.replace("%", "%25").replace("#", "%23").replace('"', "'").replace("&", "&amp;")
    return "data:image/svg+xml," + body


def read_png_rgb(path):
    """Width, height and rows of RGB bytes of an 8-bit RGB PNG without interlace."""
    with open(path, "rb") as f:
        try:
            width, height, bpp, rows = png_rows.decode(f.read())
        except ValueError as e:
            raise SystemExit("make_page.py: %s: %s" % (path, e))
    if bpp != 3:
        raise SystemExit("make_page.py: %s is not an 8-bit RGB PNG" % path)
    return width, height, [bytes(row) for row in rows]


def write_png_scaled(source, factor, path):
    """The picture at source with every pixel a factor x factor block."""
    width, height, rows = read_png_rgb(source)
    wide = [b"".join(row[3 * x:3 * x + 3] * factor for x in range(width)) for row in rows]
    raw = b"".join(b"\0" + line for line in wide for _ in range(factor))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width * factor, height * factor, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


class Page:
    def __init__(self, assets, tabstops, text_pages):
        self.assets = assets
        self.text_pages = text_pages  # the text pages' layouts, from the program's definitions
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
                # Empty until the program has broken the text into lines (web/page.cpp).
                return '<div class="label wrap"%s style="%s"></div>' % (self.attrs(name, p, extra), ";".join(style))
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
            alt = html.escape(p.get("accessibleName", ""))  # a picture without a name is decoration
            file = os.path.basename(source)
            if file.endswith(".svg"):  # German, and data-src-XX in every further language
                def vector(path):
                    with open(path, encoding="utf-8") as f:
                        return svg_uri(compact_svg(f.read()))
                translated = "".join(' data-src-%s="%s"' % (os.path.basename(os.path.dirname(path)), vector(path))
                                     for path in sorted(glob.glob(os.path.join(self.assets, "*", file))))
                return '<img class="picture vector"%s alt="%s" draggable="false" style="%s" src="%s"%s>' % (
                    self.attrs(name, p), alt, ";".join(style), vector(os.path.join(self.assets, file)), translated)
            uri = data_uri(os.path.join(self.assets, file))
            kind = "stretch" if p.get("stretch") == "true" else "plain"
            return '<img class="picture %s"%s alt="%s" draggable="false" style="%s" src="%s">' % (kind, self.attrs(name, p), alt, ";".join(style), uri)
        if cls == "TextPageWidget":
            style += sized
            kind = p["page"].split("::")[-1].lower()
            parts = text_page_parts(self.text_pages[kind])
            return '<div class="textpage %s"%s style="%s">%s</div>' % (kind, self.attrs(name, p), ";".join(style), parts)
        if cls == "PaintBoxWidget":
            style += sized
            # A paint box that takes the keyboard focus (the curve panel, for its cursor) has its
            # place in the tab order; the others take none.
            focus = self.tabindex(name) if name in self.tab else ""
            return '<canvas class="paintbox"%s%s width="%d" height="%d" style="%s"></canvas>' % (self.attrs(name, p), focus, width, height, ";".join(style))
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
        if cls == "QLabel":  # the language switch, which the page's script fills
            style += sized
            return '<div class="switch"%s role="navigation" style="%s"></div>' % (self.attrs(name, p), ";".join(style))
        if cls == "QLineEdit":
            style += sized
            readonly = " readonly" if p.get("readOnly", "false") == "true" else ""
            return '<input type="text" class="edit"%s%s%s value="%s" style="%s">' % (
                readonly, self.attrs(name, p), self.tabindex(name), text, ";".join(style))
        raise SystemExit("make_page.py: no page counterpart for %s %s" % (cls, name))


# The framed stars are drawn at this many canvas pixels to a layout pixel, so that they stay sharp
# when the page is enlarged.
ILLUSTRATION_RESOLUTION = 3


def box_css(box):
    return "left:%gpx;top:%gpx;width:%gpx;height:%gpx" % tuple(box)


def text_page_parts(page):
    """A text page's elements as the window lays them out (controller/text_pages.h): its blocks of
    text (in the order of their parts, each with its text's size and alignment; a block set in the
    middle holds one line), its rules and its framed stars, which the page's script paints from
    their descriptions."""
    out = ""
    for i, b in enumerate(page["blocks"]):
        style = [box_css(b["box"]), "font-size:%dpx" % b["size"]]
        if b["bold"]:
            style.append("font-weight:bold")
        if b["across"] == 1:
            style.append("text-align:center")
        if b["down"] == 1:
            style.append("line-height:%gpx" % b["box"][3])
        out += '<div class="%s" data-part="%d" style="%s"></div>' % (b["kind"], i, ";".join(style))
    for r in page["rules"]:
        out += '<div class="rule" style="%s;background:%s"></div>' % (box_css(r["box"]), rgb(tuple(r["colour"][:3])))
    for i, ill in enumerate(page["illustrations"]):
        out += '<canvas class="illustration" data-illustration="%d" width="%d" height="%d" style="%s"></canvas>' % (
            i, ILLUSTRATION_RESOLUTION * ill["box"][2], ILLUSTRATION_RESOLUTION * ill["box"][3], box_css(ill["box"]))
    return out


def hex_colour(c):
    return "#%02x%02x%02x" % tuple(c)


def styled(css, shared):
    """The style sheet with the layout's measures and colours, from the program's definitions, in
    place of its @NAME@ marks."""
    for name, value in (("LAYOUT_WIDTH", "%dpx" % shared["layoutWidth"]), ("LAYOUT_HEIGHT", "%dpx" % shared["layoutHeight"]),
                        ("WINDOW", rgb(tuple(shared["windowColour"]))),
                        ("WINDOW_TEXT", rgb(tuple(shared["windowTextColour"]))), ("BEVEL_LIGHT", rgb(tuple(shared["bevelLight"]))),
                        ("BEVEL_SHADOW", rgb(tuple(shared["bevelShadow"]))), ("BUTTON_FACE", rgb(tuple(shared["buttonFace"]))),
                        ("TEXT_PAGE", rgb(tuple(shared["textPageColour"][:3]))),
                        ("TEXT_PAGE_TEXT", rgb(tuple(shared["textPageTextColour"][:3])))):
        css = css.replace("@%s@" % name, value)
    left = re.search(r"@[A-Z_]+@", css)
    if left:
        raise SystemExit("make_page.py: the style sheet asks for %s, which the program does not share" % left.group(0))
    return css


def main():
    ap = argparse.ArgumentParser()
    for option in ("ui", "assets", "template", "style", "language-script", "text-pages-script", "painter-script", "cursor-script", "axes-script",
                   "page-data", "translations", "constants", "module", "wasm", "worker", "out"):
        ap.add_argument("--" + option, required=True)
    # The page's own script, in files by purpose, in the order they run; the last starts the page.
    ap.add_argument("--script", required=True, nargs="+")
    a = ap.parse_args()
    global CACHE, PIXELS_PER_INCH
    with open(a.constants, encoding="utf-8") as f:
        shared = json.load(f)
    PIXELS_PER_INCH = shared["layoutPixelsPerInch"]
    out_dir = os.path.dirname(os.path.abspath(a.out))
    CACHE = os.path.join(out_dir, "pictures")
    os.makedirs(CACHE, exist_ok=True)

    root = ET.parse(a.ui).getroot()
    form = root.find("widget")
    client = form.find(".//widget[@name='ClientArea']")
    tabstops = [t.text for t in root.findall("tabstops/tabstop")]
    page = Page(a.assets, tabstops, shared["textPages"])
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
        ("STYLE", styled(read(a.style), shared).replace("FORM_FONT", form_font)),
        ("ICON", data_uri(os.path.join(a.assets, "icon32.png"))),
        ("LAYOUT", layout),
        ("WASM", wasm),
        # The comparison plots' texts (contexts "plots" and "model") are in their pictures; the text
        # pages' texts are looked up under their context, since a word alone ("Messwerte") may
        # translate otherwise there than on a button.
        ("LANGUAGES", script(json.dumps(languages(a.translations, leave_out=("plots", "model"), keyed=("pages",)),
                                        ensure_ascii=False))),
        ("TEXT_PAGES", script(read(a.page_data))),
        ("PAGE_SCRIPT", script("var VeltranoShared = " + json.dumps(shared, ensure_ascii=False) + ";\n"
                               + read(a.painter_script) + "\n" + read(a.cursor_script) + "\n" + "\n".join(read(f) for f in a.script) + "\n"
                               + read(a.language_script) + "\n"
                               + read(a.text_pages_script) + "\n" + read(a.axes_script))),
        ("MODULE_SCRIPT", script(read(a.module))),
    ):
        out = out.replace("@" + key + "@", value)
    # The app beside the page: icons, manifest, and the worker, whose cache is named after the
    # page's content, so that a new page replaces the one kept.
    icon = os.path.join(a.assets, "icon32.png")
    shutil.copyfile(os.path.join(a.assets, "icon128.png"), os.path.join(out_dir, "icon-128.png"))
    write_png_scaled(icon, 6, os.path.join(out_dir, "icon-192.png"))
    write_png_scaled(icon, 16, os.path.join(out_dir, "icon-512.png"))
    manifest = {
        "name": "Veltrano Effekt",
        "short_name": "Veltrano",
        "lang": "de",
        "start_url": "./index.html",
        "scope": "./",
        "display": "standalone",
        "background_color": hex_colour(shared["windowColour"]),
        "theme_color": hex_colour(shared["windowColour"]),
        "icons": [{"src": "icon-%d.png" % n, "sizes": "%dx%d" % (n, n), "type": "image/png"} for n in (128, 192, 512)],
    }
    files = {"manifest.webmanifest": json.dumps(manifest, indent=2, ensure_ascii=False) + "\n"}
    version = hashlib.sha256(out.encode("utf-8") + files["manifest.webmanifest"].encode("utf-8")).hexdigest()[:16]
    files["sw.js"] = read(a.worker).replace("@VERSION@", version)
    files[os.path.basename(a.out)] = out
    for name, text in files.items():
        path = os.path.join(out_dir, name)
        with open(path + ".tmp", "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(path + ".tmp", path)


if __name__ == "__main__":
    main()
