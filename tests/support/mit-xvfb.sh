#!/usr/bin/env bash
# Runs a command in a new X server of its own (Xvfb on a free display) and stops the server
# afterwards, whatever the command's outcome. Its screen is 1280 x 1024 pixels at 24 bits
# unless BILDSCHIRM gives another (WIDTHxHEIGHTxDEPTH). Its keys do not repeat (-r): a key
# that xdotool presses and a loaded machine lets it release only after the repeat delay would
# otherwise come twice.
# Xvfb takes the first display whose sockets it can make, among them the abstract one, which
# every X server of the network namespace shares (a chroot's too), and writes its number into a
# pipe once it accepts clients. The pipe is read without a deadline, which a loaded machine may
# overrun, to its end if Xvfb ends without a number; then Xvfb's messages say why.
set -euo pipefail

ablage=$(mktemp -d)
mkfifo "$ablage/anzeige"
Xvfb -displayfd 3 -screen 0 "${BILDSCHIRM:-1280x1024x24}" -nolisten tcp -r \
  3>"$ablage/anzeige" 2>"$ablage/xvfb.log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$ablage"' EXIT

nummer=
read -r nummer <"$ablage/anzeige" || true
if [ -z "$nummer" ]; then
  echo "Xvfb gave no display:" >&2
  cat "$ablage/xvfb.log" >&2
  exit 1
fi

export DISPLAY=":$nummer"
export QT_QPA_PLATFORM=xcb
unset XDG_CURRENT_DESKTOP
"$@"
