#!/usr/bin/env bash
# A short editing session against a real X server: open a level from the
# command line, paint with the mouse, undo every step back to the opened level
# and redo them all, save with Ctrl+S, quit with Ctrl+Q, and compare the saved
# bytes with the expected ones.
# Exits 77 (skipped) only when no X server can be started here.
set -euo pipefail
mapsmith=$1

# shellcheck source=tests/e2e/setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
start_x_server 90 140 800x600x24

# The level file: name "E2E", all cells empty.
level=$work/session.lvl
header() { # name bytes (20), stream length, 8 reserved bytes
  printf 'E2E'; head -c 17 /dev/zero; printf '%b' "$(printf '\\x%02x\\x%02x\\x00\\x00' $(($1 & 255)) $(($1 >> 8)))"
  head -c 8 /dev/zero
}
{ header 540; head -c 540 /dev/zero; } >"$level"
cp "$level" "$work/opened.lvl"

write_settings "$work/config"

XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb "$mapsmith" "$level" >"$work/mapsmith.log" 2>&1 &
app=$!
pids+=("$app")
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Gridwright - session.lvl$' | head -n 1)
[[ -n $window ]] || { echo "FAIL: the window did not appear"; cat "$work/mapsmith.log"; exit 1; }
sleep 0.5

# The menu bar sits above the 480 x 333 client area.
eval "$(xdotool getwindowgeometry --shell "$window")"
menu=$((HEIGHT - 333))
at() { xdotool mousemove --window "$window" "$1" $(($2 + menu)); sleep 0.05; }
click() { at "$1" "$2"; xdotool click "${3:-1}"; sleep 0.1; }
at_cell() { at $((16 * $1 + 8)) $((16 * $2 + 8)); }  # the centre of cell (x, y)

click 196 308                       # Brush
click $((401 + 9 * 3 + 4)) $((297 + 9 * 1 + 4))   # palette: Ring (type 11)
at_cell 2 3; xdotool mousedown 1
at_cell 3 3; at_cell 4 3; xdotool mouseup 1
sleep 0.1
at_cell 3 3; xdotool mousedown 3; xdotool mouseup 3   # erase the middle one
click 228 308                       # Line
at_cell 1 10; xdotool mousedown 1
at_cell 4 10; at_cell 6 10; xdotool mouseup 1
sleep 0.2

# Real key presses (XTEST) to the focused window: a key sent to a window id
# would fail on its release once Ctrl+Q has closed that window.
xdotool windowfocus --sync "$window"
caption_is() { # waits until the caption matches the pattern
  timeout 5 xdotool search --sync --name "$1" >/dev/null
}
# Three steps (the stroke, the erasing click, the line): undone, the level is
# as it was opened and no longer marked; redone, it is marked again.
xdotool key ctrl+z ctrl+z
sleep 0.2
caption_is '^Gridwright - session\.lvl\*$' || { echo "FAIL: two undos cleared the modified mark"; exit 1; }
xdotool key ctrl+z
caption_is '^Gridwright - session\.lvl$' || { echo "FAIL: undoing every step left the level marked"; exit 1; }
xdotool key ctrl+s
sleep 0.5
cmp "$work/opened.lvl" "$level" || { echo "FAIL: saved after undoing everything, the level differs from the opened one"; exit 1; }
xdotool key ctrl+shift+z ctrl+y ctrl+shift+z
caption_is '^Gridwright - session\.lvl\*$' || { echo "FAIL: redo did not mark the level"; exit 1; }
sleep 0.2
xdotool key ctrl+s
sleep 0.5
xdotool key ctrl+q
for _ in $(seq 150); do
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$app" 2>/dev/null; then
  echo "FAIL: mapsmith did not quit on Ctrl+Q"
  exit 1
fi

# Rings (0B) at (2,3), (4,3) and (1..6,10); every other cell empty.
expected=$work/expected.lvl
{
  header 540
  for ((i = 0; i < 540; i++)); do
    case $i in
      $((3 * 30 + 2)) | $((3 * 30 + 4)) | $((10 * 30 + 1)) | $((10 * 30 + 2)) | $((10 * 30 + 3)) | \
        $((10 * 30 + 4)) | $((10 * 30 + 5)) | $((10 * 30 + 6))) printf '\x0b' ;;
      *) printf '\x00' ;;
    esac
  done
} >"$expected"

if ! cmp "$expected" "$level"; then
  echo "FAIL: the saved level differs from the expected bytes"
  od -A d -t x1 "$level" | head -n 40
  exit 1
fi
echo "PASS: painted, undid and redid, saved and quit; the saved bytes are as expected"
