#!/usr/bin/env bash
# Builds Quillon with its tests and runs every test, in the default build
# (the program offers Elverin) and in the build that offers every board.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
cmake -S . -B build-tests -G Ninja -DQUILLON_BUILD_TESTS=ON >/dev/null
cmake --build build-tests
cmake -S . -B build-tests-all -G Ninja -DQUILLON_BUILD_TESTS=ON -DQUILLON_SUPPORTED_BOARDS=all >/dev/null
cmake --build build-tests-all
for build in build-tests build-tests-all; do
  echo "== tests of $build"
  (cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")
done
