#!/usr/bin/env python3
"""Every text for the user has a finished translation in every language: the translation files
are brought up to date with the sources in a scratch directory (as scripts/update-translations.sh
does it), and every message there must be translated, keep the source's placeholders (%1, %2)
and its leading and trailing blanks.

check_translations.py ROOT SCRATCH_DIR
"""

import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET


def main():
    root, scratch = sys.argv[1], sys.argv[2]
    subprocess.run(["bash", os.path.join(root, "scripts", "update-translations.sh"), scratch],
                   check=True, stderr=subprocess.DEVNULL)
    faults = []
    files = sorted(f for f in os.listdir(scratch) if f.endswith(".ts"))
    if not files:
        faults.append("no translation file in translations/")
    for name in files:
        tree = ET.parse(os.path.join(scratch, name))
        for context in tree.getroot().findall("context"):
            where = name + ", " + context.findtext("name")
            for message in context.findall("message"):
                source = message.findtext("source")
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
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
