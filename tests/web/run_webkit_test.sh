#!/usr/bin/env bash
# The web page in WebKit: MiniBrowser on an Xvfb screen of its own (it hangs
# headless), driven by webkit_check.py through WebKitWebDriver. Browser and
# driver keep their data in a home of their own.
#   run_webkit_test.sh <skrzevid.html> <canvas_check>
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: run_webkit_test.sh <skrzevid.html> <canvas_check>"; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../e2e/screen.sh
source "$here/../e2e/screen.sh"
need_tools Xvfb WebKitWebDriver
start_xvfb
mkdir "$work/home"
env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME HOME="$work/home" \
    /usr/bin/python3 "$here/webkit_check.py" "$@"
