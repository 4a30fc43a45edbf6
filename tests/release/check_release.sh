#!/usr/bin/env bash
# Runs scripts/release twice from scratch, the second time with the web page
# built in a folder of another name and depth and under another umask, and
# holds the two releases to each other and to their builds:
# - skrzevid.html and skrzevid-web-app.zip are the same bytes;
# - each SHA256SUMS checks out with sha256sum -c and names the three files;
# - the page is the build's, and the zip holds the build's site/, file for
#   file, each rw-r--r--.
# The two share one package build: the package is not compared, and a
# second would only cost minutes.
#   check_release.sh <source_dir> <work folder>
set -euo pipefail
source_dir=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# release <name> <web build> <dist> [umask]: scripts/release, its log shown
# only when it fails.
release() {
    local name=$1 web=$2 dist=$3 mask=${4:-022}
    if ! (umask "$mask" && "$source_dir/scripts/release" --web-build "$web" \
            --package-build "$work/package" --dist "$dist") >"$work/$name.log" 2>&1; then
        echo "FAIL: scripts/release ($name):"
        tail -n 60 "$work/$name.log"
        exit 1
    fi
    echo "ok: scripts/release ($name): $(grep -c '^==> ' "$work/$name.log") steps"
}
first_web=$work/first/web
second_web=$work/another-release/built/in/a-deeper-folder
release first "$first_web" "$work/first/dist"
release second "$second_web" "$work/another-release/dist" 077

for file in skrzevid.html skrzevid-web-app.zip; do
    if cmp "$work/first/dist/$file" "$work/another-release/dist/$file"; then
        echo "ok: $file is the same bytes from both builds"
    else
        fail "$file differs between the two builds"
    fi
done

for release in first another-release; do
    dist=$work/$release/dist
    if (cd "$dist" && sha256sum -c --strict SHA256SUMS >"$work/$release-sums.log" 2>&1); then
        echo "ok: $release: sha256sum -c SHA256SUMS"
    else
        fail "$release: sha256sum -c SHA256SUMS: $(cat "$work/$release-sums.log")"
    fi
    listed=$(awk '{ print $2 }' "$dist/SHA256SUMS" | sort | tr '\n' ' ')
    debs=("$dist"/skrzevid_*.deb)
    expected=$(printf '%s\n' "$(basename "${debs[0]}")" skrzevid-web-app.zip skrzevid.html | sort | tr '\n' ' ')
    [ "$listed" = "$expected" ] || fail "$release: SHA256SUMS names $listed, not $expected"
done

web=$first_web
cmp "$work/first/dist/skrzevid.html" "$web/app/skrzevid.html" \
    || fail "dist/skrzevid.html is not the build's app/skrzevid.html"
if ! problems=$(/usr/bin/python3 - "$work/first/dist/skrzevid-web-app.zip" "$web/site" <<'PYTHON'
import os, sys, zipfile
archive, site = sys.argv[1:3]
files = sorted(os.path.relpath(os.path.join(parent, name), site)
               for parent, _, names in os.walk(site) for name in names)
with zipfile.ZipFile(archive) as zipped:
    entries = zipped.infolist()
    if [entry.filename for entry in entries] != files:
        print("the zip holds", [entry.filename for entry in entries], "not", files)
    for entry in entries:
        if entry.filename in files:
            with open(os.path.join(site, entry.filename), "rb") as source:
                if zipped.read(entry) != source.read():
                    print(entry.filename, "in the zip is not the site's")
        if entry.external_attr >> 16 != 0o100644:
            print(entry.filename, "has the mode", oct(entry.external_attr >> 16))
PYTHON
) || [ -n "$problems" ]; then
    fail "the zip is not the site: $problems"
else
    echo "ok: the zip holds the site's files, each rw-r--r--, and the page is the build's"
fi

[ "$failures" -eq 0 ] || exit 1
rm -rf "$work"
echo "release test passed"
