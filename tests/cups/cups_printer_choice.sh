#!/usr/bin/env bash
# The printer chosen in the printer choice window prints the next cheque, and
# is still the one after a restart, even when a printer was added in between
# that moved it down the list. Two, then three PDF queues of a private CUPS
# server (see cups_end_to_end.sh), each writing to its own file.
#
# Usage: cups_printer_choice.sh <cups_print_cheque>
# Exit status 77 (skipped) where a private cupsd cannot run.
set -uo pipefail

helper=${1:?usage: cups_printer_choice.sh <cups_print_cheque>}
skip() { echo "IGNORÉ : $*"; exit 77; }
fail() {
  echo "ÉCHEC : $*" >&2
  [ -f "${root:-}/log/error_log" ] && tail -n 30 "$root/log/error_log" >&2
  exit 1
}

[ "$(id -u)" -eq 0 ] || skip "un serveur CUPS privé demande les droits root ici"
for tool in cupsd lpadmin lpstat; do
  command -v "$tool" >/dev/null || skip "$tool est absent (paquets cups, cups-client)"
done
[ -x "$helper" ] || fail "programme d'impression absent : $helper"
server_bin=/usr/lib/cups
[ -d "$server_bin/filter" ] || skip "filtres CUPS absents ($server_bin/filter)"

root=$(mktemp -d /tmp/ondrevo-cups-choice.XXXXXX)
chmod 0755 "$root"
pid=
cleanup() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  fi
  rm -rf "$root"
}
trap cleanup EXIT

mkdir -p "$root"/{conf/ppd,spool/tmp,cache,state,log,out,run,home}
chmod 0777 "$root/out"
chmod 0700 "$root/run"
export XDG_RUNTIME_DIR="$root/run"
socket="$root/cups.sock"

cat >"$root/conf/cupsd.conf" <<CONF
LogLevel warn
Listen $socket
Browsing Off
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF

cat >"$root/conf/cups-files.conf" <<CONF
ServerRoot $root/conf
RequestRoot $root/spool
TempDir $root/spool/tmp
CacheDir $root/cache
StateDir $root/state
AccessLog $root/log/access_log
ErrorLog $root/log/error_log
PageLog $root/log/page_log
ServerBin $server_bin
DataDir /usr/share/cups
FileDevice Yes
SystemGroup root
CONF

cat >"$root/pdf.ppd" <<'PPD'
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "ONDREVO.PPD"
*Manufacturer: "Ondrevo"
*Product: "(Ondrevo)"
*ModelName: "Ondrevo PDF"
*NickName: "Ondrevo PDF"
*ShortNickName: "Ondrevo PDF"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*cupsVersion: 2.4
*cupsFilter2: "application/vnd.cups-pdf application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*DefaultImageableArea: A4
*ImageableArea A4/A4: "12 12 583 830"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*OpenUI *Resolution/Resolution: PickOne
*DefaultResolution: 600dpi
*Resolution 600dpi/600 dpi: "<</HWResolution[600 600]>>setpagedevice"
*CloseUI: *Resolution
PPD

cupsd -f -c "$root/conf/cupsd.conf" -s "$root/conf/cups-files.conf" >"$root/log/cupsd.out" 2>&1 &
pid=$!
for _ in $(seq 1 100); do
  [ -S "$socket" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
[ -S "$socket" ] || skip "le serveur CUPS privé n'a pas pu démarrer dans cet environnement"
export CUPS_SERVER="$socket"

add_queue() {
  lpadmin -p "$1" -E -v "file://$root/out/$1.pdf" -P "$root/pdf.ppd" 2>>"$root/log/lpadmin.err" ||
    fail "création de la file $1"
}
# The queue that received the page, once the queues are idle.
printed_on() {
  for _ in $(seq 1 300); do
    [ -z "$(lpstat -o 2>/dev/null)" ] && ls "$root"/out/*.pdf >/dev/null 2>&1 && break
    sleep 0.1
  done
  sleep 0.5
  (cd "$root/out" && ls -- *.pdf 2>/dev/null | sed 's/\.pdf$//' | tr '\n' ' ')
}

add_queue ondrevo-b-bureau
add_queue ondrevo-c-laser
lpadmin -d ondrevo-b-bureau || fail "file par défaut"
home="$root/home"

"$helper" choose "$home" ondrevo-c-laser || fail "choix de la deuxième imprimante"
"$helper" window "$home" || fail "impression depuis la fenêtre"
got=$(printed_on)
[ "$got" = "ondrevo-c-laser " ] || fail "la page est sortie sur « $got » au lieu de la deuxième imprimante"
echo "Deuxième imprimante choisie : page sortie sur $got"

# A third printer, first in the list: the remembered one keeps its name.
rm -f "$root"/out/*.pdf
add_queue ondrevo-a-atelier
"$helper" window "$home" || fail "impression après redémarrage"
got=$(printed_on)
[ "$got" = "ondrevo-c-laser " ] || fail "après ajout d'une imprimante, la page est sortie sur « $got »"
grep -q '^PrinterName=ondrevo-c-laser' "$home/data/Ondrevo/Tesmar.ini" || fail "nom de l'imprimante non mémorisé"
echo "Après redémarrage et ajout d'une troisième imprimante : page sortie sur $got"
