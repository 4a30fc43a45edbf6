#!/usr/bin/env bash
# End-to-end check of the command line, with no display at all: --help and
# --version answer on stdout with status 0, --help naming every option; a
# wrong command line is one line on stderr naming the options, with status
# 2, before any display is looked for, also beside a right option; a bad
# value is named with the values allowed.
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
--help|--tour
--help|--voltage <voltage>
--help|-0.1, 0, 0.2, 0.4 or 0.6
--help|--paused
--help|--slow
--help|--zoom <factor>
--help|--fullscreen
-h|Usage: skrzevid [options]
--version|Skrzevid $version
-platform offscreen -style Fusion --version|Skrzevid $version
--zoom 2 --voltage 0,2 -reverse --help|Usage: skrzevid [options]
ROWS

# Each row: the arguments, then what the line must say before the list of
# options: the problem, with the values allowed where a value was bad. The
# list then names every option, each with the values it takes; the
# languages are those of po/LINGUAS ("cs|en|sk", "cs, en or sk").
mapfile -t codes < <(grep -v '^#' "$(dirname "$0")/../../po/LINGUAS" | grep .)
bar_list=$(IFS='|'; echo "${codes[*]}")
prose_list=$(printf '%s, ' "${codes[@]:0:${#codes[@]}-1}")
prose_list="${prose_list%, } or ${codes[-1]}"
options="(options: --lang $bar_list, --voltage -0.1|0|0.2|0.4|0.6, --paused, --slow, --zoom 1-4, --fullscreen, \
--labels, --caption, --voice, --tour, --help, --version)"
while IFS='|' read -r arguments expected; do
    read -r -a words <<<"$arguments"
    run "${words[@]}"
    expected=${expected//@LANGUAGES@/$prose_list}
    if [ "$status" -ne 2 ] || [ -s "$work/stdout" ] || [ "$(wc -l <"$work/stderr")" -ne 1 ] \
        || [ "$(cat "$work/stderr")" != "skrzevid: $expected $options" ]; then
        fail "'$arguments' gave status $status, stdout '$(cat "$work/stdout")', stderr '$(cat "$work/stderr")'"
    else
        echo "ok: '$arguments' fails with status 2: $(cat "$work/stderr")"
    fi
done <<'ROWS'
--lang xx|No language 'xx': @LANGUAGES@
--bogus|Unknown option 'bogus'
--lang|Missing value after '--lang'
stray|Unexpected argument 'stray'
--voice --bogus|Unknown option 'bogus'
--caption=yes|Unexpected value after '--caption'
--voltage 0.3|No voltage '0.3': -0.1, 0, 0.2, 0.4 or 0.6
--voltage=0,3|No voltage '0,3': -0.1, 0, 0.2, 0.4 or 0.6
--voltage|Missing value after '--voltage'
--paused --voltage|Missing value after '--voltage'
--zoom 7|No zoom '7': a whole number from 1 to 4
--zoom 0|No zoom '0': a whole number from 1 to 4
--zoom 2 --lang xx --zoom 9|No language 'xx': @LANGUAGES@
--voltage −0,1 --zoom 5|No zoom '5': a whole number from 1 to 4
--fullscreen --slow --zoom -1|No zoom '-1': a whole number from 1 to 4
--voltage −0,3|No voltage '−0,3': -0.1, 0, 0.2, 0.4 or 0.6
--paused=yes|Unexpected value after '--paused'
ROWS

# Nothing of this may write a file.
if [ -n "$(find "$work" -mindepth 1 -not -name stdout -not -name stderr)" ]; then
    fail "files were written: $(find "$work" -mindepth 1)"
fi
[ "$failures" -eq 0 ] || exit 1
echo "command line test passed"
