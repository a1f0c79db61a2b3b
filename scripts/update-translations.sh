#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings every translation file in translations/ up to date with the texts of the sources: new
# texts are added as unfinished, texts no longer used are dropped. German is the source text.
#   scripts/update-translations.sh [OUTPUT_DIR]
# With OUTPUT_DIR the files are updated there (copies), and translations/ stays as it is.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
out=${1:-$root/translations}
mkdir -p "$out"

# Every file that holds texts for the user: the layout, the window, the controller and
# veltrano-curve (texts marked VELTRANO_TEXT) and the page's own texts (marked qsTranslate("page",
# ...) where its scripts use them).
sources=(
    "$root"/main/Unit1.ui "$root"/main/*.cpp "$root"/main/*.h
    "$root"/controller/*.cpp "$root"/controller/*.h
    "$root"/cli/*.cpp "$root"/cli/*.h
    "$root"/web/*.js
)
# The comparison plots' texts and the catalogue's notes that their captions print.
sources+=("$root"/model/plot_texts.h "$root"/model/catalogue.cpp)

for ts in "$root"/translations/*.ts; do
    target="$out/$(basename "$ts")"
    [[ "$target" == "$ts" ]] || cp "$ts" "$target"
    "$lupdate" -silent -no-obsolete -locations none -source-language de \
        -I "$root" -tr-function-alias QT_TR_NOOP+=VELTRANO_TEXT \
        "${sources[@]}" -ts "$target"
done
