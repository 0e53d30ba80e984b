#!/usr/bin/env bash
# Opens worlds of 30, 300, 3000 and 65535 levels in mapsmith's window on an X
# server of its own (Xvfb) and prints, for each: the time to the window
# mapped and to its first complete frame (the first level's Brick drawn),
# peak memory, CPU used in 5 idle seconds, Ctrl+PgDn to the next
# level's caption, Save All after a one-level edit to its file written, and
# World > Build to the world file written; the times against `stitchkit
# --batch` of the same build file in the same run. Goals, for every size:
#   window mapped, Build   at most 3x stitchkit --batch + 1 s
#   peak memory            at most 64 MB + 3 KB a level
#   idle CPU               at most 5% of one core
#   Ctrl+PgDn              at most 0.5 s
#   Save All               at most 2 s
#
#   bench/world/world-benchmark.sh [path/to/build]
#
# WORLD_SIZES="3000 65535" measures those sizes only.
#
# Without an argument it builds mapsmith and stitchkit (Release) in build/bench.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
source "$repo/bench/command-timing.sh"
if [[ $# -ge 1 ]]; then
  build=$(realpath "$1")
else
  build_for_bench mapsmith stitchkit
  build="$repo/build/bench"
fi
mapsmith=$build/editor/mapsmith
stitchkit=$build/assembler/stitchkit
source "$repo/scripts/ensure-packages.sh"
ensure_packages xdotool imagemagick >/dev/null 2>&1 || { echo "xdotool and imagemagick could not be installed" >&2; exit 1; }
source "$repo/bench/xvfb-display.sh"
start_xvfb 1600x1200x24 || { echo "Xvfb could not be started" >&2; exit 1; }
export DISPLAY=$xvfb_display
work=$(mktemp -d)
trap 'kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
# The program's settings and recovery copies stay in the benchmark's folder.
export XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state

now() { date +%s%N; }
seconds() { awk -v t="$1" 'BEGIN { printf "%.3f", t / 1e9 }'; }
# Waits until the command succeeds (at most 120 s); the nanoseconds taken.
wait_for() {
  local start
  start=$(now)
  for _ in $(seq 12000); do
    "$@" && break
    sleep 0.01
  done
  echo $(($(now) - start))
}
# shellcheck disable=SC2317  # called through wait_for
window_shown() { xdotool search --onlyvisible --name '^Gridwright - ' >/dev/null 2>&1; }
caption_is() { [[ $(xdotool getwindowname "$window" 2>/dev/null) == "$1" ]]; }
# shellcheck disable=SC2317  # called through wait_for
newer_than() { [[ -e $1 && $1 -nt $2 ]]; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
figure() { # name value goal ok
  printf '%-24s %10s (goal: %s) %s\n' "$1" "$2" "$3" "$([[ $4 == 1 ]] && echo OK || echo OVER)"
}

printf '{"format": "mapsmith-level", "version": 1, "name": "Level", "cells": [\n%s\n]}\n' \
  '{"x": 3, "y": 3, "code": 1, "type": "Brick", "buttonsNeeded": 0, "off": 0, "invisible": 0}' >"$work/one.json"
"$mapsmith" --from-json "$work/one.json" "$work/one.lvl"
summary=()
# The colours in the window's cell (x, y): one until the level is drawn there.
cell_colours() {
  import -window "$window" -crop "12x12+$((16 * $1 + 2))+$((menu_bar + 16 * $2 + 2))" -format '%k' info: 2>/dev/null
}
# shellcheck disable=SC2317  # called through wait_for
brick_drawn() { [[ $(cell_colours 3 3) -gt 1 ]]; }
menu_bar=20
for levels in ${WORLD_SIZES:-30 300 3000 65535}; do
  folder=$work/world$levels
  mkdir "$folder"
  cd "$folder"
  echo "Making a world of $levels levels in $PWD"
  seq -f 'l%05g.lvl' 0 $((levels - 1)) >names.txt
  xargs -n 1 cp "$work/one.lvl" <names.txt
  {
    printf 'name=Benchmark\nauthor=bench\ndiff=1\nnlevels=%d\noutput=w.dat\n[levels]\n' "$levels"
    cat names.txt
  } >w.txt
  start=$(now)
  "$stitchkit" --batch w.txt >/dev/null
  batch=$(($(now) - start))
  rm w.dat

  start=$(now)
  "$mapsmith" --world w.txt >/dev/null 2>&1 &
  pid=$!
  window=
  wait_for window_shown >/dev/null
  window=$(xdotool search --onlyvisible --name '^Gridwright - ' | head -1)
  mapped=$(($(now) - start))
  wait_for brick_drawn >/dev/null
  drawn=$(($(now) - start))
  sleep 1
  ticks=$(cpu_ticks "$pid")
  sleep 5
  idle=$(awk -v t=$(($(cpu_ticks "$pid") - ticks)) -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.1f", 100 * t / hz / 5 }')

  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key ctrl+Next
  pgdn=$(wait_for caption_is "Gridwright - l00001.lvl")
  # A one-level edit: the Brush takes the Brick at (3, 3) and paints (5, 5).
  eval "$(xdotool getwindowgeometry --shell "$window")"
  cell() { echo $((X + 16 * $1 + 8)) $((Y + menu_bar + 16 * $2 + 8)); }
  xdotool key b
  # shellcheck disable=SC2046  # two numbers
  xdotool mousemove $(cell 3 3) keydown ctrl click 1 keyup ctrl
  # shellcheck disable=SC2046
  xdotool mousemove $(cell 5 5) click 1
  wait_for caption_is "Gridwright - l00001.lvl*" >/dev/null
  touch saved.mark
  sleep 0.01
  xdotool key ctrl+shift+s
  saveall=$(wait_for newer_than l00001.lvl saved.mark)
  xdotool key ctrl+b
  build_time=$(wait_for test -e w.dat)
  peak=$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true

  limit=$((64 * 1024 + 3 * levels))
  summary+=("N = $levels (stitchkit --batch $(seconds "$batch") s):")
  summary+=("$(figure "  window mapped" "$(seconds "$mapped") s" "3x + 1 s" "$((mapped <= 3 * batch + 1000000000 ? 1 : 0))")")
  summary+=("$(figure "  first frame" "$(seconds "$drawn") s" "3x + 1 s" "$((drawn <= 3 * batch + 1000000000 ? 1 : 0))")")
  summary+=("$(figure "  peak memory" "$((peak / 1024)) MB" "$((limit / 1024)) MB" "$((peak <= limit ? 1 : 0))")")
  summary+=("$(figure "  idle CPU" "$idle %" "5 %" "$(awk -v c="$idle" 'BEGIN { print (c <= 5) }')")")
  summary+=("$(figure "  Ctrl+PgDn" "$(seconds "$pgdn") s" "0.5 s" "$((pgdn <= 500000000 ? 1 : 0))")")
  summary+=("$(figure "  Save All" "$(seconds "$saveall") s" "2 s" "$((saveall <= 2000000000 ? 1 : 0))")")
  summary+=("$(figure "  Build" "$(seconds "$build_time") s" "3x + 1 s" "$((build_time <= 3 * batch + 1000000000 ? 1 : 0))")")
  cd "$work"
  rm -rf "$folder"
done
printf '%s\n' "${summary[@]}"
