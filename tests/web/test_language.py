"""The page in English in headless Chromium (whose own language is German): ?lang=en starts it in
English with the window's words, the information page and the list of sources are English text,
an example shows its numbers with a decimal point and its measured data in the English comparison
plot, the puzzle panel's lines are English, and "Deutsch" on the information page switches back at
once, the open page, the plot and the puzzle panel's lines too.

test_language.py BUILD_WEB_DIR
"""

import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import engines  # noqa: E402

LAYOUT = (1121, 745)  # the window's size


def main():
    web_dir = sys.argv[1] if len(sys.argv) > 1 else "build-web"
    engine = engines.start("chromium", *LAYOUT)
    d = engine.driver
    faults = []

    def js(script):
        return d.execute_script(script)

    def until(condition, what, timeout=120.0):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if condition():
                return
            time.sleep(0.02)
        faults.append("timed out: " + what)

    def expect(what, got, want):
        if got != want:
            faults.append("%s: %r, not %r" % (what, got, want))

    def expect_match(what, got, pattern):
        if not re.search(pattern, got or ""):
            faults.append("%s: %r does not match %r" % (what, (got or "")[:200], pattern))

    text = lambda name: js("return document.getElementById('%s').textContent" % name)  # noqa: E731

    def plot(name):
        """The comparison plot's SVG text and its width once the browser has drawn it."""
        return js("const i = document.getElementById('%s'); const svg = decodeURIComponent(i.getAttribute('src')); "
                  "return i.decode().then(() => [svg, i.naturalWidth], () => [svg, 0])" % name)

    def expect_plot(name, words, absent):
        svg, width = plot(name)
        if width == 0:
            faults.append("%s: the browser cannot draw its picture" % name)
        for word in words:
            if word not in svg:
                faults.append("%s: %r missing from its picture" % (name, word))
        if absent in svg:
            faults.append("%s: %r in its picture" % (name, absent))

    value = lambda name: js("return document.getElementById('%s').value" % name)  # noqa: E731
    try:
        engine.open(engines.page_url(web_dir) + "?lang=en", *LAYOUT)
        until(lambda: js("return VeltranoPage.state.ready && VeltranoPage.state.idle"), "ready")
        expect("page language", js("return document.documentElement.lang"), "en")
        expect("information page's button", text("Button9"), "Close info box")
        expect("language switch", text("LanguageSwitch"), "Deutsch | English")
        expect("credit line", text("Label5"), "Program: Veltrano team")
        expect("angle's label broken in English", text("Label2"), "Angle\n(spin-orbit angle)")
        # WASP 17 b's swing over K, computed when the page was built, with a decimal point.
        expect_match("information page", text("Image14"),
                     r"^The Veltrano Effect\s*What is it about\?.*WASP\s17\sb: \d\.\d times as much")
        expect_match("sources", text("Image16"), r"^Sources of the pictures under .*\(measurements, λ\)")
        expect_match("tip", text("Image15"), r"^Tip: how to set the planet's path")
        d.find_element("id", "Button9").click()
        for name, want in (("Button3", "START"), ("Button2", "EXIT"), ("Button8", "Back"),
                           ("Button10", "Measured"), ("Label10", " prograde "), ("Label7", "Star rotation speed")):
            expect(name, text(name), want)
        d.find_element("id", "RadioButton1").click()  # HD 189733 b
        until(lambda: value("Edit1") == "0.69" and value("Edit2") == "0.87", "example in English")
        d.find_element("id", "Button10").click()
        until(lambda: js("return getComputedStyle(document.getElementById('Image5')).display !== 'none'"),
              "measured data of HD 189733 b")
        expect_plot("Image5", ["Model only: we have no measurements", "b = 0.672, Rp/R* = 0.1572"], "Nur Modell")
        d.find_element("id", "Button18").click()  # Puzzle
        until(lambda: text("Label16").startswith("Puzzle "), "puzzle task in English")
        expect("puzzle task", re.sub(r"\d+", "N", text("Label16")), "Puzzle N: find b and λ of the green curve.")
        expect("puzzle's second line", text("Label17"), "Draw a path or type b and λ, then START.")
        d.find_element("id", "Button5").click()  # Info
        d.find_element("css selector", "#LanguageSwitch a").click()
        expect("switched back", text("Button9"), "Infobox schließen")
        until(lambda: text("Label16").startswith("Rätsel "), "puzzle task in German at once")
        expect("puzzle's second line in German", text("Label17"), "Zeichne eine Bahn oder tippe b und λ ein, dann START.")
        expect_match("information page in German", text("Image14"),
                     r"^Veltrano Effekt\s*Worum geht es\?.*WASP\s17\sb: \d,\d-mal so viel")
        expect("page language", js("return document.documentElement.lang"), "de")
        expect("b in German", value("Edit1"), "0,69")
        expect("lambda in German", value("Edit2"), "0,87")
        expect("switch in German", text("LanguageSwitch"), "Deutsch | English")
        expect("angle's label broken again in German", text("Label2"), "Winkel\n(spin-orbit angle)")
        expect_plot("Image5", ["Nur Modell: Messwerte", "b = 0,672, Rp/R* = 0,1572"], "Model only")
    finally:
        engine.quit()
    for fault in faults:
        print(fault)
    print("page in English: %s" % ("failed" if faults else "passed"))
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
