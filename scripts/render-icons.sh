#!/usr/bin/env bash
# Renders the station's icon from resources/icons/aquavox.svg into the hicolor PNG sizes and the
# window icon. The PNGs are committed; run this after changing the SVG (needs rsvg-convert from
# Debian's librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/.."
svg=resources/icons/aquavox.svg
command -v rsvg-convert >/dev/null || { echo "rsvg-convert missing: apt-get install librsvg2-bin" >&2; exit 1; }
for size in 16 24 32 48 64 128 256; do
    mkdir -p "resources/icons/hicolor/${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" "$svg" -o "resources/icons/hicolor/${size}x${size}/apps/aquavox.png"
done
rsvg-convert -w 256 -h 256 "$svg" -o resources/icon.png
