#!/usr/bin/env bash
# Runs a command under Wine, in a Wine prefix made for this run alone in a temporary folder and
# in an X server of its own (../support/mit-xvfb.sh). A Windows program (NAME.exe) runs under
# `wine`, as the Windows build's tests do through CMAKE_CROSSCOMPILING_EMULATOR; any other
# command (a test that calls `wine` itself) runs as it is, with WINEPREFIX and DISPLAY set.
# Afterwards it ends every process Wine started in the prefix (`wineserver -k`), then the X
# server, and removes the prefix, whatever the command's outcome.
# With BILDSCHIRM_DPI set, the screen has that scale in dots per inch (96 at 100 %, 144 at
# 150 %): the prefix holds it from the start, before Wine's first session in it begins, as a
# machine whose display settings say so has it when its user signs in. Wine 10, as Windows,
# takes a monitor's scale when the session begins.
# Usage: mit-wine.sh PROGRAM.exe [ARGUMENT...]  or  mit-wine.sh COMMAND [ARGUMENT...]
set -euo pipefail

if [ "${1-}" != --im-xserver ]; then
  export WINEPREFIX
  WINEPREFIX=$(mktemp -d -t wineprefix.XXXXXX)
  trap 'rm -rf "$WINEPREFIX"' EXIT
  "$(dirname "$0")/../support/mit-xvfb.sh" "$0" --im-xserver "$@"
  exit
fi
shift

# No prompts to install Mono or Gecko, which would wait for a click, and no menu entries
# written into the desktop's own menus; no debugging output.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" WINEDEBUG=-all

# The user's registry as the wineserver loads it when it starts, in Wine's own format: the
# screen's scale, if one is given.
registry_vorbereiten() {
  if [ -n "${BILDSCHIRM_DPI-}" ]; then
    printf 'WINE REGISTRY Version 2\n\n[Control Panel\\\\Desktop]\n"LogPixels"=dword:%08x\n' \
      "$BILDSCHIRM_DPI" >"$WINEPREFIX/user.reg"
  fi
}

# One wineserver for the whole run, kept until the end (-p), and Wine's background processes
# started apart from the command: each keeps the output of whatever started it open, and
# whoever reads that output to its end would wait for them.
registry_vorbereiten
wineserver -p </dev/null >/dev/null 2>&1
# Making the prefix says a few things on the way that are of interest only when it fails. On a
# loaded machine Wine 8 now and then fails to make a new prefix before its system32 exists
# ("could not load kernel32.dll, status c0000135"); it is made once more from nothing then.
protokoll=$(dirname "$WINEPREFIX")/$(basename "$WINEPREFIX").wineboot.log
trap 'wineserver -k 2>/dev/null || true; wineserver -w; rm -f "$protokoll"' EXIT
for versuch in 1 2; do
  wine wineboot --init </dev/null >"$protokoll" 2>&1 && break
  if [ "$versuch" -eq 2 ]; then
    echo "Wine could not make its prefix, twice:" >&2
    cat "$protokoll" >&2
    exit 1
  fi
  echo "mit-wine.sh: Wine could not make its prefix; once more:" >&2
  cat "$protokoll" >&2
  wineserver -k 2>/dev/null || true
  wineserver -w
  find "$WINEPREFIX" -mindepth 1 -delete
  registry_vorbereiten
  wineserver -p </dev/null >/dev/null 2>&1
done

case "$1" in
  *.exe) wine "$@" ;;
  *) "$@" ;;
esac
