#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test twice: once plain,
# once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

bash scripts/install-deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")
# The program itself against the simulated switch, unattended.
env -u DISPLAY -u WAYLAND_DISPLAY VQR_RUN_SKIP_BUILD=1 bash scripts/run.sh

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVQR_SANITIZE=ON
cmake --build build-asan -j "$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
(cd build-asan && ctest --output-on-failure -j "$jobs")

# --- fuzz targets: clang build in build-fuzz, a fixed number of runs each ---
FUZZ_JOBS="$jobs" bash scripts/fuzz.sh
# --- end of fuzz targets ---
