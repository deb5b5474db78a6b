#!/usr/bin/env bash
# Started where there is no display, the program says so in one German and one English line on
# standard error and ends with exit code 1: no abort, no core dump, nothing else from Qt.
# Usage: ohne_anzeige.sh PROGRAM
set -uo pipefail
programm=$1
fehler=0
laufzeit=$(mktemp -d)
trap 'rm -rf "$laufzeit"' EXIT

pruefen() {
  local fall=$1
  shift
  local ausgabe rc
  ausgabe=$(env -u DISPLAY -u WAYLAND_DISPLAY "$@" "$programm" 2>&1 >/dev/null)
  rc=$?
  if [ "$rc" -ne 1 ] || [ "$(wc -l <<<"$ausgabe")" -ne 2 ] ||
    ! grep -q '^subnetzmaske: Keine grafische Anzeige gefunden\.' <<<"$ausgabe" ||
    ! grep -q '^subnetzmaske: No graphical display found\.' <<<"$ausgabe"; then
    echo "FAIL $fall: exit code $rc, standard error:" >&2
    echo "$ausgabe" >&2
    fehler=1
  else
    echo "PASS $fall"
  fi
}

pruefen "no display at all" -u QT_QPA_PLATFORM
pruefen "X11 asked for, no DISPLAY" QT_QPA_PLATFORM=xcb
pruefen "Wayland asked for, no compositor" QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$laufzeit"
pruefen "an X server that is not there" QT_QPA_PLATFORM=xcb DISPLAY=:99999
pruefen "a platform that does not exist" QT_QPA_PLATFORM=nichtda
exit "$fehler"
