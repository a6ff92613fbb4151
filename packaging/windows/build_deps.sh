#!/usr/bin/env bash
# Builds Qt for Windows and libjpeg-turbo from Debian's own source packages
# with the mingw-w64 toolchain, and installs them into a cache folder that
# later runs reuse. Prints that folder on its last line.
#   build_deps.sh SOURCE_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)
toolchain=$source_dir/cmake/mingw-w64-x86_64.cmake
qt_version=6.4.2
jpeg_version=2.1.5

step() { echo "== $*" >&2; }
fail() { echo "build_deps.sh: $* failed; its logs are in $work" >&2; exit 1; }
# The first errors of a failed step, and its last lines.
show_log() { { grep -E -m 20 'error:|FAILED:|Error' "$1" || true; tail -n 15 "$1"; } >&2; }

qt_options=(
    -DBUILD_SHARED_LIBS=ON -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
    -DFEATURE_vulkan=OFF -DFEATURE_printsupport=OFF -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
    # Debian's source drops the Wintab headers; Direct2D must stay, or the
    # windows platform plugin does not link in this version.
    -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=ON
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)
key=$( (printf '%s\n' "$qt_version" "$jpeg_version" "${qt_options[@]}"; cat "$toolchain") | sha1sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/zarnivok/windows-deps-$key
if [ -f "$cache/complete" ]; then
    step "reusing Qt $qt_version and libjpeg-turbo $jpeg_version for Windows in $cache"
    echo "$cache"
    exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/zarnivok-deps.XXXXXX")
jobs=$(nproc)

# The source packages come from the machine's own Debian mirror, through an
# apt set-up of our own, so the machine's is left as it was.
step "fetching the source packages"
apt_dir=$work/apt
mkdir -p "$apt_dir/lists/partial"
# The machine's sources as deb-src: in deb822 form (Debian 12's images) or as
# one-line entries (its installer).
if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sources=$apt_dir/sources.sources
    sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$sources"
else
    sources=$apt_dir/sources.list
    sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list >"$sources" 2>/dev/null || true
fi
[ -s "$sources" ] || fail "finding the machine's Debian sources in /etc/apt"
apt_private=(-o Dir::Etc::SourceList="$sources" -o Dir::Etc::SourceParts=/nonexistent
             -o Dir::State::Lists="$apt_dir/lists" -o APT::Sandbox::User=root)
apt-get "${apt_private[@]}" -qq update >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "apt-get update of the source lists"; }
(cd "$work" && apt-get "${apt_private[@]}" -qq source --download-only qt6-base libjpeg-turbo) >>"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "apt-get source"; }

step "unpacking"
ls "$work"/qt6-base_"$qt_version"*.orig.tar.* "$work"/libjpeg-turbo_"$jpeg_version"*.orig.tar.* >/dev/null \
    || fail "finding qt6-base $qt_version and libjpeg-turbo $jpeg_version among the sources"
tar -C "$work" -xf "$work"/qt6-base_"$qt_version"*.orig.tar.* || fail "unpacking qt6-base"
tar -C "$work" -xf "$work"/libjpeg-turbo_"$jpeg_version"*.orig.tar.* || fail "unpacking libjpeg-turbo"

prefix=$work/install
step "building libjpeg-turbo $jpeg_version for Windows"
cmake -S "$work/libjpeg-turbo-$jpeg_version" -B "$work/build-jpeg" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DENABLE_STATIC=OFF -DWITH_TURBOJPEG=OFF \
      -DWITH_SIMD=ON -DREQUIRE_SIMD=ON >"$work/jpeg.log" 2>&1 \
    && cmake --build "$work/build-jpeg" --parallel "$jobs" >>"$work/jpeg.log" 2>&1 \
    && cmake --install "$work/build-jpeg" >>"$work/jpeg.log" 2>&1 \
    || { show_log "$work/jpeg.log"; fail "building libjpeg-turbo"; }

step "building Qt $qt_version for Windows (a few minutes on many cores, about 25 on two)"
cmake -S "$work/qtbase-everywhere-src-$qt_version" -B "$work/build-qt" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" "${qt_options[@]}" \
      >"$work/qt.log" 2>&1 \
    && cmake --build "$work/build-qt" --parallel "$jobs" >>"$work/qt.log" 2>&1 \
    && cmake --install "$work/build-qt" >>"$work/qt.log" 2>&1 \
    || { show_log "$work/qt.log"; fail "building Qt"; }

# Qt's Russian texts are the same files on every platform: Debian's serve.
mkdir -p "$prefix/translations"
cp /usr/share/qt6/translations/qtbase_ru.qm "$prefix/translations/" || fail "copying Qt's Russian texts"

# Only a complete build is put where the next run looks.
mkdir -p "$(dirname "$cache")"
rm -rf "$cache"
mv "$prefix" "$cache"
touch "$cache/complete"
rm -rf "$work"
step "installed in $cache"
echo "$cache"
