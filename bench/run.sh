#!/usr/bin/env bash
# Runs every benchmark of an existing build and prints its ratios.
# Usage: bench/run.sh [build directory, default build]
# On a shared machine pin the benchmarks to two cores, e.g.
# VQR_BENCH_CPUS=2,3 bench/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
pin=()
if [ -n "${VQR_BENCH_CPUS:-}" ]; then pin=(taskset -c "$VQR_BENCH_CPUS"); fi
status=0
for b in "$build"/bench/*_bench; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "${pin[@]}" "$b" || status=1
done
exit $status
