#!/usr/bin/env bash
# Installs a build into a folder of its own, validates the menu entry and the software centre's page,
# plays the window test with the installed game, and makes the Debian package and looks inside it.
set -euo pipefail
tests=$(dirname "$(readlink -f "$0")")
build=$(readlink -f "${1:-$tests/../build/release}")
id=org.featherfield.Featherfield

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAILED: $1" >&2
  exit 1
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

# The game alone, and its resources as the build lays them out, without what only makes them.
[[ $(ls "$prefix/bin") == featherfield ]] || fail "bin holds more than the game: $(ls "$prefix/bin")"
diff <(cd "$build/resources" && find -L . -type f | sort) \
  <(cd "$prefix/share/games/featherfield" && find . -type f | sort) ||
  fail "the installed resources are not the build's"

entry=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
# Even a hint counts: one is that the entry would land in no section of the menu.
said=$(desktop-file-validate "$entry" 2>&1) && [[ -z $said ]] || fail "the menu entry: $said"
said=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "the metainfo is not valid: $said"
grep -qx "Exec=featherfield" "$entry" || fail "the menu entry does not start the game"
for icon in scalable/apps/$id.svg {16x16,32x32,48x48,64x64,128x128,256x256,512x512}/apps/$id.png; do
  [[ -s $prefix/share/icons/hicolor/$icon ]] || fail "the icon $icon is missing"
done
version=$("$prefix/bin/featherfield" --version)
grep -q "<release version=\"${version#Featherfield }\"" "$metainfo" ||
  fail "the metainfo names no release of $version"

# The window test runs the game from a folder of its own.
(cd "$work" && "$tests/window_test.sh" "$prefix/bin/featherfield")

(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
package=$(echo "$work"/package/featherfield_*.deb)
[[ -f $package ]] || fail "cpack made no package"
diff <(cd "$prefix" && find . -type f | sort) \
  <(dpkg-deb --fsys-tarfile "$package" | tar -t | grep -v '/$' | sed 's|^\./usr/|./|' | sort) ||
  fail "the package does not hold what the installation does"
depends=$(dpkg-deb --field "$package" Depends)
for needed in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsqlite3-0 libcurl4 fonts-comfortaa fonts-noto-cjk; do
  [[ $depends == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done
[[ $(dpkg-deb --field "$package" Section) == games ]] || fail "the package is not in the games section"
echo "The game installed, started from its installation, and packed into $(basename "$package")."
