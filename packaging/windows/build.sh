#!/usr/bin/env bash
# Makes build/windows/orvane-<version>-win64.zip: orvane-cli.exe (statically linked, so no
# MinGW DLLs), dict/ with the English dictionaries and word lists, the licence texts of Orvane,
# of every library linked in and of the dictionaries, and a short readme. Builds the windows
# preset first; a missing library cache is filled by deps/windows.sh.
set -euo pipefail
cd "$(dirname "$0")/../.."

scripts/install-deps.sh deps/windows.txt
cmake --preset windows >/dev/null
cmake --build build/windows -j "$(nproc)" --target orvane-cli orvane_dict

version=$(sed -n 's/^project(Orvane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
prefix=${ORVANE_WINDOWS_DEPS:-$(bash deps/windows.sh | tail -n 1)}
name=orvane-$version-win64
stage=build/windows/package/$name
rm -rf build/windows/package "build/windows/$name.zip"
mkdir -p "$stage/dict" "$stage/licenses"

cp build/windows/bin/orvane-cli.exe "$stage/"
x86_64-w64-mingw32-strip "$stage/orvane-cli.exe"
cp build/windows/bin/dict/* "$stage/dict/"

# Licences: ours, the libraries built from their Debian source packages, the MinGW-w64 runtime
# and GCC's libraries linked into the program, and the dictionaries.
crlf() { sed 's/\r*$/\r/' "$1" >"$2"; }
crlf LICENSE "$stage/licenses/orvane.txt"
for f in "$prefix"/licenses/*.copyright; do
  crlf "$f" "$stage/licenses/$(basename "$f" .copyright).txt"
done
crlf /usr/share/doc/mingw-w64-common/copyright "$stage/licenses/mingw-w64-runtime.txt"
crlf /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licenses/gcc-runtime-libraries.txt"
crlf /usr/share/doc/hunspell-en-us/copyright "$stage/licenses/dictionary-en_US.txt"
crlf /usr/share/doc/hunspell-en-gb/copyright "$stage/licenses/dictionary-en_GB.txt"
sed "s/@VERSION@/$version/" packaging/windows/README.txt | sed 's/\r*$/\r/' >"$stage/README.txt"

# The same bytes for the same inputs: fixed times and order.
find "$stage" -exec touch -d 2000-01-01T00:00:00Z {} +
(cd build/windows/package && find "$name" | LC_ALL=C sort | zip -q -X -D "../$name.zip" -@)
echo "build/windows/$name.zip"
