#!/usr/bin/python3
"""Press → filled fields: the time from the shortcut press to the panel's title field showing the
converted event, on both capture paths, on a headless desktop of its own (Xvfb, openbox, trayer).

  selection      the test application owns PRIMARY with the text
  copy fallback  no PRIMARY: the app sends the copy keystroke and reads the clipboard

Each run highlights a text of its own in a fresh test application, so a title left from an
earlier run cannot pass for this one. The press is xdotool's (its start-up included, a few ms);
the title is read through the accessibility bus every millisecond (the field, found once, is
kept: the first press of the warm-up also pays for finding it). Prints the median and the
95th percentile of each path and the ratio of their medians. Run it through bench/panel/run.
"""

import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e"))
from desktop_testing import (HANG_GUARD, accessible_application,  # noqa: E402
                             find_in_app, private_accessibility_bus, wait_for)

ZONE = "Europe/Berlin"
PATHS = (("selection", "--own-primary"), ("copy fallback", "--no-primary"))


def run(*command, env=None, **options):
    return subprocess.run(command, env=env, check=True, capture_output=True, text=True, **options).stdout


def visible_window(title, env):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"], env=env,
                           capture_output=True, text=True)
    return [int(line) for line in found.stdout.split()]


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, round(share * (len(ordered) - 1)))]


class Bench:
    def __init__(self, args, folder):
        self.args = args
        output = run(args.desktop, "start")
        self.env = dict(os.environ)
        for name, value in re.findall(r"(\w+)=(\S+)", output):
            self.env[name] = value
        self.state = self.env["HEADLESS_DESKTOP_STATE"]
        self.env.update({
            "HOME": folder,
            "XDG_CONFIG_HOME": os.path.join(folder, "config"),
            "XDG_DATA_HOME": os.path.join(folder, "data"),
            "XDG_CACHE_HOME": os.path.join(folder, "cache"),
            "PLUMCREST_BACKEND_URL": "embedded",
            "TZ": ZONE,
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "LC_ALL": "C.UTF-8",
        })
        self.processes = []
        self.field = None

    def start(self, *command):
        process = subprocess.Popen(command, env=self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                   text=True)
        self.processes.append(process)
        return process

    def stop(self):
        for process in self.processes:
            if process.poll() is None:
                process.kill()
            process.wait()
        subprocess.run([self.args.desktop, "stop", self.state], check=False)

    def application(self):
        return accessible_application(Atspi)

    def find(self, what, match):
        return find_in_app(Atspi, what, match)

    def title_field(self):
        return self.find("the Title field", lambda node: node.get_role() in (Atspi.Role.TEXT, Atspi.Role.ENTRY)
                         and node.get_name() == "Title"
                         and node.get_state_set().contains(Atspi.StateType.SHOWING))

    def title_text(self):
        """The title field's text; the field is looked up once, as walking the tree takes long."""
        if self.field is None:
            if not visible_window("Quick Event", self.env):
                return None
            self.field = self.title_field()
        try:
            return Atspi.Text.get_text(self.field, 0, Atspi.Text.get_character_count(self.field))
        except GLib.Error:
            self.field = None
            return None

    def close_panel(self):
        close = self.find("the Close button", lambda node: node.get_role() == Atspi.Role.PUSH_BUTTON
                          and node.get_name() == "Close" and node.get_state_set().contains(Atspi.StateType.SHOWING))
        Atspi.Action.do_action(close, 0)
        wait_for("the panel to close", lambda: not visible_window("Quick Event", self.env))

    def one_press(self, text, mode, expected_title):
        holder = self.start(self.args.holder, text, mode)
        assert holder.stdout.readline().strip() == "ready"
        window = wait_for("the test application's window", lambda: visible_window("selection holder", self.env))[0]
        run("xdotool", "windowactivate", "--sync", str(window), env=self.env)
        started = time.monotonic()
        run("xdotool", "key", "super+shift+e", env=self.env)
        deadline = started + HANG_GUARD
        while self.title_text() != expected_title:
            if time.monotonic() > deadline:
                raise AssertionError(f"the title {expected_title!r} never showed")
            time.sleep(0.001)
        elapsed = time.monotonic() - started
        self.close_panel()
        holder.kill()
        holder.wait()
        self.processes.remove(holder)
        return elapsed * 1000

    def measure(self):
        self.start(self.args.plumcrest)
        self.application()
        run("xdotool", "mousemove", "--sync", "430", "256", env=self.env)
        day = time.strftime("%Y-%m-%d")
        figures = {}
        for name, mode in PATHS:
            times = []
            for index in range(self.args.warmup + self.args.runs):
                text = f"Planning round {index} {name} on Friday, December 19, 2026 at 12:30"
                title = json.loads(run(self.args.extract, text, day, ZONE))["title"]
                elapsed = self.one_press(text, mode, title)
                if index >= self.args.warmup:
                    times.append(elapsed)
            figures[name] = times
        return figures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--plumcrest", required=True)
    parser.add_argument("--holder", required=True)
    parser.add_argument("--extract", required=True)
    parser.add_argument("--desktop", required=True)
    parser.add_argument("--runs", type=int, default=30)
    parser.add_argument("--warmup", type=int, default=3)
    args = parser.parse_args()
    runtime = private_accessibility_bus(Gio, GLib)
    folder = tempfile.mkdtemp(prefix="plumcrest-bench-home.")
    bench = Bench(args, folder)
    try:
        figures = bench.measure()
    finally:
        bench.stop()
        shutil.rmtree(folder, True)
        shutil.rmtree(runtime, True)
    print(f"press → filled fields, {args.runs} presses per path (ms)")
    print(f"{'path':<15} {'median':>8} {'p95':>8}")
    for name, times in figures.items():
        print(f"{name:<15} {statistics.median(times):8.1f} {percentile(times, 0.95):8.1f}")
    medians = [statistics.median(times) for times in figures.values()]
    print(f"copy fallback / selection (medians): {medians[1] / medians[0]:.2f}")


if __name__ == "__main__":
    main()
