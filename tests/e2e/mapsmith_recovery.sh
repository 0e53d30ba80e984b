#!/usr/bin/env bash
# Nothing is lost, against a real X server with a home of its own: a level
# edited and then killed (kill -9) is offered again at the next start, Restore
# brings the edits back and Ctrl+S writes them to the level's file; and with
# two windows on one file, the second save asks before it replaces the first
# one's. With a second argument, screenshots of the questions go to that folder.
# Exits 77 (skipped) only when no X server can be started here.
set -euo pipefail
mapsmith=$1
shots=${2:-}

# shellcheck source=tests/e2e/setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
start_x_server 141 190 1024x768x24

# A home of its own: the settings and the recovery copies go there.
export HOME=$work/home
unset XDG_CONFIG_HOME XDG_STATE_HOME
write_settings "$HOME/.config"
copies=$HOME/.local/state/gridwright/recovery

header() { # name "E2E" (20 bytes), stream length 540, 8 reserved bytes
  printf 'E2E'; head -c 17 /dev/zero; printf '\x1c\x02\x00\x00'; head -c 8 /dev/zero
}
level=$work/session.lvl
{ header; head -c 540 /dev/zero; } >"$level"

shot() {
  [[ -n $shots ]] || return 0
  mkdir -p "$shots"
  import -window root "$shots/$1.png" 2>/dev/null || true
}

start() { # starts mapsmith with the given arguments; sets app and window
  QT_QPA_PLATFORM=xcb "$mapsmith" "$@" >>"$work/mapsmith.log" 2>&1 &
  app=$!
  pids+=("$app")
}
wait_window() { # pattern: the visible window of $app whose name matches
  window=
  for _ in $(seq 100); do
    window=$(xdotool search --all --onlyvisible --pid "$app" --name "$1" 2>/dev/null | head -n 1 || true)
    [[ -n $window ]] && return 0
    sleep 0.1
  done
  echo "FAIL: no window named '$1'"; cat "$work/mapsmith.log"; exit 1
}

paint() { # paints a Ring at cell ($1, $2) with the Brush in $window
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local menu=$((HEIGHT - 333))
  xdotool mousemove --window "$window" 196 $((308 + menu)) click 1; sleep 0.1
  xdotool mousemove --window "$window" $((401 + 9 * 3 + 4)) $((297 + 9 * 1 + 4 + menu)) click 1; sleep 0.1
  xdotool mousemove --window "$window" $((16 * $1 + 8)) $((16 * $2 + 8 + menu)) click 1; sleep 0.2
}
cell_at() { # the tile byte of cell ($1, $2) in the level file
  od -A n -t x1 -j $((32 + $2 * 30 + $1)) -N 1 "$level" | tr -d ' '
}

# 1. Edit, wait for the copy, kill -9.
start "$level"
wait_window '^Gridwright - session\.lvl$'
sleep 0.5
paint 5 6
for _ in $(seq 60); do
  compgen -G "$copies/*/*.recovery" >/dev/null && break
  sleep 0.1
done
compgen -G "$copies/*/*.recovery" >/dev/null || { echo "FAIL: no recovery copy was written"; exit 1; }
kill -9 "$app"
wait "$app" 2>/dev/null || true
[[ $(cell_at 5 6) == 00 ]] || { echo "FAIL: the file changed without a save"; exit 1; }

# 2. Start again: the question; Restore is the default button.
start
wait_window '^Gridwright$'
sleep 0.5
shot restore-question
xdotool windowfocus --sync "$window" key Return
wait_window '^Gridwright - session\.lvl\*$'
sleep 0.3
xdotool windowfocus --sync "$window" key ctrl+s
for _ in $(seq 50); do [[ $(cell_at 5 6) == 0b ]] && break; sleep 0.1; done
[[ $(cell_at 5 6) == 0b ]] || { echo "FAIL: after Restore and Ctrl+S the file lacks the edit"; exit 1; }
xdotool key ctrl+q
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && { echo "FAIL: mapsmith did not quit after the save"; exit 1; }
compgen -G "$copies/*/*.recovery" >/dev/null && { echo "FAIL: copies remain after a normal end"; exit 1; }
echo "PASS: killed after an edit, restored, saved: the file holds the edit"

# 3. Two windows on one file: the second save asks, and Cancel keeps the first one's.
start "$level"
first=$app
wait_window '^Gridwright - session\.lvl$'
first_window=$window
start "$level"
second=$app
wait_window '^Gridwright - session\.lvl$'
second_window=$window
xdotool windowmove "$second_window" 520 0
sleep 0.5
# Both have unsaved edits when the first one saves.
app=$first window=$first_window paint 7 2
app=$second window=$second_window paint 9 9
xdotool windowfocus --sync "$first_window" key ctrl+s
for _ in $(seq 50); do [[ $(cell_at 7 2) == 0b ]] && break; sleep 0.1; done
[[ $(cell_at 7 2) == 0b ]] || { echo "FAIL: the first window's save did not arrive"; exit 1; }
# The second one hears of it: reload and lose the edit, or keep it (the default).
app=$second wait_window '^Gridwright$'
sleep 0.3
shot reload-question
xdotool windowfocus --sync "$window" key Return
sleep 0.3
xdotool windowfocus --sync "$second_window" key ctrl+s
app=$second wait_window '^Gridwright$'
sleep 0.3
shot replace-question
xdotool windowfocus --sync "$window" key Escape
sleep 0.5
[[ $(cell_at 7 2) == 0b && $(cell_at 9 9) == 00 ]] || { echo "FAIL: the second save replaced the first one's file"; exit 1; }
# Asked again, Save replaces it.
xdotool windowfocus --sync "$second_window" key ctrl+s
app=$second wait_window '^Gridwright$'
xdotool windowfocus --sync "$window" key alt+s
for _ in $(seq 50); do [[ $(cell_at 9 9) == 0b ]] && break; sleep 0.1; done
[[ $(cell_at 9 9) == 0b && $(cell_at 7 2) == 00 ]] || { echo "FAIL: Save in the question did not write the second window's level"; exit 1; }
echo "PASS: two windows on one file: the second save asked; Cancel kept the first one's file, Save replaced it"

# 4. A name that is not UTF-8 (byte 0xE9 alone) opens from the command line.
kill -9 "$first" "$second" 2>/dev/null || true
accent=$work/caf$'\xe9'.lvl
cp "$level" "$accent"
start "$accent"
wait_window '^Gridwright - caf.*\.lvl$'
if xdotool search --all --onlyvisible --pid "$app" --name '^Gridwright$' >/dev/null 2>&1; then
  echo "FAIL: opening a name that is not UTF-8 reported an error"; exit 1
fi
echo "PASS: a name that is not UTF-8 opened from the command line"
