#!/usr/bin/python3
"""Prints the quick-event panel's text fields as JSON, read through the accessibility bus, once
its Title field reads the text given as the argument."""

import json
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from desktop_testing import HANG_GUARD, descendants  # noqa: E402


def fields():
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is None or app.get_name().lower() != "plumcrest":
            continue
        app.clear_cache()
        return {node.get_name(): Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))
                for node in descendants(app)
                if node.get_role() in (Atspi.Role.TEXT, Atspi.Role.ENTRY)
                and node.get_state_set().contains(Atspi.StateType.SHOWING)}
    return {}


def main():
    deadline = time.monotonic() + HANG_GUARD
    seen = {}
    while time.monotonic() < deadline:
        seen = fields()
        if seen.get("Title") == sys.argv[1]:
            print(json.dumps(seen))
            return 0
        time.sleep(0.1)
    print(f"the panel's Title never read {sys.argv[1]!r}; its fields: {seen}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
