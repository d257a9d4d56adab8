#!/usr/bin/env bash
# Installs the Debian packages the station needs to build, test and run.
# Idempotent: does nothing when every package is already there.
set -euo pipefail

# What the station needs to build and start (`make run`, `make demo`).
station=(
    cmake make g++ pkg-config ninja-build ccache mold
    qt6-base-dev qt6-serialport-dev libgl-dev
    qt6-l10n-tools qt6-translations-l10n fonts-noto-cjk fonts-dejavu-core
    libqrencode-dev libmicrohttpd-dev libgnutls28-dev
    libsqlite3-dev nlohmann-json3-dev libssl-dev zlib1g-dev
    xvfb xauth
    locales
)
# What the tests, the benchmarks and the package check add (`make test`, `make bench`, ...).
checks=(
    chromium chromium-driver python3-selenium python3-pil poppler-utils
    libgtest-dev libgmock-dev libbenchmark-dev
    dpkg-dev desktop-file-utils
)
# `install-deps.sh --station [EXTRA...]` installs only the first list; without it, both. Extra
# packages a target needs (make fuzz: clang and its libFuzzer runtime) are given as arguments.
if [ "${1:-}" = --station ]; then
    shift
    packages=("${station[@]}" "$@")
else
    packages=("${station[@]}" "${checks[@]}" "$@")
fi

# A comma-decimal locale, so the tests can prove numbers never follow the desktop's locale.
ensure_test_locale() {
    locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' && return 0
    command -v localedef >/dev/null 2>&1 || return 0
    "${sudo[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "warning: could not generate de_DE.UTF-8" >&2
}

if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
else
    sudo=(false)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    if [ "${sudo[0]:-}" = false ]; then
        echo "Missing packages (${missing[*]}) and neither root nor sudo is available." >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
ensure_test_locale
