#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; checks the formatting
# and runs clang-tidy; then the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer. Non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

./tools/install-deps.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# Both checks run, so that one report shows every finding.
checks=0
./tools/check-format.sh || checks=1
./tools/check-tidy.sh build || checks=1
[ "$checks" -eq 0 ] || exit 1

if [ "${ONDREVO_SKIP_SANITIZERS:-0}" != 1 ]; then
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DONDREVO_SANITIZE=ON -DONDREVO_BENCH=OFF
  cmake --build build-sanitize -j "$jobs"
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
fi
