#!/usr/bin/env bash
# The page's voice in Chromium, Firefox and WebKit: voice_check.py, with an
# Xvfb screen of its own for MiniBrowser (it hangs headless). Browsers,
# drivers and speech servers keep their data in a home of their own.
#   run_voice_test.sh <skrzevid.html> <names_table>
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: run_voice_test.sh <skrzevid.html> <names_table>"; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../e2e/screen.sh
source "$here/../e2e/screen.sh"
need_tools Xvfb WebKitWebDriver chromium firefox-esr speech-dispatcher
start_xvfb
mkdir "$work/home"
env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME -u SPEECHD_ADDRESS HOME="$work/home" \
    /usr/bin/python3 "$here/voice_check.py" "$@"
