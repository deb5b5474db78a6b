#!/usr/bin/env bash
# Runs a command on a private D-Bus session bus, where the accessibility bus and its registry
# start on demand, with a runtime folder of its own (the accessibility bus keeps its socket
# there, so that tests running side by side do not meet). Afterwards it ends every process
# started for it, all of them in one process group, whatever the command's outcome.
set -uo pipefail
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
setsid dbus-run-session -- "$@" &
gruppe=$!
trap 'kill -KILL -- -"$gruppe" 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT
wait "$gruppe"
