#!/usr/bin/env bash
# An installation into a program directory that its user cannot write: the
# program starts under a virtual display as an ordinary user, sets up its
# per-user directory from the delivered data and keeps running.
# Usage: installation_test.sh BUILD_DIRECTORY
set -euo pipefail
build=$(cd "$1" && pwd)

tmp=$(mktemp -d)
xvfb=""
programm=""
aufraeumen() {
    [ -n "$programm" ] && kill "$programm" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    chmod -R u+w "$tmp" 2>/dev/null || true
    rm -rf "$tmp"
}
trap aufraeumen EXIT
fehler() { echo "FEHLER: $*" >&2; [ -f "$tmp/ausgabe" ] && cat "$tmp/ausgabe" >&2; exit 1; }

prefix=$tmp/opt/tamu
cmake --install "$build" --prefix "$prefix" >/dev/null
for datei in tamu StDaten/Befunde.DB StDaten/Patienten.DB PrgDaten/Felder.db \
    share/applications/tamu.desktop share/icons/hicolor/scalable/apps/tamu.svg; do
    [ -e "$prefix/$datei" ] || fehler "$datei fehlt in der Installation"
done
grep -q "^Exec=$prefix/tamu$" "$prefix/share/applications/tamu.desktop" ||
    fehler "der Desktop-Eintrag nennt das Programm nicht"
chmod -R a-w "$prefix"
chmod 755 "$tmp"

home=$tmp/home
mkdir -p "$home"
als=()
if [ "$(id -u)" -eq 0 ]; then
    # root may write anywhere; the program must run as an ordinary user.
    chown 65534:65534 "$home"
    als=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi

anzeige=""
for n in $(seq 140 199); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then anzeige=$n; break; fi
done
[ -n "$anzeige" ] || fehler "keine freie Anzeige"
Xvfb ":$anzeige" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$anzeige" ] && break; sleep 0.1; done

env -i HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8 DISPLAY=":$anzeige" \
    "${als[@]}" "$prefix/tamu" >"$tmp/ausgabe" 2>&1 &
programm=$!

basis=$home/.local/share/Tamu
for _ in $(seq 200); do
    [ -f "$basis/PrgDaten/Duzer.ini" ] && break
    kill -0 "$programm" 2>/dev/null || fehler "das Programm hat sich beendet"
    sleep 0.1
done
[ -f "$basis/PrgDaten/Duzer.ini" ] || fehler "keine Einstellungsdatei in $basis"
sleep 2
kill -0 "$programm" 2>/dev/null || fehler "das Programm hat sich nach dem Start beendet"
for datei in StDaten/Befunde.DB StDaten/Patienten.DB StDaten/Aerzte.DB PrgDaten/Felder.db; do
    [ -f "$basis/$datei" ] || fehler "$datei fehlt im Benutzerverzeichnis"
done
grep -a -q "StDatenVerz=$basis/StDaten/" "$basis/PrgDaten/Duzer.ini" ||
    fehler "das Stammdaten-Verzeichnis zeigt nicht ins Benutzerverzeichnis"
[ ! -e "$prefix/PrgDaten/Duzer.ini" ] || fehler "das Programmverzeichnis wurde beschrieben"
echo "Installation in $prefix: gestartet als $(id -un 65534 2>/dev/null || id -un), Daten in $basis"
