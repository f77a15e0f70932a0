#!/usr/bin/env bash
# Prints a cheque through a private CUPS server and finds its fields on the
# page the queue produced. The server runs from a temporary folder (its own
# configuration, spool, logs and socket), is reached through CUPS_SERVER and
# is stopped by its PID; the system's CUPS is never touched.
#
# Usage: cups_end_to_end.sh <cups_print_cheque>
# Exit status 77 (skipped) where a private cupsd cannot run.
set -uo pipefail

helper=${1:?usage: cups_end_to_end.sh <cups_print_cheque>}
skip() { echo "IGNORÉ : $*"; exit 77; }
fail() {
  echo "ÉCHEC : $*" >&2
  for log in "${root:-}/log/error_log" "${root:-}/log/lpadmin.err"; do
    [ -f "$log" ] && tail -n 30 "$log" >&2
  done
  exit 1
}

[ "$(id -u)" -eq 0 ] || skip "un serveur CUPS privé demande les droits root ici"
for tool in cupsd lpadmin lpstat cupsreject pdftotext; do
  command -v "$tool" >/dev/null || skip "$tool est absent (paquets cups, cups-client, poppler-utils)"
done
[ -x "$helper" ] || fail "programme d'impression absent : $helper"
. "$(dirname "$0")/private_cupsd.sh" cups

queue=ondrevo-test
output="$root/out/cheque.pdf"
lpadmin -p "$queue" -E -v "file://$output" -P "$root/ondrevo.ppd" 2>>"$root/log/lpadmin.err" ||
  fail "création de la file $queue"
lpadmin -d "$queue" || fail "file par défaut"

# The cheque goes through the queue's filters to the output file.
"$helper" print "$queue" || fail "impression refusée sur la file $queue"
for _ in $(seq 1 300); do
  [ -z "$(lpstat -o "$queue" 2>/dev/null)" ] && [ -s "$output" ] && break
  sleep 0.1
done
[ -s "$output" ] || fail "aucune page produite par la file $queue"
"$helper" check "$output" || fail "champs absents ou mal placés sur la page produite"

# A queue that refuses jobs, and a queue that does not exist: reported, not lost.
cupsreject "$queue" || fail "cupsreject"
message=$("$helper" print "$queue" 2>&1 >/dev/null)
[ $? -eq 3 ] || fail "un travail refusé par CUPS a été donné pour imprimé"
echo "Refus signalé : $message"
message=$("$helper" print ondrevo-absente 2>&1 >/dev/null)
[ $? -eq 3 ] || fail "une imprimante inconnue a été donnée pour imprimée"
echo "Imprimante inconnue signalée : $message"

echo "Impression de bout en bout par CUPS : réussie"
