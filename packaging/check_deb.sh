#!/usr/bin/env bash
# Makes the Debian package from a built tree and checks what it declares and holds.
#   check_deb.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$1 out=$2
rm -rf "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out.log" 2>&1 || { cat "$out.log"; exit 1; }
deb=$(ls "$out"/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
contents=$(dpkg-deb -c "$deb")
echo "Depends: $depends"
status=0
for library in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6; do
    grep -q "$library" <<<"$depends" || { echo "the package does not declare $library"; status=1; }
done
for file in ./usr/bin/zarnivok ./usr/share/applications/org.example.Zarnivok.desktop \
            ./usr/share/metainfo/org.example.Zarnivok.metainfo.xml \
            ./usr/share/icons/hicolor/32x32/apps/org.example.Zarnivok.png \
            ./usr/share/icons/hicolor/scalable/apps/org.example.Zarnivok.svg; do
    grep -q " $file\$" <<<"$contents" || { echo "the package lacks $file"; status=1; }
done
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -q "xdg-utils" <<<"$recommends" || { echo "the package does not recommend xdg-utils"; status=1; }
# The installed program finds its libraries where the system keeps them, not in the build tree.
dpkg-deb -x "$deb" "$out/root"
if readelf -d "$out/root/usr/bin/zarnivok" | grep -E 'RPATH|RUNPATH'; then
    echo "the installed program carries a search path for libraries"
    status=1
fi
grep -qx 'Exec=zarnivok' "$out/root/usr/share/applications/org.example.Zarnivok.desktop" \
    || { echo "the desktop entry does not start zarnivok"; status=1; }
exit $status
