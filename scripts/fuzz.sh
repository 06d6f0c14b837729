#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz and runs each over its
# seed corpus for a fixed number of executions (the seeds included), so the
# run takes the same work every time. FUZZ_RUNS overrides the count.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
runs=${FUZZ_RUNS:-10000}
jobs=${FUZZ_JOBS:-2}

CC=clang CXX=clang++ cmake -S fuzz -B build-fuzz -G Ninja >/dev/null
cmake --build build-fuzz -j "$jobs"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=()
for dir in fuzz/*/corpus; do
  target=$(basename "$(dirname "$dir")")
  # New inputs go to a scratch directory; the committed seeds stay as they are.
  mkdir -p "$work/$target"
  if "build-fuzz/fuzz_$target" -runs="$runs" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$work/$target-" "$work/$target" "$dir" >"$work/$target.log" 2>&1; then
    echo "fuzz $target: $(grep -o 'Done [0-9]* runs' "$work/$target.log")"
  else
    echo "fuzz $target: FAILED"
    tail -40 "$work/$target.log"
    failed+=("$target")
  fi
done
[ ${#failed[@]} -eq 0 ] || { echo "fuzz targets with findings: ${failed[*]}"; exit 1; }
