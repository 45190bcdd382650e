#!/usr/bin/env bash
# Builds the Debian package from a finished build tree, checks its file list and dependencies,
# unpacks it into a temporary root with dpkg -x and runs the installed orvane-cli there.
# Usage: PackageTest.sh BUILD_DIR SOURCE_DIR WITH_UI(ON/OFF). Exit 77: tools missing (skipped).
set -euo pipefail
build=$1 source=$2 withUi=$3

for tool in cpack dpkg-deb dpkg-shlibdeps help2man; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool not installed"; exit 77; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/pkg" >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log"; fail "cpack"; }
debs=("$tmp"/pkg/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "expected one .deb in $tmp/pkg"
deb=${debs[0]}

files=$(dpkg-deb -c "$deb" | awk '{print $NF}')
expected=(./usr/bin/orvane-cli ./usr/share/orvane/dict/technical.txt
          ./usr/share/orvane/dict/en_US.aff ./usr/share/orvane/dict/en_US.dic
          ./usr/share/man/man1/orvane-cli.1 ./usr/share/doc/orvane/copyright
          ./usr/share/doc/orvane/LICENSE)
[[ $withUi == ON ]] && expected+=(./usr/bin/orvane ./usr/share/applications/orvane.desktop
                                  ./usr/share/icons/hicolor/scalable/apps/orvane.svg)
for f in "${expected[@]}"; do
  grep -qxF "$f" <<<"$files" || fail "package lacks $f"
done

depends=$(dpkg-deb -f "$deb" Depends)
wanted=(libhunspell libpcre2-8 libutf8proc libstdc++)
[[ $withUi == ON ]] && wanted+=(libqt6widgets6 libqt6core6)
for d in "${wanted[@]}"; do
  grep -q "$d" <<<"$depends" || fail "Depends lacks $d: $depends"
done

dpkg -x "$deb" "$tmp/root"
cli=$tmp/root/usr/bin/orvane-cli
version=$("$cli" --version)
[[ $version == "orvane-cli "* ]] || fail "--version printed: $version"

# The sample check from the unpacked tree: the dictionaries are found in ../share/orvane/dict.
status=0
"$cli" --quiet --no-project-config --config "$tmp/none.cfg" "$source/examples/sample/SampleApp.cbproj" \
  >"$tmp/report.txt" || status=$?
[[ $status -eq 1 ]] || { cat "$tmp/report.txt"; fail "sample check exited $status, expected 1"; }
grep -q "warning: Unknown word" "$tmp/report.txt" || { cat "$tmp/report.txt"; fail "no spelling finding"; }
grep -q "Duplicate TabOrder\|TabOrder" "$tmp/report.txt" || { cat "$tmp/report.txt"; fail "no TabOrder finding"; }
if grep -q "error: .*\[dictionary\]" "$tmp/report.txt"; then
  cat "$tmp/report.txt"; fail "dictionaries not found by the installed program"
fi
echo "package $(basename "$deb"): ${#expected[@]} files, Depends: $depends"
