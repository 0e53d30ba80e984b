#!/usr/bin/env bash
# Checks a built Debian package: lintian finds no error and no warning, and
# none of its hardening or unneeded-section findings even at its most
# pedantic; the control fields; that it holds exactly the files in
# expected_files.txt; and, unpacked into a temporary root, that the desktop
# entry, the metainfo (without a single note), the MIME type and the man pages
# are valid, that the copyright file names the licence of LICENSE, and that
# every installed program prints its version without a display.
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

# lintian, as a distribution's archive would run it. The pedantic findings
# that remain are explained in packaging/package.cmake; these never may.
# Its own complaints reach standard error, but for the one about running as root.
lintian_output=$(lintian --display-info --pedantic --fail-on none "$deb" \
  2> >(grep -v 'running with root privileges is not recommended' >&2)) ||
  fail "lintian could not check the package"
if [[ -n $lintian_output ]]; then
  echo "check_package: lintian says:" >&2
  echo "$lintian_output" >&2
fi
grep -qE '^[EW]: ' <<<"$lintian_output" && fail "lintian reports errors or warnings"
grep -qE ': (hardening-[a-z-]+|binary-has-unneeded-section) ' <<<"$lintian_output" &&
  fail "lintian finds programs that are not hardened or carry unneeded sections"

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

# The metainfo passes even the pedantic checks without a note. The screenshot
# is named by its address, which is not fetched (--no-net).
for metainfo in "$root"/usr/share/metainfo/*.xml; do
  if ! report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || grep -qE '^[EWIP]: ' <<<"$report"; then
    fail "appstreamcli has notes on ${metainfo#"$root"}: $report"
  fi
  version_release="<release version=\"$version\" "
  grep -qF "$version_release" "$metainfo" || fail "${metainfo#"$root"} has no release entry for $version"
done

# The licence: the machine-readable copyright file, with the text of LICENSE.
copyright=$root/usr/share/doc/gridwright/copyright
if [[ -f $copyright ]]; then
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright" ||
    fail "the copyright file is not in the machine-readable format"
  grep -qx 'License: Expat' "$copyright" || fail "the copyright file does not name the MIT (Expat) licence"
  # Its licence paragraph is LICENSE's permission text, indented by one blank.
  licence_text=$(sed -n '/^Permission is hereby granted/,$p' "$here/../../LICENSE" | sed 's/^$/./')
  packaged_text=$(sed -n '/^ Permission is hereby granted/,/^ SOFTWARE\.$/p' "$copyright" | sed 's/^ //')
  [[ $licence_text == "$packaged_text" ]] || fail "the copyright file's licence text differs from LICENSE"
fi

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

# hardening-check (devscripts) is not needed for the package; where it is
# installed it must pass. Control-flow protection is left out: Debian 12's C
# start files lack its mark, so no program linked here can carry it.
if command -v hardening-check >/dev/null; then
  hardening-check --nocfprotection --quiet "$root"/usr/bin/* "$root"/usr/libexec/gridwright/* >&2 ||
    fail "hardening-check finds an unprotected program (above)"
fi

if ((failures > 0)); then
  echo "check_package: $failures check(s) failed for $deb" >&2
  exit 1
fi
echo "check_package: $deb is sound ($version)"
