#!/usr/bin/env bash
# Runs every benchmark that has goals, one after the other on one Release
# build, and ends with the figures of all of them and one summary line: the
# check that the tool chain is as fast as it means to be, in one run.
#
#   bench/all-benchmarks.sh
#
# Each benchmark's own output is shown as it runs. The figures are the lines
# that end in OK or OVER; the exit status is 1 when any of them is over.
set -uo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$repo/build/bench

source "$repo/bench/command-timing.sh"
echo "Building the benchmarks (Release) in $build"
build_for_bench mapsmith stitchkit bench_map_view bench_start bench_bare_window bench_text_window bench_turns ||
  { echo "the build failed" >&2; exit 1; }

figures=()
failed_runs=()
# run <title> <script> [argument]...
# Each line is shown and read in this shell: a tee to /dev/stderr would open
# a log file that stderr is sent to anew, and write over its start.
run() {
  local title=$1 before=${#figures[@]} line
  shift
  echo
  echo "== $title"
  while IFS= read -r line || [[ -n $line ]]; do
    printf '%s\n' "$line"
    if [[ $line =~ \ (OK|OVER)$ ]]; then figures+=("$line"); fi
  done < <("$@" 2>&1)
  # A benchmark that printed no figure did not run to its end.
  ((${#figures[@]} > before)) || failed_runs+=("$title")
}

run "map view" "$repo/bench/view/view-benchmark.sh" "$build/bench/view/bench_map_view"
run "start" "$repo/bench/start/start-benchmark.sh" "$build"
run "one level at the command line" "$repo/bench/cli/one-level-benchmark.sh" "$build/editor/mapsmith"
run "--check of many levels" "$repo/bench/cli/check-benchmark.sh" "$build/editor/mapsmith"
run "stitchkit --batch and --extract" "$repo/bench/assembler/stitch-benchmark.sh" "$build/assembler/stitchkit"
run "worlds in the window" "$repo/bench/world/world-benchmark.sh" "$build"

echo
echo "== all figures"
printf '%s\n' "${figures[@]}"
over=$(printf '%s\n' "${figures[@]}" | grep -c ' OVER$')
for title in "${failed_runs[@]}"; do
  echo "$title: no figure (the benchmark failed)"
done
if ((${#failed_runs[@]} > 0)); then
  echo "summary: $over of ${#figures[@]} figures over their goal; ${#failed_runs[@]} benchmarks gave no figure"
  exit 1
elif ((over > 0)); then
  echo "summary: $over of ${#figures[@]} figures over their goal"
  exit 1
fi
echo "summary: every figure within its goal (${#figures[@]} figures)"
