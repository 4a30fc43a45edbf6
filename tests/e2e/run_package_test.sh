#!/usr/bin/env bash
# End-to-end test of the Debian package: builds it with cpack in folders of
# its own, and checks its fields and its files. As root with CI=true (a
# machine the test may change) it also installs the package with apt, starts
# the program the way the desktop entry says on its own Xvfb screen, and
# checks its window.
#   run_package_test.sh <source_dir> <app_id> <icon_size>...
set -euo pipefail
source_dir=$1
id=$2
shift 2
icon_sizes=("$@")
[ ${#icon_sizes[@]} -gt 0 ] || { echo "FAIL: no icon sizes given"; exit 1; }
# shellcheck source-path=SCRIPTDIR source=screen.sh
source "$(dirname "$0")/screen.sh"
remove_package=false
before_cleanup() {
    # The program goes first, then the package: leave the machine with the
    # packages it had.
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    if $remove_package; then
        DEBIAN_FRONTEND=noninteractive apt-get remove -y -q skrzevid >"$work/remove.log" 2>&1 \
            || { echo "could not remove the package:"; cat "$work/remove.log"; }
    fi
}

# Runs a step quietly; shows its log only when it fails.
step() {
    local name=$1
    shift
    "$@" >"$work/$name.log" 2>&1 || { echo "FAIL: $name"; cat "$work/$name.log"; exit 1; }
}

# Without the tests, `all` is just the program: what a packager builds.
step configure cmake -S "$source_dir" -B "$work/build" -DSKRZEVID_BUILD_TESTS=OFF
step build cmake --build "$work/build" --parallel "$(nproc)"
step cpack cpack --config "$work/build/CPackConfig.cmake" -B "$work/package"

debs=("$work"/package/skrzevid_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] \
    || { echo "FAIL: cpack wrote no single skrzevid_*.deb:"; ls "$work/package"; exit 1; }
deb=${debs[0]}
dpkg-deb --info "$deb" >"$work/info" || { echo "FAIL: dpkg-deb cannot read $deb"; exit 1; }
field() { dpkg-deb --field "$deb" "$1"; }

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

[ "$(field Package)" = skrzevid ] || fail "package name is '$(field Package)'"
expected_name="skrzevid_$(field Version)_$(dpkg --print-architecture).deb"
[ "$(basename "$deb")" = "$expected_name" ] || fail "file is $(basename "$deb"), not $expected_name"
depends=$(field Depends)
# A whole package name in the list, with or without a version.
listed() { grep -Eq "(^|[,|] *)$1( |,|$)" <<<"$2"; }
for dependency in libqt6widgets6 libqt6texttospeech6 fonts-liberation2 qt6-wayland; do
    listed "$dependency" "$depends" || fail "Depends lacks $dependency: $depends"
done
# What speaks is only recommended: the program runs without a voice.
recommends=$(field Recommends)
for recommended in qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng espeak-ng; do
    listed "$recommended" "$recommends" || fail "Recommends lacks $recommended: $recommends"
    ! listed "$recommended" "$depends" || fail "Depends holds $recommended, which is only recommended: $depends"
done

# Debian policy: a name and an e-mail address.
grep -Eq '^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$' <<<"$(field Maintainer)" \
    || fail "Maintainer is not 'Name <address>': $(field Maintainer)"
# One project address everywhere a user looks for it.
homepage=$(field Homepage)
metainfo_homepage=$(sed -n 's|.*<url type="homepage">\(.*\)</url>.*|\1|p' "$source_dir/data/$id.metainfo.xml.in")
[ -n "$homepage" ] && [ "$homepage" = "$metainfo_homepage" ] \
    || fail "Homepage is '$homepage', the metainfo's is '$metainfo_homepage'"

# Exactly these files, all under /usr, the program executable.
dpkg-deb --contents "$deb" >"$work/contents"
awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' "$work/contents" | sort >"$work/files"
{
    echo /usr/bin/skrzevid
    echo "/usr/share/applications/$id.desktop"
    echo "/usr/share/metainfo/$id.metainfo.xml"
    echo "/usr/share/icons/hicolor/scalable/apps/$id.svg"
    echo /usr/share/doc/skrzevid/copyright
    for size in "${icon_sizes[@]}"; do
        echo "/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    done
} | sort >"$work/expected"
diff -u "$work/expected" "$work/files" >"$work/files.diff" \
    || fail "the package's files differ from the expected ones (-expected +packaged):
$(cat "$work/files.diff")"
grep -Eq '^-rwxr-xr-x .* \./usr/bin/skrzevid$' "$work/contents" || fail "/usr/bin/skrzevid is not executable"
# Machine-readable, so that licence checkers can read it, and naming the same project.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/skrzevid/copyright >"$work/copyright" 2>/dev/null || true
head -n1 "$work/copyright" | grep -Fxq 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || fail "the copyright file is not in the machine-readable format"
source_field=$(sed -n 's/^Source: //p' "$work/copyright")
[ "$source_field" = "$homepage" ] || fail "the copyright's Source is '$source_field', the Homepage '$homepage'"

[ "$failures" -eq 0 ] || { echo "package fields:"; cat "$work/info"; exit 1; }
echo "ok: $(basename "$deb"), Depends: $depends; Recommends: $recommends"

if [ "$(id -u)" -ne 0 ] || [ "${CI:-}" != true ]; then
    echo "skipped: installing the package, which runs only as root with CI=true"
    echo "package test passed"
    exit 0
fi

need_tools apt-get Xvfb xdotool xprop
dpkg-query -W -f='${Status}' skrzevid 2>/dev/null | grep -q "install ok installed" || remove_package=true
# --reinstall: an installed copy of the same version must not stand in for this build.
(cd "$work/package" && step install env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --reinstall "./$(basename "$deb")")

# The command as a menu would run it: Exec without its field codes, found on PATH.
entry=/usr/share/applications/$id.desktop
exec_line=$(sed -n 's/^Exec=//p' "$entry" | head -n1)
read -r -a command <<<"${exec_line//%[a-zA-Z]/}"
[ ${#command[@]} -gt 0 ] || { echo "FAIL: $entry has no Exec line"; exit 1; }
[ "$(command -v "${command[0]}")" = /usr/bin/skrzevid ] \
    || { echo "FAIL: Exec's '${command[0]}' is '$(command -v "${command[0]}")', not the installed /usr/bin/skrzevid"; exit 1; }

start_xvfb

(cd / && exec "${command[@]}") >"$work/program.log" 2>&1 &
pids+=($!)
window=$(find_window "$work/program.log")
echo "ok: '$exec_line' from the installed desktop entry opened the window"

# A dock puts the window under this entry only if its class is StartupWMClass.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
xprop -id "$window" WM_CLASS | grep -Fq "\"$wm_class\"" \
    || { echo "FAIL: the window's class is not '$wm_class': $(xprop -id "$window" WM_CLASS)"; exit 1; }
# No window manager runs here to give it a stand-in, so an icon is the program's own.
xprop -id "$window" -len 8 _NET_WM_ICON | grep -q '^_NET_WM_ICON(CARDINAL) = ' \
    || { echo "FAIL: the installed program's window has no icon of its own"; exit 1; }

echo "package test passed"
