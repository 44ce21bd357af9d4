#!/usr/bin/env bash
# Runs every fuzz target of the sanitizer build for N runs (default 1000000),
# each from its kept corpus, spread over JOBS processes (default 6). Findings go
# to build-asan/fuzz/long/<target>; a crash, leak or broken rule fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-1000000}
jobs=${JOBS:-6}
bin="$root/build-asan/bin"
[ -d "$bin" ] || { echo "build the sanitizer build first: scripts/sanitize.sh" >&2; exit 2; }
targets=("$bin"/fuzz_*)
[ -n "${TARGETS:-}" ] && targets=($(printf "$bin/fuzz_%s\n" $TARGETS))
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:malloc_context_size=4"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
for target in "${targets[@]}"; do
  name=${target##*/fuzz_}
  out="$root/build-asan/fuzz/long/$name"
  max_len=$(cat "$root/build-asan/fuzz/max_len/$name" 2>/dev/null || echo 2048)
  mkdir -p "$out/corpus" "$out/logs"
  echo "== $name: $runs runs in $jobs processes"
  pids=()
  for ((j = 0; j < jobs; j++)); do
    share=$((runs / jobs + (j < runs % jobs ? 1 : 0)))
    "$target" -runs="$share" -seed=$((j + 1)) -max_len="$max_len" -artifact_prefix="$out/" \
      "$out/corpus" "$root/fuzz/corpus/$name" >"$out/logs/job$j.log" 2>&1 &
    pids+=($!)
  done
  for ((j = 0; j < jobs; j++)); do
    if ! wait "${pids[j]}"; then
      echo "$name: process $j failed, see $out/logs/job$j.log" >&2
      status=1
    fi
  done
  grep -h "^Done" "$out"/logs/*.log || true
done
exit $status
