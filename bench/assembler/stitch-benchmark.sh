#!/usr/bin/env bash
# Times `stitchkit --batch` on worlds of 1000, 10000 and 65535 small levels
# against `cat` of the same files into one output, in the same run, and
# prints the ratio for each. The goal is at most 1.2x the time of cat at
# every size: the small worlds show what start-up costs.
#
# Then `stitchkit --extract` of a world of 65535 levels against
# `tail -c +33 WORLD | split -b SIZE` into a folder, which writes the same
# bytes without making them durable. The goal is at most 1.5x.
#
#   bench/assembler/stitch-benchmark.sh [path/to/stitchkit]
#
# Without an argument it builds stitchkit (Release) in build/bench first.
# The two take turns (bench/timing/bench_turns.cpp); each figure is a median.
# RUNS sets the number of timed runs for every size.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
level_counts=(1000 10000 65535)
level_bytes=600  # about the size of a sparse level
goal=1.2

source "$repo/bench/command-timing.sh"
stitchkit=$(program_to_time stitchkit assembler/stitchkit "$@")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# More runs for the short worlds, whose times are a few milliseconds.
runs_for() {
  if [[ -n ${RUNS:-} ]]; then
    echo "$RUNS"
  elif (($1 <= 1000)); then
    echo 50
  elif (($1 <= 10000)); then
    echo 20
  else
    echo 10
  fi
}

summary=()
for levels in "${level_counts[@]}"; do
  mkdir "$work/$levels"
  cd "$work/$levels"
  echo "Making $levels level files of $level_bytes bytes in $PWD"
  head -c $((levels * level_bytes)) /dev/urandom >all.bin
  split -b "$level_bytes" -a 5 -d --additional-suffix=.lvl all.bin level_
  rm all.bin
  seq -f 'level_%05g.lvl' 0 $((levels - 1)) >names.txt
  {
    printf 'name=Benchmark World\nauthor=bench\ndiff=3\nnlevels=%d\noutput=world.dat\n[levels]\n' "$levels"
    cat names.txt
  } >world.txt

  # Both must produce the same levels before their times mean anything.
  "$stitchkit" --batch world.txt >/dev/null
  xargs cat <names.txt >cat.dat
  cmp <(tail -c +33 world.dat) cat.dat
  echo "Outputs agree: $(stat -c %s world.dat) bytes (stitchkit), $(stat -c %s cat.dat) bytes (cat)"

  times_taken=$(time_commands "$(runs_for "$levels")" "$stitchkit" --batch world.txt :: \
    --stdin names.txt --stdout cat.dat xargs cat)
  mapfile -t times <<<"$times_taken"
  summary+=("$(awk -v n="$levels" -v s="${times[0]}" -v c="${times[1]}" -v goal="$goal" 'BEGIN {
    ratio = s / c
    printf "N = %5d: stitchkit %8.4f s, cat %8.4f s: ratio %.2fx (goal: at most %.2fx) %s\n",
      n, s, c, ratio, goal, ratio <= goal ? "OK" : "OVER"
  }')")
  cd "$work"
  rm -rf "${work:?}/$levels"
done

# --extract needs levels that decode: one sparse level, made by the window-free
# mapsmith, copied into every place of the world.
mapsmith=${stitchkit%/assembler/stitchkit}/editor/mapsmith
[[ -x $mapsmith ]] || build_for_bench mapsmith
extract_levels=65535
mkdir "$work/extract"
cd "$work/extract"
printf '{"format": "mapsmith-level", "version": 1, "name": "Level", "cells": [\n%s\n]}\n' \
  '{"x": 3, "y": 3, "code": 1, "type": "Brick", "buttonsNeeded": 0, "off": 0, "invisible": 0}' >one.json
"$mapsmith" --from-json one.json one.lvl
level_size=$(stat -c %s one.lvl)
seq -f 'level_%05g.lvl' 0 $((extract_levels - 1)) >names.txt
xargs -n 1 cp one.lvl <names.txt
{
  printf 'name=Benchmark World\nauthor=bench\ndiff=3\nnlevels=%d\noutput=world.dat\n[levels]\n' "$extract_levels"
  cat names.txt
} >world.txt
"$stitchkit" --batch world.txt >/dev/null
# Each run writes a new folder, so the two take turns here, timed in the shell,
# with the last run's folders removed outside the time.
extract_times=()
split_times=()
for _ in 1 2 3 4 5; do
  rm -rf out split && mkdir split
  start=$(date +%s%N)
  "$stitchkit" --extract world.dat out >/dev/null
  extract_times+=($(($(date +%s%N) - start)))
  start=$(date +%s%N)
  tail -c +33 world.dat | (cd split && split -b "$level_size" -a 5 -d - level_)
  split_times+=($(($(date +%s%N) - start)))
done
[[ $(find out -name '*.lvl' | wc -l) -eq $extract_levels ]]
median() { printf '%s\n' "$@" | sort -n | sed -n 3p; }
summary+=("$(awk -v n="$extract_levels" -v e="$(median "${extract_times[@]}")" -v s="$(median "${split_times[@]}")" 'BEGIN {
  ratio = e / s
  printf "--extract N = %5d: stitchkit %8.4f s, split %8.4f s: ratio %.2fx (goal: at most 1.50x) %s\n",
    n, e / 1e9, s / 1e9, ratio, ratio <= 1.5 ? "OK" : "OVER"
}')")
cd "$work"

printf '%s\n' "${summary[@]}"
