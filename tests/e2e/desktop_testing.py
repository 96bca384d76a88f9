"""What the end-to-end tests share: waiting for a condition, walking the accessibility tree and
finding the app on it."""

import tempfile
import time

# Only to turn a hang into a failure; nothing here measures speed.
HANG_GUARD = 30


def wait_for(what, predicate, timeout=HANG_GUARD):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.1)


def descendants(accessible):
    """An accessible object and everything below it."""
    yield accessible
    for index in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(index)
        if child is not None:
            yield from descendants(child)


def accessible_application(Atspi, name="plumcrest"):
    """The app on the accessibility bus, once it is there. (Atspi is the caller's, loaded through
    gi at the version it asked for.)"""
    def find():
        desktop = Atspi.get_desktop(0)
        # Apps of earlier runs come and go on the one accessibility bus of the session.
        desktop.clear_cache()
        for index in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(index)
            if app is not None and app.get_name().lower() == name:
                return app
        return None
    return wait_for("the app on the accessibility bus", find)


def find_in_app(Atspi, what, match):
    """The first object of the app's accessibility tree that matches, once there is one."""
    def search():
        app = accessible_application(Atspi)
        app.clear_cache()
        return next((node for node in descendants(app) if match(node)), None)
    return wait_for(what, search)


def private_accessibility_bus(Gio, GLib):
    """Without XDG_RUNTIME_DIR the accessibility bus launcher, started by this session bus, puts its
    socket in the home folder's cache, where every other session of the same user puts theirs: an
    app would then register on another session's accessibility bus. A private runtime folder for
    the launcher keeps this run's bus its own. Returns the folder, for the caller to remove."""
    runtime = tempfile.mkdtemp(prefix="plumcrest-e2e-runtime.")
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                  "UpdateActivationEnvironment", GLib.Variant("(a{ss})", ({"XDG_RUNTIME_DIR": runtime},)),
                  None, Gio.DBusCallFlags.NONE, HANG_GUARD * 1000, None)
    return runtime
