#!/usr/bin/python3
"""The app as a native Wayland client of a headless sway session.

A native Wayland client (wl-copy) holds the primary selection; `plumcrest convert --selection`
converts it; with the tray app running, `plumcrest capture` opens the 420x560 panel as a Wayland
window of the app's id (seen in sway's tree), whose form shows the event. The same again with
data control switched off, where the panel reads the selection once it has the focus. An empty
selection, and a holder that never answers, give exit status 1 and the message saying so.

sway refuses to run as root. Run as root, this script copies what it needs to a folder the test
user (made by scripts/setup) can read, runs itself again as that user, and removes the folder
afterwards. The panel's fields are read through the accessibility bus of a session bus of the
test's own. Screenshots of the panel go to --shots.
"""

import argparse
import glob
import json
import os
import pwd
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

from desktop_testing import HANG_GUARD, wait_for

TEST_USER = "plumcrest-test"
APP_ID = "app.plumcrest.Plumcrest"
INVITATION = "Team lunch with Anna on Friday, December 19, 2026 at 12:30 at Café Luna"
ZONE = "Europe/Berlin"
# The command line's own words: run the command again, not press a shortcut.
NO_SELECTION = ("no text is highlighted. Highlight the text in any application, then run this command again, "
                "or give the text as arguments.")
# Debian's own, which has the accessibility bindings and which the test user can run.
PYTHON = "/usr/bin/python3"

ARGS = None


def windows(node):
    """Every application window in a sway tree."""
    if node.get("type") in ("con", "floating_con") and (node.get("app_id") or node.get("window")):
        yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from windows(child)


class SwaySession:
    """Headless sway with a session bus beside it, both stopped by their PIDs."""

    def __init__(self, root):
        self.root = root
        self.runtime = tempfile.mkdtemp(prefix="runtime.", dir=root)
        os.chmod(self.runtime, 0o700)
        self.home = tempfile.mkdtemp(prefix="home.", dir=root)
        self.processes = []
        config = os.path.join(self.home, "sway.conf")
        with open(config, "w") as out:
            out.write("output HEADLESS-1 resolution 1280x800\n")
        self.env = {
            "PATH": "/usr/bin:/bin",
            "HOME": self.home,
            "XDG_RUNTIME_DIR": self.runtime,
            "XDG_CONFIG_HOME": os.path.join(self.home, "config"),
            "XDG_DATA_HOME": os.path.join(self.home, "data"),
            "XDG_CACHE_HOME": os.path.join(self.home, "cache"),
            "XDG_STATE_HOME": os.path.join(self.home, "state"),
            "LC_ALL": "C.UTF-8",
            "TZ": ZONE,
        }
        bus = self.start("dbus-daemon", "--session", "--nofork", "--print-address=1", stdout=subprocess.PIPE)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        self.start("sway", "-c", config, env={"WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1",
                                              "WLR_RENDERER": "pixman"})
        display = wait_for("the Wayland socket", lambda: [path for path in glob.glob(
            os.path.join(self.runtime, "wayland-*")) if not path.endswith(".lock")])[0]
        self.ipc = wait_for("sway's IPC socket", lambda: glob.glob(os.path.join(self.runtime, "sway-ipc.*.sock")))[0]
        self.env.update({
            "WAYLAND_DISPLAY": os.path.basename(display),
            "XDG_SESSION_TYPE": "wayland",
            "PLUMCREST_BACKEND_URL": "embedded",
            # The bridge to the accessibility bus, on although no screen reader asked for it.
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        })

    def start(self, *command, env=None, stdout=subprocess.DEVNULL):
        log = open(os.path.join(self.home, os.path.basename(command[0]) + ".log"), "a")
        process = subprocess.Popen(command, env={**self.env, **(env or {})}, stdout=stdout, stderr=log,
                                   stdin=subprocess.DEVNULL, text=True)
        log.close()
        self.processes.append(process)
        return process

    def run(self, *command, env=None):
        return subprocess.run(command, env={**self.env, **(env or {})}, capture_output=True, text=True,
                              stdin=subprocess.DEVNULL, timeout=HANG_GUARD)

    def stop(self, process):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=HANG_GUARD)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()

    def close(self):
        for process in reversed(self.processes):
            self.stop(process)
            if process.stdout:
                process.stdout.close()

    def app_windows(self):
        tree = json.loads(self.run("swaymsg", "-s", self.ipc, "-r", "-t", "get_tree").stdout)
        return [window for window in windows(tree) if window.get("app_id") == APP_ID]


def reading_of_panel(session, want_title):
    """The panel's form as the accessibility bus shows it, once its title reads want_title."""
    reader = session.run(PYTHON, os.path.join(ARGS.scripts, "panel_fields.py"), want_title)
    if reader.returncode != 0:
        raise AssertionError(f"reading the panel failed: {reader.stderr}")
    return json.loads(reader.stdout)


