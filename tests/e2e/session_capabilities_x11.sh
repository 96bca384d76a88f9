#!/usr/bin/env bash
# The adapters chosen on an X11 session, on a headless desktop of the test's own: every
# application's selection, and the shortcut grabbed by the app itself.
#   session_capabilities_x11.sh HEADLESS_DESKTOP SESSION_PROBE
set -euo pipefail
desktop=$1 probe=$2
eval "$("$desktop" start --owner $$ --no-tray)"
trap '"$desktop" stop "$HEADLESS_DESKTOP_STATE"' EXIT
reported=$(env -u WAYLAND_DISPLAY XDG_SESSION_TYPE=x11 QT_QPA_PLATFORM=xcb "$probe")
expected=$'selection available\nshortcut grabbed'
if [[ "$reported" != "$expected" ]]; then
    printf 'session capabilities on X11:\n%s\nexpected:\n%s\n' "$reported" "$expected" >&2
    exit 1
fi
echo "session capabilities on X11: ok"
