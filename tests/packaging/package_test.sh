#!/usr/bin/env bash
# Builds the Debian package from a build folder, checks its contents and dependencies, validates
# the desktop entry and the AppStream metainfo, and starts the packaged program by its desktop
# entry's command from the unpacked tree in a private X display: its main window must show, and
# the program must end cleanly when its exit button (placed as LAYOUT_TOOL says) is clicked.
#
#   package_test.sh BUILD_DIR LAYOUT_TOOL
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
layout_tool=$(readlink -f "${2:?layout tool}")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/x_session.sh
source "$here/../support/x_session.sh"
work=$(mktemp -d)
pid=""
xvfb_pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  stop_private_display
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "package: $*" >&2
  [ -s "$work/run.log" ] && sed 's/^/  program: /' "$work/run.log" | head -n 40 >&2
  describe_display >&2
  exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
# One package, whatever the machine's architecture.
debs=("$work"/out/odontorisco_*.deb)
[ -f "${debs[0]}" ] || fail "no package was made"
[ "${#debs[@]}" -eq 1 ] || fail "more than one package: ${debs[*]}"
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
[ "$(basename "$deb")" = "odontorisco_${version}_$(dpkg-deb -f "$deb" Architecture).deb" ] ||
  fail "unexpected package name $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6printsupport6 libpoppler-qt6 fonts-liberation2 libsodium23 \
  libqt6sql6-sqlite libsqlite3-0 libqt6sql6-psql; do
  grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed"
done

dpkg-deb -x "$deb" "$work/root"
for file in usr/bin/odontorisco usr/bin/odontorisco-lote usr/share/doc/odontorisco/FORMATO.md \
  usr/share/applications/odontorisco.desktop \
  usr/share/icons/hicolor/scalable/apps/odontorisco.svg usr/share/metainfo/odontorisco.metainfo.xml \
  usr/lib/odontorisco/odontorisco_printing.so usr/lib/odontorisco/odontorisco_pdf.so \
  usr/lib/odontorisco/odontorisco_glyphs.so usr/lib/odontorisco/odontorisco_records.so \
  usr/lib/odontorisco/odontorisco_keyring.so \
  usr/share/odontorisco/casos/FORMATO.md \
  usr/share/odontorisco/odontorisco-servidor.sql; do
  [ -f "$work/root/$file" ] || fail "the package lacks /$file"
done
# The training cases, every one of the source tree, where the program looks for them.
cases_in_tree=$(find "$(dirname "$0")/../../cases" -name '*.caso' | wc -l)
cases_packaged=$(find "$work/root/usr/share/odontorisco/casos" -name '*.caso' | wc -l)
[ "$cases_in_tree" -gt 0 ] && [ "$cases_packaged" -eq "$cases_in_tree" ] ||
  fail "the package holds $cases_packaged training cases of $cases_in_tree"
desktop="$work/root/usr/share/applications/odontorisco.desktop"
desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
grep -q '^Categories=.*Education;.*MedicalSoftware;' "$desktop" || fail "desktop categories"
metainfo="$work/root/usr/share/metainfo/odontorisco.metainfo.xml"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log" >&2; fail "metainfo invalid"; }
# The metainfo's release is the package's version (both are the project's).
grep -q "<release version=\"$version\"" "$metainfo" ||
  fail "the metainfo has no release $version: $(grep '<release ' "$metainfo")"

# The batch program from the unpacked tree: its help, and a spreadsheet of one child.
"$work/root/usr/bin/odontorisco-lote" --ajuda | grep -q '^Uso: odontorisco-lote ENTRADA.csv SAIDA.csv' ||
  fail "odontorisco-lote --ajuda"
printf '%s\n' 'experiencia_carie;doencas_relacionadas;dieta_conteudo;dieta_frequencia;placa;mutans;fluor;secrecao_salivar;capacidade_tampao;avaliacao_clinica' \
  '2;1;2;2;2;2;2;1;1;1' >"$work/lote.csv"
"$work/root/usr/bin/odontorisco-lote" "$work/lote.csv" "$work/lote-saida.csv" 2>"$work/lote.log" ||
  { cat "$work/lote.log" >&2; fail "odontorisco-lote did not assess the spreadsheet"; }
grep -q ';20-40;10;' "$work/lote-saida.csv" || fail "odontorisco-lote wrote: $(cat "$work/lote-saida.csv")"

# Start the program by the desktop entry's command, from the unpacked tree.
command=$(sed -n 's/^Exec=//p' "$desktop")
[ "$command" = odontorisco ] || fail "unexpected Exec line: $command"
load_layout "$layout_tool" "$work/layout"
start_private_display "$work"
mkdir -p "$work/home"
PATH="$work/root/usr/bin:$PATH" HOME="$work/home" QT_QPA_PLATFORM=xcb "$command" \
  >"$work/run.log" 2>&1 &
pid=$!
main=$(wait_for_window '^ Odontorisco - Avaliação do Risco de Cárie$') ||
  fail "the packaged program's main window did not show"
eval "$(xdotool getwindowgeometry --shell "$main")"
sleep 0.3
click_on "$X" "$Y" SpeedButton1  # exit
wait_for_exit "$pid"
pid=""
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"
