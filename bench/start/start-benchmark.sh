#!/usr/bin/env bash
# Times mapsmith from its start to its window shown on an X server of its own
# (Xvfb, the xcb platform) against a bare 10-line Qt window, in turns, and
# prints the figure with its ratio and goal, then a summary line. A second
# line, without a goal, sets mapsmith against the least window with a menu
# bar and a text box (text_window.cpp): what any window with text pays for
# its fonts, which the bare window never loads.
#
# The programs run inside a session bus of their own (dbus-run-session), as
# on a desktop: a window with a menu bar or a text box asks the bus for the
# desktop's menu and accessibility services before it shows, and without a
# bus that lookup forks the program to try to start one, which no user's
# desktop makes it do.
#
#   bench/start/start-benchmark.sh [build folder]
#
# Without an argument it builds the programs (Release) in build/bench first.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
runs=${RUNS:-40}
goal=1.25
if [[ $# -ge 1 ]]; then
  build=$(realpath "$1")
else
  build=$repo/build/bench
  source "$repo/bench/command-timing.sh"
  build_for_bench mapsmith bench_start bench_bare_window bench_text_window
fi
source "$repo/bench/xvfb-display.sh"
start_xvfb 1024x768x24 || { echo "Xvfb could not be started" >&2; exit 1; }
if ! command -v dbus-run-session >/dev/null; then
  source "$repo/scripts/ensure-packages.sh"
  ensure_packages dbus-daemon >/dev/null 2>&1 || { echo "dbus-run-session (package dbus-daemon) is missing" >&2; exit 1; }
fi
settings=$(mktemp -d)
mkdir -m 700 "$settings/runtime"
trap 'rm -rf "$settings"; kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true' EXIT

# The bus daemon's own notices (it may not raise its file limit) are not the programs'.
mapfile -t lines < <(env -u QT_QPA_PLATFORM -u DBUS_SESSION_BUS_ADDRESS DISPLAY="$xvfb_display" XDG_CONFIG_HOME="$settings" \
  XDG_RUNTIME_DIR="$settings/runtime" dbus-run-session -- "$build/bench/start/bench_start" "$runs" \
  "$build/bench/start/bench_bare_window" "$build/editor/mapsmith" "$build/bench/start/bench_text_window" \
  2> >(grep -v 'dbus-daemon\[' >&2))
IFS=$'\t' read -r _ bare _ <<<"${lines[0]}"
IFS=$'\t' read -r _ ours ratio <<<"${lines[1]}"
IFS=$'\t' read -r _ text text_ratio <<<"${lines[2]}"
if awk -v r="$ratio" -v g="$goal" 'BEGIN { exit r <= g ? 0 : 1 }'; then verdict=OK; else verdict=OVER; fi
printf 'start to a visible window: mapsmith %.2f ms, bare Qt window %.2f ms: ratio %.2fx (goal: at most %.2fx) %s\n' \
  "$ours" "$bare" "$ratio" "$goal" "$verdict"
printf 'start to a visible window: mapsmith %.2f ms, least window with text %.2f ms (%.2fx the bare one): ratio %.2fx\n' \
  "$ours" "$text" "$text_ratio" "$(awk -v a="$ours" -v b="$text" 'BEGIN { printf "%.3f", a / b }')"
if [[ $verdict == OK ]]; then
  echo "summary: every figure within its goal"
else
  echo "summary: 1 of 1 figures over their goal"
  exit 1
fi
