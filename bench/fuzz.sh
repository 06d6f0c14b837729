#!/usr/bin/env bash
# Runs every fuzz target for a while (FUZZ_SECONDS each, default 60) over a
# scratch copy of its seeds and prints executions per second per target.
# Needs the targets built by scripts/fuzz.sh (build-fuzz). Findings are kept
# in the scratch directory, whose name is printed.
# Usage: bench/fuzz.sh [target ...]
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${FUZZ_SECONDS:-60}
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in fuzz/*/corpus; do targets+=("$(basename "$(dirname "$dir")")"); done
fi
work=$(mktemp -d /tmp/vqr-fuzz-bench.XXXXXX)
echo "scratch: $work"
printf '%-14s %12s %10s %s\n' target executions exec/s result
for t in "${targets[@]}"; do
  mkdir -p "$work/$t"
  cp -r "fuzz/$t/corpus/." "$work/$t/"
  "build-fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$work/$t-" "$work/$t" >"$work/$t.log" 2>&1
  status=$?
  done_line=$(grep -E '^Done [0-9]+ runs in [0-9]+ second' "$work/$t.log" | tail -1)
  last=$(grep -oE '^#[0-9]+' "$work/$t.log" | tail -1 | tr -d '#')
  runs=$(echo "$done_line" | awk '{print $2}')
  secs=$(echo "$done_line" | awk '{print $5}')
  runs=${runs:-${last:-0}}
  [ -n "$secs" ] && [ "$secs" -gt 0 ] || secs=$seconds
  printf '%-14s %12s %10s %s\n' "$t" "$runs" "$((runs / secs))" "$([ $status -eq 0 ] && echo ok || echo "finding, see $work/$t.log")"
done
