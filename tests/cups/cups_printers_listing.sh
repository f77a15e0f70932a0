#!/usr/bin/env bash
# "ondrevo-cli imprimantes", which reads the print service without Qt's print
# libraries, lists the same printers as Qt's print system, default and
# instances included: no printer set as default, a default queue, then an
# instance of a queue as the user's default. Queues of a private CUPS server
# (see cups_end_to_end.sh).
#
# Usage: cups_printers_listing.sh <cups_print_cheque> <ondrevo-cli>
# Exit status 77 (skipped) where a private cupsd cannot run.
set -uo pipefail

helper=${1:?usage: cups_printers_listing.sh <cups_print_cheque> <ondrevo-cli>}
cli=${2:?usage: cups_printers_listing.sh <cups_print_cheque> <ondrevo-cli>}
skip() { echo "IGNORÉ : $*"; exit 77; }
fail() {
  echo "ÉCHEC : $*" >&2
  [ -f "${root:-}/log/error_log" ] && tail -n 30 "$root/log/error_log" >&2
  exit 1
}

[ "$(id -u)" -eq 0 ] || skip "un serveur CUPS privé demande les droits root ici"
for tool in cupsd lpadmin lpoptions; do
  command -v "$tool" >/dev/null || skip "$tool est absent (paquets cups, cups-client)"
done
[ -x "$helper" ] || fail "programme d'impression absent : $helper"
[ -x "$cli" ] || fail "ondrevo-cli absent : $cli"
. "$(dirname "$0")/private_cupsd.sh" cups-listing
export HOME="$root/home" XDG_DATA_HOME="$root/home/data"

for queue in ondrevo-b-bureau ondrevo-a-atelier ondrevo-c-laser; do
  lpadmin -p "$queue" -E -v "file://$root/out/$queue.pdf" -P "$root/ondrevo.ppd" 2>>"$root/log/lpadmin.err" ||
    fail "création de la file $queue"
done

same_listing() {
  local qt cli_listing
  qt=$("$helper" printers) || fail "liste de Qt ($1)"
  cli_listing=$("$cli" imprimantes) || fail "ondrevo-cli imprimantes ($1)"
  [ -n "$cli_listing" ] || fail "aucune imprimante listée ($1)"
  [ "$qt" = "$cli_listing" ] || fail "$1 : ondrevo-cli liste « $cli_listing » au lieu de « $qt »"
  echo "$1 : $(tr '\n' ' ' <<<"$cli_listing")"
}

same_listing "sans imprimante par défaut"
lpadmin -d ondrevo-c-laser || fail "file par défaut"
lpoptions -p ondrevo-a-atelier/recto -o sides=one-sided >/dev/null || fail "instance"
same_listing "file par défaut et instance"
lpoptions -d ondrevo-a-atelier/recto >/dev/null || fail "instance par défaut"
same_listing "instance par défaut de l'utilisateur"
