#!/usr/bin/env bash
# Renders the hicolor PNG sizes (sizes.txt) from the SVG, under the SVG's
# name, and the web app's maskable icon (maskable/maskable.svg, for phones'
# and tablets' launchers) at the sizes its manifest names. The PNGs are
# committed, so a build needs no SVG renderer; run this again after
# changing an SVG or the sizes.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/hicolor"
svgs=(scalable/apps/*.svg)
[ ${#svgs[@]} -eq 1 ] && [ -f "${svgs[0]}" ] \
    || { echo "Expected one SVG in $PWD/scalable/apps, found: ${svgs[*]}" >&2; exit 1; }
name=$(basename "${svgs[0]}" .svg)
for size in $(grep -E '^[0-9]+$' ../sizes.txt); do
    mkdir -p "${size}x${size}/apps"
    rsvg-convert --width "$size" --height "$size" "scalable/apps/$name.svg" \
        --output "${size}x${size}/apps/$name.png"
done
for size in 192 512; do
    rsvg-convert --width "$size" --height "$size" ../maskable/maskable.svg --output "../maskable/${size}x${size}.png"
done
