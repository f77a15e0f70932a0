#!/usr/bin/env bash
# Checks the tracked .h and .cpp files under src/, tests/ and bench/ (or the
# files given) against the root .clang-format. Non-zero when one is not
# formatted; clang-format -i FILE formats it.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -gt 0 ]; then
  files=("$@")
elif tracked=$(git ls-files -- 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.h' 'bench/*.cpp' 2>/dev/null); then
  mapfile -t files <<<"$tracked"
else
  # Not a Git checkout (or one Git refuses to read): every such file of the folders.
  mapfile -t files < <(find src tests bench -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
fi
if [ ${#files[@]} -eq 0 ] || [ -z "${files[0]}" ]; then
  echo "clang-format : aucun fichier à vérifier." >&2
  exit 2
fi

if output=$(clang-format --dry-run --Werror "${files[@]}" 2>&1); then
  echo "clang-format : ${#files[@]} fichier(s) conforme(s)."
  exit 0
fi
# One line per file that is not formatted (and any other error as it came).
bad=$(printf '%s\n' "$output" | sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)
if [ -n "$bad" ]; then
  printf '%s\n' "$bad"
else
  printf '%s\n' "$output"
fi
echo "clang-format : fichier(s) non formaté(s) ci-dessus (clang-format -i FICHIER)." >&2
exit 1
