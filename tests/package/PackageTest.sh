#!/usr/bin/env bash
# Builds both Debian packages from this build, unpacks them into a throwaway root, and runs the
# installed programs from there.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
app=$(ls "$work"/out/plumcrest_*.deb)
server=$(ls "$work"/out/plumcrest-server_*.deb)

# Runtime dependencies come from the libraries the binaries link.
for library in libqt6core6 libqt6network6 libqt6widgets6 libicu72; do
  dpkg-deb -f "$app" Depends | grep -q "$library" || fail "plumcrest does not depend on $library"
done
dpkg-deb -f "$server" Depends | grep -q libsqlite3 || fail "plumcrest-server does not depend on libsqlite3"
dpkg-deb -f "$server" Depends | grep -q libpq5 || fail "plumcrest-server does not depend on libpq5"

root=$work/root
dpkg-deb -x "$app" "$root"
dpkg-deb -x "$server" "$root"
for file in usr/bin/plumcrest usr/bin/plumcrest-server usr/share/applications/plumcrest.desktop \
            usr/share/icons/hicolor/scalable/apps/plumcrest.svg usr/share/man/man1/plumcrest.1 \
            usr/share/man/man8/plumcrest-server.8 usr/lib/systemd/system/plumcrest-server.service; do
  [ -e "$root/$file" ] || fail "$file is not in the packages"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/usr/share/applications/plumcrest.desktop" || fail "desktop entry"
fi
man -l "$root/usr/share/man/man1/plumcrest.1" >/dev/null 2>&1 || fail "plumcrest.1 does not render"

home=$work/home
out=$(HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_STATE_HOME=$home/state "$root/usr/bin/plumcrest" convert "Review Friday 3pm") \
  || fail "installed plumcrest convert exited $?"
grep -q "^Start time:  15:00$" <<<"$out" || fail "installed plumcrest converted: $out"
"$root/usr/bin/plumcrest-server" --help | grep -q "^Usage: plumcrest-server" || fail "installed plumcrest-server --help"
echo "packages: all checks passed"
