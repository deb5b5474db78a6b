#!/usr/bin/env bash
# Runs a command beside a Wine of its own: a new X server (Xvfb on a free display) and a new
# Wine prefix in a temporary folder. Afterwards, whatever the command's outcome, it stops that
# prefix's wineserver (and with it every Windows process there), then the X server by its id,
# and removes the folder.
set -euo pipefail

ordner=$(mktemp -d)
export WINEPREFIX="$ordner/wine" WINEDEBUG=-all
# No installer dialogs for Mono and Gecko: the program needs neither.
export WINEDLLOVERRIDES="mscoree,mshtml="

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$ordner/anzeige" 2>/dev/null &
server=$!
aufraeumen() {
  if [ -d "$WINEPREFIX" ]; then
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
  fi
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  rm -rf "$ordner"
}
trap aufraeumen EXIT

for _ in $(seq 100); do
  [ -s "$ordner/anzeige" ] && break
  kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
[ -s "$ordner/anzeige" ] || { echo "Xvfb gave no display" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$ordner/anzeige")"

wineboot -i >/dev/null 2>&1 || { echo "wineboot could not make the prefix" >&2; exit 1; }
"$@"
