# shellcheck shell=bash
# Sourced by the end-to-end scripts, after `set -euo pipefail`: a scratch
# folder, an X server of their own and mapsmith's settings. Every process a
# script adds to `pids` is ended at exit and the folder removed.

# Starts Xvfb on the first free display from FIRST to LAST with a screen of
# SIZE (800x600x24) and waits until it answers; sets work, pids and DISPLAY.
# Each script takes a range of its own, so that two running at once never
# race for one display. Exits 77 (skipped) where no X server can be started.
start_x_server() { # FIRST LAST SIZE
  local tool n
  for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed"
      exit 77
    fi
  done

  work=$(mktemp -d)
  pids=()
  trap end_session EXIT

  local display=
  for n in $(seq "$1" "$2"); do
    if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then
      display=$n
      break
    fi
  done
  [[ -n $display ]] || { echo "SKIP: no free X display"; exit 77; }
  Xvfb ":$display" -screen 0 "$3" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  export DISPLAY=":$display"
  for _ in $(seq 50); do
    xdotool getmouselocation >/dev/null 2>&1 && break
    sleep 0.1
  done
  if ! xdotool getmouselocation >/dev/null 2>&1; then
    echo "SKIP: the X server could not be started"
    cat "$work/xvfb.log"
    exit 77
  fi
}

# A plain kill, not -9: Xvfb then removes its lock file, and the display
# number is free again for the next run.
end_session() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}

# mapsmith's settings in the config folder FOLDER, never the user's own: the
# status bar hidden, so that the window is the menu bar above the client area
# alone.
write_settings() { # FOLDER
  mkdir -p "$1/Gridwright"
  printf '[view]\nstatusBar=false\n' >"$1/Gridwright/mapsmith.conf"
}
