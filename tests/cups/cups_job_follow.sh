#!/usr/bin/env bash
# Follows print jobs to their end through one private CUPS server: a paused
# queue, a queue whose output cannot be written and a job cancelled with
# "cancel", from the main window and from "ondrevo-cli cheque --attendre".
#
# Usage: cups_job_follow.sh <cups_print_cheque> <ondrevo-cli>
# Exit status 77 (skipped) where a private cupsd cannot run.
set -uo pipefail

helper=${1:?usage: cups_job_follow.sh <cups_print_cheque> <ondrevo-cli>}
cli=${2:?usage: cups_job_follow.sh <cups_print_cheque> <ondrevo-cli>}
skip() { echo "IGNORÉ : $*"; exit 77; }
fail() {
  echo "ÉCHEC : $*" >&2
  [ -f "${root:-}/log/error_log" ] && tail -n 20 "$root/log/error_log" >&2
  exit 1
}

[ "$(id -u)" -eq 0 ] || skip "un serveur CUPS privé demande les droits root ici"
for tool in cupsd lpadmin lpstat cupsdisable cancel; do
  command -v "$tool" >/dev/null || skip "$tool est absent (paquets cups, cups-client, cups-bsd)"
done
[ -x "$helper" ] && [ -x "$cli" ] || fail "programmes absents : $helper $cli"
. "$(dirname "$0")/private_cupsd.sh" follow

export HOME="$root/home" XDG_DATA_HOME="$root/home/data" XDG_CONFIG_HOME="$root/home/config"
queue() { lpadmin -p "$1" -E -v "$2" -P "$root/ondrevo.ppd" 2>/dev/null || fail "création de la file $1"; }
queue good "file://$root/out/good.pdf"
queue paused "file://$root/out/paused.pdf"
queue failing "file://$root/absent/failing.pdf"
cupsdisable paused || fail "cupsdisable"
waiting() { lpstat -o "$1" 2>/dev/null | wc -l; }
fresh_home() { mktemp -d "$root/home/window.XXXXXX"; }
# Cancels the first job of a queue as soon as it shows, in the background.
cancel_first_job() {
  ( for _ in $(seq 1 200); do
      job=$(lpstat -o "$1" 2>/dev/null | awk 'NR == 1 { print $1 }')
      [ -n "$job" ] && { cancel "$job"; break; }
      sleep 0.05
    done ) &
  canceller=$!
}

# The window, on a paused queue: asked first; No prints and journals nothing.
out=$("$helper" follow "$(fresh_home)" paused non) || fail "impression depuis la fenêtre"
echo "$out" | grep -q "invite: L'imprimante « paused » est en pause : le chèque attendra dans la file. Imprimer quand même ?" ||
  fail "la file en pause n'a pas été signalée avant l'envoi : $out"
echo "$out" | grep -q "entrees: 0" && echo "$out" | grep -q "numero: 77" || fail "un chèque non imprimé a été journalisé : $out"
[ "$(waiting paused)" -eq 0 ] || fail "un travail a été envoyé malgré le refus"

# The window, on a queue that cannot deliver: reported after sending. Taken back,
# the entry leaves the journal and the number comes back.
out=$("$helper" follow "$(fresh_home)" failing non) || fail "impression depuis la fenêtre"
echo "$out" | grep -q "invite: Le travail [0-9]* de l'imprimante « failing » reste arrêté" ||
  fail "l'échec de la file n'a pas été signalé : $out"
echo "$out" | grep -q "entrees: 0" && echo "$out" | grep -q "numero: 77" || fail "chèque non repris : $out"
# Printed again: one entry, the number used once, the failed job dropped and a new one sent.
out=$("$helper" follow "$(fresh_home)" failing oui) || fail "impression depuis la fenêtre"
echo "$out" | grep -q "entrees: 1" && echo "$out" | grep -q "numero: 78" || fail "réimpression mal journalisée : $out"
echo "$out" | grep -q "en cours: 1" || fail "la réimpression n'est pas suivie : $out"
cancel -a failing

# The window, a job cancelled with cancel while its printer is paused: reported.
cancel_first_job paused
out=$("$helper" follow "$(fresh_home)" paused oui non) || fail "impression depuis la fenêtre"
wait "$canceller"
echo "$out" | grep -q "invite: Le travail [0-9]* de l'imprimante « paused » a été annulé" ||
  fail "le travail annulé n'a pas été signalé : $out"

# The command line: --attendre gives 0 on a working queue, 1 with the reason otherwise.
cheque=(cheque --format BNP --somme 12 --beneficiaire Dupont --lieu Paris --date 05/03/2024)
"$cli" "${cheque[@]}" --imprimante good --attendre >/dev/null || fail "--attendre sur une file qui imprime"
[ -s "$root/out/good.pdf" ] || fail "aucune page produite par la file good"
message=$("$cli" "${cheque[@]}" --imprimante failing --attendre 2>&1 >/dev/null)
[ $? -eq 1 ] || fail "--attendre sur une file en échec n'a pas donné 1"
echo "$message" | grep -q "reste arrêté" || fail "raison absente : $message"
cancel -a failing
message=$("$cli" "${cheque[@]}" --imprimante paused 2>&1 >/dev/null)
[ $? -eq 0 ] || fail "sans --attendre, une file en pause reçoit le chèque"
echo "$message" | grep -q "l'imprimante « paused » est en pause" || fail "file en pause non signalée : $message"
cancel -a paused
cancel_first_job paused
message=$("$cli" "${cheque[@]}" --imprimante paused --attendre 2>&1 >/dev/null)
status=$?
wait "$canceller"
[ $status -eq 1 ] || fail "--attendre sur un travail annulé n'a pas donné 1"
echo "$message" | grep -q "a été annulé" || fail "annulation non signalée : $message"

echo "Suivi des travaux d'impression par CUPS : réussi"
