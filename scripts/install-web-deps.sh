#!/usr/bin/env bash
# Installs what the WebAssembly build and its tests need, from Debian's packages: emscripten (with
# its clang, lld and binaryen), node to run the built program, optipng for the page's pictures,
# and the three browser engines the page is tested in: headless Chromium with its driver and
# Python's Selenium, Firefox ESR (driven by puppeteer-core from npm, pinned in
# tests/web/package-lock.json, with its own browser download switched off) and WebKitGTK's
# MiniBrowser with its WebDriver on a virtual display, in a German locale. Nothing else is
# downloaded. puppeteer-core goes into the build's tree, never into the sources:
#   scripts/install-web-deps.sh [DIR]     (DIR/node_modules; by default build-web/node)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
dir="${1:-$here/../build-web/node}"
bash "$here/install-deps.sh" emscripten nodejs optipng chromium chromium-driver python3-selenium \
    fonts-liberation2 firefox-esr webkit2gtk-driver xvfb xauth locales
command -v npm >/dev/null || bash "$here/install-deps.sh" npm

run() { if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi; }
# WebKitGTK takes the page's language from the locale, which must exist.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    run sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    run locale-gen de_DE.UTF-8 >/dev/null
fi

# puppeteer-core as the lock file pins it, from the npm registry, without the browser it would
# download; installed again only when the lock file changes.
web="$here/../tests/web"
if ! cmp -s "$web/package-lock.json" "$dir/node_modules/.installed-lock.json"; then
    mkdir -p "$dir"
    cp "$web/package.json" "$web/package-lock.json" "$dir/"
    (cd "$dir" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
    cp "$web/package-lock.json" "$dir/node_modules/.installed-lock.json"
fi
