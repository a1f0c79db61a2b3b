"""The web page in Chromium, Firefox ESR and WebKitGTK against the desktop program's behaviour
run natively (veltrano-web-expected): start-up and the information page, a run's curve pixel for
pixel, a drag with the mouse and with a finger, an example, Pause, Schritt and Weiter in a paced
run, and a run that pauses while the page is hidden. One browser session per engine.

test_page.py BUILD_WEB_DIR NATIVE_BUILD_DIR [ENGINE ...]   (all three when none is named)
"""

import base64
import functools
import http.server
import json
import os
import subprocess
import sys
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import engines  # noqa: E402
import png_rows  # noqa: E402

WEB_DIR = "build-web"
NATIVE_DIR = "build"
LAYOUT = (1121, 745)
ENGINES = list(engines.NAMES)


def expected(*args):
    tool = os.path.join(NATIVE_DIR, "veltrano-web-expected")
    return subprocess.run([tool, *map(str, args)], check=True, capture_output=True, text=True).stdout


def png_pixels(data, grey=True):
    """The rows of a PNG screenshot as lists of grey values, or of (red, green, blue)."""
    _, _, bpp, rows = png_rows.decode(data)
    if grey:
        return [[(299 * line[k] + 587 * line[k + 1] + 114 * line[k + 2]) // 1000 for k in range(0, len(line), bpp)]
                for line in rows]
    return [[tuple(line[k:k + 3]) for k in range(0, len(line), bpp)] for line in rows]


def expected_curve(*args):
    return expected_curve_of("curve", *args)


def expected_curve_of(mode, *args):
    pixels = {}
    for line in expected(mode, *args).splitlines():
        x, y, r, g, b = map(int, line.split())
        pixels["%d,%d" % (x, y)] = [r, g, b]
    return pixels


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class LanguageTests:
    """What the browser says its language is never keeps the page from starting; the page speaks
    the browser's language where it has it (with its decimal separator), else German."""

    def test_starts_under_any_browser_language(self):
        cases = [("C", "0,50"), ("", "0,50"), ("xx-Invalid", "0,50"), ("de-DE", "0,50"),
                 ("en-US", "0.50"), ("de-DE,en;q=0.5", "0,50")]
        for language, b in cases:
            with self.subTest(language=language):
                script = self.engine.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
                    "source": "Object.defineProperty(Navigator.prototype, 'language', {get: () => %r});"
                              "Object.defineProperty(Navigator.prototype, 'languages', {get: () => %s});"
                              % (language, json.dumps([language] if language else []))})
                try:
                    self.begin()
                    self.assertEqual(self.js("return navigator.language"), language)
                    self.assertEqual((self.value("Edit1"), self.value("Edit2")), (b, "30"))
                finally:
                    self.engine.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                                {"identifier": script["identifier"]})


