#!/usr/bin/env bash
# Installs what is missing, builds, and makes the Debian package
# build/ondrevo_<version>_amd64.deb with CPack.
set -euo pipefail
cd "$(dirname "$0")/.."

./tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
(cd build && cpack -G DEB)
