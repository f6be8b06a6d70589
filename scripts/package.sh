#!/usr/bin/env bash
# Builds the API reference and the four Debian packages with CPack, validates them (desktop entry, AppStream metainfo,
# lintian errors), installs them into a scratch root with dpkg -x and, from there, runs the installed
# application offscreen and builds and runs programs against the installed development package.
# Usage: scripts/package.sh   (packages are left in $OSTREVANE_PACKAGE_DIR, default build-package/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/setup.sh"
ostrevane_install_missing dpkg-dev lintian desktop-file-utils appstream doxygen qt6-documentation-tools

build="${OSTREVANE_PACKAGE_DIR:-$root/build-package}"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Installed to /usr, where the library needs no run path.
cmake -S "$root" -B "$build" -G Ninja "${launcher[@]}" -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_SKIP_INSTALL_RPATH=ON -DOSTREVANE_BUILD_TESTS=OFF -DOSTREVANE_DOCS_STRICT=ON >/dev/null
cmake --build "$build"
# The reference fails on any Doxygen warning, an undocumented public class or member included.
cmake --build "$build" --target docs check_qch
echo "API reference: $build/docs/html/index.html"
# The Qt Help file opens as Qt Creator opens it, and lists every widget class.
namespace=$(sed -n 's/^QHP_NAMESPACE *= *//p' "$build/docs/Doxyfile")
QT_QPA_PLATFORM=offscreen "$build/check_qch" "$build/docs/ostrevane-toolkit.qch" "$namespace"
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >/dev/null)
debs=("$build"/libostrevane-toolkit2_*.deb "$build"/libostrevane-toolkit-dev_*.deb "$build"/ostrevane_*.deb
      "$build"/libostrevane-toolkit-doc_*.deb)
for deb in "${debs[@]}"; do
  [ -f "$deb" ] || { echo "package missing: $deb" >&2; exit 1; }
  echo "== $(basename "$deb"): $(dpkg-deb -f "$deb" Depends)"
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
rootfs="$scratch/root"
for deb in "${debs[@]}"; do dpkg -x "$deb" "$rootfs"; done

# The reference where Qt developers look: HTML and the Qt Help file.
for file in html/index.html html/classViewLabel.html ostrevane-toolkit.qch; do
  [ -f "$rootfs/usr/share/doc/libostrevane-toolkit-doc/$file" ] || { echo "doc package lacks $file" >&2; exit 1; }
done

desktop-file-validate "$rootfs/usr/share/applications/ostrevane.desktop"
appstreamcli validate --no-net --explain "$rootfs/usr/share/metainfo/org.ostrevane.Ostrevane.metainfo.xml" >/dev/null
# Warnings are reported; errors fail the run.
lintian --tag-display-limit 0 "${debs[@]}" | tee "$scratch/lintian.txt"
if grep -q '^E:' "$scratch/lintian.txt"; then
  echo "lintian reported errors" >&2
  exit 1
fi

multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
libdir="$rootfs/usr/lib/$multiarch"
export LD_LIBRARY_PATH="$libdir" QT_QPA_PLATFORM=offscreen
# The installed library exports the public API and no internal helper.
cmake -DLIBRARY="$libdir/libostrevane-toolkit.so.2" -P "$root/tests/check_exports.cmake"
# The application must take its library from the scratch root, and stay up until stopped.
ldd "$rootfs/usr/bin/ostrevane" | grep -q "$libdir/libostrevane-toolkit.so.2"
rc=0
timeout 5 "$rootfs/usr/bin/ostrevane" >/dev/null 2>&1 || rc=$?
[ "$rc" -eq 124 ] || { echo "the installed application ended early: $rc" >&2; exit 1; }
echo "installed application runs"

# Programs built with find_package against the installed development package: the installed-package
# check (it exits with its verdict) and the examples (one is run; it stays up until stopped).
cmake -S "$root/tests/consumer" -B "$scratch/consumer" -G Ninja -DCMAKE_PREFIX_PATH="$rootfs/usr" >/dev/null
cmake --build "$scratch/consumer" >/dev/null
"$scratch/consumer/consumer"
"$scratch/consumer/every_class"
"$scratch/consumer/every_widget_form"
cmake -S "$root/examples" -B "$scratch/examples" -G Ninja -DCMAKE_PREFIX_PATH="$rootfs/usr" \
  -DCMAKE_CXX_FLAGS="-Wall -Wextra -Wpedantic -Werror" >/dev/null
cmake --build "$scratch/examples" >/dev/null
rc=0
timeout 3 "$scratch/examples/timecode-calculator/timecode-calculator" >/dev/null 2>&1 || rc=$?
[ "$rc" -eq 124 ] || { echo "the example ended early: $rc" >&2; exit 1; }
echo "examples built against the installed package; timecode-calculator runs"

# The same program through pkg-config, from the installed file as it is: it finds its prefix from
# its own place (Qt's own files are the system's).
export PKG_CONFIG_PATH="$libdir/pkgconfig"
# shellcheck disable=SC2046
g++ -std=c++17 -fPIC -o "$scratch/consumer-pc" "$root/tests/consumer/main.cpp" \
  $(pkg-config --cflags --libs ostrevane-toolkit)
"$scratch/consumer-pc"
echo "packages: ${debs[*]}"
