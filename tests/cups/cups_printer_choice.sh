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
. "$(dirname "$0")/private_cupsd.sh" cups-choice

add_queue() {
  lpadmin -p "$1" -E -v "file://$root/out/$1.pdf" -P "$root/ondrevo.ppd" 2>>"$root/log/lpadmin.err" ||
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
