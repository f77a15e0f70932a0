#!/usr/bin/env bash
# Runs clang-tidy (the root .clang-tidy) on every .cpp file under src/ and
# tests/ that the build compiles (the fuzz harnesses only when that build makes
# them), with its compile commands. Non-zero on any finding.
# Usage: tools/check-tidy.sh BUILD_DIR
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "Utilisation : $0 DOSSIER_DE_COMPILATION" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
if [ ! -f "$build/compile_commands.json" ]; then
  echo "$build/compile_commands.json absent : configurez d'abord la compilation." >&2
  exit 2
fi

# Only the project's sources: the generated moc files live in the build folder,
# which may itself sit under the root, hence the anchored pattern.
pattern="^$(printf '%s' "$root" | sed 's/[][\.*^$(){}+?|]/\\&/g')/(src|tests)/.*\\.cpp\$"
log=$(mktemp)
trap 'rm -f "$log"' EXIT

if run-clang-tidy -p "$build" -j "$(nproc)" -quiet "$pattern" >"$log" 2>&1; then
  echo "clang-tidy : aucune remarque sur src/ et tests/."
else
  # Drop the colours and the progress lines; keep the findings.
  sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -v -e '^clang-tidy-[0-9]* ' -e '^[0-9]* warnings\? \(and [0-9]* errors\? \)\?generated\.$'
  echo "clang-tidy : des remarques sur src/ et tests/ (voir ci-dessus)." >&2
  exit 1
fi
