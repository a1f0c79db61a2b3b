#!/usr/bin/env python3
"""The translations of translations/*.ts (Qt Linguist, German the source text) for the front ends
that are not built with the toolkit: the page (web/make_page.py reads languages()) and
veltrano-curve (this script, run at build time, writes them as a C++ table).

ts_table.py --translations DIR --context NAME --namespace NAME --out FILE.h
"""

import argparse
import glob
import os
import xml.etree.ElementTree as ET


def languages(directory, context=None, leave_out=(), keyed=()):
    """German, the source language, and one entry per translation file: its name in itself (the
    translation of "Deutsch") and every German text with its translation; only the texts of the
    context named, if one is, and none of the contexts left out. The texts of a context in `keyed`
    are keyed by the context's name, U+0004 and the German text. An unfinished translation counts
    as none."""
    table = {"de": {"name": "Deutsch", "texts": {}}}
    for path in sorted(glob.glob(os.path.join(directory, "*.ts"))):
        root = ET.parse(path).getroot()
        texts, names = {}, {}
        for group in root.iter("context"):
            for message in group.iter("message"):
                translation = message.find("translation")
                if translation.get("type") in ("unfinished", "vanished", "obsolete") or not translation.text:
                    continue
                source = message.findtext("source")
                names.setdefault(source, translation.text)
                if group.findtext("name") in leave_out:
                    continue
                if context is None or group.findtext("name") == context:
                    key = group.findtext("name") + "\u0004" + source if group.findtext("name") in keyed else source
                    texts.setdefault(key, translation.text)
        code = root.get("language").split("_")[0]
        table[code] = {"name": names.get("Deutsch", code), "texts": texts}
    return table


def literal(text):
    """A C++ string literal of text (UTF-8 in the source, as the program's own texts are)."""
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def main():
    ap = argparse.ArgumentParser()
    for option in ("translations", "context", "namespace", "out"):
        ap.add_argument("--" + option, required=True)
    a = ap.parse_args()
    table = languages(a.translations, a.context)
    lines = [
        "// Made at build time by scripts/ts_table.py from translations/*.ts.",
        "#pragma once",
        "#include <cstddef>",
        "namespace %s {" % a.namespace,
        "struct Translation { const char* source; const char* text; };",
        "struct TranslatedLanguage { const char* code; const Translation* texts; std::size_t count; };",
    ]
    codes = [code for code in table if code != "de"]
    for code in codes:
        texts = table[code]["texts"]
        lines.append("inline constexpr Translation kTexts_%s[] = {" % code)
        lines += ["    {%s, %s}," % (literal(s), literal(t)) for s, t in sorted(texts.items())]
        lines.append("    {nullptr, nullptr},")
        lines.append("};")
    lines.append("inline constexpr TranslatedLanguage kLanguages[] = {")
    lines += ['    {"%s", kTexts_%s, %d},' % (code, code, len(table[code]["texts"])) for code in codes]
    lines.append("    {nullptr, nullptr, 0},")
    lines.append("};")
    lines.append("} // namespace %s" % a.namespace)
    text = "\n".join(lines) + "\n"
    old = None
    if os.path.exists(a.out):
        with open(a.out, encoding="utf-8") as f:
            old = f.read()
    if old != text:  # an unchanged table leaves the program unbuilt
        with open(a.out + ".tmp", "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(a.out + ".tmp", a.out)


if __name__ == "__main__":
    main()
