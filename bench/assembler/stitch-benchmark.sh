#!/usr/bin/env bash
# Times `stitchkit --batch` on a world of 65535 small levels against `cat` of
# the same files into one output, in the same run, and prints the ratio.
# The goal is at most 1.5x the time of cat.
#
#   bench/assembler/stitch-benchmark.sh [path/to/stitchkit]
#
# Without an argument it builds stitchkit (Release) in build/bench first.
# Timing uses hyperfine, from Debian's `hyperfine` package, installed with
# apt-get only when it is missing; without it the script times repeated runs
# itself.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
levels=65535
level_bytes=600  # about the size of a sparse level
runs=${RUNS:-10}

if [[ $# -ge 1 ]]; then
  stitchkit=$(realpath "$1")
else
  cmake -S "$repo" -B "$repo/build/bench" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$repo/build/bench" -j"$(nproc)" --target stitchkit >/dev/null
  stitchkit=$repo/build/bench/assembler/stitchkit
fi

source "$repo/scripts/ensure-packages.sh"
ensure_packages hyperfine >/dev/null 2>&1 || echo "hyperfine could not be installed: timing repeated runs instead"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

echo "Making $levels level files of $level_bytes bytes in $work"
head -c $((levels * level_bytes)) /dev/urandom >all.bin
split -b "$level_bytes" -a 5 -d --additional-suffix=.lvl all.bin level_
rm all.bin
seq -f 'level_%05g.lvl' 0 $((levels - 1)) >names.txt
{
  printf 'name=Benchmark World\nauthor=bench\ndiff=3\nnlevels=%d\noutput=world.dat\n[levels]\n' "$levels"
  cat names.txt
} >world.txt

printf -v stitch_cmd '%q --batch world.txt >/dev/null' "$stitchkit"
cat_cmd="xargs cat <names.txt >cat.dat"

# Both must produce the same levels before their times mean anything.
eval "$stitch_cmd"
eval "$cat_cmd"
cmp <(tail -c +33 world.dat) cat.dat
echo "Outputs agree: $(stat -c %s world.dat) bytes (stitchkit), $(stat -c %s cat.dat) bytes (cat)"

if command -v hyperfine >/dev/null; then
  hyperfine --warmup 2 --runs "$runs" --export-json times.json -n stitchkit "$stitch_cmd" -n cat "$cat_cmd"
  mean() { grep -o '"mean": *[0-9.eE+-]*' times.json | sed -n "$1p" | sed 's/.*: *//'; }
  stitch_time=$(mean 1)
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
  eval "$stitch_cmd"
  eval "$cat_cmd"  # warm the cache for both
  stitch_time=$(seconds_of "$stitch_cmd")
  cat_time=$(seconds_of "$cat_cmd")
fi

awk -v s="$stitch_time" -v c="$cat_time" 'BEGIN {
  ratio = s / c
  printf "stitchkit %.3f s, cat %.3f s: ratio %.2fx (goal: at most 1.50x) %s\n", s, c, ratio, ratio <= 1.5 ? "OK" : "OVER"
}'
