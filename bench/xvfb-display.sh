# shellcheck shell=bash
# Sourced by the benchmarks that time a window on a real X server: starts
# Xvfb (Debian's `xvfb` package, installed with apt-get when missing) on a
# free display, sets $xvfb_display and stops it when the script exits.
# Needs $repo, the repository's root.
#   start_xvfb <width>x<height>x<depth>
start_xvfb() {
  local screen=$1 number
  if ! command -v Xvfb >/dev/null; then
    # shellcheck source=scripts/ensure-packages.sh disable=SC2154  # $repo comes from the caller
    source "$repo/scripts/ensure-packages.sh"
    ensure_packages xvfb >/dev/null 2>&1 || return 1
  fi
  for number in $(seq 90 130); do
    [[ -e /tmp/.X$number-lock || -e /tmp/.X11-unix/X$number ]] && continue
    Xvfb ":$number" -screen 0 "$screen" -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    # Ready once its socket is there.
    for _ in $(seq 100); do
      [[ -e /tmp/.X11-unix/X$number ]] && break
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.05
    done
    if [[ -e /tmp/.X11-unix/X$number ]]; then
      # shellcheck disable=SC2034  # read by the caller
      xvfb_display=":$number"
      trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true' EXIT
      return 0
    fi
    kill "$xvfb_pid" 2>/dev/null || true
  done
  return 1
}
