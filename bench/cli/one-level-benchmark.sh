#!/usr/bin/env bash
# Times what a user waits for at the command line with one level: `mapsmith
# --check` against `cat` of the same file, and `mapsmith --render` against
# ImageMagick's `convert` of a 480 x 288 PNG to another PNG. Prints one line
# per figure with its ratio and goal, then a summary line.
#
#   bench/cli/one-level-benchmark.sh [path/to/mapsmith]
#
# Without an argument it builds mapsmith (Release) in build/bench first.
# ImageMagick is installed with apt-get when missing. The commands take
# turns (bench/timing/bench_turns.cpp); each figure is a median.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
runs=${RUNS:-200}

source "$repo/bench/command-timing.sh"
mapsmith=$(program_to_time mapsmith editor/mapsmith "$@")
source "$repo/scripts/ensure-packages.sh"
ensure_packages imagemagick >/dev/null 2>&1 || { echo "ImageMagick could not be installed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$repo/examples/showcase.lvl" level.lvl
# The anchor picture: the level's own map, so both sides write the same pixels.
"$mapsmith" --render level.lvl anchor.png

failed=0
# figure <name> <goal> <anchor name> <command> :: <anchor command>
figure() {
  local name=$1 goal=$2 anchor_name=$3 output
  shift 3
  if ! output=$(time_commands "$runs" "$@"); then
    echo "$name: the timing failed"
    failed=$((failed + 1))
    return
  fi
  mapfile -t times <<<"$output"
  if ! awk -v name="$name" -v anchor="$anchor_name" -v s="${times[0]}" -v c="${times[1]}" -v goal="$goal" 'BEGIN {
    ratio = s / c
    printf "%s %.2f ms, %s %.2f ms: ratio %.2fx (goal: at most %.2fx) %s\n", name, s * 1000, anchor, c * 1000, ratio, goal, ratio <= goal ? "OK" : "OVER"
    exit ratio <= goal ? 0 : 1
  }'; then
    failed=$((failed + 1))
  fi
}

figure "mapsmith --check" 3 cat "$mapsmith" --check level.lvl :: cat level.lvl
figure "mapsmith --render" 1 convert "$mapsmith" --render level.lvl out.png :: convert anchor.png converted.png

if ((failed == 0)); then
  echo "summary: every figure within its goal"
else
  echo "summary: $failed of 2 figures over their goal"
fi
