#!/usr/bin/env bash
# Renders the hicolor PNG sizes from the SVG. The PNGs are committed, so a
# build needs no SVG renderer; run this again after changing the SVG.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/hicolor"
name=io.github.skrzevid.Skrzevid
for size in 16 24 32 48 64 128 192 256 512; do
    mkdir -p "${size}x${size}/apps"
    rsvg-convert --width "$size" --height "$size" "scalable/apps/$name.svg" \
        --output "${size}x${size}/apps/$name.png"
done
