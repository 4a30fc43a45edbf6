#!/usr/bin/env bash
# End-to-end check of the command line, with no display at all: --help and
# --version answer on stdout with status 0, --help naming every option; a
# wrong command line is one line on stderr naming the options, with status
# 2, before any display is looked for, also beside a right option.
#   run_command_line_test.sh <program> <version>
set -euo pipefail
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# No desktop to find: each case must be answered without one.
run() {
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work" XDG_RUNTIME_DIR="$work" \
        timeout 20 "$program" "$@" >"$work/stdout" 2>"$work/stderr" || status=$?
}

# Each row: the arguments, then a text the answer must hold.
while IFS='|' read -r arguments expected; do
    read -r -a words <<<"$arguments"
    run "${words[@]}"
    if [ "$status" -ne 0 ] || [ -s "$work/stderr" ] || ! grep -Fq -- "$expected" "$work/stdout"; then
        fail "'$arguments' gave status $status, stdout '$(cat "$work/stdout")', stderr '$(cat "$work/stderr")'"
    else
        echo "ok: '$arguments' answers with '$expected'"
    fi
done <<ROWS
--help|--lang <language>
--help|--labels
--help|--caption
--help|--voice
-h|Usage: skrzevid [options]
--version|Skrzevid $version
ROWS

while IFS='|' read -r arguments expected; do
    read -r -a words <<<"$arguments"
    run "${words[@]}"
    if [ "$status" -ne 2 ] || [ -s "$work/stdout" ] || [ "$(wc -l <"$work/stderr")" -ne 1 ] \
        || ! grep -Fq -- "$expected" "$work/stderr" \
        || ! grep -Fq -- "--lang cs|en, --labels, --caption, --voice" "$work/stderr"; then
        fail "'$arguments' gave status $status, stdout '$(cat "$work/stdout")', stderr '$(cat "$work/stderr")'"
    else
        echo "ok: '$arguments' fails with status 2: $(cat "$work/stderr")"
    fi
done <<'ROWS'
--lang xx|No language 'xx'
--bogus|Unknown option 'bogus'
--lang|Missing value after '--lang'
stray|Unexpected argument 'stray'
--voice --bogus|Unknown option 'bogus'
--caption=yes|Unexpected value after '--caption'
ROWS

# Nothing of this may write a file.
if [ -n "$(find "$work" -mindepth 1 -not -name stdout -not -name stderr)" ]; then
    fail "files were written: $(find "$work" -mindepth 1)"
fi
[ "$failures" -eq 0 ] || exit 1
echo "command line test passed"
