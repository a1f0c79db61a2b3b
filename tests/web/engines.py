"""The three browser engines the page is tested and measured in, behind one small interface:
Chromium (Debian's chromium and chromedriver through Selenium), Firefox ESR (Debian's firefox-esr
through WebDriver BiDi, tests/web/firefox.js with puppeteer-core) and WebKitGTK (Debian's
MiniBrowser through WebKitWebDriver and Selenium, on a virtual display). Fresh profiles, nothing
that reaches the network.

An engine opens a page at a viewport size, runs scripts (a function body with `arguments`, as
WebDriver runs them), clicks an element, presses keys, drags with the mouse or a finger (points in
the page's client coordinates) and names its processes for the processor figures.
"""

import json
import math
import os
import shutil
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
# puppeteer-core for Firefox, where scripts/install-web-deps.sh puts it (into the web build's tree).
NODE_MODULES = os.environ.get("VELTRANO_NODE_MODULES") or os.path.join(
    HERE, "..", "..", "build-web", "node", "node_modules")
NAMES = ("chromium", "firefox", "webkit")


def page_url(build_dir):
    return "file://" + os.path.abspath(os.path.join(build_dir, "index.html"))


def descendants(pid):
    """The processes below pid, children first found by their parent in /proc."""
    parents = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open("/proc/%s/stat" % entry) as f:
                    fields = f.read().rsplit(")", 1)[1].split()
                parents.setdefault(int(fields[1]), []).append(int(entry))
            except OSError:
                continue
    found, todo = [], [pid]
    while todo:
        for child in parents.get(todo.pop(), []):
            found.append(child)
            todo.append(child)
    return found


class Selenium:
    """What Chromium and WebKitGTK share: Selenium's calls."""

    whole_pixels = True

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def click(self, name):
        self.driver.find_element("id", name).click()

    def key(self, key):
        self.driver.find_element("tag name", "body").send_keys(key)

    def _pointer_drag(self, kind, points):
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        from selenium.webdriver.common.actions.pointer_input import PointerInput

        actions = ActionBuilder(self.driver, mouse=PointerInput(kind, kind))
        p = actions.pointer_action
        # WebDriver's points are whole pixels: the one that holds the point.
        p.move_to_location(*map(math.floor, points[0])).pointer_down()
        for x, y in points[1:]:
            p.move_to_location(math.floor(x), math.floor(y))
        p.pointer_up()
        actions.perform()

    def mouse_drag(self, points):
        self._pointer_drag("mouse", points)

    def touch_drag(self, points):
        self._pointer_drag("touch", points)


class Chromium(Selenium):
    name = "chromium"
    whole_pixels = False

    def __init__(self, width, height):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service

        self.profile = tempfile.mkdtemp(prefix="veltrano-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
        for flag in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--disable-dev-shm-usage", "--lang=de-DE", "--force-device-scale-factor=1",
                     "--window-size=%d,%d" % (width, height), "--user-data-dir=" + self.profile):
            options.add_argument(flag)
        options.add_experimental_option("prefs", {"intl.accept_languages": "de-DE"})
        self.service = Service(shutil.which("chromedriver") or "/usr/bin/chromedriver")
        self.driver = webdriver.Chrome(service=self.service, options=options)

    def open(self, url, width, height):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
        self.driver.get(url)

    def mouse_drag(self, points):
        cdp = self.driver.execute_cdp_cmd
        (x, y), last = points[0], points[-1]
        cdp("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x, "y": y})
        cdp("Input.dispatchMouseEvent", {"type": "mousePressed", "x": x, "y": y, "button": "left", "clickCount": 1})
        for x, y in points[1:]:
            cdp("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x, "y": y, "button": "left", "buttons": 1})
        cdp("Input.dispatchMouseEvent",
            {"type": "mouseReleased", "x": last[0], "y": last[1], "button": "left", "clickCount": 1})

    # Another tab in front of the page, and back. (MiniBrowser keeps a page visible behind
    # another one, so WebKit has no such step.)
    def hide(self):
        self.page = self.driver.current_window_handle
        self.driver.switch_to.new_window("tab")

    def show(self):
        self.driver.close()
        self.driver.switch_to.window(self.page)

    def touch_drag(self, points):
        cdp = self.driver.execute_cdp_cmd
        cdp("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": points[0][0], "y": points[0][1]}]})
        for x, y in points[1:]:
            cdp("Input.dispatchTouchEvent", {"type": "touchMove", "touchPoints": [{"x": x, "y": y}]})
        cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def processes(self):
        return descendants(self.service.process.pid)

    def quit(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)


