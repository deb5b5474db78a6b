#!/usr/bin/env bash
# Runs a command with Qt on Wayland, in a headless Weston compositor of its own with a runtime
# folder of its own, and stops the compositor afterwards, whatever the command's outcome.
set -euo pipefail

export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
weston --backend=headless-backend.so --socket=wayland-test --idle-time=0 --width=1280 \
  --height=1024 --log="$XDG_RUNTIME_DIR/weston.log" &
compositor=$!
trap 'kill "$compositor" 2>/dev/null; wait "$compositor" 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT

for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/wayland-test" ] && break
  kill -0 "$compositor" 2>/dev/null || { cat "$XDG_RUNTIME_DIR/weston.log" >&2; exit 1; }
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/wayland-test" ] || { echo "Weston gave no socket" >&2; exit 1; }

export WAYLAND_DISPLAY=wayland-test
export QT_QPA_PLATFORM=wayland
unset DISPLAY XDG_CURRENT_DESKTOP
"$@"
