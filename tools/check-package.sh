#!/usr/bin/env bash
# Makes the Debian package from an existing build and checks it: lintian, the
# installed layout, the desktop entry and the AppStream metadata. As root, it
# also installs the package with apt-get, runs both programs from a private
# home, removes the package, and checks that the home's data stayed and that
# nothing of the package is left under /usr. Non-zero on any failure.
# Usage: tools/check-package.sh BUILD_DIR
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "Utilisation : $0 DOSSIER_DE_COMPILATION" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
fail() {
  echo "paquet : $*" >&2
  exit 1
}

(cd "$build" && cpack -G DEB >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb=$build/ondrevo_${version}_amd64.deb
[ -f "$deb" ] || fail "$deb n'a pas été produit."

# lintian: no error, and every warning fixed or overridden with its reason.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" || fail "lintian signale des remarques."

# The layout: everything under /usr, and each expected file there.
files=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./|/|')
outside=$(grep -v -e '^/$' -e '^/usr/' <<<"$files" || true)
[ -z "$outside" ] || fail "fichiers hors de /usr : $outside"
expected=(
  /usr/bin/ondrevo /usr/bin/ondrevo-cli
  /usr/lib/ondrevo/ondrevo_sound.so /usr/lib/ondrevo/ondrevo_network.so /usr/lib/ondrevo/ondrevo_cli_drawing.so
  /usr/share/ondrevo/Data/ /usr/share/ondrevo/Wav/ /usr/share/ondrevo/Html/
  /usr/share/Mervane/Ondrevo/Serie_Auto.txt
  /usr/share/applications/ondrevo.desktop
  /usr/share/icons/hicolor/scalable/apps/ondrevo.svg
  /usr/share/metainfo/fr.ondrevo.Ondrevo.metainfo.xml
  /usr/share/man/man1/ondrevo.1.gz /usr/share/man/man1/ondrevo-cli.1.gz
  /usr/share/bash-completion/completions/ondrevo-cli
  /usr/share/doc/ondrevo/copyright /usr/share/doc/ondrevo/changelog.gz
)
for size in 16 22 24 32 48 64 128 256; do expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/ondrevo.png"); done
for path in "${expected[@]}"; do
  grep -qxF "$path" <<<"$files" || fail "$path manque dans le paquet."
done

scratch=$(mktemp -d)
installed_here=0
cleanup() {
  # A check that fails after the install does not leave the package behind.
  if [ "$installed_here" -eq 1 ] && dpkg-query -W ondrevo >/dev/null 2>&1; then
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq ondrevo >/dev/null || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT
dpkg-deb -x "$deb" "$scratch/root"
desktop-file-validate "$scratch/root/usr/share/applications/ondrevo.desktop" || fail "entrée de menu refusée."
appstreamcli validate --no-net "$scratch/root/usr/share/metainfo/fr.ondrevo.Ondrevo.metainfo.xml" ||
  fail "métadonnées AppStream refusées."
LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$scratch/root/usr/share/man/man1/ondrevo-cli.1.gz" | grep -q 'STATUT DE SORTIE' ||
  fail "la page de manuel d'ondrevo-cli ne s'affiche pas."

if [ "$(id -u)" -ne 0 ]; then
  echo "paquet : vérifié (installation non essayée : il faut être root)."
  exit 0
fi

# Installed, used from a private home, removed.
home=$scratch/home
mkdir -p "$home/data" "$home/config" "$home/tmp"
chmod 700 "$home/tmp"
user_env=(env HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config"
  XDG_RUNTIME_DIR="$home/tmp" TMPDIR="$home/tmp" QT_QPA_PLATFORM=offscreen)
installed_here=1
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
installed=$(dpkg -L ondrevo)
"${user_env[@]}" /usr/bin/ondrevo-cli lettres 12,50 | grep -qi 'douze euros et cinquante centimes' ||
  fail "ondrevo-cli lettres 12,50 ne donne pas la somme en lettres."
"${user_env[@]}" /usr/bin/ondrevo-cli cheque --format BNP --somme 12,50 --beneficiaire "Jean Dupont" \
  --lieu Paris --date "13 décembre 2026" --pdf "$home/cheque.pdf" >/dev/null
[ "$(head -c 5 "$home/cheque.pdf")" = "%PDF-" ] || fail "ondrevo-cli cheque n'a pas écrit de PDF."
"${user_env[@]}" /usr/bin/ondrevo-cli serie /usr/share/Mervane/Ondrevo/Serie_Auto.txt --verifier | grep -q 'correct : 5 chèques' ||
  fail "ondrevo-cli serie --verifier ne vérifie pas le fichier d'exemple."
"${user_env[@]}" /usr/bin/ondrevo-cli imprimantes >/dev/null || fail "ondrevo-cli imprimantes a échoué."

# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$home/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 300); do
  [ -s "$home/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
[ -s "$home/display" ] || fail "Xvfb n'a pas démarré."
display=:$(head -n 1 "$home/display")
"${user_env[@]}" QT_QPA_PLATFORM=xcb DISPLAY="$display" /usr/bin/ondrevo >"$home/ondrevo.log" 2>&1 &
program=$!
shown=0
DISPLAY=$display timeout 60 xdotool search --sync --onlyvisible --name 'Impression de chèques' >/dev/null && shown=1
kill "$program" "$xvfb" 2>/dev/null || true
wait "$program" "$xvfb" 2>/dev/null || true
[ "$shown" -eq 1 ] || fail "la fenêtre d'Ondrevo ne s'est pas montrée : $(cat "$home/ondrevo.log")"
[ -d "$home/data/Ondrevo" ] || fail "le dossier de l'utilisateur n'a pas été créé."
echo "donnée de l'utilisateur" >"$home/data/Ondrevo/garde.txt"

DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq ondrevo >/dev/null
[ -f "$home/data/Ondrevo/garde.txt" ] || fail "le retrait du paquet a touché le dossier de l'utilisateur."
left=""
while read -r path; do
  if [ -f "$path" ] || { [ -d "$path" ] && [[ $path == *ondrevo* || $path == *Ondrevo* || $path == *Mervane* ]]; }; then
    left+="$path "
  fi
done <<<"$installed"
[ -z "$left" ] || fail "restent sous /usr après le retrait : $left"
echo "paquet : vérifié, installé, utilisé et retiré."
