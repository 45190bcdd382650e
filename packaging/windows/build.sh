#!/usr/bin/env bash
# Makes orvane-<version>-win64.zip: orvane-cli.exe (statically linked, so no MinGW DLLs),
# dict/ with the English dictionaries and word lists, the licence texts of Orvane, of every
# library linked in and of the dictionaries, and a short readme. Builds the windows preset
# first; a missing library cache is filled by deps/windows.sh.
# With --app, the windows-app preset: the desktop program orvane.exe too, with the Qt DLLs, the
# MinGW runtime DLLs they link and the two plugins it loads (the windows platform and the
# native style); Qt comes from deps/windows-qt.sh, built into its cache when missing (long).
# The program's Qt tests and a start of orvane.exe on the sample project run first, under Wine
# on a virtual X server.
set -euo pipefail
cd "$(dirname "$0")/../.."

app=0
case "${1:-}" in
  --app) app=1 ;;
  "") ;;
  *) echo "usage: $0 [--app]" >&2; exit 2 ;;
esac
preset=windows
((app)) && preset=windows-app
build=build/$preset

scripts/install-deps.sh deps/windows.txt
((app)) && scripts/install-deps.sh deps/windows-app.txt
cmake --preset "$preset" >/dev/null
targets=(orvane-cli orvane_dict)
((app)) && targets+=(orvane orvane_app_tests)
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"
if ((app)); then
  # The app's tests only (the windows preset runs the rest); Wine's server now and then drops
  # a starting program, so a failure counts when it repeats.
  xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --preset "$preset" -L app -j "$(nproc)" --repeat until-pass:2
fi

version=$(sed -n 's/^project(Orvane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
prefix=${ORVANE_WINDOWS_DEPS:-$(bash deps/windows.sh | tail -n 1)}
name=orvane-$version-win64
stage=$build/package/$name
rm -rf "$build/package" "$build/$name.zip"
mkdir -p "$stage/dict" "$stage/licenses"

cp "$build/bin/orvane-cli.exe" "$stage/"
x86_64-w64-mingw32-strip "$stage/orvane-cli.exe"
cp "$build"/bin/dict/* "$stage/dict/"
if ((app)); then
  cp "$build/bin/orvane.exe" "$stage/"
  x86_64-w64-mingw32-strip "$stage/orvane.exe"
  # The DLLs and plugins the build copied beside the program, as its list names them.
  while read -r file; do
    mkdir -p "$stage/$(dirname "$file")"
    cp "$build/bin/$file" "$stage/$file"
  done <"$build/app-runtime.txt"
fi

# Licences: ours, the libraries built from their Debian source packages, the MinGW-w64 runtime
# and GCC's libraries linked into the program, and the dictionaries.
crlf() { sed 's/\r*$/\r/' "$1" >"$2"; }
crlf LICENSE "$stage/licenses/orvane.txt"
for f in "$prefix"/licenses/*.copyright; do
  crlf "$f" "$stage/licenses/$(basename "$f" .copyright).txt"
done
if ((app)); then
  qt=${ORVANE_WINDOWS_QT_PREFIX:-$(bash deps/windows-qt.sh | tail -n 1)}
  for f in "$qt"/licenses/*.copyright; do
    crlf "$f" "$stage/licenses/$(basename "$f" .copyright).txt"
  done
fi
crlf /usr/share/doc/mingw-w64-common/copyright "$stage/licenses/mingw-w64-runtime.txt"
crlf /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licenses/gcc-runtime-libraries.txt"
crlf /usr/share/doc/hunspell-en-us/copyright "$stage/licenses/dictionary-en_US.txt"
crlf /usr/share/doc/hunspell-en-gb/copyright "$stage/licenses/dictionary-en_GB.txt"
# The readme says how to start orvane.exe where the zip holds it (README-app.txt at @APP@).
app_readme=/dev/null
((app)) && app_readme=packaging/windows/README-app.txt
sed -e "s/@VERSION@/$version/" -e "/^@APP@\$/{r $app_readme" -e 'd}' \
  packaging/windows/README.txt | sed 's/\r*$/\r/' >"$stage/README.txt"

# The same bytes for the same inputs: fixed times and order.
find "$stage" -exec touch -d 2000-01-01T00:00:00Z {} +
(cd "$build/package" && find "$name" | LC_ALL=C sort | zip -q -X -D "../$name.zip" -@)
echo "$build/$name.zip"
