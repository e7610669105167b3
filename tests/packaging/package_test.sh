#!/usr/bin/env bash
# Builds the Debian package from a build folder, checks its contents and dependencies, validates
# the desktop entry and the AppStream metainfo, and starts the packaged program by its desktop
# entry's command from the unpacked tree.
#
#   package_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "package: $*" >&2
  exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/out/odontorisco_*_amd64.deb 2>/dev/null | head -n1)
[ -n "$deb" ] || fail "no package was made"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6printsupport6 fonts-liberation2; do
  grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed"
done

dpkg-deb -x "$deb" "$work/root"
for file in usr/bin/odontorisco usr/share/applications/odontorisco.desktop \
  usr/share/icons/hicolor/scalable/apps/odontorisco.svg usr/share/metainfo/odontorisco.metainfo.xml; do
  [ -f "$work/root/$file" ] || fail "the package lacks /$file"
done
desktop="$work/root/usr/share/applications/odontorisco.desktop"
desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
grep -q '^Categories=.*Education;.*MedicalSoftware;' "$desktop" || fail "desktop categories"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/odontorisco.metainfo.xml" \
  >"$work/appstream.log" 2>&1 || { cat "$work/appstream.log" >&2; fail "metainfo invalid"; }

# Start the program by the desktop entry's command, from the unpacked tree.
command=$(sed -n 's/^Exec=//p' "$desktop")
[ "$command" = odontorisco ] || fail "unexpected Exec line: $command"
PATH="$work/root/usr/bin:$PATH" HOME="$work" QT_QPA_PLATFORM=offscreen "$command" \
  >"$work/run.log" 2>&1 &
pid=$!
sleep 2
kill -0 "$pid" 2>/dev/null || { cat "$work/run.log" >&2; fail "the packaged program did not start"; }
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"
