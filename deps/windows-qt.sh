#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (MinGW-w64, posix threads) from Debian's qt6-base source package,
# the version of the host's Qt, whose tools (moc, rcc, uic) the cross build runs. Shared
# libraries: Core, Gui, Widgets and Test, the windows platform plugin and the windowsvista
# style; no SQL, network, D-Bus, OpenGL or print support. Like deps/windows.sh, the result goes
# to a cache folder named after this script's hash, its own, so the CLI's libraries are not
# rebuilt; a missing folder is always built, and a build that was stopped is resumed. The last
# line printed is that folder. Nice and -j are the caller's: ORVANE_QT_JOBS (default: all cores).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")

hash=$(cat "$here/windows-qt.sh" "$here/debian-source.sh" | sha256sum | cut -c1-16)
base=${ORVANE_WINDOWS_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orvane/windows-qt}
prefix=$base/$hash
if [[ -f $prefix/.complete ]]; then
  echo "$prefix"
  exit 0
fi

"$root/scripts/install-deps.sh" deps/windows.txt >&2
"$root/scripts/install-deps.sh" deps/windows-app.txt >&2

mkdir -p "$base"
# One builder at a time; a second caller waits and then finds the folder complete.
exec 9>"$base/.lock"
flock 9
if [[ -f $prefix/.complete ]]; then
  echo "$prefix"
  exit 0
fi
# The build takes long: one that was stopped is resumed from its work folder, which only a
# finished build removes.
work=$base/.work-$hash
if [[ ! -f $work/build/build.ninja ]]; then
  rm -rf "$work"
  mkdir -p "$work"
  # shellcheck source=deps/debian-source.sh
  . "$here/debian-source.sh"
  version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
  debian_source "$work" "qt6-base=$version"
fi

host=x86_64-w64-mingw32
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Only the MinGW runtime is searched for libraries: every third-party library Qt needs here
# (zlib, libpng, PCRE2, HarfBuzz, double-conversion) is its bundled copy.
if [[ ! -f $work/build/build.ninja ]]; then
  cmake -S "$work/src-qt6-base" -B "$work/build" -G Ninja --log-level=WARNING "${launcher[@]}" \
    -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_SYSTEM_PROCESSOR=AMD64 \
    -DCMAKE_C_COMPILER=$host-gcc-posix -DCMAKE_CXX_COMPILER=$host-g++-posix \
    -DCMAKE_RC_COMPILER=$host-windres \
    -DCMAKE_FIND_ROOT_PATH=/usr/$host -DCMAKE_FIND_ROOT_PATH_MODE_PROGRAM=NEVER \
    -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=ONLY -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=ONLY \
    -DCMAKE_FIND_ROOT_PATH_MODE_PACKAGE=ONLY \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_freetype=OFF -DFEATURE_fontconfig=OFF \
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF \
    -DFEATURE_pkg_config=OFF -DFEATURE_androiddeployqt=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF >&2
fi
cmake --build "$work/build" -j "${ORVANE_QT_JOBS:-$(nproc)}" >&2
rm -rf "$prefix"
cmake --install "$work/build" >&2

# The licence texts, for the Windows package: Qt's and its bundled libraries' (Debian's
# copyright file lists them all).
mkdir -p "$prefix/licenses"
cp "$work/src-qt6-base/debian/copyright" "$prefix/licenses/qt6-base.copyright"

touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
