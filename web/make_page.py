#!/usr/bin/env python3
"""Builds the web page from the desktop window's layout: every control of main/Unit1.ui at its
place, with its texts, colours, fonts (points at 96 dpi as pixels), visibility, tooltips and tab
order; the pictures, the page's script and the program in WebAssembly are put into the one file,
so that it works opened from the disc as well as from a web server. The pictures go in as
compact as optipng makes them without changing a pixel (kept in a cache beside the page, by their
content). Beside the page go what installs it as an app when it is served over http: the web app
manifest, its icons (the window's icon, every pixel a square block) and the service worker that
keeps the page for use without a network.

The page speaks the window's languages: every translation file in --translations (Qt Linguist,
German the source text) is put into the page, and --language-script shows the page in one.

The information page, the tip and the list of sources are text laid out in their panels as in the
window; --page-data (written by veltrano-page-data) has their German texts, the number the
information page quotes and the list of sources, and --text-pages-script fills them in.

make_page.py --ui Unit1.ui --assets DIR --template page.html --style page.css --script page.js
             --language-script language.js --text-pages-script textpages.js --page-data FILE
             --translations DIR
             --module veltrano-page.js --wasm veltrano-page.wasm --worker sw.js --out index.html
"""

import argparse
import base64
import glob
import hashlib
import html
import json
import os
import shutil
import struct
import subprocess
import xml.etree.ElementTree as ET
import zlib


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


def read_png_rgb(path):
    """Width, height and rows of RGB bytes of an 8-bit RGB PNG without interlace."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if (depth, colour, interlace) != (8, 2, 0):
                raise SystemExit("make_page.py: %s is not an 8-bit RGB PNG" % path)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, rows, stride = zlib.decompress(idat), [], 3 * width
    previous = bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 3] if i >= 3 else 0
            b = previous[i]
            c = previous[i - 3] if i >= 3 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, rows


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
        if cls == "TextPageWidget":
            style += sized
            kind = p["page"].split("::")[-1].lower()
            parts = "".join(
                '<div class="%s" data-part="%d" style="left:%dpx;top:%dpx;width:%dpx;height:%dpx"></div>' % (c, i, *r)
                for i, (c, r) in enumerate(TEXT_PARTS[kind]))
            if kind == "information":
                parts += '<div class="rule"></div>'
                parts += "".join(
                    '<canvas class="illustration" data-star="%s" data-along="%s" width="381" height="381" '
                    'style="left:%dpx;top:%dpx;width:127px;height:127px"></canvas>' % (star, along, x, y)
                    for star, along, x, y in ILLUSTRATIONS)
            return '<div class="textpage %s"%s style="%s">%s</div>' % (kind, self.attrs(name, p), ";".join(style), parts)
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
        if cls == "QLabel":  # the language switch, which the page's script fills
            style += sized
            return '<div class="switch"%s role="navigation" style="%s"></div>' % (self.attrs(name, p), ";".join(style))
        if cls == "QLineEdit":
            style += sized
            readonly = " readonly" if p.get("readOnly", "false") == "true" else ""
            return '<input type="text" class="edit"%s%s%s value="%s" style="%s">' % (
                readonly, self.attrs(name, p), self.tabindex(name), text, ";".join(style))
        raise SystemExit("make_page.py: no page counterpart for %s %s" % (cls, name))


# The text pages' blocks of text as the window lays them out (main/textpages.cpp): class and
# rectangle, in the order of their parts.
TEXT_PARTS = {
    "information": [("title", (0, 15, 980, 40)), ("column", (36, 72, 440, 579)),
                    ("column", (504, 72, 440, 426)), ("caption", (579, 636, 145, 15)),
                    ("caption", (724, 636, 145, 15))],
    "tip": [("tip", (12, 8, 402, 122))],
    "sources": [("sources", (0, 2, 482, 197))],
}
# The two framed stars: the star picture they are cut from (the model's plain star is Image2, the
# limb-darkened one Image1), where the planet stands along the path, and their places.
ILLUSTRATIONS = [("Image2", "-0.45", 588, 507), ("Image1", "0.35", 733, 507)]


def languages(directory):
    """German, the source language, and one entry per translation file: its name in itself (the
    translation of "Deutsch") and every German text with its translation; the text pages' texts
    are keyed "pages" U+0004 German text."""
    table = {"de": {"name": "Deutsch", "texts": {}}}
    for path in sorted(glob.glob(os.path.join(directory, "*.ts"))):
        root = ET.parse(path).getroot()
        texts = {}
        for context in root.iter("context"):
            # The text pages' texts under their context, since a word alone ("Messwerte") may
            # translate otherwise there than on a button.
            prefix = "pages\u0004" if context.findtext("name") == "pages" else ""
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation.get("type") in ("unfinished", "vanished", "obsolete") or not translation.text:
                    continue
                texts.setdefault(prefix + message.findtext("source"), translation.text)
        code = root.get("language").split("_")[0]
        table[code] = {"name": texts.get("Deutsch", code), "texts": texts}
    return table


def main():
    ap = argparse.ArgumentParser()
    for option in ("ui", "assets", "template", "style", "script", "language-script", "text-pages-script",
                   "page-data", "translations", "module", "wasm", "worker", "out"):
        ap.add_argument("--" + option, required=True)
    a = ap.parse_args()
    global CACHE
    out_dir = os.path.dirname(os.path.abspath(a.out))
    CACHE = os.path.join(out_dir, "pictures")
    os.makedirs(CACHE, exist_ok=True)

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
        ("LANGUAGES", script(json.dumps(languages(a.translations), ensure_ascii=False))),
        ("TEXT_PAGES", script(read(a.page_data))),
        ("PAGE_SCRIPT", script(read(a.script) + "\n" + read(a.language_script) + "\n" + read(a.text_pages_script))),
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
        "background_color": "#4f4f4f",
        "theme_color": "#4f4f4f",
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
