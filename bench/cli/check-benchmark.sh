#!/usr/bin/env bash
# Times `mapsmith --check` over 10,000 level files in one run against `cat`
# of the same files, and prints the ratio. The goal is at most 2x the time
# of cat.
#
#   bench/cli/check-benchmark.sh [path/to/mapsmith]
#
# Without an argument it builds mapsmith (Release) in build/bench first.
# The two take turns (bench/timing/bench_turns.cpp); each figure is a median.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
levels=10000
runs=${RUNS:-10}

source "$repo/bench/command-timing.sh"
mapsmith=$(program_to_time mapsmith editor/mapsmith "$@")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Copies of the showcase level, a full level with every kind of tile.
level=$repo/examples/showcase.lvl
size=$(stat -c %s "$level")
echo "Making $levels level files of $size bytes in $work"
for ((i = 0; i < levels; i++)); do cat "$level"; done >all.bin
split -b "$size" -a 5 -d --additional-suffix=.lvl all.bin level_
rm all.bin

levels_made=(level_*.lvl)

# Every level is sound, so the check prints nothing and succeeds.
output=$("$mapsmith" --check "${levels_made[@]}")
[[ -z $output ]] || { echo "mapsmith --check reported: ${output:0:500}"; exit 1; }

times_taken=$(time_commands "$runs" "$mapsmith" --check "${levels_made[@]}" :: cat "${levels_made[@]}")
mapfile -t times <<<"$times_taken"
check_time=${times[0]}
cat_time=${times[1]}

awk -v s="$check_time" -v c="$cat_time" 'BEGIN {
  ratio = s / c
  printf "mapsmith --check %.3f s, cat %.3f s: ratio %.2fx (goal: at most 2.00x) %s\n", s, c, ratio, ratio <= 2 ? "OK" : "OVER"
}'
