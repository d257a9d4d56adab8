#!/usr/bin/env bash
# Checks the Debian package built by `make package`: its file list holds the station, the menu
# entry and every icon size, and its control data declares the libraries it runs on.
# Usage: scripts/check-package.sh [build folder]   (default: build)
set -euo pipefail
build=${1:-build}
shopt -s nullglob
debs=("$build"/aquavox_*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "expected one aquavox_*.deb in $build, found ${#debs[@]}" >&2; exit 1; }
deb=${debs[0]}
files=$(dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|')
status=0
expect() {
    if ! grep -qx "$1" <<<"$files"; then
        echo "missing from $deb: $1" >&2
        status=1
    fi
}
expect /usr/bin/aquavox
expect /usr/share/applications/aquavox.desktop
expect /usr/share/icons/hicolor/scalable/apps/aquavox.svg
for size in 16 24 32 48 64 128 256; do
    expect "/usr/share/icons/hicolor/${size}x${size}/apps/aquavox.png"
done
# The console simulator, when this tree builds one.
if [ -n "$(find "$build/src" -name aquavox-console -type f 2>/dev/null)" ]; then
    expect /usr/bin/aquavox-console
fi
# Nothing outside /usr, and no test or benchmark programs.
if grep -v '^/usr' <<<"$files" | grep -qv '^/$'; then
    echo "files outside /usr in $deb:" >&2
    grep -v '^/usr' <<<"$files" | grep -v '^/$' >&2
    status=1
fi
if grep -Eq '/(test_|bench_)[^/]*$' <<<"$files"; then
    echo "test or benchmark programs in $deb" >&2
    status=1
fi
depends=$(dpkg-deb -f "$deb" Depends)
libs=(libqt6widgets6 libsqlite3-0 libc6)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dpkg-deb -x "$deb" "$tmp"
if readelf -d "$tmp/usr/bin/aquavox" | grep -q 'NEEDED.*libQt6SerialPort'; then
    libs+=(libqt6serialport6)
fi
if readelf -d "$tmp/usr/bin/aquavox" | grep -q 'NEEDED.*libmicrohttpd'; then
    libs+=(libmicrohttpd12)
fi
for lib in "${libs[@]}"; do
    if ! grep -q "$lib" <<<"$depends"; then
        echo "Depends of $deb lacks $lib: $depends" >&2
        status=1
    fi
done
[ $status -eq 0 ] && echo "$deb: file list and dependencies as expected"
exit $status
