#!/bin/sh
# The Debian package as a user gets it, made by CPack from a built tree into a folder of this
# test's own: exactly the installed files and nothing of the build or the source; lintian without
# errors; the desktop entry, the metainfo and the manual pages valid; the programs run from the
# unpacked tree as they do from the build. Then `cmake --install` into a DESTDIR, as `make install`
# runs it, gives the same files. Nothing is installed on this machine.
# Usage: package_test.sh BUILD_DIR VERSION APP_ID
set -u
build=$(cd "$1" && pwd)
version=$2
id=$3
source=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for tool in cpack dpkg-deb file lintian desktop-file-validate appstreamcli mandoc groff; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps test)"; exit 1; }
done

deb=$work/pendulums_${version}_amd64.deb
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
   [ ! -f "$deb" ]; then
  cat "$work/cpack.log"
  echo "FAIL: cpack made no $(basename "$deb")"
  exit 1
fi

# What every install holds, relative to its prefix.
{
  printf '%s\n' bin/pendulums bin/pendulums-render bin/pendulums-stability \
    "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
    share/doc/pendulums/copyright share/doc/pendulums/changelog.gz
  for size in 16 32 48 64 128 256; do
    echo "share/icons/hicolor/${size}x$size/apps/$id.png"
  done
  for page in pendulums pendulums-render pendulums-stability; do
    echo "share/man/man1/$page.1.gz"
  done
} | sort >"$work/expected"

# files_under ROOT PREFIX: the files and links under ROOT/PREFIX, relative to it.
files_under() {
  (cd "$1/$2" && find . ! -type d | sed 's|^\./||' | sort)
}

# The package: every expected file, nothing else, no folder without one, owned by root.
dpkg-deb -c "$deb" >"$work/contents"
awk '$1 !~ /^d/ { sub(/^\.\/usr\//, "", $6); print $6 }' "$work/contents" | sort >"$work/packaged"
diff -u "$work/expected" "$work/packaged" >"$work/diff" || fail "the package's files differ: $(cat "$work/diff")"
sed 's|^|./usr/|' "$work/expected" >"$work/expected.paths"
awk '$1 ~ /^d/ { print $6 }' "$work/contents" | while read -r folder; do
  grep -qF "$folder" "$work/expected.paths" || echo "$folder"
done >"$work/empty"
[ ! -s "$work/empty" ] || fail "folders with no installed file: $(cat "$work/empty")"
awk '$2 != "root/root"' "$work/contents" >"$work/owners"
[ ! -s "$work/owners" ] || fail "not owned by root: $(cat "$work/owners")"

control() { dpkg-deb -f "$deb" "$1"; }
[ "$(control Package)" = pendulums ] || fail "Package: $(control Package)"
[ "$(control Version)" = "$version" ] || fail "Version: $(control Version)"
[ "$(control Section)" = science ] || fail "Section: $(control Section)"
[ "$(control Architecture)" = amd64 ] || fail "Architecture: $(control Architecture)"
[ -n "$(control Maintainer)" ] || fail "no Maintainer"
[ "$(control Description | wc -l)" -gt 2 ] || fail "no long description: $(control Description)"
for library in libc6 libstdc++6 libsdl2-2.0-0 libpng16-16; do
  control Depends | grep -q "\\b$library\\b" || fail "Depends lacks $library: $(control Depends)"
done

root=$work/root
dpkg -x "$deb" "$root"
# The build and source folders' paths would mean a file that only works on this machine.
for place in "$build" "$source"; do
  hits=$(grep -rlF "$place" "$root" || true)
  [ -z "$hits" ] || fail "files that name $place: $hits"
done

echo "lintian:"
lintian --fail-on error --display-info "$deb" >"$work/lintian" 2>&1 || fail "lintian reports errors"
grep -v 'running with root privileges' "$work/lintian" | sed 's/^/  /'

desktop=$root/usr/share/applications/$id.desktop
desktop-file-validate "$desktop" >"$work/desktop" 2>&1 || fail "desktop-file-validate: $(cat "$work/desktop")"
grep -v ': hint: ' "$work/desktop" | grep -q . && fail "desktop-file-validate warns: $(cat "$work/desktop")"
grep -qx 'Categories=Education;Science;Physics;' "$desktop" || fail "the desktop entry's categories"
grep -qx 'Exec=pendulums' "$desktop" || fail "the desktop entry does not start the presentation"
grep -qx 'Exec=pendulums --lab' "$desktop" || fail "the desktop entry has no laboratory action"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry's icon is not $id"

