#!/usr/bin/env bash
# Runs a benchmark while a screen reader's stand-in listens on the accessibility bus for every
# event a screen reader takes from the window (text, state and property changes), so that Qt's
# bridge really sends them. Run inside tests/support/mit-bus.sh and an X server.
# Usage: mit-zuhoerer.sh COMMAND...
set -euo pipefail
/usr/bin/python3 - <<'PY' &
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib
zuhoerer = Atspi.EventListener.new(lambda ereignis: None)
for art in ("object:text-changed", "object:state-changed", "object:property-change"):
    zuhoerer.register(art)
GLib.MainLoop().run()
PY
zuhoerer=$!
trap 'kill "$zuhoerer" 2>/dev/null' EXIT
sleep 2
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
