#!/usr/bin/python3
"""The tray app end to end on a desktop of its own (Xvfb, openbox, trayer).

A test application holds a selection; the global shortcut opens the panel near the pointer
while that application keeps the focus; the form shows the converted event; the local-calendar
button (after the consent question) saves it into the calendar service's default calendar, and
Show opens its day in the calendar application (a stand-in records it); a second start and the
help-window subcommand bring up their windows in the running instance; a right click on the
tray icon opens the menu, and Quit ends the app with status 0. With the keyboard layout switched
while the app runs (Dvorak, French, Russian with US), the shortcut is the key that types its
letter and the copy fallback still copies. Screenshots go to --shots.

The app's widgets are read and pressed through the accessibility bus (AT-SPI), as a screen
reader would; pointer and keys go through the X server (xdotool). Run it inside
scripts/private-calendar-service so the app and this script share one session bus with the
calendar service.
"""

import argparse
import json
import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402


from desktop_testing import (HANG_GUARD, accessible_application, descendants,  # noqa: E402
                             find_in_app, private_accessibility_bus, wait_for)

INVITATION = "Team lunch with Anna on Friday, December 19, 2026 at 12:30 at Café Luna"
ZONE = "Europe/Berlin"

ARGS = None


def run(*command, env=None):
    return subprocess.run(command, env=env, check=True, capture_output=True, text=True).stdout


def window_geometry(window_id, env):
    """The real position and size of a window, from the X server (Qt's own may read 0,0)."""
    info = run("xwininfo", "-id", str(window_id), env=env)
    fields = dict(re.findall(r"^\s*([A-Za-z -]+):\s+(\S+)$", info, re.M))
    return (int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"]),
            int(fields["Width"]), int(fields["Height"]), fields["Map State"])


def visible_windows_named(title, env):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}$"],
                           env=env, capture_output=True, text=True)
    return [int(line) for line in found.stdout.split()]


def app_windows(env):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--classname", "^plumcrest$"],
                           env=env, capture_output=True, text=True)
    return [int(line) for line in found.stdout.split()]


def active_window(env):
    """The window the window manager calls active; none for a moment while the focus moves."""
    found = subprocess.run(["xdotool", "getactivewindow"], env=env, capture_output=True, text=True)
    return int(found.stdout) if found.returncode == 0 else None


def tray_icons(env):
    """The app's icons embedded in the tray host: (x, y, width, height) on screen."""
    tree = run("xwininfo", "-root", "-tree", env=env)
    icons = []
    for m in re.finditer(r'\("plumcrest" "plumcrest"\)\s+(\d+)x(\d+)\+-?\d+\+-?\d+\s+\+(-?\d+)\+(-?\d+)', tree):
        width, height, x, y = (int(v) for v in m.groups())
        # The app's other windows are far larger than a tray slot.
        if 8 <= width <= 64 and 8 <= height <= 64:
            icons.append((x, y, width, height))
    return icons


def without_tray(test):
    """Runs the test on a desktop that shows no tray until the test starts one."""
    test.without_tray = True
    return test


class Desktop:
    def __init__(self, script, *options):
        self.script = script
        output = run(script, "start", *options)
        self.env = dict(os.environ)
        for name, value in re.findall(r"(\w+)=(\S+)", output):
            self.env[name] = value
        self.state = self.env["HEADLESS_DESKTOP_STATE"]

    def start_tray(self):
        run(self.script, "tray", self.state, env=self.env)

    def stop(self):
        subprocess.run([self.script, "stop", self.state], check=False)


