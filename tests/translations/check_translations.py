#!/usr/bin/env python3
"""Every text for the user has a finished translation in every language: the translation files
are brought up to date with the sources in a scratch directory (as scripts/update-translations.sh
does it), and every message there must be translated, keep the source's placeholders (%1, %2)
and its leading and trailing blanks.

The page's scripts mark their texts where they use them (qsTranslate("page", ...)), which is how
the update finds them: a string in web/*.js that reads as a text for the user (words with a blank
between them, beginning with a capital letter or a quotation mark, nothing of markup or selectors)
and is not marked is a fault, and so is a text of web/page.html that no translation file holds.

check_translations.py ROOT SCRATCH_DIR
"""

import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET


def script_strings(source):
    """The string literals of a script with the text before each, comments and regular expression
    literals skipped."""
    out, i, n, last = [], 0, len(source), ""
    while i < n:
        ch = source[i]
        if source.startswith("//", i):
            i = source.find("\n", i)
            i = n if i < 0 else i
        elif source.startswith("/*", i):
            i = source.find("*/", i) + 2
        elif ch == "/" and (last in "(,=:[!&|?{};+" or last == ""):
            i += 1
            while i < n and source[i] != "/":
                i += 2 if source[i] == "\\" else 1
            i += 1
            last = "x"
        elif ch in "\"'`":
            j = i + 1
            while j < n and source[j] != ch:
                j += 2 if source[j] == "\\" else 1
            out.append((source[max(0, i - 40):i], source[i + 1:j]))
            i = j + 1
            last = "x"
        else:
            if not ch.isspace():
                last = ch
            i += 1
    return out


# A text for the user begins with a capital or with a quotation mark before a word (a string that
# closes a quotation, as in a font list '", Arial, sans-serif', is not one).
USER_TEXT = re.compile(r"^(?:[A-ZÄÖÜ]|[„“\"][A-Za-zÄÖÜäöü])[^<>\[\]{}#=]*\s[^<>\[\]{}#=]*[a-zäöüß]")


def unmarked_page_texts(root, known):
    faults = []
    web = os.path.join(root, "web")
    for name in sorted(f for f in os.listdir(web) if f.endswith(".js")):
        with open(os.path.join(web, name), encoding="utf-8") as f:
            for before, text in script_strings(f.read()):
                if USER_TEXT.search(text) and not re.search(r"qsTranslate\(\s*\"page\",\s*$", before):
                    faults.append("web/%s: page text not marked qsTranslate(\"page\", ...): %r" % (name, text))
    # The page's frame: every text between its tags, but for the placeholders that the build
    # fills and what shows without scripts (which it says in each language).
    with open(os.path.join(web, "page.html"), encoding="utf-8") as f:
        html = re.sub(r"<noscript>.*?</noscript>|<script.*?</script>|<style>.*?</style>", "", f.read(), flags=re.S)
    for text in re.findall(r">([^<]+)<", html):
        text = text.strip()
        if text and not re.fullmatch(r"@\w+@", text) and text not in known:
            faults.append("web/page.html: text in no translation file: %r" % text)
    return faults


def main():
    root, scratch = sys.argv[1], sys.argv[2]
    subprocess.run(["bash", os.path.join(root, "scripts", "update-translations.sh"), scratch],
                   check=True, stderr=subprocess.DEVNULL)
    faults = []
    files = sorted(f for f in os.listdir(scratch) if f.endswith(".ts"))
    known = set()
    if not files:
        faults.append("no translation file in translations/")
    for name in files:
        tree = ET.parse(os.path.join(scratch, name))
        for context in tree.getroot().findall("context"):
            where = name + ", " + context.findtext("name")
            for message in context.findall("message"):
                source = message.findtext("source")
                known.add(source)
                translation = message.find("translation")
                text = translation.text or ""
                if translation.get("type") in ("unfinished", "vanished", "obsolete") or not text:
                    faults.append("%s: no translation of %r" % (where, source))
                    continue
                if sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", text)):
                    faults.append("%s: placeholders differ in %r" % (where, text))
                for edge in (lambda s: s[:1] == " ", lambda s: s[-1:] == " "):
                    if edge(source) != edge(text):
                        faults.append("%s: blanks at the edge differ in %r" % (where, text))
    faults += unmarked_page_texts(root, known)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
