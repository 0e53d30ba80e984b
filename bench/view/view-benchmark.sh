#!/usr/bin/env bash
# Times the map view on a screen: starts an X server of its own (Xvfb, large
# enough for zoom 4) and runs bench_map_view on the xcb platform there, so
# that every paint is sent to the X server and waited for. Without Xvfb the
# benchmark runs on the offscreen platform and says so.
#
#   bench/view/view-benchmark.sh [path/to/bench_map_view]
#
# Without an argument it builds bench_map_view (Release) in build/bench first.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
source "$repo/bench/command-timing.sh"
bench=$(program_to_time bench_map_view bench/view/bench_map_view "$@")
source "$repo/bench/xvfb-display.sh"
if start_xvfb 2560x1600x24; then
  DISPLAY=$xvfb_display "$bench"
else
  echo "Xvfb could not be started: the offscreen platform stands in" >&2
  env -u DISPLAY QT_QPA_PLATFORM=offscreen "$bench"
fi
