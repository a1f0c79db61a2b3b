"""Figures of the web page in Chromium, Firefox ESR and WebKitGTK, printed, not judged, each with
the machine's load (`uptime`) when it was taken:
- page load (medians): navigation start to the first painted frame, and to the program's first
  idle moment (star pictures made, star view and path shown);
- a paced run of the start-up path at each tempo: the crossing (first to last step) against the
  nominal one, the step interval's median and 99th percentile, and at "normal" the processor
  time of all the browser's processes (user + system, from /proc) over the run, beside it the
  same for a run that shows nothing (the steps alone) and for a page that shows nothing but a
  change at the page's frame rate (the engine alone);
- a run at "sofort" (START to the run's end), and the sizes of the page and its wasm.
WebKitGTK is measured twice: compositing its frames with GL (in software under Xvfb), and
drawing without compositing, as it does where GL does not work.
The window's figures on the same machine come from `make bench`.

bench_page.py BUILD_WEB_DIR [ENGINE ...]   (all three when none is named)
"""

import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import engines  # noqa: E402

LOADS = 5
STEPS = 1123  # of the start-up path
TEMPI = (("langsam", "RadioButton11", 20.0), ("normal", "RadioButton12", 8.0), ("schnell", "RadioButton13", 2.5))
TICK = os.sysconf("SC_CLK_TCK")


def load():
    return open("/proc/loadavg").read().split()[0]


def cpu_seconds(pids):
    total = 0
    for pid in pids:
        try:
            with open("/proc/%d/stat" % pid) as f:
                fields = f.read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])  # utime, stime
        except OSError:
            pass
    return total / TICK


def until(condition, timeout=60.0, poll=0.01):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if condition():
            return
        time.sleep(poll)
    raise SystemExit("bench_page.py: timed out")


def percentile(values, p):
    v = sorted(values)
    return v[min(len(v) - 1, int(round(p / 100 * (len(v) - 1))))]


def share(e, seconds, start=None):
    """The processor share of all the browser's processes over seconds after start()."""
    processes = e.processes()
    cpu0, wall0 = cpu_seconds(processes), time.monotonic()
    if start:
        start()
    time.sleep(seconds)
    return 100 * (cpu_seconds(processes) - cpu0) / (time.monotonic() - wall0)


def steps_alone(e, seconds):
    """A paced run at "normal" whose marker and curve the page does not show: what the program's
    steps and wakes cost, without the frames."""
    e.js("VeltranoPage.layerChanged = () => {}; VeltranoPage.setBounds = () => {};")
    cost = share(e, seconds * 0.95, lambda: e.click("Button3"))
    until(lambda: e.js("return VeltranoPage.state.idle"))
    e.click("Button4")
    return cost


def frame_floor(e, url, gap, seconds):
    """The least the engine spends on showing a change every gap ms (tests/web/frame_floor.html:
    one dot moved, a few pixels of a canvas), which no page that shows a run at that rate goes
    below. The benchmark's page is opened again afterwards."""
    e.open("file://%s#%g" % (os.path.join(os.path.dirname(os.path.abspath(__file__)), "frame_floor.html"), gap),
           1121, 745)
    time.sleep(1)
    cost = share(e, seconds * 0.95)
    e.open(url, 1121, 745)
    until(lambda: e.js("return VeltranoPage.state.ready && VeltranoPage.state.idle"))
    e.click("Button9")
    e.click("RadioButton12")
    return cost


def bench(name, web_dir, label=None):
    e = engines.start(name)
    url = engines.page_url(web_dir)
    state = lambda: e.js("return VeltranoPage.state")  # noqa: E731
    ready = lambda: e.js("return VeltranoPage.state.ready && VeltranoPage.state.idle")  # noqa: E731
    try:
        print("%s (load %s)" % (label or name, load()))
        paint, readies = [], []
        for _ in range(LOADS):
            e.open(url, 1121, 745)
            until(ready)
            s = state()
            fcp = e.js("const p = performance.getEntriesByType('paint').find(e => e.name === 'first-contentful-paint');"
                       "return p ? p.startTime : null;")
            paint.append(fcp if fcp is not None else s["firstFrameAt"])
            readies.append(s["readyAt"])
        print("  load to first painted frame %6.0f ms, to the program ready %6.0f ms   (medians of %d loads)"
              % (statistics.median(paint), statistics.median(readies), LOADS))
        e.click("Button9")
        gap = e.js("return VeltranoPage.frameGap")
        for tempo, radio, interval in TEMPI:
            e.click(radio)
            until(lambda: e.js("return document.getElementById(arguments[0] + '-input').checked", radio))
            e.js("VeltranoPage.stepTimes = []")
            before = state()["steps"]
            processes = e.processes()
            nominal = (STEPS - 1) * interval / 1000
            cpu0, wall0 = cpu_seconds(processes), time.monotonic()
            e.click("Button3")
            time.sleep(nominal * 0.98)  # the browser alone: no driver's calls during the run
            until(lambda: (lambda s: s["idle"] and s["steps"] >= before + STEPS)(state()), poll=0.05)
            wall = time.monotonic() - wall0
            cpu = cpu_seconds(processes) - cpu0
            times = e.js("const t = VeltranoPage.stepTimes; VeltranoPage.stepTimes = null; return t;")
            d = [b - a for a, b in zip(times, times[1:])]
            crossing = (times[-1] - times[0]) / 1000
            line = ("  %-8s crossing %6.3f s (nominal %.3f, ratio %.3f)  step interval median %5.2f ms, p99 %5.2f ms"
                    % (tempo, crossing, nominal, crossing / nominal, statistics.median(d), percentile(d, 99)))
            if tempo == "normal":
                line += "\n           processor %.1f %% of one core, all browser processes (%.1f s over %.2f s; load %s)" % (
                    100 * cpu / wall, cpu, wall, load())
            print(line)
            e.click("Button4")  # Löschen
            if tempo == "normal":
                print("           of it the steps alone (nothing shown) %.1f %%; the engine alone showing a change"
                      " every %.0f ms %.1f %%" % (steps_alone(e, nominal), gap, frame_floor(e, url, gap, nominal)))
        e.click("RadioButton14")
        run_ms = []
        for i in range(3):
            before = state()["steps"]
            e.click("Button3")
            until(lambda: (lambda s: s["idle"] and s["steps"] >= before + STEPS)(state()))
            run_ms.append(state()["runMs"])
            e.click("Button4")
        print("  run at sofort %6.0f ms (median of 3)" % statistics.median(run_ms))
    finally:
        e.quit()


def main():
    web_dir = sys.argv[1] if len(sys.argv) > 1 else "build-web"
    names = sys.argv[2:] or list(engines.NAMES)
    print("Web page figures; machine: %s" % subprocess.run(["uptime"], capture_output=True, text=True).stdout.strip())
    page = os.path.getsize(os.path.join(web_dir, "index.html"))
    wasm = os.path.getsize(os.path.join(web_dir, "web", "veltrano-page.wasm"))
    print("  index.html (everything embedded) %.1f kB, of it the wasm %.1f kB before base64" % (page / 1000, wasm / 1000))
    for name in names:
        bench(name, web_dir)
        if name == "webkit":
            # Under Xvfb WebKitGTK composites its frames with GL in software, the dearest way there
            # is; without a working GL it draws without compositing, as here.
            os.environ["WEBKIT_DISABLE_COMPOSITING_MODE"] = "1"
            bench(name, web_dir, "webkit without GL compositing")
            del os.environ["WEBKIT_DISABLE_COMPOSITING_MODE"]


if __name__ == "__main__":
    main()
