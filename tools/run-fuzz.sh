#!/usr/bin/env bash
# Builds the libFuzzer targets (the `fuzz` preset, clang-14) and runs each for SECONDS (default
# 30), all at once. Seeds come from fuzz/corpus/<target>; what a run learns is kept in
# build/fuzz/corpus/<target>, and a crashing input is written to build/fuzz/artifacts/ and fails
# the run. Replay one with: build/fuzz/fuzz/<target>_fuzzer FILE
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
# Room for the deep-nesting seeds (some 600 kB): nesting limits are only met past a few kilobytes.
max_len=1048576
bash tools/setup.sh clang-14 libclang-rt-14-dev
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

out=build/fuzz
mkdir -p "$out/artifacts"
pids=()
names=()
for seeds in fuzz/corpus/*/; do
  name=$(basename "$seeds")
  mkdir -p "$out/corpus/$name"
  "$out/fuzz/${name}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=$max_len \
    -artifact_prefix="$out/artifacts/${name}-" -print_final_stats=1 \
    "$out/corpus/$name" "$seeds" >"$out/$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done

failed=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz: ${names[$i]}: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$out/${names[$i]}.log" | grep -o '[0-9]*$') runs, no crash"
  else
    failed=1
    echo "fuzz: ${names[$i]}: FAILED; the log's end:"
    tail -40 "$out/${names[$i]}.log"
  fi
done
exit $failed
