#!/usr/bin/env bash
# Builds both Debian packages the way a release is built (the release preset, Debian's hardening
# flags), checks them with Debian's and freedesktop's tools, unpacks them into a throwaway root,
# and runs the installed programs from there.
set -euo pipefail
source_dir=$1
build=$2
release=$build/package-release
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Kept between runs, so only what changed is built again.
cmake --preset release -S "$source_dir" -B "$release" -DBUILD_TESTING=OFF -DPLUMCREST_BUILD_BENCHMARKS=OFF \
  >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; fail "configure the release build"; }
cmake --build "$release" -j6 >"$work/build.log" 2>&1 || { tail -50 "$work/build.log"; fail "release build"; }
cpack --config "$release/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
app=$(ls "$work"/out/plumcrest_*.deb)
server=$(ls "$work"/out/plumcrest-server_*.deb)

# Runtime dependencies come from the libraries the binaries link.
for library in libqt6core6 libqt6network6 libqt6widgets6 libicu72; do
  dpkg-deb -f "$app" Depends | grep -q "$library" || fail "plumcrest does not depend on $library"
done
dpkg-deb -f "$server" Depends | grep -q libsqlite3 || fail "plumcrest-server does not depend on libsqlite3"
dpkg-deb -f "$server" Depends | grep -q libpq5 || fail "plumcrest-server does not depend on libpq5"
[ "$(dpkg-deb -f "$app" Description | head -1)" != "$(dpkg-deb -f "$server" Description | head -1)" ] \
  || fail "both packages have the same synopsis"

# Errors and warnings of the default profile fail; info and pedantic tags may remain.
lintian --fail-on error,warning --no-tag-display-limit "$app" "$server" >"$work/lintian.log" 2>&1 \
  || { cat "$work/lintian.log"; fail "lintian"; }
! grep -E '^[EW]: ' "$work/lintian.log" || fail "lintian reported the lines above"

root=$work/root
dpkg-deb -x "$app" "$root"
dpkg-deb -x "$server" "$root"
id=app.plumcrest.Plumcrest
for file in usr/bin/plumcrest usr/bin/plumcrest-server usr/share/applications/$id.desktop \
            usr/share/metainfo/$id.metainfo.xml usr/share/icons/hicolor/scalable/apps/$id.svg \
            usr/share/icons/hicolor/symbolic/apps/$id-symbolic.svg \
            usr/share/man/man1/plumcrest.1.gz usr/share/man/man8/plumcrest-server.8.gz \
            usr/share/doc/plumcrest/copyright usr/share/doc/plumcrest-server/copyright \
            usr/lib/systemd/system/plumcrest-server.service etc/default/plumcrest-server \
            usr/share/bash-completion/completions/plumcrest usr/share/zsh/vendor-completions/_plumcrest \
            usr/share/fish/vendor_completions.d/plumcrest.fish \
            usr/share/bash-completion/completions/plumcrest-server usr/share/zsh/vendor-completions/_plumcrest-server \
            usr/share/fish/vendor_completions.d/plumcrest-server.fish; do
  [ -e "$root/$file" ] || fail "$file is not in the packages"
done
for size in 16 22 24 32 48 64 128 256; do
  png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
  file -b "$png" | grep -q "^PNG image data, $size x $size," || fail "$png: $(file -b "$png")"
done

# Every library a program links is in the list its copyright file and the About window are made of.
for package in plumcrest plumcrest-server; do
  mapfile -t globs <"$release/packaging/$package/sonames"
  for library in $(readelf -d "$root/usr/bin/$package" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    case $library in libc.so.*|libm.so.*|libstdc++.so.*|libgcc_s.so.*|ld-linux*) continue ;; esac
    listed=
    for glob in "${globs[@]}"; do
      [[ $library == $glob ]] && listed=yes
    done
    [ -n "$listed" ] || fail "$package links $library, which cmake/PlumcrestLinkedLibraries.cmake does not list"
  done
done

appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >"$work/appstream.log" 2>&1 \
  || { cat "$work/appstream.log"; fail "appstreamcli validate"; }
hints=$(desktop-file-validate "$root/usr/share/applications/$id.desktop" 2>&1) || fail "desktop entry: $hints"
[ -z "$hints" ] || fail "desktop entry: $hints"
# Debian 12's C start files carry no control-flow protection note, and the linker keeps the note
# only when every object has it, so no program linked here can show it.
hardening-check --nocfprotection "$root/usr/bin/plumcrest" "$root/usr/bin/plumcrest-server" >"$work/hardening.log" 2>&1 \
  || { cat "$work/hardening.log"; fail "hardening-check"; }
man -l "$root/usr/share/man/man1/plumcrest.1.gz" >/dev/null 2>&1 || fail "plumcrest.1 does not render"
man -l "$root/usr/share/man/man8/plumcrest-server.8.gz" 2>/dev/null | grep -q -- "--version" \
  || fail "plumcrest-server.8 does not list --version"

# Every setting of the server's defaults file is there, commented out: installing changes nothing.
dpkg-deb -I "$server" conffiles | grep -qx /etc/default/plumcrest-server || fail "no conffile"
for variable in $("$root/usr/bin/plumcrest-server" --help | grep -o 'PLUMCREST_[A-Z_]*' | sort -u); do
  grep -q "^#$variable=" "$root/etc/default/plumcrest-server" || fail "/etc/default/plumcrest-server lacks #$variable="
done
! grep -v '^#' "$root/etc/default/plumcrest-server" | grep -q . || fail "/etc/default/plumcrest-server sets a value"

# The maintainer scripts, run against stand-ins for systemd's tools: they never enable or start
# the service, stop it on removal, and reload systemd only where systemd runs.
mkdir -p "$work/control" "$work/stubs"
dpkg-deb -e "$server" "$work/control"
for tool in deb-systemd-helper deb-systemd-invoke systemctl; do
  printf '#!/bin/sh\necho "%s $*" >>"%s"\n[ "$1 $2" != "--quiet was-enabled" ]\n' "$tool" "$work/calls" >"$work/stubs/$tool"
  chmod +x "$work/stubs/$tool"
done
run_script() { PATH="$work/stubs:$PATH" sh -e "$work/control/$1" "${@:2}" || fail "$1 $* exited $?"; }
run_script postinst configure
run_script postinst configure 0.0.9
run_script prerm remove
run_script postrm remove
! grep -E ' (enable|start|restart)( |$)' "$work/calls" || fail "a maintainer script enables or starts the service"
grep -q "^deb-systemd-helper update-state plumcrest-server.service$" "$work/calls" || fail "postinst: no update-state"
if [ -d /run/systemd/system ]; then
  grep -q "^systemctl --system daemon-reload$" "$work/calls" || fail "no daemon-reload"
  grep -q "^deb-systemd-invoke try-restart plumcrest-server.service$" "$work/calls" || fail "upgrade: no try-restart"
  grep -q "^deb-systemd-invoke stop plumcrest-server.service$" "$work/calls" || fail "prerm: no stop"
else
  ! grep -E '^(systemctl|deb-systemd-invoke) ' "$work/calls" || fail "systemd's tools called without systemd"
fi

home=$work/home
out=$(HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_STATE_HOME=$home/state "$root/usr/bin/plumcrest" convert "Review Friday 3pm") \
  || fail "installed plumcrest convert exited $?"
grep -q "^Start time:  15:00$" <<<"$out" || fail "installed plumcrest converted: $out"
"$root/usr/bin/plumcrest-server" --help | grep -q "^Usage: plumcrest-server" || fail "installed plumcrest-server --help"
echo "packages: all checks passed"
