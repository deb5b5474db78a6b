#!/usr/bin/env bash
# Runs a command in a new X server of its own (Xvfb on a free display) and stops the server
# afterwards, whatever the command's outcome. Its screen is 1280 x 1024 pixels at 24 bits
# unless BILDSCHIRM gives another (WIDTHxHEIGHTxDEPTH). Its keys do not repeat (-r): a key
# that xdotool presses and a loaded machine lets it release only after the repeat delay would
# otherwise come twice.
set -euo pipefail

nummer=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${BILDSCHIRM:-1280x1024x24}" -nolisten tcp -r 3>"$nummer" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$nummer"' EXIT

for _ in $(seq 100); do
  [ -s "$nummer" ] && break
  kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
[ -s "$nummer" ] || { echo "Xvfb gave no display" >&2; exit 1; }

export DISPLAY=":$(head -n 1 "$nummer")"
export QT_QPA_PLATFORM=xcb
unset XDG_CURRENT_DESKTOP
"$@"