class Firefox:
    name = "firefox"
    whole_pixels = True

    def __init__(self, width, height):
        env = dict(os.environ, NODE_PATH=os.path.abspath(NODE_MODULES))
        self.bridge = subprocess.Popen(["node", os.path.join(HERE, "firefox.js")], stdin=subprocess.PIPE,
                                       stdout=subprocess.PIPE, text=True, env=env, cwd=HERE)
        self.pid = self._call("pid")

    def _call(self, op, **args):
        self.bridge.stdin.write(json.dumps(dict(op=op, **args)) + "\n")
        self.bridge.stdin.flush()
        line = self.bridge.stdout.readline()
        if not line:
            raise RuntimeError("firefox.js ended")
        answer = json.loads(line)
        if "error" in answer:
            raise RuntimeError("firefox.js %s: %s" % (op, answer["error"]))
        return answer["value"]

    def open(self, url, width, height):
        self._call("open", url=url, width=width, height=height)

    def js(self, script, *args):
        return self._call("js", script=script, args=list(args))

    def click(self, name):
        self._call("click", id=name)

    def key(self, key):
        self._call("key", key=key)

    def mouse_drag(self, points):
        self._call("mouse", points=points)

    def touch_drag(self, points):
        self._call("touch", points=points)

    def hide(self):
        self._call("hide")

    def show(self):
        self._call("show")

    def processes(self):
        return [self.pid] + descendants(self.pid)

    def quit(self):
        self.bridge.stdin.close()
        try:
            self.bridge.wait(20)
        except subprocess.TimeoutExpired:
            self.bridge.kill()


class WebKit(Selenium):
    name = "webkit"

    def __init__(self, width, height):
        from selenium import webdriver

        self.display = None
        env = dict(os.environ)
        if not env.get("DISPLAY"):
            # A display of its own, free beside any other run's: Xvfb picks the number and writes
            # it once it takes connections.
            ready, told = os.pipe()
            self.display = subprocess.Popen(["Xvfb", "-displayfd", str(told), "-screen", "0", "1600x1200x24",
                                             "-nolisten", "tcp"], pass_fds=(told,),
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            os.close(told)
            with os.fdopen(ready) as f:
                number = f.readline().strip()
            if not number:
                raise RuntimeError("Xvfb did not start")
            os.environ["DISPLAY"] = ":" + number
        # The page's language comes from the locale here: German, as in the other engines.
        os.environ.pop("LC_ALL", None)
        os.environ["LANG"] = "de_DE.UTF-8"
        binary = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
        self.driver = webdriver.WebKitGTK(
            executable_path=shutil.which("WebKitWebDriver") or "/usr/bin/WebKitWebDriver",
            desired_capabilities={"browserName": "MiniBrowser",
                                  "webkitgtk:browserOptions": {"binary": binary, "args": ["--automation"]}})
        self.service = self.driver.service
        self.driver.set_window_size(width, height)

    def open(self, url, width, height):
        # The window's size less what the browser's own bar takes: the page gets width x height.
        if not hasattr(self, "chrome"):
            self.driver.set_window_size(width, height)
            self.driver.get("about:blank")
            inner = self.js("return [innerWidth, innerHeight]")
            self.chrome = (width - inner[0], height - inner[1])
        self.driver.set_window_size(width + self.chrome[0], height + self.chrome[1])
        self.driver.get(url)

    def processes(self):
        return descendants(self.service.process.pid)

    def quit(self):
        self.driver.quit()
        if self.display:
            self.display.terminate()
            self.display.wait()
            del os.environ["DISPLAY"]


def start(name, width=1121, height=745):
    return {"chromium": Chromium, "firefox": Firefox, "webkit": WebKit}[name](width, height)
