#!/usr/bin/env bash
# A level made with keys alone against a real X server, read back over
# AT-SPI on a session bus of its own: tiles picked with "]" and "[", the
# cursor moved with the arrows, Brush, Line and Tuner driven with Space,
# Enter and Delete, saved with Ctrl+S. The saved cells and what a screen
# reader finds of the window are compared with the expected ones.
# Exits 77 (skipped) only when no X server or no session bus can be started.
set -euo pipefail
mapsmith=$1
here=$(dirname "${BASH_SOURCE[0]}")

if [[ -z ${GRIDWRIGHT_OWN_BUS:-} ]]; then
  for tool in dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
  done
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }
  # The whole session on a bus of its own; a bus that cannot start skips.
  status=0
  GRIDWRIGHT_OWN_BUS=1 dbus-run-session -- "${BASH_SOURCE[0]}" "$@" || status=$?
  exit "$status"
fi

# shellcheck source=tests/e2e/setup.sh
source "$here/setup.sh"
start_x_server 150 199 800x600x24

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do
  gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && break
  sleep 0.1
done

level=$work/keys.lvl
{ printf 'KEYS'; head -c 16 /dev/zero; printf '\x1c\x02\x00\x00'; head -c 8 /dev/zero; head -c 540 /dev/zero; } >"$level"
write_settings "$work/config"

XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  "$mapsmith" "$level" >"$work/mapsmith.log" 2>&1 &
pids+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Gridwright - keys.lvl$' | head -n 1)
[[ -n $window ]] || { echo "FAIL: the window did not appear"; cat "$work/mapsmith.log"; exit 1; }
sleep 0.5
xdotool windowfocus --sync "$window"

k() { xdotool key --delay 20 "$@"; }
rep() { local n=$1 _; shift; for _ in $(seq "$n"); do k "$@"; done; }
k Escape b; rep 7 bracketright                     # Ladder
rep 10 Right; rep 10 Down; k space Right space Delete
k l; rep 9 Left; rep 8 Up; k space; rep 3 Right; k space
k bracketright b                                   # Button
rep 15 Right; rep 3 Down; k space                  # (20, 5)
rep 7 bracketleft                                  # Brick
rep 2 Right; k space Right space
k t; rep 3 Left; k space Return; rep 2 Right; k space Right space Return
rep 3 Left                                         # back on the Button
k ctrl+s
sleep 0.5

status=0
/usr/bin/python3 "$here/read_accessibility.py" "Button, 20, 5" || status=1

"$(dirname "$mapsmith")/mapsmith" --dump "$level" | grep -v '"type": "Nothing"' >"$work/cells.json" || true
cat >"$work/expected.json" <<'CELLS'
{"format": "mapsmith-level", "version": 1, "name": "KEYS", "cells": [
{"x": 2, "y": 2, "code": 7, "type": "Ladder"},
{"x": 3, "y": 2, "code": 7, "type": "Ladder"},
{"x": 4, "y": 2, "code": 7, "type": "Ladder"},
{"x": 5, "y": 2, "code": 7, "type": "Ladder"},
{"x": 20, "y": 5, "code": 8, "type": "Button", "targets": [[22, 5], [23, 5]], "timer": 0, "on": 0},
{"x": 22, "y": 5, "code": 1, "type": "Brick", "buttonsNeeded": 0, "off": 0, "invisible": 0},
{"x": 23, "y": 5, "code": 1, "type": "Brick", "buttonsNeeded": 0, "off": 0, "invisible": 0},
{"x": 10, "y": 10, "code": 7, "type": "Ladder"}
]}
CELLS
if ! diff <(tr -d '\n' <"$work/expected.json") <(tr -d '\n' <"$work/cells.json"); then
  echo "FAIL: the saved cells differ"
  status=1
fi
k ctrl+q
exit "$status"
