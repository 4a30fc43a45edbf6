#!/usr/bin/env bash
# What a teacher takes from the page into a lesson (lesson_check.py), on an
# Xvfb screen of its own: Firefox runs in a window there, as its headless
# clipboard holds text only, and xclip reads the screen's clipboard as
# another program would. The browser keeps its data in a home of its own.
#   run_lesson_test.sh chromium|firefox <skrzevid.html> <canvas_check>
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: run_lesson_test.sh chromium|firefox <skrzevid.html> <canvas_check>"; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../e2e/screen.sh
source "$here/../e2e/screen.sh"
need_tools Xvfb xclip
start_xvfb -screen 0 1920x1400x24
mkdir "$work/home"
env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME HOME="$work/home" \
    /usr/bin/python3 "$here/lesson_check.py" "$@"
