"""The web page in headless Chromium against the desktop program's behaviour run natively
(veltrano-web-expected): start-up and the information page, a run's curve pixel for pixel, a
drag with the mouse and with a finger, an example, and Pause, Schritt and Weiter in a paced run.

test_page.py BUILD_WEB_DIR NATIVE_BUILD_DIR
"""

import os
import struct
import subprocess
import sys
import time
import unittest
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

WEB_DIR = "build-web"
NATIVE_DIR = "build"
LAYOUT = (1121, 745)


def expected(*args):
    tool = os.path.join(NATIVE_DIR, "veltrano-web-expected")
    return subprocess.run([tool, *map(str, args)], check=True, capture_output=True, text=True).stdout


def png_pixels(data):
    """The rows of an 8-bit, non-interlaced PNG (as the browser's screenshots are) as lists of
    grey values."""
    pos, chunks, head = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            head = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = head
    assert depth == 8 and interlace == 0 and colour in (2, 6)
    bpp = 3 if colour == 2 else 4
    raw = zlib.decompress(chunks)
    rows, prev, i = [], bytearray(width * bpp), 0
    for _ in range(height):
        kind, line = raw[i], bytearray(raw[i + 1:i + 1 + width * bpp])
        i += 1 + width * bpp
        for x in range(len(line)):
            a = line[x - bpp] if x >= bpp else 0
            b, c = prev[x], prev[x - bpp] if x >= bpp else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([(299 * line[k] + 587 * line[k + 1] + 114 * line[k + 2]) // 1000
                     for k in range(0, len(line), bpp)])
        prev = line
    return rows


def expected_curve(*args):
    pixels = {}
    for line in expected("curve", *args).splitlines():
        x, y, r, g, b = map(int, line.split())
        pixels["%d,%d" % (x, y)] = [r, g, b]
    return pixels


class LanguageTests:
    """What the browser says its language is never keeps the page from starting."""

    def test_starts_under_any_browser_language(self):
        cases = [("C", "0,50"), ("", "0,50"), ("xx-Invalid", "0,50"), ("de-DE", "0,50"),
                 ("en-US", "0.50"), ("de-DE,en;q=0.5", "0,50")]
        for language, b in cases:
            with self.subTest(language=language):
                script = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
                    "source": "Object.defineProperty(Navigator.prototype, 'language', {get: () => %r});"
                              % language})
                try:
                    self.open()
                    self.assertEqual(self.js("return navigator.language"), language)
                    self.close_information()
                    self.assertEqual((self.value("Edit1"), self.value("Edit2")), (b, "30"))
                finally:
                    self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                                {"identifier": script["identifier"]})


