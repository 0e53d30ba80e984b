#!/usr/bin/env bash
# Runs every fuzz target listed by the fuzz build for a few seconds each,
# starting from its committed seed corpus (which it leaves untouched).
set -euo pipefail
build_dir=$1
seconds=${2:-5}
while read -r fuzzer corpus; do
  [[ -n $fuzzer ]] || continue
  work=$(mktemp -d)
  echo "Fuzzing $(basename "$fuzzer") for ${seconds}s"
  "$fuzzer" -max_total_time="$seconds" -print_final_stats=0 "$work" "$corpus" 2>"$work.log" || {
    cat "$work.log"
    exit 1
  }
  tail -n 1 "$work.log"
  rm -rf "$work" "$work.log"
done <"$build_dir/fuzzers.list"
