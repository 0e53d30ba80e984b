#!/usr/bin/env bash
# Runs every fuzz target listed by the fuzz build for a few seconds each,
# starting from its committed seed corpus (which it leaves untouched) and
# with the largest input length that the fuzz build gives for it. A crash
# leaves its input and log in a folder that is named on failure.
set -euo pipefail
build_dir=$1
seconds=${2:-5}
while IFS=$'\t' read -r fuzzer corpus max_len; do
  [[ -n $fuzzer ]] || continue
  length_option=()
  [[ ${max_len:-0} -gt 0 ]] && length_option=(-max_len="$max_len")
  work=$(mktemp -d)
  echo "Fuzzing $(basename "$fuzzer") for ${seconds}s"
  if ! "$fuzzer" -max_total_time="$seconds" "${length_option[@]}" -print_final_stats=0 -artifact_prefix="$work/" \
    "$work" "$corpus" 2>"$work/fuzz.log"; then
    cat "$work/fuzz.log"
    echo "The failing input and the log are in $work" >&2
    exit 1
  fi
  tail -n 1 "$work/fuzz.log"
  rm -rf "$work"
done <"$build_dir/fuzzers.list"
