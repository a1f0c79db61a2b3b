#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, testing and running the program need, or the
# packages named as arguments instead. Touches no package manager when everything is already there.
set -euo pipefail

packages=(
    g++ make cmake ninja-build pkg-config ccache
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev
    qt6-l10n-tools
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core fonts-liberation2
    xvfb xauth
    desktop-file-utils appstream clang-format lintian
    clang libc++-dev libc++abi-dev
)
[[ $# -gt 0 ]] && packages=("$@")

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
    run() { "$@"; }
elif command -v sudo >/dev/null; then
    run() { sudo "$@"; }
else
    echo "Missing packages (${missing[*]}) and neither root nor sudo available." >&2
    exit 1
fi
run apt-get update -qq
run env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
