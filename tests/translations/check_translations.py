#!/usr/bin/python3
"""The translations hold every text of the translated sources, each translated, keeping the
source's placeholders (%1, %2 …) and, for menu items, exactly one mnemonic marker. Every source
file that marks texts for translation is among the translated sources."""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

MARKS_TEXTS = re.compile(r'\btr\(|\bQT_TR_NOOP|\bQT_TRANSLATE_NOOP|\bQCoreApplication::translate\(|\bPLUMCREST_TEXT\(\s*"')


def messages(path):
    for context in ET.parse(path).getroot().iter("context"):
        for message in context.iter("message"):
            yield context.findtext("name"), message


def unlisted_sources(root, listed):
    listed = {os.path.realpath(path) for path in listed}
    for folder, _, names in os.walk(root):
        for name in names:
            path = os.path.join(folder, name)
            if name.endswith((".cpp", ".h")) and os.path.realpath(path) not in listed:
                with open(path, encoding="utf-8") as source:
                    if MARKS_TEXTS.search(source.read()):
                        yield os.path.relpath(path, root)


def updated_copies(lupdate, options, sources, include, ts_files, folder):
    """The .ts files as lupdate makes them from the sources now."""
    copies = [shutil.copy(path, os.path.join(folder, os.path.basename(path))) for path in ts_files]
    run = subprocess.run([lupdate, "@" + sources, "-I", include, "-no-obsolete", "-locations", "none", "-silent",
                          *options, "-ts", *copies], capture_output=True, text=True)
    if run.returncode != 0:
        raise SystemExit(f"lupdate failed:\n{run.stdout}{run.stderr}")
    return copies


def translation_failures(path, label):
    for context, message in messages(path):
        source = message.findtext("source")
        translation = message.find("translation")
        # A text with a count (%n) has one form for each plural form of the language.
        forms = [form.text or "" for form in translation.iter("numerusform")] or [translation.text or ""]
        where = f"{label}: {context}: {source!r}"
        if translation.get("type") in ("unfinished", "obsolete", "vanished") or not all(f.strip() for f in forms):
            yield f"{where} is not translated"
            continue
        for text in forms:
            if sorted(re.findall(r"%[\dn]", source)) != sorted(re.findall(r"%[\dn]", text)):
                yield f"{where} → {text!r} changes the placeholders"
            if source.count("&") == 1 and text.replace("&&", "").count("&") != 1:
                yield f"{where} → {text!r} needs one mnemonic"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--sources", required=True, help="the translated sources, one a line")
    parser.add_argument("--source-root", required=True)
    parser.add_argument("--lupdate-options", default="", help="the build's own options to lupdate")
    parser.add_argument("ts_files", nargs="+")
    args = parser.parse_args()

    with open(args.sources, encoding="utf-8") as listing:
        listed = [line.strip() for line in listing if line.strip()]
    failures = [f"{path} marks texts for translation but is not among the translated sources"
                for path in unlisted_sources(args.source_root, listed)]
    with tempfile.TemporaryDirectory(prefix="plumcrest-ts.") as folder:
        copies = updated_copies(args.lupdate, args.lupdate_options.split(), args.sources, args.source_root,
                                args.ts_files, folder)
        for original, copy in zip(args.ts_files, copies):
            failures.extend(translation_failures(copy, original))
            texts = {(context, message.findtext("source")) for context, message in messages(original)}
            made = {(context, message.findtext("source")) for context, message in messages(copy)}
            failures.extend(f"{original}: {context}: {source!r} is no longer in the sources (run lupdate)"
                            for context, source in sorted(texts - made))
    print("\n".join(failures) or f"{len(args.ts_files)} translations complete")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
