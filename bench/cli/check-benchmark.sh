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

if [[ $# -ge 1 ]]; then
  mapsmith=$(realpath "$1")
else
  cmake -S "$repo" -B "$repo/build/bench" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$repo/build/bench" -j"$(($(nproc) < 8 ? $(nproc) : 8))" --target mapsmith >/dev/null
  mapsmith=$repo/build/bench/editor/mapsmith
fi

source "$repo/scripts/ensure-packages.sh"
ensure_packages hyperfine >/dev/null 2>&1 || echo "hyperfine could not be installed: timing repeated runs instead"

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

if command -v hyperfine >/dev/null; then
  hyperfine --warmup 2 --runs "$runs" --export-json times.json -n check "$check_cmd" -n cat "$cat_cmd"
  mean() { grep -o '"mean": *[0-9.eE+-]*' times.json | sed -n "$1p" | sed 's/.*: *//'; }
  check_time=$(mean 1)
  cat_time=$(mean 2)
else
  seconds_of() {
    local start end total=0 i
    for ((i = 0; i < runs; i++)); do
      start=$(date +%s%N)
      eval "$1"
      end=$(date +%s%N)
      total=$((total + end - start))
    done
    awk -v ns="$total" -v n="$runs" 'BEGIN { printf "%.6f", ns / n / 1e9 }'
  }
  eval "$check_cmd"
  eval "$cat_cmd"  # warm the cache for both
  check_time=$(seconds_of "$check_cmd")
  cat_time=$(seconds_of "$cat_cmd")
fi

awk -v s="$check_time" -v c="$cat_time" 'BEGIN {
  ratio = s / c
  printf "mapsmith --check %.3f s, cat %.3f s: ratio %.2fx (goal: at most 2.00x) %s\n", s, c, ratio, ratio <= 2 ? "OK" : "OVER"
}'
