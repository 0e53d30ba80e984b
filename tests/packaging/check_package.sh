#!/usr/bin/env bash
# Checks a built Debian package: its control fields, that it holds exactly the
# files in expected_files.txt, and, unpacked into a temporary root, that the
# desktop entry, the metainfo, the MIME type and the man pages are valid and
# that every installed program prints its version without a display.
# Usage: check_package.sh PACKAGE.deb
set -euo pipefail

if (($# != 1)); then
  echo "usage: $0 PACKAGE.deb" >&2
  exit 2
fi
deb=$1
here=$(cd "$(dirname "$0")" && pwd)
failures=0

fail() {
  echo "check_package: $*" >&2
  failures=$((failures + 1))
}

# Control fields.
version=$(dpkg-deb -f "$deb" Version)
[[ -n $version ]] || fail "the package has no version"
for field in Package Maintainer Section Description; do
  [[ -n $(dpkg-deb -f "$deb" "$field") ]] || fail "the package has no $field field"
done
depends=$(dpkg-deb -f "$deb" Depends)
# These come from dpkg-shlibdeps; their absence means it did not run.
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
  grep -qE "(^|[ ,])${library//+/\\+}([ ,(]|\$)" <<<"$depends" || fail "Depends lacks $library: $depends"
done

# The file list, directories left out.
expected=$(grep -v -e '^#' -e '^[[:space:]]*$' "$here/expected_files.txt" | sort)
actual=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | sort)
if [[ $expected != "$actual" ]]; then
  fail "the package's files differ from expected_files.txt (< expected, > packaged):"
  diff <(echo "$expected") <(echo "$actual") >&2 || true
fi

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"

for entry in "$root"/usr/share/applications/*.desktop; do
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects ${entry#"$root"}"
  grep -qx 'Exec=mapsmith %f' "$entry" || fail "${entry#"$root"} does not start mapsmith with the file"
  grep -qx 'MimeType=application/x-gridwright-level;' "$entry" || fail "${entry#"$root"} does not claim the level type"
done

for metainfo in "$root"/usr/share/metainfo/*.xml; do
  appstreamcli validate --no-net "$metainfo" >/dev/null ||
    fail "appstreamcli rejects ${metainfo#"$root"}: $(appstreamcli validate --no-net "$metainfo" 2>&1)"
done

# Each icon has the size its folder names.
for icon in "$root"/usr/share/icons/hicolor/*/apps/*.png; do
  size=$(basename "$(dirname "$(dirname "$icon")")")
  file "$icon" | grep -q "PNG image data, ${size%x*} x ${size#*x}," || fail "${icon#"$root"} is not a $size PNG"
done

# The MIME package compiles and gives "*.lvl" the level type.
mime=$root/mime
mkdir -p "$mime"
cp -r "$root/usr/share/mime/packages" "$mime/"
if update-mime-database "$mime" >/dev/null 2>&1; then
  grep -qx 'application/x-gridwright-level:\*\.lvl' "$mime/globs" || fail "the MIME database has no *.lvl glob"
  grep -q '<comment>' "$mime/application/x-gridwright-level.xml" 2>/dev/null || fail "the level type has no comment"
else
  fail "update-mime-database rejects the MIME package"
fi

for page in "$root"/usr/share/man/man1/*.1.gz; do
  warnings=$(zcat "$page" | LC_ALL=C.UTF-8 groff -man -ww -z 2>&1) || true
  [[ -z $warnings ]] || fail "groff warns about ${page#"$root"}: $warnings"
done

# The installed programs, against the system's libraries only, with no display.
for program in "$root"/usr/bin/*; do
  name=$(basename "$program")
  if output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version 2>&1); then
    first_line=${output%%$'\n'*}
    [[ $first_line == *"$name"* && " $first_line " == *" $version "* ]] ||
      fail "$name --version printed '$first_line', expected its name and version $version"
  else
    fail "$name --version exited with status $?: $output"
  fi
done

if ((failures > 0)); then
  echo "check_package: $failures check(s) failed for $deb" >&2
  exit 1
fi
echo "check_package: $deb is sound ($version)"