class WaylandEndToEnd(unittest.TestCase):
    def setUp(self):
        self.session = SwaySession(ARGS.root)
        self.addCleanup(self.session.close)
        self.plumcrest = os.path.join(ARGS.bin, "plumcrest")
        extracted = subprocess.run([os.path.join(ARGS.bin, "plumcrest-extract"), INVITATION,
                                    time.strftime("%Y-%m-%d"), ZONE], capture_output=True, text=True, check=True)
        self.expected = json.loads(extracted.stdout)

    def hold_selection(self, text):
        holder = self.session.start("wl-copy", "--foreground", "--primary", text)
        wait_for("the primary selection", lambda: self.session.run("wl-paste", "--primary",
                                                                   "--no-newline").stdout == text)
        return holder

    def convert_selection(self, env=None):
        return self.session.run(self.plumcrest, "convert", "--selection", "--json", env=env)

    def test_convert_reads_the_selection_and_an_empty_one_exits_1(self):
        holder = self.hold_selection(INVITATION)
        converted = self.convert_selection()
        self.assertEqual(converted.returncode, 0, converted.stderr)
        details = json.loads(converted.stdout)["response"]["details"]
        self.assertEqual((details["title"], details["startDate"], details["startTime"]),
                         (self.expected["title"], "2026-12-19", "12:30"))

        # The holder gone, nothing is selected.
        self.session.stop(holder)
        wait_for("the selection to go", lambda: self.session.run("wl-paste", "--primary").returncode != 0)
        empty = self.convert_selection()
        self.assertEqual((empty.returncode, empty.stdout), (1, ""))
        self.assertIn(NO_SELECTION, empty.stderr)

    def test_a_holder_that_does_not_answer_costs_only_the_bounded_wait(self):
        holder = self.hold_selection(INVITATION)
        os.kill(holder.pid, signal.SIGSTOP)
        try:
            stalled = self.convert_selection()
        finally:
            os.kill(holder.pid, signal.SIGCONT)
        self.assertEqual(stalled.returncode, 1)
        self.assertIn("did not hand it over", stalled.stderr)

    def capture_into_panel(self, env=None):
        self.hold_selection(INVITATION)
        self.session.start(self.plumcrest, env=env)
        # Once it listens, "capture" reaches this instance instead of starting one of its own.
        wait_for("the app's instance socket", lambda: glob.glob(os.path.join(self.session.runtime, "*.instance")))
        captured = self.session.run(self.plumcrest, "capture")
        self.assertEqual(captured.returncode, 0, captured.stderr)
        # Without a tray the app opens its settings window at start as well.
        panel = wait_for("the panel in sway's tree", lambda: [window for window in self.session.app_windows()
                                                              if "Quick Event" in (window.get("name") or "")])[0]
        self.assertEqual((panel["rect"]["width"], panel["rect"]["height"]), (420, 560))
        self.assertEqual(panel["type"], "floating_con", "a fixed-size window floats")
        fields = reading_of_panel(self.session, self.expected["title"])
        self.assertEqual((fields["Start Date"], fields["Start Time"]), ("2026-12-19", "12:30"))
        return panel

    def screenshot(self, name):
        shot = self.session.run("grim", os.path.join(ARGS.root, "shots", name))
        self.assertEqual(shot.returncode, 0, shot.stderr)

    def test_capture_opens_the_native_panel_with_the_event(self):
        self.capture_into_panel()
        self.screenshot("wayland-01-panel.png")

    def test_without_data_control_the_focused_panel_reads_the_selection(self):
        self.capture_into_panel(env={"PLUMCREST_IGNORE_DATA_CONTROL": "1"})
        self.screenshot("wayland-02-panel-focused-read.png")


def run_as_test_user(argv):
    """Copies the executables and scripts where the test user can read them, runs this script
    again as that user (as root; otherwise as the caller), and removes the copies and everything
    the session left."""
    try:
        user = pwd.getpwnam(TEST_USER) if os.geteuid() == 0 else pwd.getpwuid(os.geteuid())
    except KeyError:
        sys.exit(f"no user {TEST_USER}: scripts/setup creates it")
    root = tempfile.mkdtemp(prefix="plumcrest-wayland-e2e.")
    try:
        os.chmod(root, 0o755)
        binaries = os.path.join(root, "bin")
        scripts = os.path.join(root, "scripts")
        os.mkdir(binaries)
        os.mkdir(scripts)
        for executable in (ARGS.plumcrest, ARGS.extract):
            shutil.copy(executable, binaries)
        here = os.path.dirname(os.path.abspath(__file__))
        for script in (os.path.basename(__file__), "panel_fields.py", "desktop_testing.py"):
            shutil.copy(os.path.join(here, script), scripts)
        work = os.path.join(root, "work")
        shots = os.path.join(work, "shots")
        for folder in (work, shots):
            os.mkdir(folder)
            os.chown(folder, user.pw_uid, user.pw_gid)
        os.chmod(work, 0o700)
        command = [PYTHON, os.path.join(scripts, os.path.basename(__file__)),
                   "--bin", binaries, "--scripts", scripts, "--root", work] + argv
        status = subprocess.run(command, user=user.pw_uid, group=user.pw_gid, extra_groups=[], cwd=work,
                                env={"PATH": "/usr/bin:/bin", "LC_ALL": "C.UTF-8"}).returncode
        os.makedirs(ARGS.shots, exist_ok=True)
        for shot in glob.glob(os.path.join(shots, "*.png")):
            shutil.copy(shot, ARGS.shots)
        return status
    finally:
        shutil.rmtree(root, ignore_errors=True)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--plumcrest")
    parser.add_argument("--extract")
    parser.add_argument("--shots")
    parser.add_argument("--bin")
    parser.add_argument("--scripts")
    parser.add_argument("--root")
    ARGS, rest = parser.parse_known_args()
    if ARGS.root is None:
        sys.exit(run_as_test_user(rest))
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