class TabletTests:
    def hold(self, move_by):
        """A finger on the curve panel, moved by move_by while held; the hold's time is ended by
        the test (the page's clock is stood in for), not waited for."""
        self.js("VeltranoPage.later = (ms, f) => { window.heldFor = ms; window.endHold = f; };")
        x, y = self.js("""const r = document.getElementById('PaintBox2').getBoundingClientRect();
                          return [r.left + r.width / 2, r.top + r.height / 2];""")
        cdp = self.driver.execute_cdp_cmd
        cdp("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        if move_by:
            cdp("Input.dispatchTouchEvent", {"type": "touchMove", "touchPoints": [{"x": x + move_by, "y": y}]})
        self.assertEqual(self.js("return window.heldFor"), 600)
        self.js("window.endHold();")
        cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def test_a_long_press_opens_the_curve_menu(self):
        self.open()
        self.close_information()
        self.hold(40)  # moved away: no menu
        self.assertFalse(self.shown("menu"))
        self.hold(0)
        self.assertTrue(self.shown("menu"))
        self.assertEqual(self.js("return document.querySelector('#menu div').textContent"), "Kurve als Bild speichern …")
        self.assertIn("langer Druck", self.js("return document.getElementById('PaintBox2').title"))


class ReducedTests:
    def test_every_line_pixel_stays_visible_below_scale_1(self):
        """At factors below 1 every point of the start-up run's curve and every pixel of the path
        leaves a pixel on the screen that the line darkens to at most 70 % of what lies beneath."""
        for height in (618, 678, 723):  # factors 0.83, 0.91, 0.97 on a screen 1366 pixels wide
            with self.subTest(height=height):
                self.open(1366, height)
                factor = self.js("return VeltranoPage.scale")
                self.assertLess(factor, 1)
                self.close_information()
                self.click("RadioButton14")
                self.until(lambda: self.checked("RadioButton14"))
                self.click("Button3")
                self.run_to_end()
                lines = self.js("""
                    const out = [];
                    for (const name of ['PaintBox2', 'PaintBox3']) {
                      const c = document.getElementById(name), r = c.getBoundingClientRect();
                      const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
                      for (let y = 0; y < c.height; y++) for (let x = 0; x < c.width; x++) {
                        const i = 4 * (y * c.width + x);
                        if (d[i + 3] === 255 && d[i] === 0 && d[i + 1] === 0 && d[i + 2] === 0)
                          out.push([name, x, y, r.left + x * r.width / c.width, r.top + y * r.height / c.height,
                                    r.width / c.width]);
                      }
                    }
                    return out;""")
                with_lines = png_pixels(self.driver.get_screenshot_as_png())
                self.js("for (const n of ['PaintBox2', 'PaintBox3']) document.getElementById(n).style.visibility = 'hidden';")
                without = png_pixels(self.driver.get_screenshot_as_png())
                checked = 0
                for name, x, y, left, top, size in lines:
                    dark = measurable = False
                    for sy in range(int(top), int(-(-(top + size) // 1))):
                        for sx in range(int(left), int(-(-(left + size) // 1))):
                            beneath = without[sy][sx]
                            if beneath >= 40:
                                measurable = True
                                dark = dark or with_lines[sy][sx] <= 0.7 * beneath
                    if measurable:
                        self.assertTrue(dark, "%s pixel %d,%d at factor %.3f" % (name, x, y, factor))
                        checked += 1
                self.assertGreater(checked, 1000)


class Page(LanguageTests, TabletTests, ReducedTests, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.driver = browser.start(*LAYOUT)
        cls.startup_curve = expected_curve()

    @classmethod
    def tearDownClass(cls):
        browser.stop(cls.driver)

    # ---- helpers ----

    def open(self, width=LAYOUT[0], height=LAYOUT[1]):
        d = self.driver
        d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                          {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
        d.get(browser.page_url(WEB_DIR))
        self.until(lambda: self.js("return VeltranoPage.state.ready && VeltranoPage.state.idle"))

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def until(self, condition, timeout=20.0, what="condition"):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            value = condition()
            if value:
                return value
            time.sleep(0.01)
        self.fail("timed out waiting for " + what)

    def state(self):
        return self.js("return VeltranoPage.state")

    def click(self, name):
        self.driver.find_element("id", name).click()

    def shown(self, name):
        return self.js("return getComputedStyle(document.getElementById(arguments[0])).display !== 'none'", name)

    def value(self, name):
        return self.js("return document.getElementById(arguments[0]).value", name)

    def checked(self, name):
        return self.js("return document.getElementById(arguments[0] + '-input').checked", name)

    def key(self, key):
        self.driver.find_element("tag name", "body").send_keys(key)

    def close_information(self):
        self.click("Button9")
        self.until(lambda: not self.shown("Panel3"), what="information page closed")

    def run_to_end(self, steps_before=0):
        self.until(lambda: self.state()["idle"] and self.state()["steps"] > steps_before, 30, "run to end")

    def curve_mismatches(self, pixels):
        """Pixels of the curve layer (PaintBox2) that differ from the expected ones; none drawn
        elsewhere."""
        return self.js("""
            const want = arguments[0];
            const c = document.getElementById('PaintBox2');
            const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            const bad = [];
            let count = 0;
            for (let y = 0; y < c.height; y++) for (let x = 0; x < c.width; x++) {
              const i = 4 * (y * c.width + x), w = want[x + ',' + y];
              const ok = w ? d[i] === w[0] && d[i + 1] === w[1] && d[i + 2] === w[2] && d[i + 3] === 255
                           : d[i + 3] === 0;
              if (!ok) { count++; if (bad.length < 10) bad.push([x, y, d[i], d[i+1], d[i+2], d[i+3]]); }
            }
            return [count, bad];""", pixels)

    def client_point(self, px, py):
        """The browser point at the middle of star-view pixel (px, py), however the page is scaled."""
        return self.js("""
            const r = document.getElementById('PaintBox3').getBoundingClientRect();
            return [r.left + (arguments[0] + 0.5) * r.width / 520, r.top + (arguments[1] + 0.5) * r.height / 520];""",
                       px, py)

    def mouse_drag(self, points):
        cdp = self.driver.execute_cdp_cmd
        first = self.client_point(*points[0])
        cdp("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": first[0], "y": first[1]})
        cdp("Input.dispatchMouseEvent", {"type": "mousePressed", "x": first[0], "y": first[1], "button": "left", "clickCount": 1})
        for p in points[1:]:
            x, y = self.client_point(*p)
            cdp("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x, "y": y, "button": "left", "buttons": 1})
        x, y = self.client_point(*points[-1])
        cdp("Input.dispatchMouseEvent", {"type": "mouseReleased", "x": x, "y": y, "button": "left", "clickCount": 1})

    def touch_drag(self, points):
        cdp = self.driver.execute_cdp_cmd
        x, y = self.client_point(*points[0])
        cdp("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        for p in points[1:]:
            x, y = self.client_point(*p)
            cdp("Input.dispatchTouchEvent", {"type": "touchMove", "touchPoints": [{"x": x, "y": y}]})
        cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    # ---- tests ----

    def test_starts_with_the_information_page_and_closes_it(self):
        self.open()
        self.assertTrue(self.shown("Panel3"))
        self.assertEqual((self.value("Edit1"), self.value("Edit2")), ("0,50", "30"))
        self.assertTrue(self.checked("RadioButton12"), "normal is the tempo at start")
        self.assertGreater(self.state()["starMs"], 0)
        self.close_information()
        self.assertEqual(self.js("return document.activeElement.id"), "Button3")
        self.assertTrue(self.shown("Image3") and self.shown("Shape1"))

    def test_run_of_the_start_up_path_draws_the_desktop_curve(self):
        self.open()
        self.close_information()
        self.click("RadioButton14")  # sofort
        self.until(lambda: self.checked("RadioButton14"))
        self.click("Button3")
        self.run_to_end()
        self.assertEqual(self.state()["steps"], 1123)
        self.assertEqual(self.curve_mismatches(self.startup_curve), [0, []])
        # Löschen clears the curve.
        self.click("Button4")
        self.until(lambda: self.curve_mismatches({})[0] == 0, what="curve cleared")

    def test_drags_give_the_desktop_texts_at_any_scale(self):
        cases = [
            ("mouse", (1500, 1000), [(100, 100), (300, 200), (400, 300)]),
            ("mouse", LAYOUT, [(30, 400), (250, 255), (530, 101)]),  # released outside the view
            ("touch", (900, 700), [(480, 60), (300, 200), (12, 333)]),
        ]
        for kind, size, points in cases:
            with self.subTest(kind=kind, size=size):
                self.open(*size)
                self.close_information()
                (self.mouse_drag if kind == "mouse" else self.touch_drag)(points)
                want = expected("texts", "--drag", *[c for p in points for c in p]).rstrip("\n").split("\t")
                self.until(lambda: [self.value("Edit1"), self.value("Edit2")] == want, 5,
                           "b and lambda %s, shown %s" % (want, [self.value("Edit1"), self.value("Edit2")]))
                # The marker sits on the path's start, the path line starts there.
                (sx, sy) = points[0]
                self.assertEqual(self.js("const s = document.getElementById('Shape1').style; return [s.left, s.top];"),
                                 ["%dpx" % (sx - 20 + 8), "%dpx" % (sy - 20 + 8)])
                self.until(lambda: self.js("return document.getElementById('PaintBox3').getContext('2d')"
                                           ".getImageData(arguments[0], arguments[1], 1, 1).data[3]", sx, sy) == 255,
                           5, "path line from the start point")

    def test_an_example_loads_and_runs_as_on_the_desktop(self):
        self.open()
        self.close_information()
        self.click("RadioButton14")
        self.click("RadioButton7")  # WASP 17 b
        want = expected("texts", "--example", 7).rstrip("\n").split("\t")
        self.until(lambda: [self.value("Edit1"), self.value("Edit2")] == want, 5, "example texts")
        self.assertTrue(self.checked("CheckBox1"), "examples run with limb darkening")
        self.click("Button10")  # Messwerte
        self.until(lambda: self.shown("Image10"), 5, "measured data of WASP 17 b")
        self.click("Button3")
        self.run_to_end()
        self.assertEqual(self.curve_mismatches(expected_curve("--example", 7)), [0, []])

    def test_pause_schritt_and_weiter_in_a_paced_run(self):
        self.open()
        self.close_information()
        self.click("RadioButton11")  # langsam: 50 steps a second
        self.until(lambda: self.checked("RadioButton11"))
        self.click("Button3")
        self.until(lambda: self.state()["steps"] >= 5, 10, "the run under way")
        self.click("Button6")  # Pause
        self.until(lambda: self.shown("Button7") and not self.shown("Button6"), 5, "Weiter shown")
        self.assertEqual(self.js("return document.activeElement.id"), "Button7")
        held = self.state()["steps"]
        time.sleep(0.3)
        self.assertEqual(self.state()["steps"], held, "a paused run takes no steps")
        self.click("Button16")  # Schritt
        self.until(lambda: self.state()["steps"] == held + 1, 5, "one step")
        self.key("s")
        self.until(lambda: self.state()["steps"] == held + 2, 5, "one more step by the key S")
        time.sleep(0.2)
        self.assertEqual(self.state()["steps"], held + 2)
        self.assertEqual(self.state()["depth"], 1)
        self.click("Button7")  # Weiter
        self.until(lambda: self.state()["steps"] > held + 4, 5, "the run goes on")
        for _ in range(3):
            self.key("+")
        self.until(lambda: self.checked("RadioButton14"), 5, "sofort by the plus key")
        self.run_to_end(1000)
        self.assertEqual(self.state()["steps"], 1123)
        self.assertEqual(self.curve_mismatches(self.startup_curve), [0, []],
                         "pacing, pause and single steps leave the curve as it is")

    def test_start_inside_a_run_runs_a_second_run_within_the_first(self):
        self.open()
        self.close_information()
        self.click("RadioButton11")
        self.until(lambda: self.checked("RadioButton11"))
        self.click("Button3")
        self.until(lambda: self.state()["steps"] >= 3, 10, "the first run under way")
        self.click("Button3")
        self.until(lambda: self.state()["depth"] == 2, 5, "the second run inside the first")
        self.key("+")
        self.key("+")
        self.key("+")
        self.until(lambda: self.state()["idle"], 30, "both runs ended")
        self.assertEqual(self.state()["depth"], 0)

    def test_ende_ends_the_simulation_with_a_notice(self):
        self.open()
        self.close_information()
        self.click("Button2")
        self.until(lambda: self.shown("ended"), 5, "the notice")
        self.assertIn("Die Simulation ist beendet", self.js("return document.getElementById('ended').textContent"))


def main():
    global WEB_DIR, NATIVE_DIR
    if len(sys.argv) >= 3:
        WEB_DIR, NATIVE_DIR = sys.argv[1], sys.argv[2]
        del sys.argv[1:3]
    result = unittest.main(exit=False, verbosity=2).result
    failed = len(result.failures) + len(result.errors)
    print("%d passed, %d failed" % (result.testsRun - failed, failed))
    sys.exit(0 if failed == 0 and result.testsRun > 0 else 1)


if __name__ == "__main__":
    main()
