#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; checks the formatting
# and that every text is marked for translation and listed, runs clang-tidy, and makes and checks the Debian package (installing and
# removing it when run as root); then the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer; then each fuzzer for 30 seconds on its corpus.
# Non-zero on any failure. "--fuzz" runs the fuzzers alone.
set -euo pipefail
cd "$(dirname "$0")/.."

./tools/install-deps.sh
jobs=$(nproc)

# Each libFuzzer harness of tests/fuzz, built by clang under both sanitizers,
# runs for FUZZ_SECONDS (30) from its seed corpus in tests/data/fuzz/<name>;
# a crash, a leak or a sanitizer finding fails the step and leaves the input
# in build-fuzz/artifacts.
fuzz_step() {
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DONDREVO_SANITIZE=ON -DONDREVO_FUZZ=ON -DONDREVO_BENCH=OFF
  cmake --build build-fuzz -j "$jobs" --target ondrevo_fuzzers
  mkdir -p build-fuzz/artifacts
  for seeds in tests/data/fuzz/*/; do
    name=$(basename "$seeds")
    found=build-fuzz/corpus/$name  # new inputs land here, the seeds stay as they are
    mkdir -p "$found"
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      "build-fuzz/bin/fuzz_$name" -max_total_time="${FUZZ_SECONDS:-30}" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/$name-" "$found" "$seeds"
  done
}

if [ "${1:-}" = --fuzz ]; then
  fuzz_step
  exit 0
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# The checks all run, so that one report shows every finding.
checks=0
./tools/check-format.sh || checks=1
./tools/check-texts.py || checks=1
./tools/check-tidy.sh build || checks=1
./tools/check-package.sh build || checks=1
[ "$checks" -eq 0 ] || exit 1

if [ "${ONDREVO_SKIP_SANITIZERS:-0}" != 1 ]; then
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DONDREVO_SANITIZE=ON -DONDREVO_BENCH=OFF
  cmake --build build-sanitize -j "$jobs"
  # Leaks fail the suite too; tools/lsan.supp holds only those of third-party libraries.
  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
fi

if [ "${ONDREVO_SKIP_FUZZ:-0}" != 1 ]; then
  fuzz_step
fi
