#!/usr/bin/env bash
# Builds the .deb as a distribution would, in FOLDER (where `make package` puts it, and where
# one built from the same sources is kept), runs Debian's own checkers over it, unpacks it as
# dpkg would install it, checks what it declares and carries, and starts the program the way
# the desktop's menu entry does.
# Usage: paket.sh FOLDER PROJECT_VERSION APP_ID E2E_DRIVER
set -euo pipefail
ordner=$1
version=$2
id=$3
treiber=$4
hier=$(cd "$(dirname "$0")" && pwd)
fehler() { echo "$*" >&2; exit 1; }

ablage=$(mktemp -d)
trap 'rm -rf "$ablage"' EXIT
paket=$("$hier/../../scripts/paket-bauen" "$ordner")
[[ $paket == */subnetzmaske_${version}_*.deb ]] ||
  fehler "package $paket does not carry the project's version $version"

echo "lintian:"
befund=$(lintian --fail-on error,warning --display-info --pedantic "$paket" 2>&1) ||
  fehler "lintian found errors or warnings: $befund"
grep -v 'root privileges' <<<"$befund" || true

abhaengig=$(dpkg-deb -f "$paket" Depends)
# Debian 13 names some libraries with the 64-bit time_t suffix (libqt6core6t64).
for noetig in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-liberation; do
  grep -qwE "$noetig(t64)?" <<<"$abhaengig" || fehler "Depends lacks $noetig: $abhaengig"
done
grep -qw qt6-wayland <<<"$(dpkg-deb -f "$paket" Recommends)" || fehler "Recommends lacks qt6-wayland"

wurzel="$ablage/wurzel"
dpkg-deb -x "$paket" "$wurzel"
for datei in usr/bin/subnetzmaske usr/share/doc/subnetzmaske/copyright \
  usr/share/man/man1/subnetzmaske.1.gz usr/share/man/de/man1/subnetzmaske.1.gz \
  usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml; do
  [ -f "$wurzel/$datei" ] || fehler "missing $datei"
done
grep -q '^License: Expat' "$wurzel/usr/share/doc/subnetzmaske/copyright"

# Icons at every size, each exactly as large as its folder says.
for groesse in 32 48 64 128 256; do
  symbol="$wurzel/usr/share/icons/hicolor/${groesse}x${groesse}/apps/subnetzmaske.png"
  file "$symbol" | grep -q "PNG image data, $groesse x $groesse" || fehler "icon $groesse: $(file "$symbol")"
done

echo "hardening-check:"
# What the binary cannot show is checked in the build's log instead: fortified calls show only
# where the program makes one; control-flow protection (-fcf-protection, in Debian 13's flags)
# never shows on amd64, where glibc's start files lack the IBT and SHSTK note and so does every
# program linked with them; Branch Protection (hardening-check from 2.25) is AArch64's.
ohne=(--nofortify --nocfprotection)
[[ $(hardening-check --help 2>&1) == *--nobranchprotection* ]] && ohne+=(--nobranchprotection)
hardening-check "${ohne[@]}" "$wurzel/usr/bin/subnetzmaske"
# Every hardening flag of this release's dpkg-buildflags, on the line compiling main.cpp.
compiliert=$(grep -E ' -c .*window/main\.cpp' "$ordner/subnetzmaske_${version}_build.log")
for flagge in $(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CPPFLAGS
  DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS); do
  case $flagge in
    -D_FORTIFY_SOURCE=* | -fstack-* | -fcf-protection* | -mbranch-protection=*)
      grep -qF -- " $flagge " <<<"$compiliert" || fehler "main.cpp was not compiled with $flagge" ;;
  esac
done

echo "appstreamcli and desktop-file-validate:"
appstreamcli validate --no-net --pedantic "$wurzel/usr/share/metainfo/$id.metainfo.xml"
grep -q "<release version=\"$version\"" "$wurzel/usr/share/metainfo/$id.metainfo.xml" ||
  fehler "the metainfo has no release $version"
desktop-file-validate "$wurzel/usr/share/applications/$id.desktop"
eintrag="$wurzel/usr/share/applications/$id.desktop"
grep -qx 'Icon=subnetzmaske' "$eintrag"
befehl=$(sed -n 's/^Exec=//p' "$eintrag")
[ "$befehl" = subnetzmaske ] || fehler "unexpected Exec=$befehl"

# The menu entry's command, found on the PATH of the unpacked system.
programm=$(PATH="$wurzel/usr/bin" command -v "$befehl")
"$hier/../support/mit-xvfb.sh" "$treiber" startet_mit_nullen_und_ignoriert_argumente "$programm"
