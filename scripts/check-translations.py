#!/usr/bin/env python3
"""Fails when a shipped translation is not finished: a text of the sources that a language's .ts
lacks or leaves unfinished, or an entry the sources no longer use. Each fault names the file, the
context and the text.

check-translations.py LUPDATE [SOURCE_TREE]
The .ts files are translations/aquavox_*.ts of SOURCE_TREE (the repository by default), and its
src/ folder is read for texts. The .ts files themselves are not changed: lupdate runs on copies.
"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# Must match the update_translations target (src/i18n/CMakeLists.txt).
LUPDATE_OPTIONS = ["-silent", "-locations", "none",
                   "-tr-function-alias", "QT_TRANSLATE_NOOP+=AQ_TRANSLATE_NOOP"]


def faults_in(ts_path, shown_name):
    faults = []
    root = ET.parse(ts_path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            source = message.findtext("source", "")
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "unfinished"
            forms = [] if translation is None else (
                [f.text or "" for f in translation.iter("numerusform")] or [translation.text or ""])
            if kind in ("obsolete", "vanished"):
                faults.append(f'{shown_name}: no longer used: {name} "{source}"')
            elif kind == "unfinished" or any(not f.strip() for f in forms):
                faults.append(f'{shown_name}: unfinished: {name} "{source}"')
    return faults


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    lupdate = sys.argv[1]
    tree = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(__file__), "..")
    shipped = sorted(glob.glob(os.path.join(tree, "translations", "aquavox_*.ts")))
    if not shipped:
        print(f"check-translations: no translations/aquavox_*.ts under {tree}", file=sys.stderr)
        return 1
    faults = []
    with tempfile.TemporaryDirectory() as work:
        copies = []
        for path in shipped:
            copy = os.path.join(work, os.path.basename(path))
            shutil.copyfile(path, copy)
            copies.append(copy)
        run = subprocess.run([lupdate, *LUPDATE_OPTIONS, "-recursive", os.path.join(tree, "src"),
                              "-ts", *copies], capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout + run.stderr, file=sys.stderr)
            return 1
        for copy in copies:
            faults += faults_in(copy, "translations/" + os.path.basename(copy))
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"check-translations: {len(faults)} unfinished or stale entries; translate them "
              "and run the update_translations target", file=sys.stderr)
        return 1
    print(f"check-translations: {len(shipped)} languages hold every text")
    return 0


if __name__ == "__main__":
    sys.exit(main())
