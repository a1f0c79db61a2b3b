"""The web page in headless Chromium against the desktop program's behaviour run natively
(veltrano-web-expected): start-up and the information page, a run's curve pixel for pixel, a
drag with the mouse and with a finger, an example, and Pause, Schritt and Weiter in a paced run.

test_page.py BUILD_WEB_DIR NATIVE_BUILD_DIR
"""

import os
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

WEB_DIR = "build-web"
NATIVE_DIR = "build"
LAYOUT = (1121, 745)


def expected(*args):
    tool = os.path.join(NATIVE_DIR, "veltrano-web-expected")
    return subprocess.run([tool, *map(str, args)], check=True, capture_output=True, text=True).stdout


def expected_curve(*args):
    return expected_curve_of("curve", *args)


def expected_curve_of(mode, *args):
    pixels = {}
    for line in expected(mode, *args).splitlines():
        x, y, r, g, b = map(int, line.split())
        pixels["%d,%d" % (x, y)] = [r, g, b]
    return pixels


class Page(unittest.TestCase):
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

    def test_a_numbered_puzzle_and_typed_b_and_lambda_as_on_the_desktop(self):
        self.open()
        self.close_information()
        self.click("Button18")
        self.until(lambda: self.shown("Panel11"), what="puzzle panel")
        field = self.driver.find_element("id", "Edit5")
        field.clear()
        field.send_keys("17\n")
        target = expected_curve_of("puzzle", 17)
        self.until(lambda: self.curve_mismatches(target)[0] == 0, what="the target of puzzle 17")
        self.assertEqual(self.value("Edit5"), "17")
        for name, typed in (("Edit1", "0,37"), ("Edit2", "123")):
            field = self.driver.find_element("id", name)
            field.clear()
            field.send_keys(typed + "\n")
        want = expected("texts", "--typed", "0,37", "123").rstrip("\n").split("\t")
        self.until(lambda: [self.value("Edit1"), self.value("Edit2")] == want, what="typed path")
        self.click("Button21")
        self.until(lambda: not self.shown("Panel11"), what="puzzle left")
        self.assertEqual(self.curve_mismatches({}), [0, []])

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