class DesktopSession(unittest.TestCase):
    """A headless desktop, a private home and the helpers the tests share; no tests of its own."""

    def setUp(self):
        no_tray = getattr(getattr(self, self._testMethodName), "without_tray", False)
        self.desktop = Desktop(ARGS.desktop, *(["--no-tray"] if no_tray else []))
        self.addCleanup(self.desktop.stop)
        self.home = tempfile.mkdtemp(prefix="plumcrest-e2e-home.")
        self.addCleanup(shutil.rmtree, self.home, True)
        env = dict(self.desktop.env)
        env.update({
            "HOME": self.home,
            "XDG_CONFIG_HOME": os.path.join(self.home, "config"),
            "XDG_DATA_HOME": os.path.join(self.home, "data"),
            "XDG_CACHE_HOME": os.path.join(self.home, "cache"),
            "XDG_STATE_HOME": os.path.join(self.home, "state"),
            "PLUMCREST_BACKEND_URL": "embedded",
            "TZ": ZONE,
            "QT_QPA_PLATFORM": "xcb",
            # The bridge to the accessibility bus, on although no screen reader asked for it.
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "LC_ALL": "C.UTF-8",
        })
        self.env = env
        os.makedirs(ARGS.shots, exist_ok=True)
        # GNOME Calendar stands in for the desktop's calendar application: it records how it was
        # started.
        self.stubs = os.path.join(self.home, "stubs")
        os.makedirs(self.stubs)
        self.calendar_app_record = os.path.join(self.home, "calendar-app-started")
        stub = os.path.join(self.stubs, "gnome-calendar")
        with open(stub, "w") as script:
            script.write(f"#!/bin/sh\necho \"$@\" > '{self.calendar_app_record}'\n")
        os.chmod(stub, 0o755)
        env["PATH"] = self.stubs + os.pathsep + env["PATH"]

    def start(self, *command):
        # What the app says on its error stream stays beside the screenshots.
        log = open(os.path.join(ARGS.shots, os.path.basename(command[0]) + ".stderr"), "w")
        self.addCleanup(log.close)
        process = subprocess.Popen(command, env=self.env, stdout=subprocess.PIPE, stderr=log, text=True)

        def stop():
            if process.poll() is None:
                process.kill()
            process.wait()
        self.addCleanup(stop)
        self.addCleanup(process.stdout.close)
        return process

    def screenshot(self, name):
        path = os.path.join(ARGS.shots, name)
        run("import", "-window", "root", path, env=self.env)
        return path

    def application(self):
        return accessible_application(Atspi)

    def find(self, what, match):
        try:
            return find_in_app(Atspi, what, match)
        except AssertionError as failure:
            self.screenshot("failed-" + re.sub(r"\W+", "-", what).strip("-") + ".png")
            seen = sorted({f"{node.get_role_name()} {node.get_name()!r}" for node in descendants(self.application())})
            raise AssertionError(f"{failure}; the app shows: {'; '.join(seen)}") from None

    def saved_events(self):
        """The events in the calendar service's default calendar, or None while there are none."""
        listed = subprocess.run(["/usr/bin/python3", ARGS.eds_tool, "events", "system-calendar"], env=self.env,
                                check=True, capture_output=True, text=True).stdout
        return json.loads(listed) or None

    def field(self, name):
        return self.find(f"the {name} field",
                         lambda node: node.get_role() in (Atspi.Role.TEXT, Atspi.Role.ENTRY)
                         and node.get_name() == name and node.get_component_iface() is not None
                         and node.get_state_set().contains(Atspi.StateType.SHOWING))

    def press_by_keyboard(self, node, key="space"):
        """Tabs to a control of the active window and presses a key on it (the space bar for a
        button), as a keyboard user would. (An accessibility action would wait inside the click
        for the modal consent question and time out.)"""
        for _ in range(40):
            node.clear_cache()
            if node.get_state_set().contains(Atspi.StateType.FOCUSED):
                run("xdotool", "key", key, env=self.env)
                return
            run("xdotool", "key", "Tab", env=self.env)
            time.sleep(0.05)
        raise AssertionError(f"{node.get_name()!r} never took the focus")

    def set_layout(self, *arguments):
        run("setxkbmap", *arguments, env=self.env)

    def wait_until_released(self, what, key_code):
        """Until the app lets go of Super+Shift+KEY_CODE, its grab before the layout changed. (The
        X protocol cannot tell who holds a grab; only keys the app will not ask for again are
        probed.)"""
        wait_for(what, lambda: subprocess.run([ARGS.probe, str(key_code)], env=self.env).returncode == 1)

    def click_into(self, node):
        # Screen extents: Qt takes a frameless window here to sit at 0,0, which puts
        # window-relative extents off by the window's position.
        box = Atspi.Component.get_extents(node, Atspi.CoordType.SCREEN)
        run("xdotool", "mousemove", "--sync", str(box.x + box.width // 2), str(box.y + box.height // 2),
            "click", "1", env=self.env)

    @staticmethod
    def text_of(node):
        return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))

    def expected_event(self):
        reference_day = time.strftime("%Y-%m-%d")
        return json.loads(run(ARGS.extract, INVITATION, reference_day, ZONE))

    def quit_through_the_tray_menu(self, app):
        """Quit as a user does, so the app leaves the accessibility bus in order for later tests."""
        before = set(app_windows(self.env))
        icon_x, icon_y, icon_width, icon_height = tray_icons(self.env)[0]
        run("xdotool", "mousemove", "--sync", str(icon_x + icon_width // 2), str(icon_y + icon_height // 2),
            "click", "3", env=self.env)
        wait_for("the tray menu", lambda: set(app_windows(self.env)) - before)
        run("xdotool", "key", "ctrl+q", env=self.env)
        self.assertEqual(app.wait(timeout=HANG_GUARD), 0)


class TrayAppEndToEnd(DesktopSession):
    def test_shortcut_panel_save_windows_menu_and_quit(self):
        env = self.env
        expected = self.expected_event()
        self.assertEqual((expected["startDate"], expected["startTime"]), ("2026-12-19", "12:30"))

        holder = self.start(ARGS.holder, INVITATION, "--own-primary")
        self.assertEqual(holder.stdout.readline().strip(), "ready")
        holder_window = wait_for("the test application's window",
                                 lambda: visible_windows_named("selection holder", env))[0]
        run("xdotool", "windowmove", "--sync", str(holder_window), "40", "240", env=env)
        run("xdotool", "windowactivate", "--sync", str(holder_window), env=env)

        app = self.start(ARGS.plumcrest)
        wait_for("the tray icon", lambda: tray_icons(env))
        self.application()

        # The shortcut with the pointer over the test application.
        run("xdotool", "mousemove", "--sync", "430", "256", env=env)
        run("xdotool", "key", "super+shift+e", env=env)
        panel = wait_for("the panel", lambda: visible_windows_named("Quick Event", env))[0]
        x, y, width, height, _ = window_geometry(panel, env)
        self.assertEqual((width, height), (420, 560))
        # Below the pointer there is no room above the tray, so the panel flips above it and the
        # top margin caps it: x = 430 − 210, top = 18.
        self.assertEqual((x, y), (220, 18))
        self.assertEqual(active_window(env), holder_window, "the test application keeps the focus")

        title = self.field("Title")
        wait_for("the converted title", lambda: self.text_of(title) == expected["title"])
        self.assertEqual(self.text_of(self.field("Start Date")), expected["startDate"])
        self.assertEqual(self.text_of(self.field("Start Time")), expected["startTime"])
        self.assertEqual(active_window(env), holder_window)
        self.screenshot("01-panel-over-the-test-application.png")

        # A click into the form makes the panel the active window.
        self.click_into(title)
        wait_for("the clicked panel to become active", lambda: active_window(env) == panel)

        local = self.find("the local-calendar button",
                          lambda node: node.get_role() == Atspi.Role.PUSH_BUTTON
                          and node.get_name() == "Calendar")
        # Scrolled a little, as a user checking the form would be.
        scroll_bar = self.find("the form's scroll bar", lambda node: node.get_role() == Atspi.Role.SCROLL_BAR
                               and node.get_state_set().contains(Atspi.StateType.SHOWING))
        self.click_into(title)
        run("xdotool", "click", "5", env=env)
        scroll_bar.clear_cache()
        scrolled = wait_for("the form to scroll", lambda: Atspi.Value.get_current_value(scroll_bar))
        self.click_into(local)
        wait_for("the consent question", lambda: active_window(env) not in (panel, holder_window))
        allow = self.find("the Allow button",
                          lambda node: node.get_role() == Atspi.Role.PUSH_BUTTON and node.get_name() == "Allow")
        self.screenshot("02-calendar-consent.png")
        # The question is the panel's own: the panel stays where it was, scrolled as it was.
        self.assertEqual(window_geometry(panel, env)[4], "IsViewable")
        scroll_bar.clear_cache()
        self.assertEqual(Atspi.Value.get_current_value(scroll_bar), scrolled)
        # By the pointer, which reaches the question wherever the window manager has the focus.
        self.click_into(allow)

        # The session runs the calendar service, so the event goes to its default calendar.
        events = wait_for("the event in the calendar service", self.saved_events)
        self.assertEqual(len(events), 1)
        self.assertEqual(events[0]["SUMMARY"], expected["title"])
        # 12:30 in Berlin's winter is 11:30 UTC.
        self.assertEqual((events[0]["DTSTART"], events[0]["DTSTART_TZID"]), ("20261219T113000Z", ZONE))
        self.assertFalse(os.path.exists(os.path.join(env["XDG_DATA_HOME"], "plumcrest", "calendar.ics")))
        # After the answer the panel is still up, with the result scrolled into view, and has the
        # activation back.
        saved_line = self.find("the saved message", lambda node: node.get_role() == Atspi.Role.LABEL
                               and node.get_name().startswith("Event saved")
                               and node.get_state_set().contains(Atspi.StateType.SHOWING))
        self.assertEqual(visible_windows_named("Quick Event", env), [panel])
        panel_x, panel_y, panel_width, panel_height, _ = window_geometry(panel, env)

        def saved_line_in_panel():
            box = Atspi.Component.get_extents(saved_line, Atspi.CoordType.SCREEN)
            return (panel_x <= box.x and box.x + box.width <= panel_x + panel_width
                    and panel_y <= box.y and box.y + box.height <= panel_y + panel_height)
        wait_for("the saved message in view", saved_line_in_panel)
        wait_for("the activation back on the panel", lambda: active_window(env) == panel)
        self.screenshot("03-panel-after-saving.png")
        # Leaving it hides it as before. A left click on the tray icon brings it back under the icon
        # with the saved event's message; a second one hides it again.
        run("xdotool", "windowactivate", "--sync", str(holder_window), env=env)
        wait_for("the panel to hide", lambda: not visible_windows_named("Quick Event", env))
        icon_x, icon_y, icon_width, icon_height = tray_icons(env)[0]
        run("xdotool", "mousemove", "--sync", str(icon_x + icon_width // 2), str(icon_y + icon_height // 2),
            "click", "1", env=env)
        wait_for("the panel under the tray icon", lambda: visible_windows_named("Quick Event", env))
        under_x, under_y, _, under_height, _ = window_geometry(panel, env)
        # Centred on the icon as far as the right margin allows; it flips above the icon and keeps
        # 18 over the work area's bottom, which the 32-pixel tray along the screen's bottom ends.
        self.assertEqual(under_x, 1280 - 420 - 18)
        self.assertEqual(under_y + under_height, 800 - 32 - 18)
        self.find("the saved message", lambda node: node.get_role() == Atspi.Role.LABEL
                  and node.get_name().startswith("Event saved")
                  and node.get_state_set().contains(Atspi.StateType.SHOWING))
        self.screenshot("03-panel-under-the-tray-icon.png")
        # Pressed through its accessible action: the panel under the tray icon does not have the
        # focus for the keyboard, and a pointer click would leave the pointer off the icon.
        show = self.find("the Show button", lambda node: node.get_role() == Atspi.Role.PUSH_BUTTON
                         and node.get_name() == "Show")
        Atspi.Action.do_action(show, 0)
        wait_for("the calendar application", lambda: os.path.exists(self.calendar_app_record)
                 and open(self.calendar_app_record).read().strip())
        with open(self.calendar_app_record) as record:
            self.assertEqual(record.read().strip(), "--date 2026-12-19")
        run("xdotool", "click", "1", env=env)
        wait_for("the second click to hide the panel",
                 lambda: not visible_windows_named("Quick Event", env))
        run("xdotool", "windowactivate", "--sync", str(holder_window), env=env)
        run("xdotool", "key", "super+shift+e", env=env)
        wait_for("the panel", lambda: visible_windows_named("Quick Event", env))
        self.click_into(self.field("Title"))
        wait_for("the clicked panel to become active", lambda: active_window(env) == panel)

        # Leaving the panel for another window hides it.
        run("xdotool", "windowactivate", "--sync", str(holder_window), env=env)
        wait_for("the panel to hide", lambda: not visible_windows_named("Quick Event", env))

        # "plumcrest capture", what a desktop-bound shortcut runs, does what the shortcut does.
        captured = subprocess.run([ARGS.plumcrest, "capture"], env=env, timeout=HANG_GUARD,
                                  capture_output=True, text=True)
        self.assertEqual(captured.returncode, 0, captured.stderr)
        wait_for("the panel after plumcrest capture", lambda: visible_windows_named("Quick Event", env))
        wait_for("the title captured again", lambda: self.text_of(self.field("Title")) == expected["title"])
        self.assertEqual(active_window(env), holder_window, "the test application keeps the focus")
        self.screenshot("04-panel-after-plumcrest-capture.png")

        # A second start opens the settings window of the running one instead of a second icon.
        second = subprocess.run([ARGS.plumcrest], env=env, timeout=HANG_GUARD, capture_output=True, text=True)
        self.assertEqual(second.returncode, 0, second.stderr)
        settings = wait_for("the settings window", lambda: visible_windows_named("Settings", env))[0]
        self.assertEqual(window_geometry(settings, env)[2:4], (420, 480))
        wait_for("the settings window to be active", lambda: active_window(env) == settings)
        self.assertEqual(len(tray_icons(env)), 1)
        self.screenshot("05-settings-window.png")

        helped = subprocess.run([ARGS.plumcrest, "help-window"], env=env, timeout=HANG_GUARD,
                                capture_output=True, text=True)
        self.assertEqual(helped.returncode, 0, helped.stderr)
        help_window = wait_for("the help window", lambda: visible_windows_named("Help", env))[0]
        self.assertEqual(window_geometry(help_window, env)[2:4], (440, 320))
        wait_for("the help window to be active", lambda: active_window(env) == help_window)
        self.screenshot("06-help-window.png")

        # The tray icon's context menu, then Quit by its shortcut while the menu is open. Qt does not
        # put popup menus on the accessibility bus, so the menu is found as the app's new window
        # beside the icon (its items are the unit tests' business) and shown in a screenshot.
        before = set(app_windows(env))
        icon_x, icon_y, icon_width, icon_height = tray_icons(env)[0]
        run("xdotool", "mousemove", "--sync", str(icon_x + icon_width // 2), str(icon_y + icon_height // 2),
            "click", "3", env=env)
        menu = wait_for("the tray menu", lambda: sorted(set(app_windows(env)) - before))[0]
        menu_x, menu_y, menu_width, menu_height, _ = window_geometry(menu, env)
        self.assertLessEqual(menu_y + menu_height, icon_y + icon_height)
        self.assertGreaterEqual(menu_x + menu_width, icon_x)
        self.screenshot("07-tray-menu.png")
        run("xdotool", "key", "ctrl+q", env=env)
        self.assertEqual(app.wait(timeout=HANG_GUARD), 0)

    def test_the_shortcut_and_the_copy_follow_the_keyboard_layout(self):
        env = self.env
        expected = self.expected_event()
        # Key codes of the server's keyboard, by their label on a US keyboard.
        key_e, key_d, key_q = 26, 40, 24

        # No PRIMARY selection: only the copy keystroke can fetch the text.
        holder = self.start(ARGS.holder, INVITATION, "--no-primary")
        self.assertEqual(holder.stdout.readline().strip(), "ready")
        holder_window = wait_for("the test application's window",
                                 lambda: visible_windows_named("selection holder", env))[0]
        self.start(ARGS.plumcrest)
        wait_for("the tray icon", lambda: tray_icons(env))
        self.application()

        run("xdotool", "mousemove", "--sync", "430", "256", env=env)

        def shortcut_opens_the_panel(keys, shot):
            run("xdotool", "windowactivate", "--sync", str(holder_window), env=env)
            run("xdotool", "key", keys, env=env)
            wait_for(f"the panel after {keys}", lambda: visible_windows_named("Quick Event", env))
            wait_for("the copied title", lambda: self.text_of(self.field("Title")) == expected["title"])
            self.assertEqual(active_window(env), holder_window, "the test application keeps the focus")
            self.screenshot(shot)
            close = self.find("the Close button", lambda node: node.get_role() == Atspi.Role.PUSH_BUTTON
                              and node.get_name() == "Close")
            Atspi.Action.do_action(close, 0)
            wait_for("the panel to close", lambda: not visible_windows_named("Quick Event", env))

        # Dvorak: "e" is typed by the key labelled D, and "c" by the one labelled I.
        self.set_layout("us", "-variant", "dvorak")
        self.wait_until_released("the grab to leave the key labelled E", key_e)
        shortcut_opens_the_panel("super+shift+e", "08-dvorak-shortcut-and-copy.png")

        # French: the letter A chosen in the settings is the key labelled A there.
        self.set_layout("fr")
        self.wait_until_released("the grab to leave the key labelled D", key_d)
        subprocess.run([ARGS.plumcrest, "settings"], env=env, timeout=HANG_GUARD, check=True)
        settings = wait_for("the settings window", lambda: visible_windows_named("Settings", env))[0]
        wait_for("the settings window to be active", lambda: active_window(env) == settings)
        letter = self.find("the shortcut letter", lambda node: node.get_role() == Atspi.Role.COMBO_BOX
                           and node.get_state_set().contains(Atspi.StateType.SHOWING))
        self.press_by_keyboard(letter, "Home")
        self.wait_until_released("the grab to leave the letter E", key_e)
        shortcut_opens_the_panel("super+shift+a", "09-french-letter-a.png")

        # Russian first, US second: the Russian layout has no A, so the US one decides.
        self.set_layout("ru,us")
        self.wait_until_released("the grab to leave the key labelled Q", key_q)
        shortcut_opens_the_panel("super+shift+Cyrillic_ef", "10-russian-and-us.png")

    def test_convert_selection_reads_a_highlight_left_for_a_terminal_and_one_xclip_holds(self):
        env = self.env
        expected = self.expected_event()
        holder = self.start(ARGS.holder, INVITATION, "--own-primary")
        self.assertEqual(holder.stdout.readline().strip(), "ready")
        holder_window = wait_for("the test application's window",
                                 lambda: visible_windows_named("selection holder", env))[0]
        # The user switches to a terminal to type the command.
        self.start("xterm", "-title", "terminal", "-e", "sleep", "120")
        terminal = wait_for("the terminal's window", lambda: visible_windows_named("terminal", env))[0]
        wait_for("the terminal to be active", lambda: active_window(env) == terminal)
        self.assertNotEqual(active_window(env), holder_window)

        def converted_title():
            converted = subprocess.run([ARGS.plumcrest, "convert", "--selection", "--json"], env=env,
                                       timeout=HANG_GUARD, capture_output=True, text=True)
            self.assertEqual(converted.returncode, 0, converted.stderr)
            return json.loads(converted.stdout)["response"]["details"]["title"]

        self.assertEqual(converted_title(), expected["title"])

        # A selection set from the command line has no window behind it at all.
        other = "Dentist appointment on Monday, December 21, 2026 at 10:00"
        subprocess.run(["xclip", "-selection", "primary", "-i"], input=other, env=env, check=True, text=True,
                       timeout=HANG_GUARD)
        other_title = json.loads(run(ARGS.extract, other, time.strftime("%Y-%m-%d"), ZONE))["title"]
        self.assertEqual(converted_title(), other_title)

    def test_a_subcommand_starts_the_app_when_none_runs(self):
        env = self.env
        helped = subprocess.run([ARGS.plumcrest, "help-window"], env=env, timeout=2 * HANG_GUARD,
                                capture_output=True, text=True)
        self.assertEqual(helped.returncode, 0, helped.stderr)
        help_window = wait_for("the help window", lambda: visible_windows_named("Help", env))[0]
        wait_for("the help window to be active", lambda: active_window(env) == help_window)
        wait_for("the tray icon", lambda: tray_icons(env))
        socket = os.path.join(env["XDG_RUNTIME_DIR"], "app.plumcrest.Plumcrest.instance")
        self.assertEqual(os.stat(socket).st_mode & 0o077, 0, "the instance socket is the owner's only")
        self.screenshot("07-help-window-from-the-subcommand.png")

        # The app is not this test's child: Quit through the menu and see its socket go.
        before = set(app_windows(env))
        icon_x, icon_y, icon_width, icon_height = tray_icons(env)[0]
        run("xdotool", "mousemove", "--sync", str(icon_x + icon_width // 2), str(icon_y + icon_height // 2),
            "click", "3", env=env)
        wait_for("the tray menu", lambda: set(app_windows(env)) - before)
        run("xdotool", "key", "ctrl+q", env=env)
        wait_for("the app to end", lambda: not os.path.exists(socket))

    @without_tray
    def test_without_a_tray_the_start_shows_the_settings_and_a_later_tray_gets_the_icon(self):
        env = self.env
        app = self.start(ARGS.plumcrest)
        # Started from the launcher on a desktop without a tray, the app shows where it lives.
        settings = wait_for("the settings window", lambda: visible_windows_named("Settings", env))[0]
        wait_for("the settings window to be active", lambda: active_window(env) == settings)
        self.assertEqual(tray_icons(env), [])
        self.screenshot("11-no-tray-settings-window.png")

        # An X11 tray that starts afterwards embeds the icon, and the icon works.
        self.desktop.start_tray()
        icon_x, icon_y, icon_width, icon_height = wait_for("the tray icon", lambda: tray_icons(env))[0]
        run("xdotool", "mousemove", "--sync", str(icon_x + icon_width // 2), str(icon_y + icon_height // 2),
            "click", "1", env=env)
        wait_for("the panel under the late tray's icon", lambda: visible_windows_named("Quick Event", env))
        self.screenshot("12-panel-from-a-late-tray.png")

        before = set(app_windows(env))
        run("xdotool", "click", "3", env=env)
        wait_for("the tray menu", lambda: set(app_windows(env)) - before)
        run("xdotool", "key", "ctrl+q", env=env)
        self.assertEqual(app.wait(timeout=HANG_GUARD), 0)

    @without_tray
    def test_a_status_notifier_host_started_after_the_app_gets_the_item_and_its_menu(self):
        env = self.env
        self.install_tray_icon()
        app = self.start(ARGS.plumcrest)
        wait_for("the settings window", lambda: visible_windows_named("Settings", env))

        # A watcher of the test's own, on the bus the app and this test share.
        watcher = self.start(sys.executable, ARGS.watcher)
        self.assertEqual(self.line_of(watcher), "ready")
        item = self.line_of(watcher)
        self.assertTrue(item.startswith("org.kde.StatusNotifierItem-"), item)

        call, click = self.check_bus_item(item)

        click("_Help")
        help_window = wait_for("the help window", lambda: visible_windows_named("Help", env))[0]
        wait_for("the help window to be active", lambda: active_window(env) == help_window)

        # The primary click of the host opens the panel.
        call("/StatusNotifierItem", "org.kde.StatusNotifierItem", "Activate", "(ii)", 640, 780)
        wait_for("the panel from the host's click", lambda: visible_windows_named("Quick Event", env))
        self.screenshot("13-panel-from-a-status-notifier-host.png")

        click("_Quit")
        self.assertEqual(app.wait(timeout=HANG_GUARD), 0)

    @without_tray
    def test_a_status_notifier_host_running_before_the_app_gets_the_same_single_item(self):
        env = self.env
        self.install_tray_icon()
        watcher = self.start(sys.executable, ARGS.watcher)
        self.assertEqual(self.line_of(watcher), "ready")
        app = self.start(ARGS.plumcrest)
        item = self.line_of(watcher)
        self.assertTrue(item.startswith("org.kde.StatusNotifierItem-"), item)
        _, click = self.check_bus_item(item)

        # The menu works, and by then any second item would have registered too.
        click("_Help")
        wait_for("the help window", lambda: visible_windows_named("Help", env))
        registered = Gio.bus_get_sync(Gio.BusType.SESSION, None).call_sync(
            "org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher", "org.freedesktop.DBus.Properties", "Get",
            GLib.Variant("(ss)", ("org.kde.StatusNotifierWatcher", "RegisteredStatusNotifierItems")), None,
            Gio.DBusCallFlags.NONE, HANG_GUARD * 1000, None).unpack()[0]
        self.assertEqual(registered, [item])
        click("_Quit")
        self.assertEqual(app.wait(timeout=HANG_GUARD), 0)

    def install_tray_icon(self):
        """The tray icon in the user's icon theme, as the package installs it system-wide."""
        icons = os.path.join(self.env["XDG_DATA_HOME"], "icons", "hicolor", "symbolic", "apps")
        os.makedirs(icons)
        shutil.copy(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "icons",
                                 "app.plumcrest.Plumcrest-symbolic.svg"), icons)

    def check_bus_item(self, item):
        """Checks the app's item on the bus as a host shows it: title, icon and menu. Returns a
        caller of the item's methods and a clicker of its menu's entries."""
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)

        def call(path, interface, method, signature, *arguments):
            parameters = GLib.Variant(signature, arguments) if signature else None
            return bus.call_sync(item, path, interface, method, parameters, None, Gio.DBusCallFlags.NONE,
                                 HANG_GUARD * 1000, None).unpack()

        def item_property(name):
            return call("/StatusNotifierItem", "org.freedesktop.DBus.Properties", "Get", "(ss)",
                        "org.kde.StatusNotifierItem", name)[0]

        self.assertEqual(item_property("Title"), "Plumcrest")
        self.assertEqual(item_property("Status"), "Active")
        self.assertFalse(item_property("ItemIsMenu"))
        # Hosts look the icon up in their own theme by name; it is where every program looks.
        self.assertEqual(item_property("IconName"), "app.plumcrest.Plumcrest-symbolic")
        self.assertEqual(item_property("IconThemePath"), "")
        pixmaps = item_property("IconPixmap")
        self.assertIn(22, [width for width, _, _ in pixmaps])
        for width, height, pixels in pixmaps:
            self.assertEqual(len(pixels), width * height * 4)
        # Opaque pixels in the middle of the image: the icon is drawn, not blank.
        width, height, pixels = max(pixmaps)
        middle = (height // 2 * width + width // 2) * 4
        self.assertEqual(pixels[middle], 255, "alpha comes first, in network byte order")

        menu = item_property("Menu")
        revision, (root, properties, children) = call(menu, "com.canonical.dbusmenu", "GetLayout", "(iias)",
                                                      0, -1, [])
        entries = [(child[0], child[1].get("label", "-")) for child in children]
        self.assertEqual([label for _, label in entries],
                         ["_Help", "_About", "_Report Bugs", "-", "_Settings", "-", "_Quit"])
        ids = {label: entry_id for entry_id, label in entries}

        def click(label):
            call(menu, "com.canonical.dbusmenu", "Event", "(isvu)", ids[label], "clicked", GLib.Variant("i", 0), 0)

        return call, click

    @staticmethod
    def line_of(process):
        """The next line a helper process prints; a helper that says nothing fails the test.

        Read from the pipe itself: a buffered readline can take two lines at once, and select
        would then wait for a line already read."""
        unread = getattr(process, "unread", b"")
        deadline = time.monotonic() + HANG_GUARD
        while b"\n" not in unread:
            ready, _, _ = select.select([process.stdout], [], [], max(0.0, deadline - time.monotonic()))
            if not ready:
                raise AssertionError("the helper said nothing")
            chunk = os.read(process.stdout.fileno(), 4096)
            if not chunk:
                raise AssertionError("the helper ended without a line")
            unread += chunk
        line, _, process.unread = unread.partition(b"\n")
        return line.decode().strip()

    def focused(self, node):
        node.clear_cache()
        return node.get_state_set().contains(Atspi.StateType.FOCUSED)

    def test_second_press_focuses_the_panel_escape_closes_tab_and_enter_press(self):
        env = self.env
        holder = self.start(ARGS.holder, INVITATION, "--own-primary")
        self.assertEqual(holder.stdout.readline().strip(), "ready")
        holder_window = wait_for("the test application's window",
                                 lambda: visible_windows_named("selection holder", env))[0]
        run("xdotool", "windowactivate", "--sync", str(holder_window), env=env)
        app = self.start(ARGS.plumcrest)
        wait_for("the tray icon", lambda: tray_icons(env))
        expected = self.expected_event()

        run("xdotool", "key", "super+shift+e", env=env)
        panel = wait_for("the panel", lambda: visible_windows_named("Quick Event", env))[0]
        wait_for("the converted title", lambda: self.text_of(self.field("Title")) == expected["title"])
        self.assertEqual(active_window(env), holder_window, "the first press leaves the focus alone")

        # Roles and names as a screen reader meets them.
        self.find("the panel as a dialog", lambda node: node.get_role() == Atspi.Role.DIALOG
                  and node.get_name() == "Quick Event")
        for name in ("Calendar", "GCal", "Outlook", "Yahoo"):
            self.find(f"the {name} push button",
                      lambda node, name=name: node.get_role() == Atspi.Role.PUSH_BUTTON and node.get_name() == name)

        # The same text still highlighted: the second press hands the panel the keyboard.
        run("xdotool", "key", "super+shift+e", env=env)
        wait_for("the panel to take the focus", lambda: active_window(env) == panel)
        self.assertEqual(self.text_of(self.field("Title")), expected["title"])
        run("xdotool", "key", "Escape", env=env)
        wait_for("Escape to close the panel", lambda: not visible_windows_named("Quick Event", env))

        run("xdotool", "windowactivate", "--sync", str(holder_window), env=env)
        run("xdotool", "key", "super+shift+e", env=env)
        wait_for("the panel again", lambda: visible_windows_named("Quick Event", env))
        wait_for("the converted title again", lambda: self.text_of(self.field("Title")) == expected["title"])
        run("xdotool", "key", "super+shift+e", env=env)
        wait_for("the panel to take the focus again", lambda: active_window(env) == panel)
        local = self.find("the local-calendar button", lambda node: node.get_role() == Atspi.Role.PUSH_BUTTON
                          and node.get_name() == "Calendar")
        for _ in range(40):
            if self.focused(local):
                break
            run("xdotool", "key", "Tab", env=env)
            time.sleep(0.05)
        self.assertTrue(self.focused(local), "Tab reaches the destinations")
        self.screenshot("10-keyboard-focus-on-a-destination.png")
        run("xdotool", "key", "Return", env=env)
        wait_for("Enter to ask the consent question", lambda: active_window(env) not in (panel, holder_window, None))
        self.screenshot("11-consent-question-from-the-keyboard.png")
        allow = self.find("the Allow button",
                          lambda node: node.get_role() == Atspi.Role.PUSH_BUTTON and node.get_name() == "Allow")
        self.press_by_keyboard(allow)
        events = wait_for("the event saved from the keyboard", self.saved_events)
        self.assertEqual([event["SUMMARY"] for event in events], [expected["title"]])

        run(ARGS.plumcrest, "settings", env=env)
        self.find("the settings window as a frame",
                  lambda node: node.get_role() == Atspi.Role.FRAME and node.get_name() == "Settings")
        self.find("the shortcut picker", lambda node: node.get_role() == Atspi.Role.COMBO_BOX
                  and node.get_name() == "Shortcut key")
        run(ARGS.plumcrest, "help-window", env=env)
        self.find("the help window as a frame",
                  lambda node: node.get_role() == Atspi.Role.FRAME and node.get_name() == "Help")
        self.quit_through_the_tray_menu(app)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--plumcrest", required=True)
    parser.add_argument("--holder", required=True)
    parser.add_argument("--extract", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--desktop", required=True)
    parser.add_argument("--watcher", required=True)
    parser.add_argument("--shots", required=True)
    parser.add_argument("--eds-tool", required=True)
    ARGS, rest = parser.parse_known_args()
    runtime = private_accessibility_bus(Gio, GLib)
    try:
        program = unittest.main(argv=[sys.argv[0]] + rest, verbosity=2, exit=False)
    finally:
        shutil.rmtree(runtime, True)
    sys.exit(0 if program.result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
