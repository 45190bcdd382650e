#!/usr/bin/env bash
# Builds the libraries of the Windows cross build from their Debian source packages, pinned to
# the versions the Linux build uses: PCRE2, Hunspell, uchardet, utf8proc and GoogleTest, static,
# for 64-bit Windows with MinGW-w64 (nlohmann-json is headers only: the host's are copied).
# They go to a cache folder outside any build tree, named after this script's hash, so a changed
# script builds anew and a present, complete folder is reused; a missing one is always built.
# The last line printed is that folder (the prefix that the toolchain file reads).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")

hash=$(sha256sum "$here/windows.sh" | cut -c1-16)
base=${ORVANE_WINDOWS_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orvane/windows-deps}
prefix=$base/$hash
if [[ -f $prefix/.complete ]]; then
  echo "$prefix"
  exit 0
fi

"$root/scripts/install-deps.sh" deps/windows.txt >&2

mkdir -p "$base"
# One builder at a time; a second caller waits and then finds the folder complete.
exec 9>"$base/.lock"
flock 9
if [[ -f $prefix/.complete ]]; then
  echo "$prefix"
  exit 0
fi
rm -rf "$prefix"
work=$base/.work-$hash
rm -rf "$work"
mkdir -p "$prefix" "$work"
trap 'rm -rf "$work"' EXIT

host=x86_64-w64-mingw32
export CC=$host-gcc-posix CXX=$host-g++-posix AR=$host-ar RANLIB=$host-ranlib
jobs=$(nproc)
toolchain=$root/cmake/mingw-w64-x86_64.cmake

# Source packages come through apt, from the archive the system already uses: its deb lines
# become deb-src lines in a private list, so the system's apt configuration is left as it is.
apt_dir=$work/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
{
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f $f ]] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -f $f ]] || continue
    # deb822 stanzas: each "Types: deb" stanza gives one deb-src line per suite.
    awk 'function flush() {
           if (types ~ /(^| )deb( |$)/ && uris != "")
             for (i = 1; i <= split(suites, s, " "); i++)
               printf "deb-src%s %s %s %s\n", (key != "" ? " [signed-by=" key "]" : ""), uris, s[i], comps
           types = uris = suites = comps = key = ""
         }
         /^[[:space:]]*$/ { flush(); next }
         /^#/ { next }
         { v = $0; sub(/^[^:]*:[[:space:]]*/, "", v) }
         /^Types:/ { types = v } /^URIs:/ { uris = v } /^Suites:/ { suites = v }
         /^Components:/ { comps = v } /^Signed-By:/ { key = v }
         END { flush() }' "$f"
  done
} | grep -v '^deb-src .*\(nodesource\|packages\.cloud\.google\)' >"$apt_dir/sources.list" || true
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/nonexistent
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
          -o APT::Sandbox::User=root)
apt-get "${apt_opts[@]}" -qq update >&2
cd "$work"
sources=(pcre2=10.42-1 hunspell=1.7.1-1 uchardet=0.0.7-1 utf8proc=2.8.0-1 googletest=1.12.1-0.2)
for s in "${sources[@]}"; do
  apt-get "${apt_opts[@]}" -qq --download-only source "$s" >&2
  dpkg-source --no-check -x "${s%%=*}_${s#*=}.dsc" "src-${s%%=*}" >/dev/null
done

cmake_cross() { # source folder, build folder, options...
  local src=$1 build=$2
  shift 2
  ORVANE_WINDOWS_DEPS=$prefix cmake -S "$src" -B "$build" -G Ninja --log-level=WARNING \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >&2
  cmake --build "$build" -j "$jobs" >&2
  cmake --install "$build" >&2
}