class TabletTests:
    def hold(self, move_by):
        """A finger on the curve panel, moved by move_by while held; the hold's time is ended by
        the test (the page's clock is stood in for), not waited for."""
        self.js("VeltranoPage.later = (ms, f) => { window.heldFor = ms; window.endHold = f; };")
        x, y = self.js("""const r = document.getElementById('PaintBox2').getBoundingClientRect();
                          return [r.left + r.width / 2, r.top + r.height / 2];""")
        cdp = self.engine.driver.execute_cdp_cmd
        cdp("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        if move_by:
            cdp("Input.dispatchTouchEvent", {"type": "touchMove", "touchPoints": [{"x": x + move_by, "y": y}]})
        self.assertEqual(self.js("return window.heldFor"), 600)
        self.js("window.endHold();")
        cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def test_a_long_press_opens_the_curve_menu(self):
        self.begin()
        self.hold(40)  # moved away: no menu
        self.assertFalse(self.shown("menu"))
        self.hold(0)
        self.assertTrue(self.shown("menu"))
        self.assertEqual(self.js("return document.querySelector('#menu div').textContent"), "Kurve als Bild speichern …")
        self.assertIn("langer Druck", self.js("return document.getElementById('PaintBox2').title"))


class DoubleClickTests:
    def test_a_double_click_on_the_tips_x_does_not_reach_ende_beneath(self):
        """The tip's "X" lies over ENDE: the second click of a double click on it, which comes
        after the first has closed the tip, lands on ENDE and must not count there."""
        self.begin()
        self.click("Button3")
        self.run_to_end()
        self.click("Button12")
        self.until(lambda: self.shown("Panel6"), what="the tip")
        x, y = self.js("""
            const r = document.getElementById('Button14').getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2];""")
        self.assertEqual(self.js("return document.elementFromPoint(arguments[0], arguments[1]).closest('button').id", x, y),
                         "Button14")
        cdp = self.engine.driver.execute_cdp_cmd

        def click(count):
            for kind in ("mousePressed", "mouseReleased"):
                cdp("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": "left", "clickCount": count})

        cdp("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x, "y": y})
        click(1)
        self.until(lambda: not self.shown("Panel6"), what="the tip closed")
        self.assertEqual(self.js("return document.elementFromPoint(arguments[0], arguments[1]).id", x, y), "Button2")
        click(2)
        time.sleep(0.3)
        self.assertFalse(self.shown("question"))
        self.assertFalse(self.shown("ended"))
        click(1)  # a click of its own on ENDE
        self.until(lambda: self.shown("question"), 5, "the question")


class CursorTests:
    def test_a_click_on_the_curve_reads_the_step_as_the_window_does(self):
        """After a run, a press on a point of the curve shows the readout the desktop program
        shows for a press there, and the ghost planet on that step's planet; the right arrow
        then reads the next step."""
        self.run_start_up_path_at_once()
        px = 220
        py = min(int(key.split(",")[1]) for key, rgb in self.startup_curve.items()
                 if int(key.split(",")[0]) == px and rgb == [0, 0, 0])
        text, centre = expected("cursor", px, py).rstrip("\n").split("\t")
        cx, cy = map(float, centre.split())
        x, y = self.js("""
            const r = document.getElementById('PaintBox2').getBoundingClientRect();
            return [r.left + (arguments[0] + 0.5) * r.width / 440, r.top + (arguments[1] + 0.5) * r.height / 280];""",
                       px, py)
        cdp = self.engine.driver.execute_cdp_cmd
        for kind in ("mousePressed", "mouseReleased"):
            cdp("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})
        self.until(lambda: self.js("return document.getElementById('Label21').textContent") == text,
                   30, "the readout " + text)
        self.assertTrue(self.shown("Label21"))
        self.assertEqual(self.js("return document.getElementById('Label21').getAttribute('aria-live')"), "polite")
        self.assertEqual(self.js("return document.activeElement.id"), "PaintBox2")
        # The ghost's outline, left of its centre by the planet's radius, painted over the star view.
        alpha = self.js("""
            const c = document.getElementById('Image3-overlay');
            return c.getContext('2d').getImageData(arguments[0], arguments[1], 1, 1).data[3];""",
                        int(cx) - 20, int(cy))
        self.assertGreater(alpha, 200)
        self.assertEqual(self.curve_mismatches(self.startup_curve), [0, []])
        step = int(text.split("Schritt ")[1].split(" ")[0])
        for kind in ("keyDown", "keyUp"):  # the right arrow, to the element with the focus
            cdp("Input.dispatchKeyEvent", {"type": kind, "key": "ArrowRight", "code": "ArrowRight",
                                           "windowsVirtualKeyCode": 39})
        self.until(lambda: ("Schritt %d " % (step + 1)) in self.js("return document.getElementById('Label21').textContent"),
                   30, "the next step")


class ReducedTests:
    def test_every_line_pixel_stays_visible_below_scale_1(self):
        """At factors below 1 every point of the start-up run's curve and every pixel of the path
        leaves a pixel on the screen that the line darkens to at most 70 % of what lies beneath."""
        for height in (618, 678, 723):  # factors 0.83, 0.91, 0.97 on a screen 1366 pixels wide
            with self.subTest(height=height):
                self.begin("sofort", (1366, height))
                factor = self.js("return VeltranoPage.scale")
                self.assertLess(factor, 1)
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
                with_lines = png_pixels(self.engine.driver.get_screenshot_as_png())
                self.js("for (const n of ['PaintBox2', 'PaintBox3']) document.getElementById(n).style.visibility = 'hidden';")
                without = png_pixels(self.engine.driver.get_screenshot_as_png())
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


class Page:
    ENGINE = None
    startup_curve = None

    @classmethod
    def setUpClass(cls):
        cls.engine = engines.start(cls.ENGINE, *LAYOUT)
        if Page.startup_curve is None:
            Page.startup_curve = expected_curve()

    @classmethod
    def tearDownClass(cls):
        cls.engine.quit()

    # ---- helpers ----

    def open(self, width=LAYOUT[0], height=LAYOUT[1]):
        self.engine.open(engines.page_url(WEB_DIR), width, height)
        self.until(lambda: self.js("return VeltranoPage.state.ready && VeltranoPage.state.idle"))

    def js(self, script, *args):
        return self.engine.js(script, *args)

    def until(self, condition, timeout=120.0, what="condition"):
        """Waits for a condition, never for a time: the limit only ends a test that would wait
        for ever, and is far above what any step takes on a busy machine."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            value = condition()
            if value:
                return value
            time.sleep(0.05)
        self.fail("timed out waiting for " + what)

    def state(self):
        return self.js("return VeltranoPage.state")

    def click(self, name):
        self.engine.click(name)

    def shown(self, name):
        return self.js("return getComputedStyle(document.getElementById(arguments[0])).display !== 'none'", name)

    def value(self, name):
        return self.js("return document.getElementById(arguments[0]).value", name)

    def checked(self, name):
        return self.js("return document.getElementById(arguments[0] + '-input').checked", name)

    def key(self, key):
        self.engine.key(key)

    def type_into(self, name, text):
        """Types text into a field and presses Enter, the same way in every engine, and waits until
        the program has taken the Enter, as a user's next keys come after it: what the program
        writes back into the fields must not meet text typed ahead of it."""
        self.js("""
            const field = document.getElementById(arguments[0]);
            field.focus();
            field.value = arguments[1];
            field.dispatchEvent(new Event("input", { bubbles: true }));
            field.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true }));
        """, name, text)
        self.until(lambda: self.js("return VeltranoPage.queue.length") == 0, what="Enter in " + name)

    TEMPO = {"langsam": "RadioButton11", "normal": "RadioButton12", "schnell": "RadioButton13", "sofort": "RadioButton14"}

    def begin(self, tempo=None, size=LAYOUT):
        """The page opened and ready, its information page closed, and the tempo chosen (none: the
        start's "normal"), as a user begins."""
        self.open(*size)
        self.close_information()
        if tempo:
            self.click(self.TEMPO[tempo])
            self.until(lambda: self.checked(self.TEMPO[tempo]), what="tempo " + tempo)

    def close_information(self):
        self.click("Button9")
        self.until(lambda: not self.shown("Panel3"), what="information page closed")

    def run_start_up_path_at_once(self):
        """The page opened, the information page closed, and one run of the start-up path at
        "sofort", to its end."""
        self.open()
        self.close_information()
        self.click("RadioButton14")  # sofort
        self.until(lambda: self.checked("RadioButton14"))
        self.click("Button3")
        self.run_to_end()

    def run_to_end(self, steps_before=0):
        # One reading of the state: read twice, "idle" could come from before the run began and
        # the count from the run under way.
        def ended():
            s = self.state()
            return s["idle"] and s["steps"] > steps_before
        self.until(ended, what="run to end")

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

    def drag(self, kind, points):
        """Drags through the middles of the star-view pixels given; returns the pixels the page
        got. A driver that takes whole browser pixels only hits the pixel that holds the nearest
        whole point, which at a scale below 1 may be a neighbour."""
        client = [self.client_point(*p) for p in points]
        if self.engine.whole_pixels:
            client = [[round(x), round(y)] for x, y in client]
            points = self.js("""
                const r = document.getElementById('PaintBox3').getBoundingClientRect();
                return arguments[0].map(([x, y]) => [Math.floor((x - r.left) * 520 / r.width),
                                                     Math.floor((y - r.top) * 520 / r.height)]);""", client)
        (self.engine.mouse_drag if kind == "mouse" else self.engine.touch_drag)(client)
        return [tuple(p) for p in points]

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

    def test_wrapped_labels_break_as_in_the_window(self):
        """The program breaks the word-wrapping labels' texts as the window breaks them
        (tests/window/test_layout.cpp shows the window's lines)."""
        self.open()
        for name, lines in (("Label2", ["Winkel", "(spin-orbit angle)"]),
                            ("Label1", ["Stoßparameter b", "(impact parameter)"]),
                            ("Label9", ["Exoplaneten", "- Beispiele -"])):
            self.assertEqual(self.js("return document.getElementById(arguments[0]).textContent", name).split("\n"), lines)

    def test_the_information_page_keeps_the_keyboard(self):
        """A focus that leaves the shown information page (Tab, a click behind it) comes back to
        its button; within the page (the language switch) it stays where it went."""
        self.open()
        active = "return document.activeElement.id"
        taken = lambda: self.js("return VeltranoPage.queue.length") == 0 and self.state()["idle"]
        self.until(lambda: self.js(active) == "Button9", what="focus on the page's button")
        if not self.js("return document.hasFocus()"):
            self.skipTest("%s moves the focus of a page without the window's focus with no focus events" % self.ENGINE)
        self.js("document.querySelector('#LanguageSwitch a').focus()")
        self.until(taken, what="the focus event taken")
        self.assertEqual(self.js("return document.activeElement.closest('#LanguageSwitch') !== null"), True)
        for name in ("Button3", "Edit1"):
            self.js("document.getElementById(arguments[0]).focus()", name)
            self.until(lambda: self.js(active) == "Button9", what="focus back from " + name)
        self.close_information()
        self.js("document.getElementById('Edit1').focus()")
        self.until(taken, what="the focus event taken")
        self.assertEqual(self.js(active), "Edit1")

    def test_run_of_the_start_up_path_draws_the_desktop_curve(self):
        self.begin("sofort")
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
                self.begin(size=size)
                points = self.drag(kind, points)
                want = expected("texts", "--drag", *[c for p in points for c in p]).rstrip("\n").split("\t")
                self.until(lambda: [self.value("Edit1"), self.value("Edit2")] == want,
                           what="b and lambda %s, shown %s" % (want, [self.value("Edit1"), self.value("Edit2")]))
                # The marker sits on the path's start, the path line starts there.
                (sx, sy) = points[0]
                self.assertEqual(self.js("return VeltranoPage.bounds('Shape1')"), [sx - 20 + 8, sy - 20 + 8, 40, 40])
                self.until(lambda: self.js("return document.getElementById('PaintBox3').getContext('2d')"
                                           ".getImageData(arguments[0], arguments[1], 1, 1).data[3]", sx, sy) == 255,
                           what="path line from the start point")

    def test_an_example_loads_and_runs_as_on_the_desktop(self):
        self.begin("sofort")
        self.click("RadioButton7")  # WASP 17 b
        want = expected("texts", "--example", 7).rstrip("\n").split("\t")
        self.until(lambda: [self.value("Edit1"), self.value("Edit2")] == want, what="example texts")
        self.assertTrue(self.checked("CheckBox1"), "examples run with limb darkening")
        self.click("Button10")  # Messwerte
        self.until(lambda: self.shown("Image10"), what="measured data of WASP 17 b")
        self.click("Button3")
        self.run_to_end()
        self.assertEqual(self.curve_mismatches(expected_curve("--example", 7)), [0, []])

    def test_the_axes_lie_beneath_the_curve_and_are_kept_for_the_next_visit(self):
        axes_pixels = """
            const a = document.getElementById('AxesLayer');
            if (!a) return -1;
            const d = a.getContext('2d').getImageData(0, 0, a.width, a.height).data;
            let n = 0;
            for (let i = 3; i < d.length; i += 4) n += d[i] > 0 ? 1 : 0;
            return n;"""
        self.open()
        self.close_information()
        self.click("RadioButton14")
        self.click("RadioButton2")  # XO-3 b, with its measured points
        self.until(lambda: self.checked("CheckBox1"), what="example loaded")
        self.click("CheckBox2")
        self.until(lambda: self.js(axes_pixels) > 1000, what="axes painted")
        # Beneath the lines: before them on the panel, and the lines' canvas holds the run alone.
        self.assertTrue(self.js("""
            const a = document.getElementById('AxesLayer'), c = document.getElementById('PaintBox2');
            return a.parentNode === c.parentNode &&
                   !!(a.compareDocumentPosition(c) & Node.DOCUMENT_POSITION_FOLLOWING) &&
                   getComputedStyle(a).pointerEvents === 'none';"""))
        self.click("Button3")
        self.run_to_end()
        self.assertEqual(self.curve_mismatches(expected_curve("--example", 2)), [0, []])
        # The next visit starts with the axes; the key A takes them away, and that is kept too.
        self.open()
        self.until(lambda: self.checked("CheckBox2"), what="axes kept")
        self.close_information()
        self.key("a")
        self.until(lambda: not self.checked("CheckBox2"), what="key A")
        self.assertEqual(self.js(axes_pixels), 0)
        self.open()
        self.close_information()
        self.assertFalse(self.checked("CheckBox2"))

    def test_pause_schritt_and_weiter_in_a_paced_run(self):
        self.begin("langsam")
        self.click("Button3")
        self.until(lambda: self.state()["steps"] >= 5, what="the run under way")
        self.click("Button6")  # Pause
        self.until(lambda: self.shown("Button7") and not self.shown("Button6"), what="Weiter shown")
        self.assertEqual(self.js("return document.activeElement.id"), "Button7")
        held = self.state()["steps"]
        time.sleep(0.3)
        self.assertEqual(self.state()["steps"], held, "a paused run takes no steps")
        self.click("Button16")  # Schritt
        self.until(lambda: self.state()["steps"] == held + 1, what="one step")
        self.key("s")
        self.until(lambda: self.state()["steps"] == held + 2, what="one more step by the key S")
        time.sleep(0.2)
        self.assertEqual(self.state()["steps"], held + 2)
        self.assertEqual(self.state()["depth"], 1)
        self.click("Button7")  # Weiter
        self.until(lambda: self.state()["steps"] > held + 4, what="the run goes on")
        for _ in range(3):
            self.key("+")
        self.until(lambda: self.checked("RadioButton14"), what="sofort by the plus key")
        self.run_to_end(1000)
        self.assertEqual(self.state()["steps"], 1123)
        self.assertEqual(self.curve_mismatches(self.startup_curve), [0, []],
                         "pacing, pause and single steps leave the curve as it is")

    def test_start_inside_a_run_runs_a_second_run_within_the_first(self):
        self.begin("langsam")
        self.click("Button3")
        self.until(lambda: self.state()["steps"] >= 3, what="the first run under way")
        self.click("Button3")
        self.until(lambda: self.state()["depth"] == 2, what="the second run inside the first")
        self.key("+")
        self.key("+")
        self.key("+")
        self.until(lambda: self.state()["idle"], what="both runs ended")
        self.assertEqual(self.state()["depth"], 0)

    def test_starts_pressed_again_and_again_in_a_run_nest_to_the_cap_and_the_page_goes_on(self):
        """START pressed again and again during a run (Enter held on START, a child's taps on a
        tablet): each press nests a run in the one before, down to the window's cap of 64, the
        further presses do nothing, and the page goes on working. It once died at the 16th."""
        self.begin("langsam")  # the runs last while the presses come
        self.js("""
            window.deepest = 0;
            window.errors = [];
            const status = VeltranoPage.status;
            VeltranoPage.status = (depth, ...rest) => {
              window.deepest = Math.max(window.deepest, depth);
              status(depth, ...rest);
            };
            const error = console.error;
            console.error = (...args) => { window.errors.push(args.join(" ")); error(...args); };""")
        self.click("Button3")
        self.until(lambda: self.state()["steps"] >= 3, what="the first run under way")
        # Presses one by one, as a user's: each comes inside the run the one before started.
        for press in range(2, 22):
            self.click("Button3")
            self.until(lambda: self.state()["depth"] == press, what="run %d inside the others" % press)
        # A burst, as a held key's repeats: it nests down to the cap, and no deeper.
        self.js("for (let i = 0; i < 60; i++) document.getElementById('Button3').click();")
        self.until(lambda: self.js("return VeltranoPage.queue.length") == 0 and self.state()["depth"] == 64,
                   what="the burst taken, 64 runs deep")
        held = self.state()["steps"]
        self.until(lambda: self.state()["steps"] > held + 3, what="the innermost run going on")
        self.assertEqual(self.js("return window.deepest"), 64)
        self.assertEqual(self.js("return window.errors"), [])
        for _ in range(3):
            self.key("+")
        self.until(lambda: self.state()["idle"], what="every run ended")
        self.assertEqual(self.state()["depth"], 0)
        self.assertTrue(self.checked("RadioButton14"), "sofort by the plus key")
        # The page still works: a new run crosses whole.
        self.click("Button4")  # Löschen
        self.until(lambda: self.curve_mismatches({})[0] == 0, what="curve cleared")
        steps = self.state()["steps"]
        self.click("Button3")
        self.run_to_end(steps)
        self.assertEqual(self.state()["steps"], steps + 1123)
        self.assertEqual(self.curve_mismatches(self.startup_curve), [0, []])
        self.assertEqual(self.js("return window.errors"), [])

    def test_the_page_wires_the_controls_of_the_programs_table(self):
        """The controls the page's script sends events of are the controls the program's table
        lists with that event, and every control of the table is on the page."""
        self.open()
        wired, table, absent = self.js("""
            const q = (s) => [...document.querySelectorAll(s)];
            const wired = {};
            for (const b of q("#form button")) wired[b.id] = "click";
            for (const i of q("#form input[type=checkbox], #form input[type=radio]")) wired[i.id.replace(/-input$/, "")] = "change";
            for (const r of q("#form input[type=range]")) wired[r.id] = "change";
            for (const f of q("#form input.edit:not([readonly])")) wired[f.id] = "enter";
            const table = {};
            for (const [name, event] of Object.entries(VeltranoPage.events)) if (event) table[name] = event;
            const absent = Object.keys(VeltranoPage.index).filter((name) => !document.getElementById(name));
            return [wired, table, absent];""")
        self.assertEqual(wired, table)
        self.assertEqual(absent, [])

    def test_the_queue_survives_whatever_a_script_pushes(self):
        """Events a script of the page may push: control indices out of range, negative, not
        numbers, unknown names, names of the wrong kind, no numbers at all, and a drag far beyond
        the view. None may stop the program or act as another control."""
        self.begin("sofort")
        self.click("Button3")
        self.run_to_end()
        steps = self.state()["steps"]
        drawn = "return document.getElementById('PaintBox2').getContext('2d').getImageData(0, 0, 440, 280).data.some((v, i) => i % 4 == 3 && v)"
        self.assertTrue(self.js(drawn))
        self.js("""
            const junk = [[1, 9999], [1, -5], [1, "Unbekannt"], [1, "1"], [1, NaN], [1, Infinity],
                [1], [2, 9999], [2, -1], [2, "Button3"], [3, 9999], [3, -1], [3, "Button1"],
                [4, 9999, 50], [4, -3, 50], [4, "ScrollBar1", "x"], [4, "Button1", 5],
                [4, "ScrollBar2", -1e9], [8, 99], [8, -1], [9, 99], [9, -1], [99, 1], [0, 0],
                [-1, 0], [5, NaN, 3], ["1", 0], "text", 17, {}, [], null,
                [5, 100, 100], [6, 40000, 40000], [7, 40000, 40000]];
            for (const e of junk) try { VeltranoPage.push(e); } catch (error) {}
        """)
        self.until(lambda: self.js("return VeltranoPage.queue.length === 0") and self.state()["idle"], what="the queue taken")
        self.assertFalse(self.shown("ended"), "nothing ended the program")
        self.assertTrue(self.js(drawn), "no event was taken for X (Button1)")
        self.assertEqual(self.value("Edit3"), "50 %", "the planet size held to its scroll bar's least value")
        for name in ("Edit1", "Edit2"):  # the drag to (40000, 40000) gives numbers
            self.assertRegex(self.value(name), r"^\d+[,.]\d+$")
        self.click("Button3")  # the program still runs the path that drag left
        self.run_to_end(steps)

    def test_a_run_pauses_while_the_page_is_hidden_and_says_so_on_return(self):
        if not hasattr(self.engine, "hide"):
            self.skipTest("%s cannot hide a page through its driver" % self.ENGINE)
        self.begin()
        self.click("Button3")  # at "normal"
        self.until(lambda: self.state()["steps"] >= 5, what="the run under way")
        self.engine.hide()
        time.sleep(0.3)
        self.engine.show()
        self.until(lambda: self.shown("message"), what="the notice on return")
        self.assertIn("angehalten", self.js("return document.getElementById('message-text').textContent"))
        self.assertTrue(self.shown("Button7") and not self.shown("Button6"), "Weiter shown")
        held = self.state()["steps"]
        time.sleep(0.2)
        self.assertEqual(self.state()["steps"], held, "the run waits for Weiter")
        self.click("message-ok")
        self.click("RadioButton14")  # sofort
        self.click("Button7")  # Weiter
        self.run_to_end(held)
        self.assertEqual(self.state()["steps"], 1123)
        self.assertEqual(self.curve_mismatches(self.startup_curve), [0, []])

    def test_vollbild_enters_and_leaves_full_screen_again_and_again(self):
        if self.ENGINE == "firefox":
            # Headless or under Xvfb, driven through WebDriver BiDi, Firefox ESR refuses every
            # request, even one made in a click's own handler.
            self.skipTest("Firefox refuses full screen to a driven window")
        self.begin()
        # WebKit changes fullscreenElement when a change begins and tells the change when it has
        # ended; a request before then is lost. A user's next click comes after the change.
        self.js("window.fullScreenShown = null; document.addEventListener('fullscreenchange',"
                " () => (window.fullScreenShown = document.fullscreenElement !== null));")
        full = lambda: self.js("return window.fullScreenShown")  # noqa: E731
        for turn in range(2):  # a second full screen once ended the desktop program
            self.click("Button17")
            self.until(full, what="full screen, turn %d" % turn)
            self.click("Button17")
            self.until(lambda: full() is False, what="full screen left, turn %d" % turn)
        # The browser leaves it on its own (its Escape; a driver's Escape hangs WebKit's driver in
        # full screen), and the next Vollbild enters it again.
        self.click("Button17")
        self.until(full, what="full screen before the browser leaves it")
        self.js("document.exitFullscreen()")
        self.until(lambda: full() is False, what="full screen left by the browser")
        self.click("Button17")
        self.until(full, what="full screen again after the browser left it")
        self.click("Button3")  # the run goes on in full screen
        self.until(lambda: self.state()["steps"] >= 3, what="a run in full screen")

    def test_served_over_http_it_installs_and_works_without_the_server(self):
        handler = functools.partial(QuietHandler, directory=WEB_DIR)
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        url = "http://127.0.0.1:%d/index.html" % server.server_address[1]
        try:
            self.engine.open(url, *LAYOUT)
            self.until(lambda: self.js("return VeltranoPage.state.ready && VeltranoPage.state.idle"), what="ready")
            if not self.js("return 'serviceWorker' in navigator"):
                self.skipTest("%s has no service workers here" % self.ENGINE)
            self.assertEqual(self.js("return document.querySelector('link[rel=manifest]').getAttribute('href')"),
                             "manifest.webmanifest")
            self.until(lambda: self.js("""
                return navigator.serviceWorker.controller !== null &&
                       caches.keys().then(k => k.length > 0 && caches.open(k[0]))
                                    .then(c => c && c.keys()).then(r => r ? r.length : 0);"""),
                       what="the worker in control, the page kept")
            manifest = self.js("return fetch('manifest.webmanifest').then(r => r.json())")
            self.assertEqual(manifest["name"], "Veltrano Effekt")
            self.assertIn("512x512", [i["sizes"] for i in manifest["icons"]])
        finally:
            server.shutdown()
            server.server_close()
        # Without the server the page comes from what the worker kept, and runs.
        self.engine.open(url, *LAYOUT)
        self.until(lambda: self.js("return VeltranoPage.state.ready && VeltranoPage.state.idle"), what="ready offline")
        self.close_information()
        self.click("RadioButton14")
        self.click("Button3")
        self.run_to_end()
        self.assertEqual(self.curve_mismatches(self.startup_curve), [0, []])

    def test_a_numbered_puzzle_and_typed_b_and_lambda_as_on_the_desktop(self):
        self.begin()
        self.click("Button18")
        self.until(lambda: self.shown("Panel11"), what="puzzle panel")
        self.type_into("Edit5", "17")
        target = expected_curve_of("puzzle", 17)
        self.until(lambda: self.curve_mismatches(target)[0] == 0, what="the target of puzzle 17")
        self.assertEqual(self.value("Edit5"), "17")
        for name, typed in (("Edit1", "0,37"), ("Edit2", "123")):
            self.type_into(name, typed)
        want = expected("texts", "--typed", "0,37", "123").rstrip("\n").split("\t")
        self.until(lambda: [self.value("Edit1"), self.value("Edit2")] == want, what="typed path")
        self.click("Button21")
        self.until(lambda: not self.shown("Panel11"), what="puzzle left")
        self.assertEqual(self.curve_mismatches({}), [0, []])

    def test_the_puzzles_buttons_during_a_run_end_it_first(self):
        """Auflösen, Neues Rätsel and Beenden during a run end it first, as on the desktop: the
        run stops short, counts as no attempt, and a cleared panel keeps nothing of it. λ typed as
        published (-46,7) shows as the program counts it."""
        self.begin()
        self.click("Button18")
        self.until(lambda: self.shown("Panel11"), what="puzzle panel")
        self.type_into("Edit5", "77")
        self.type_into("Edit1", "0")
        self.type_into("Edit2", "-46,7")
        want = expected("texts", "--typed", "0", "-46,7").rstrip("\n").split("\t")
        self.assertTrue(want[1].startswith("313,"), want)
        self.until(lambda: [self.value("Edit1"), self.value("Edit2")] == want, what="λ as published")
        text = lambda name: self.js("return document.getElementById(arguments[0]).textContent", name)  # noqa: E731
        for button in ("Button20", "Button19", "Button21"):
            before = self.state()["steps"]
            self.click("Button3")
            self.until(lambda: self.state()["steps"] >= before + 30, what="a run under way")
            self.click(button)
            self.until(lambda: self.js("return VeltranoPage.queue.length") == 0 and self.state()["idle"]
                       and self.state()["depth"] == 0, what="the run ended by " + button)
            self.assertLess(self.state()["steps"] - before, 600, button)  # a whole run takes 1000 and more
            if button == "Button20":  # Auflösen: the solution, no attempt to compare
                self.assertEqual(text("Label16"), "Lösung: b = 0,82, λ = 328 Grad.")
                self.assertEqual(text("Label17"), "Noch kein Versuch.")
                self.assertEqual(text("Label18"), "")
            elif button == "Button19":  # Neues Rätsel: its target alone on the panel
                number = self.value("Edit5")
                self.assertNotEqual(number, "77")
                target = expected_curve_of("puzzle", number)
                self.until(lambda: self.curve_mismatches(target)[0] == 0, what="the new target alone")
            else:  # Beenden: nothing left on the panel
                self.assertFalse(self.shown("Panel11"))
                self.until(lambda: self.curve_mismatches({})[0] == 0, what="an empty curve panel")

    def test_ende_ends_the_simulation_with_a_notice(self):
        self.begin()
        self.click("Button2")
        self.until(lambda: self.shown("ended"), what="the notice")
        self.assertIn("Die Simulation ist beendet", self.js("return document.getElementById('ended').textContent"))
        self.assertFalse(self.shown("question"), "nothing on the curve panel: no question")

    def test_ende_asks_before_runs_that_were_never_saved_are_lost(self):
        self.begin()
        self.click("Button3")
        self.run_to_end()
        self.click("Button2")
        self.until(lambda: self.shown("question"), 5, "the question")
        self.assertEqual(self.js("return document.getElementById('question-text').textContent"),
                         "Nicht gespeicherte Kurven verwerfen?")
        self.assertEqual(self.js("return [0, 1, 2].map((i) => document.getElementById('question-' + i).textContent)"),
                         ["Als Tabelle speichern …", "Verwerfen", "Abbrechen"])
        self.click("question-2")  # Abbrechen: the page goes on as it was
        self.until(lambda: not self.shown("question"), 5, "the question gone")
        self.click("Button3")
        self.run_to_end(self.state()["steps"])
        self.assertFalse(self.shown("ended"))
        self.click("Button2")
        self.until(lambda: self.shown("question"), 5, "the question again")
        self.click("question-1")  # Verwerfen
        self.until(lambda: self.shown("ended"), 5, "the notice")

    def saved_view_picture(self):
        """The view picture the page saves ("Ansicht als Bild speichern …" in the curve panel's
        menu): the PNG's pixels and the program's description it was painted from."""
        self.js("""
            window.savedView = null;
            const save = VeltranoPage.save;
            VeltranoPage.save = (what, name, table, picture) => {
              VeltranoPage.download = (blob) => {
                const reader = new FileReader();
                reader.onload = () => (window.savedView = { png: reader.result.split(",")[1], picture });
                reader.readAsDataURL(blob);
              };
              save(what, name, table, picture);
            };
            const entry = [...document.querySelectorAll("#menu div")].find((e) => e.textContent.startsWith("Ansicht"));
            entry.click();
        """)
        saved = self.until(lambda: self.js("return window.savedView"), 10, "the saved view picture")
        return png_pixels(base64.b64decode(saved["png"]), grey=False), saved["picture"]

    def test_the_saved_view_picture_is_the_windows(self):
        """Both front ends paint the program's one description of the view: the pixels of the
        star view, the path, the curve and the panels (fills, bevels, buttons) match exactly.
        Where a painter smooths (texts, the planet's circle, the measured-data picture, which
        each draws from its vector file) the engines' faces and smoothing differ (WebKitGTK's
        text is lighter and narrower), so there the ink (the difference from the box's
        background) must match in amount within INK_RATIO and in its centre within INK_SHIFT
        pixels, and the measured-data picture's sheet must lie in its place within a pixel."""
        want = os.path.join(NATIVE_DIR, "view-picture-test.png")
        subprocess.run([os.path.join(NATIVE_DIR, "veltrano-window-picture"), want, "--example", "7", "--measured"],
                       check=True, capture_output=True)
        with open(want, "rb") as f:
            window = png_pixels(f.read(), grey=False)
        self.begin("sofort")
        self.click("RadioButton7")  # WASP 17 b
        self.click("Button10")  # Messwerte
        self.until(lambda: self.shown("Image10"), 5, "measured data of WASP 17 b")
        self.click("Button3")
        self.run_to_end()
        page, picture = self.saved_view_picture()
        width, height = len(window[0]), len(window)
        self.assertEqual((len(page[0]), len(page)), (width, height))
        self.assertEqual((picture["width"], picture["height"]), (width, height))
        kinds = {s["kind"] for s in picture["shapes"]}
        self.assertTrue({"fill", "text", "ellipse", "pixels"} <= kinds, kinds)

        smoothed = [s for s in picture["shapes"] if s["kind"] in ("text", "ellipse")
                    or (s["kind"] == "pixels" and s["source"].startswith("Image") and s["source"] != "Image3")]
        # Each with two pixels around it: the faces' ascent and width differ by a pixel or so.
        boxes = [(max(int(x) - 2, 0), max(int(y) - 2, 0), min(int(x + w) + 3, width), min(int(y + h) + 3, height))
                 for x, y, w, h in (s["box"] for s in smoothed)]
        inside = lambda x, y: any(l <= x < r and t <= y < b for l, t, r, b in boxes)  # noqa: E731
        exact = [(x, y) for y in range(height) for x in range(width) if not inside(x, y) and page[y][x] != window[y][x]]
        self.assertEqual(exact[:10], [], "%d pixels differ outside the smoothed shapes" % len(exact))

        def ink(rows, l, t, r, b):
            """The ink's amount, its centre and the rectangle of the pixels clearly inked."""
            background = rows[t][l]
            total = sx = sy = 0
            extent = [r, b, l, t]
            for y in range(t, b):
                for x in range(l, r):
                    v = sum(abs(p - q) for p, q in zip(rows[y][x], background))
                    total, sx, sy = total + v, sx + v * x, sy + v * y
                    if v > 90:
                        extent = [min(extent[0], x), min(extent[1], y), max(extent[2], x), max(extent[3], y)]
            return total, sx / max(total, 1), sy / max(total, 1), extent

        for box, shape in zip(boxes, smoothed):
            (a, ax, ay, page_extent), (b, bx, by, window_extent) = ink(page, *box), ink(window, *box)
            self.assertGreater(b, 0, "the window draws nothing in %s" % shape["box"])
            if shape["kind"] == "pixels":
                # A vector picture, which each engine draws from its file: the sheet in its place.
                self.assertLessEqual(max(abs(p - q) for p, q in zip(page_extent, window_extent)), 1,
                                     "%s: %s against %s" % (shape["source"], page_extent, window_extent))
                continue
            self.assertTrue(1 / self.INK_RATIO <= a / b <= self.INK_RATIO and abs(ax - bx) <= self.INK_SHIFT
                            and abs(ay - by) <= self.INK_SHIFT,
                            "%s: ink %.2f of the window's, its centre %.2f, %.2f pixels away"
                            % (shape["box"], a / b, ax - bx, ay - by))

    INK_RATIO = 1.3
    INK_SHIFT = 1.0

    def test_the_framed_stars_are_the_windows(self):
        """Both front ends paint the information page's framed stars from the program's one
        description, at the page's resolution: the frame (a fill of whole pixels there) matches
        exactly; inside it, where each engine smooths the star picture, the path and the planet,
        the pixels match within STAR_TOLERANCE on average (measured: 0.05 in Chromium, 0.13 in
        WebKitGTK, 0.29 in Firefox) and the planet lies in the same place within PLANET_SHIFT of a
        layout pixel (0.01 in Chromium)."""
        self.open()
        for i in (0, 1):
            canvas = "document.querySelector('canvas.illustration[data-illustration=\"%d\"]')" % i
            self.until(lambda: self.js("const c = %s; return c.getContext('2d').getImageData(c.width / 2, c.height / 2, 1, 1).data[3] === 255" % canvas),
                       what="framed star %d painted" % i)
            width, scale = self.js("const c = %s; return [c.width, c.width / VeltranoShared.textPages.information"
                                   ".illustrations[%d].picture.width]" % (canvas, i))
            want = os.path.join(NATIVE_DIR, "illustration-%d-test.png" % i)
            subprocess.run([os.path.join(NATIVE_DIR, "veltrano-window-picture"), want, "--illustration", str(i), str(round(scale))],
                           check=True, capture_output=True)
            with open(want, "rb") as f:
                window = png_pixels(f.read(), grey=False)
            page = png_pixels(base64.b64decode(self.js("return %s.toDataURL('image/png').split(',')[1]" % canvas)), grey=False)
            self.assertEqual((len(page[0]), len(page)), (len(window[0]), len(window)))
            self.assertEqual(len(page[0]), width)
            n, k = len(page), round(scale)
            frame = [(x, y) for y in range(n) for x in range(n) if min(x, y) < k or max(x, y) >= n - k]
            self.assertEqual([p for p in frame if page[p[1]][p[0]] != window[p[1]][p[0]]][:10], [], "framed star %d's frame" % i)
            inner = [(x, y) for y in range(k, n - k) for x in range(k, n - k)]
            mean = sum(abs(a - b) for x, y in inner for a, b in zip(page[y][x], window[y][x])) / (3 * len(inner))
            self.assertLessEqual(mean, self.STAR_TOLERANCE, "framed star %d: %.2f on average" % (i, mean))

            def planet(rows):  # the centre of the dark planet's pixels
                dark = [(x, y) for x, y in inner if max(rows[y][x]) < 90]
                return sum(x for x, _ in dark) / len(dark), sum(y for _, y in dark) / len(dark)
            (px, py), (wx, wy) = planet(page), planet(window)
            self.assertLessEqual(max(abs(px - wx), abs(py - wy)) / k, self.PLANET_SHIFT, "framed star %d's planet" % i)

    STAR_TOLERANCE = 1.0
    PLANET_SHIFT = 0.25


def run(engine):
    # The browser's language, a finger held still and screenshots of a reduced page are driven
    # through Chromium's DevTools protocol.
    extra = (LanguageTests, TabletTests, ReducedTests, DoubleClickTests, CursorTests) if engine == "chromium" else ()
    suite = unittest.defaultTestLoader.loadTestsFromTestCase(
        type("Page_" + engine, (Page, *extra, unittest.TestCase), {"ENGINE": engine}))
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    failed = len(result.failures) + len(result.errors)
    print("%s: %d passed, %d failed, %d skipped" % (
        engine, result.testsRun - failed - len(result.skipped), failed, len(result.skipped)))
    return failed == 0 and result.testsRun > 0


def main():
    """One engine runs here; several run one after another, each in a process of its own (side
    by side on two cores the three browsers starve each other's paced runs)."""
    global WEB_DIR, NATIVE_DIR, ENGINES
    if len(sys.argv) >= 3:
        WEB_DIR, NATIVE_DIR = sys.argv[1], sys.argv[2]
        ENGINES = sys.argv[3:] or ENGINES
    if len(ENGINES) == 1:
        sys.exit(0 if run(ENGINES[0]) else 1)
    started = time.monotonic()
    ok = True
    for engine in ENGINES:
        job = subprocess.run([sys.executable, os.path.abspath(__file__), WEB_DIR, NATIVE_DIR, engine],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        print(job.stdout, end="", flush=True)
        ok = ok and job.returncode == 0
    print("page tests in %s: %s (%.0f s)" % (", ".join(ENGINES), "passed" if ok else "FAILED",
                                            time.monotonic() - started))
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
