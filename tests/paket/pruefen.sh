#!/usr/bin/env bash
# Builds the .deb, unpacks it as dpkg would install it, checks what it declares and carries,
# and starts the program the way the desktop's menu entry does.
# Usage: pruefen.sh BUILD_DIR E2E_DRIVER
set -euo pipefail
build=$1
treiber=$2
hier=$(cd "$(dirname "$0")" && pwd)

ablage=$(mktemp -d)
trap 'rm -rf "$ablage"' EXIT
(cd "$build" && cpack -G DEB -B "$ablage/cpack" >/dev/null)
paket=$(ls "$ablage"/cpack/subnetzmaske_*.deb)

abhaengig=$(dpkg-deb -f "$paket" Depends)
for noetig in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-liberation; do
  grep -qw "$noetig" <<<"$abhaengig" || { echo "Depends lacks $noetig: $abhaengig" >&2; exit 1; }
done

wurzel="$ablage/wurzel"
dpkg-deb -x "$paket" "$wurzel"
eintrag="$wurzel/usr/share/applications/subnetzmaske.desktop"
for datei in usr/bin/subnetzmaske usr/share/icons/hicolor/32x32/apps/subnetzmaske.png; do
  [ -f "$wurzel/$datei" ] || { echo "missing $datei" >&2; exit 1; }
done
grep -qx 'Icon=subnetzmaske' "$eintrag"
befehl=$(sed -n 's/^Exec=//p' "$eintrag")
[ "$befehl" = subnetzmaske ] || { echo "unexpected Exec=$befehl" >&2; exit 1; }

# The menu entry's command, found on the PATH of the unpacked system.
programm=$(PATH="$wurzel/usr/bin" command -v "$befehl")
"$hier/../e2e/mit-xvfb.sh" "$treiber" startet_mit_nullen_und_ignoriert_argumente "$programm"
