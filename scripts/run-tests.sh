#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/packages.sh
build=build-tests
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DVERBALIA_SANITIZE=ON -DVERBALIA_WERROR=ON -DVERBALIA_TESTS=ON >/dev/null
cmake --build "$build" -j"${JOBS:-$(nproc)}"
cd "$build"
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
ctest --output-on-failure -j"${JOBS:-$(nproc)}" "$@"
