#!/usr/bin/python3
"""Every text of each translation is translated, keeps the source's placeholders (%1, %2 …)
and, for menu items, has exactly one mnemonic marker."""

import re
import sys
import xml.etree.ElementTree as ET

failures = []
for path in sys.argv[1:]:
    for message in ET.parse(path).getroot().iter("message"):
        source = message.findtext("source")
        translation = message.find("translation")
        text = translation.text or ""
        where = f"{path}: {source!r}"
        if translation.get("type") in ("unfinished", "obsolete", "vanished") or not text.strip():
            failures.append(f"{where} is not translated")
            continue
        if sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", text)):
            failures.append(f"{where} → {text!r} changes the placeholders")
        if source.count("&") == 1 and text.replace("&&", "").count("&") != 1:
            failures.append(f"{where} → {text!r} needs one mnemonic")
print("\n".join(failures) or f"{len(sys.argv) - 1} translations complete")
sys.exit(1 if failures else 0)