copyright=$root/usr/share/doc/pendulums/copyright
grep -qx 'License: MIT' "$copyright" || fail "the copyright file does not license the files as MIT"
grep -q 'Permission is hereby granted' "$copyright" || fail "the copyright file lacks the licence's text"

metainfo=$root/usr/share/metainfo/$id.metainfo.xml
grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "the metainfo's licence is not MIT"
appstreamcli validate --no-net "$metainfo" >"$work/appstream" 2>&1 ||
  fail "appstreamcli: $(cat "$work/appstream")"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo's release is not $version"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $id.desktop"
for program in pendulums pendulums-render pendulums-stability; do
  grep -q "<binary>$program</binary>" "$metainfo" || fail "the metainfo does not provide $program"
done

for size in 16 32 48 64 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png
  shape=$(file -b "$icon" | sed -n 's/^PNG image data, \([0-9]* x [0-9]*\),.*/\1/p')
  [ "$shape" = "$size x $size" ] || fail "icon $size: $(file -b "$icon")"
done

for page in pendulums pendulums-render pendulums-stability; do
  man=$root/usr/share/man/man1/$page.1.gz
  gzip -dc "$man" >"$work/$page.1" || fail "$page.1.gz does not unpack"
  mandoc -T lint "$work/$page.1" >"$work/mandoc" 2>&1 || fail "mandoc: $(cat "$work/mandoc")"
  groff -ww -z -man "$work/$page.1" >"$work/groff" 2>&1 || fail "groff: $(cat "$work/groff")"
  [ ! -s "$work/groff" ] || fail "groff: $(cat "$work/groff")"
  grep -q "pendulums $version" "$work/$page.1" || fail "$page.1 does not name version $version"
  for section in SYNOPSIS DESCRIPTION OPTIONS 'EXIT STATUS' FILES EXAMPLES; do
    grep -q "^\.SH \"*$section" "$work/$page.1" || fail "$page.1 has no $section"
  done
done

# The unpacked programs, run from their own tree with no display.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/pendulums" --version)
[ "$out" = "pendulums $version" ] || fail "pendulums --version printed '$out'"
for tool in pendulums-render pendulums-stability; do
  out=$("$root/usr/bin/$tool" --version)
  [ "$out" = "$tool $version" ] || fail "$tool --version printed '$out'"
done
"$root/usr/bin/pendulums-render" --screen title --png "$work/packaged-title.png" ||
  fail "the packaged renderer failed"
"$build/pendulums-render" --screen title --png "$work/built-title.png" || fail "the built renderer failed"
cmp -s "$work/packaged-title.png" "$work/built-title.png" ||
  fail "the packaged renderer's title differs from the build's"
"$root/usr/bin/pendulums-stability" --grid 3x3 >"$work/stability" 2>&1 ||
  fail "the packaged stability tool: $(cat "$work/stability")"

# `make install DESTDIR=... PREFIX=...` runs this: the same files under the prefix, the same bytes
# but for the programs, which only the package strips.
DESTDIR=$work/destdir cmake --install "$build" --prefix /opt/pendulums >"$work/install.log" 2>&1 ||
  fail "cmake --install: $(cat "$work/install.log")"
files_under "$work/destdir" opt/pendulums >"$work/installed"
files_under "$work/destdir" . | grep -v '^opt/pendulums/' >"$work/outside"
[ ! -s "$work/outside" ] || fail "installed outside the prefix: $(cat "$work/outside")"
diff -u "$work/expected" "$work/installed" >"$work/diff" || fail "the installed files differ: $(cat "$work/diff")"
grep -v '^bin/' "$work/expected" | while read -r file; do
  cmp -s "$root/usr/$file" "$work/destdir/opt/pendulums/$file" || echo "$file"
done >"$work/different"
[ ! -s "$work/different" ] || fail "installed unlike the package: $(cat "$work/different")"

[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "package: $(basename "$deb"), $(wc -l <"$work/expected") files, all checks passed"
