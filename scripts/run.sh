#!/usr/bin/env bash
# Builds Quillon and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build
cmake -S . -B build -G Ninja -DQUILLON_BUILD_TESTS=OFF >/dev/null
cmake --build build
exec build/quillon "$@"
