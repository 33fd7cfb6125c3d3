#!/usr/bin/env bash
# Runs a window test program: on the display there is, else on a private virtual one (Debian's
# xvfb), so the window tests run wherever the tests do; without either they skip themselves.
# Sound goes to SDL's silent driver, the screenshots the tests take stay in ./screenshots, and the
# leak check leaves alone what the system's display and sound libraries keep (lsan.supp).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export VEXIUM_SCREENSHOT_DIR="${VEXIUM_SCREENSHOT_DIR:-$PWD/screenshots}"
# The leak check skips thread-local storage: the display libraries load more of it as they go, and
# this toolchain's leak checker can crash at exit scanning that dynamic storage. The game keeps
# nothing there, so this only uncovers the system libraries' own per-thread caches (lsan.supp).
export LSAN_OPTIONS="suppressions=$here/lsan.supp:use_tls=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
if [ -n "${DISPLAY:-}" ] || ! command -v Xvfb >/dev/null 2>&1; then
    exec "$@"
fi
dir=$(mktemp -d)
mkfifo "$dir/display"
# Xvfb picks a free display number itself and writes it to descriptor 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$dir"' EXIT
if ! read -r -t 20 number <"$dir/display"; then
    echo "with-display.sh: Xvfb did not start" >&2
    exit 1
fi
DISPLAY=":$number" "$@"
