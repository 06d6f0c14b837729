#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests, printing the time of
# each stage.
#
# Locally: a plain build and a sanitizer build (AddressSanitizer and
# UndefinedBehaviorSanitizer), each running every test.
# In CI (CI=true) everything is built once, under the sanitizers: the tests run
# there and the program is run from that build against the simulated switch,
# so a leak or undefined behaviour on the program's own start-up fails the run
# too. There is no plain build in CI (it doubled the build time).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

jobs=$(nproc)
ci=false
[ "${CI:-}" = true ] && ci=true
export QT_QPA_PLATFORM=offscreen

launcher=()
if command -v ccache > /dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

times=()
stage() {
  local name=$1
  shift
  local t0=$SECONDS
  echo "=== $name"
  "$@"
  local took=$((SECONDS - t0))
  times+=("$(printf '%-24s %4d:%02d' "$name" $((took / 60)) $((took % 60)))")
  echo "=== $name: ${took} s"
}

run_tests() {
  (cd "$1" && ctest --output-on-failure -j "$jobs")
}

stage "dependencies" bash scripts/install-deps.sh

if ! $ci; then
  stage "plain configure" cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVQR_BUILD_TESTS=ON "${launcher[@]}"
  stage "plain build" cmake --build build -j "$jobs"
  stage "plain tests" run_tests build
  # The program itself against the simulated switch, unattended.
  stage "program run" env -u DISPLAY -u WAYLAND_DISPLAY VQR_RUN_SKIP_BUILD=1 bash scripts/run.sh
fi

# In CI, line tables only: sanitizer reports keep their files and lines, and
# the units compile about a third faster than with full debug information.
debug_info=()
$ci && debug_info=(-DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1)
stage "sanitizer configure" cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVQR_SANITIZE=ON \
  -DVQR_BUILD_TESTS=ON "${debug_info[@]}" "${launcher[@]}"
stage "sanitizer build" cmake --build build-asan -j "$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
stage "sanitizer tests" run_tests build-asan
# What the text-fit check of the window harnesses printed: the table of
# exceptions and every text that does not fit its control.
grep -h '^\[ TEXT FIT \]' build-asan/Testing/Temporary/LastTest.log | sort -u || true
if $ci; then
  stage "program run" env -u DISPLAY -u WAYLAND_DISPLAY VQR_RUN_SKIP_BUILD=1 \
    VQR_RUN_BUILD_DIR="$root/build-asan" bash scripts/run.sh
fi

stage "fuzz targets" env FUZZ_JOBS="$jobs" bash scripts/fuzz.sh

echo "=== stage times (m:ss)"
printf '%s\n' "${times[@]}"
echo "=== total: $((SECONDS / 60)) min $((SECONDS % 60)) s"
