// Headless Firefox (Debian's firefox-esr) driven through WebDriver BiDi for the page's tests and
// figures: one command a line on standard input, one answer a line on standard output, both JSON.
//   {"op": "open", "url": U, "width": W, "height": H}    load U in a viewport of W x H
//   {"op": "js", "script": S, "args": [...]}             S is a function body, as WebDriver's
//                                                         scripts are; its result comes back
//   {"op": "click", "id": I}                             a mouse click in the middle of #I
//   {"op": "key", "key": K}                              a key press
//   {"op": "mouse", "points": [[x, y], ...]}             press at the first point, moves, release
//   {"op": "touch", "points": [[x, y], ...]}             the same with a finger
//   {"op": "pid"}                                        the browser's process id
//   {"op": "hide"}, {"op": "show"}                       another tab in front of the page, and back
// Answers: {"value": ...} or {"error": "..."}. The end of standard input ends the browser.
"use strict";

const puppeteer = require("puppeteer-core");
const readline = require("readline");

async function main() {
    const browser = await puppeteer.launch({
        browser: "firefox",
        executablePath: process.env.VELTRANO_FIREFOX || "/usr/bin/firefox-esr",
        headless: true,
        protocol: "webDriverBiDi",
        // Nothing that reaches the network, and German as the page's language.
        extraPrefsFirefox: {
            "intl.accept_languages": "de-DE",
            "intl.locale.requested": "de-DE",
            "app.update.enabled": false,
            "browser.shell.checkDefaultBrowser": false,
            "network.captive-portal-service.enabled": false,
            "datareporting.policy.dataSubmissionEnabled": false,
            "toolkit.telemetry.enabled": false,
        },
    });
    const page = (await browser.pages())[0] || (await browser.newPage());
    let other = null;
    const ops = {
        open: async (c) => {
            await page.setViewport({ width: c.width, height: c.height, hasTouch: true });
            await page.goto(c.url);
        },
        js: (c) => page.evaluate((body, args) => new Function(body).apply(null, args), c.script, c.args || []),
        click: (c) => page.click("#" + c.id),
        key: (c) => page.keyboard.press(c.key),
        mouse: async (c) => {
            const p = c.points;
            await page.mouse.move(p[0][0], p[0][1]);
            await page.mouse.down();
            for (const [x, y] of p.slice(1)) await page.mouse.move(x, y);
            await page.mouse.up();
        },
        touch: async (c) => {
            const p = c.points;
            await page.touchscreen.touchStart(p[0][0], p[0][1]);
            for (const [x, y] of p.slice(1)) await page.touchscreen.touchMove(x, y);
            await page.touchscreen.touchEnd();
        },
        pid: () => browser.process().pid,
        // Another tab in front of the page, and back.
        hide: async () => {
            other = await browser.newPage();
            await other.bringToFront();
        },
        show: async () => {
            await other.close();
            await page.bringToFront();
        },
    };
    const lines = readline.createInterface({ input: process.stdin });
    for await (const line of lines) {
        const c = JSON.parse(line);
        let answer;
        try {
            const value = await ops[c.op](c);
            answer = { value: value === undefined ? null : value };
        } catch (e) {
            answer = { error: String(e && e.message ? e.message : e) };
        }
        process.stdout.write(JSON.stringify(answer) + "\n");
    }
    await browser.close();
}

main().catch((e) => {
    process.stderr.write("firefox.js: " + (e && e.stack ? e.stack : e) + "\n");
    process.exit(1);
});
