#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks the desktop integration there with the
# freedesktop validators: the menu entry (no error, warning or hint), the AppStream description,
# and the icons the entry names; and the help pages the Help menu opens. Usage:
# check-installed-tree.sh BUILD_DIR
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
share="$prefix/share"
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

desktop="$share/applications/pointershot.desktop"
metainfo="$share/metainfo/org.pointershot.PointerShot.metainfo.xml"
doc="$share/doc/pointershot"
for file in "$prefix/bin/pointershot" "$desktop" "$metainfo" \
  "$share/icons/hicolor/128x128/apps/pointershot.png" \
  "$share/icons/hicolor/scalable/apps/pointershot.svg" \
  "$doc/user-guide.html" "$doc/getting-help.html" "$doc/docs/main-window.png"; do
  [ -f "$file" ] || fail "not installed: ${file#"$prefix"/}"
done
[ "$failed" -eq 0 ] || exit 1

# desktop-file-validate exits 0 on hints (such as two main categories): any output fails.
report="$(desktop-file-validate "$desktop" 2>&1)" || true
[ -z "$report" ] || fail "desktop-file-validate: $report"

appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"

# The entry's command and icon are the ones installed; the description launches this entry.
grep -qx 'Exec=pointershot' "$desktop" || fail "Exec is not the installed program"
grep -qx 'Icon=pointershot' "$desktop" || fail "Icon is not the installed icon's name"
grep -q '<launchable type="desktop-id">pointershot.desktop</launchable>' "$metainfo" \
  || fail "the description does not launch the installed entry"
# The scalable icon is well-formed SVG.
python3 -c 'import sys, xml.etree.ElementTree as t
root = t.parse(sys.argv[1]).getroot()
sys.exit(0 if root.tag == "{http://www.w3.org/2000/svg}svg" else 1)' \
  "$share/icons/hicolor/scalable/apps/pointershot.svg" || fail "the scalable icon is not SVG"

# The help pages are the README's text: the whole guide with its picture, and its part on getting
# help alone.
grep -q '<h2>Your first shot</h2>' "$doc/user-guide.html" || fail "the user guide is not the README"
grep -q '<img [^>]*src="docs/main-window.png"' "$doc/user-guide.html" \
  || fail "the user guide does not show the installed picture"
grep -q '<h2>Getting help</h2>' "$doc/getting-help.html" \
  || fail "the support page has no part on getting help"
! grep -q '<h2>Your first shot</h2>' "$doc/getting-help.html" \
  || fail "the support page holds more than its part"
grep -qi '<meta charset="utf-8">' "$doc/getting-help.html" || fail "the support page names no charset"

exit "$failed"