# PCRE2 with its JIT, as Debian builds it; the pkg-config file carries -DPCRE2_STATIC.
cmake_cross src-pcre2 b-pcre2 -DPCRE2_BUILD_PCRE2_8=ON -DPCRE2_BUILD_PCRE2_16=OFF \
  -DPCRE2_BUILD_PCRE2_32=OFF -DPCRE2_SUPPORT_JIT=ON -DPCRE2_BUILD_PCRE2GREP=OFF \
  -DPCRE2_BUILD_TESTS=OFF -DPCRE2_SUPPORT_LIBBZ2=OFF -DPCRE2_SUPPORT_LIBZ=OFF \
  -DPCRE2_SUPPORT_LIBEDIT=OFF -DPCRE2_SUPPORT_LIBREADLINE=OFF
sed -i 's/^Cflags: -I${includedir} *$/Cflags: -I${includedir} -DPCRE2_STATIC/' \
  "$prefix/lib/pkgconfig/libpcre2-8.pc"

cmake_cross src-uchardet b-uchardet -DBUILD_BINARY=OFF -DBUILD_STATIC=ON

cmake_cross src-googletest b-googletest -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON

# utf8proc is one C file; built directly, with the define its header wants for static use.
mkdir -p "$prefix/include" "$prefix/lib/pkgconfig"
$CC -O2 -DUTF8PROC_STATIC -c src-utf8proc/utf8proc.c -o utf8proc.o
$AR rcs "$prefix/lib/libutf8proc.a" utf8proc.o
cp src-utf8proc/utf8proc.h "$prefix/include/"
cat >"$prefix/lib/pkgconfig/libutf8proc.pc" <<PC
prefix=$prefix
Name: libutf8proc
Description: UTF-8 processing
Version: 2.8.0
Libs: -L\${prefix}/lib -lutf8proc
Cflags: -I\${prefix}/include -DUTF8PROC_STATIC
PC

# Hunspell's library: its sources compiled directly (no autotools run needed); the visibility
# header that configure would write is made from its template.
mkdir -p "$prefix/include/hunspell" hunspell-obj
sed 's/@HAVE_VISIBILITY@/0/' src-hunspell/src/hunspell/hunvisapi.h.in \
  >"$prefix/include/hunspell/hunvisapi.h"
for f in src-hunspell/src/hunspell/*.cxx; do
  $CXX -O2 -std=c++11 -DHUNSPELL_STATIC -DBUILDING_LIBHUNSPELL -I"$prefix/include/hunspell" \
    -Isrc-hunspell/src/hunspell -c "$f" -o "hunspell-obj/$(basename "$f" .cxx).o" &
  (($(jobs -r | wc -l) >= jobs)) && wait -n
done
wait
$AR rcs "$prefix/lib/libhunspell-1.7.a" hunspell-obj/*.o
cp src-hunspell/src/hunspell/{hunspell.h,hunspell.hxx,w_char.hxx,atypes.hxx,htypes.hxx} \
  "$prefix/include/hunspell/" 2>/dev/null || cp src-hunspell/src/hunspell/hunspell.h "$prefix/include/hunspell/"
cat >"$prefix/lib/pkgconfig/hunspell.pc" <<PC
prefix=$prefix
Name: hunspell
Description: Hunspell spellchecking library
Version: 1.7.1
Libs: -L\${prefix}/lib -lhunspell-1.7
Cflags: -I\${prefix}/include/hunspell -DHUNSPELL_STATIC
PC

# nlohmann-json: the host package's headers and CMake package files.
cp -r /usr/include/nlohmann "$prefix/include/"
for d in /usr/share/cmake/nlohmann_json /usr/lib/cmake/nlohmann_json; do
  [[ -d $d ]] && mkdir -p "$prefix/share/cmake" && cp -r "$d" "$prefix/share/cmake/"
done

# The licence texts of each library, for the Windows package.
mkdir -p "$prefix/licenses"
for s in "${sources[@]}"; do
  cp "src-${s%%=*}/debian/copyright" "$prefix/licenses/${s%%=*}.copyright"
done
cp /usr/share/doc/nlohmann-json3-dev/copyright "$prefix/licenses/nlohmann-json.copyright"

touch "$prefix/.complete"
echo "$prefix"
