#!/usr/bin/env bash
# The desktop files must agree with each other and with the build, or a
# desktop shows a blank icon, a software centre cannot launch the program, or
# a dock cannot tell which entry a window belongs to. The validators check
# each file alone; this checks what ties them together.
#   check_data.sh <data_dir> <built_data_dir> <app_id> <program_name> <project_version> <icon_size>...
# The built folder has the desktop entry and the metainfo with their translations.
set -euo pipefail
data=$1
built=$2
id=$3
program=$4
version=$5
shift 5
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || { echo "FAIL: no icon sizes given"; exit 1; }
desktop=$built/$id.desktop
metainfo=$built/$id.metainfo.xml
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

entry() { sed -n "s/^$1=//p" "$desktop"; }
element() { sed -n "s|^ *<$1>\(.*\)</$1>|\1|p" "$metainfo"; }

[ "$(element id)" = "$id" ] || fail "metainfo id is '$(element id)', not $id"
[ "$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")" = "$id.desktop" ] \
    || fail "metainfo's launchable is not $id.desktop"
[ "$(element binary)" = "$program" ] || fail "metainfo provides binary '$(element binary)', not $program"
[ "$(entry Exec)" = "$program" ] || fail "Exec is '$(entry Exec)', not $program"
[ "$(entry StartupWMClass)" = "$program" ] \
    || fail "StartupWMClass is '$(entry StartupWMClass)', but Qt names the window class $program"
# The newest release comes first; it must be the version being built.
newest=$(sed -n 's|.*<release version="\([^"]*\)".*|\1|p' "$metainfo" | head -n1)
[ "$newest" = "$version" ] || fail "newest metainfo release is '$newest', the project is $version"

icon=$(entry Icon)
[ "$icon" = "$id" ] || fail "Icon is '$icon', not $id"
[ -f "$data/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon.svg"
for size in "${sizes[@]}"; do
    png=$data/icons/hicolor/${size}x${size}/apps/$icon.png
    if [ ! -f "$png" ]; then
        fail "no ${size}x${size} icon"
        continue
    fi
    # The PNG signature, then IHDR's width and height as big-endian 32-bit numbers.
    read -r -a bytes <<<"$(od -An -v -tu1 -N24 "$png" | tr "\n" " ")"
    signature="${bytes[*]:0:8}"
    width=$(( (bytes[16] << 24) | (bytes[17] << 16) | (bytes[18] << 8) | bytes[19] ))
    height=$(( (bytes[20] << 24) | (bytes[21] << 16) | (bytes[22] << 8) | bytes[23] ))
    if [ "$signature" != "137 80 78 71 13 10 26 10" ]; then
        fail "${size}x${size} icon is not a PNG"
    elif [ "$width" != "$size" ] || [ "$height" != "$size" ]; then
        fail "${size}x${size} icon is ${width}x${height}"
    fi
done

[ "$failures" -eq 0 ] || exit 1
echo "desktop files agree"
