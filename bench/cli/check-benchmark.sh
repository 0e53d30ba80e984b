#!/usr/bin/env bash
# Times `mapsmith --check` over 10,000 level files in one run against `cat`
# of the same files, and prints the ratio. The goal is at most 2x the time
# of cat.
#
#   bench/cli/check-benchmark.sh [path/to/mapsmith]
#
# Without an argument it builds mapsmith (Release) in build/bench first.
# Timing uses hyperfine (Debian's `hyperfine` package), installed with
# apt-get only when it is missing; without it the script times repeated runs
# itself.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
levels=10000
runs=${RUNS:-10}

source "$repo/bench/command-timing.sh"
mapsmith=$(program_to_time mapsmith editor/mapsmith "$@")
ensure_hyperfine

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

printf -v check_cmd '%q --check level_*.lvl' "$mapsmith"
cat_cmd="cat level_*.lvl >/dev/null"

# Every level is sound, so the check prints nothing and succeeds.
output=$(eval "$check_cmd")
[[ -z $output ]] || { echo "mapsmith --check reported: ${output:0:500}"; exit 1; }

mapfile -t times < <(time_two_commands "$runs" check "$check_cmd" cat "$cat_cmd")
check_time=${times[0]}
cat_time=${times[1]}

awk -v s="$check_time" -v c="$cat_time" 'BEGIN {
  ratio = s / c
  printf "mapsmith --check %.3f s, cat %.3f s: ratio %.2fx (goal: at most 2.00x) %s\n", s, c, ratio, ratio <= 2 ? "OK" : "OVER"
}'
