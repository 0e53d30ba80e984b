# shellcheck shell=bash
# Sourced by ./run and ./test: installs the Debian packages the build needs,
# only those that are missing.
ensure_packages() {
  local missing=()
  local package
  for package in "$@"; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
  done
  if ((${#missing[@]} == 0)); then
    return 0
  fi
  echo "Installing: ${missing[*]}"
  local as_root=(env DEBIAN_FRONTEND=noninteractive)
  if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null; then
      echo "Missing packages: ${missing[*]}. Install them as root (apt-get install ${missing[*]}), or install sudo." >&2
      return 1
    fi
    # The variable is passed on the command line, since sudo clears the environment.
    as_root=(sudo DEBIAN_FRONTEND=noninteractive)
  fi
  "${as_root[@]}" apt-get update
  "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# shellcheck disable=SC2034  # read by the scripts that source this one
BUILD_PACKAGES=(g++ cmake make qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libfontconfig-dev fonts-dejavu-core rapidjson-dev libpng-dev)
# Building the Debian package (dpkg-shlibdeps needs file) and checking what it
# installs; lintian judges the package as a distribution would.
# shellcheck disable=SC2034
PACKAGING_PACKAGES=(dpkg-dev file desktop-file-utils appstream shared-mime-info groff-base lintian)
# Reading the window over AT-SPI on a session bus of its own (the keyboard
# end-to-end test): the bus, the accessibility bus and its Python client.
# shellcheck disable=SC2034
ACCESSIBILITY_PACKAGES=(dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0 libglib2.0-bin)
