"""The README's picture of the page: headless Chromium at the layout's size, WASP 17 b loaded with
its measured data, one run at "sofort".

screenshot.py BUILD_WEB_DIR OUTPUT.png
"""

import base64
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import engines  # noqa: E402


def main():
    web_dir, out = sys.argv[1], sys.argv[2]
    chromium = engines.start("chromium")
    d = chromium.driver
    try:
        chromium.open(engines.page_url(web_dir), 1121, 745)
        state = lambda: d.execute_script("return VeltranoPage.state")  # noqa: E731
        while not (lambda s: s["ready"] and s["idle"])(state()):
            time.sleep(0.02)
        for name in ("Button9", "RadioButton14", "RadioButton7", "Button10", "Button3"):
            d.find_element("id", name).click()
            time.sleep(0.3)
        while not (lambda s: s["idle"] and s["steps"] > 0)(state()):
            time.sleep(0.02)
        time.sleep(0.3)
        shot = d.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})
        with open(out, "wb") as f:
            f.write(base64.b64decode(shot["data"]))
    finally:
        chromium.quit()


if __name__ == "__main__":
    main()
