#!/usr/bin/env bash
# Builds Quillon with its tests and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
cmake -S . -B build-tests -G Ninja -DQUILLON_BUILD_TESTS=ON >/dev/null
cmake --build build-tests
cd build-tests
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
