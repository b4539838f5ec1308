#!/usr/bin/env bash
# The desktop integration files as the desktop's own tools read them: the
# entries, the AppStream metainfo as the build writes it (no errors, warnings
# or pedantic notes but the one below; screenshots that the repository has)
# and the file types, compiled by update-mime-database into a folder of the
# test's own.
#   check_desktop_files.sh SOURCE_DIR BUILD_DESKTOP_DIR
set -euo pipefail
desktop="$1/resources/desktop"
metainfo=("$2"/*.metainfo.xml)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

for tool in desktop-file-validate appstreamcli update-mime-database; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/deps.sh installs it)"; exit 1; }
done

for entry in "$desktop"/*.desktop; do
  # desktop-file-validate prints what it finds and fails on errors; hints are not errors.
  out=$(desktop-file-validate "$entry" 2>&1) || { echo "$out"; exit 1; }
  if grep -v "hint:" <<<"$out" | grep -q .; then echo "$out"; exit 1; fi
  grep -q "^MimeType=" "$entry" || { echo "$entry has no MimeType"; exit 1; }
done

[ -e "${metainfo[0]}" ] || { echo "no metainfo in $2"; exit 1; }
# Reverse-DNS ids with capitals (org.halvane.Halvane) are the desktop files'
# names too; the pedantic note on them is the only one accepted.
out=$(appstreamcli validate --pedantic --no-net --no-color "${metainfo[@]}" 2>&1) || { echo "$out"; exit 1; }
if grep -E "^[EWIP]:" <<<"$out" | grep -qv "cid-contains-uppercase-letter"; then echo "$out"; exit 1; fi
# Each screenshot is one of the repository's docs/screenshots/, by name.
for image in $(sed -n 's|.*<image>\(.*\)</image>.*|\1|p' "${metainfo[@]}"); do
  [ -f "$1/docs/screenshots/${image##*/}" ] || { echo "screenshot $image: no docs/screenshots/${image##*/}"; exit 1; }
done

mkdir -p "$scratch/mime/packages"
cp "$desktop/halvane-mime.xml" "$scratch/mime/packages/halvane.xml"
err=$(update-mime-database "$scratch/mime" 2>&1 >/dev/null | grep -v -e "not in the search path" -e "XDG_DATA" \
      -e "environment variables" -e "able to find it" -e "directories currently searched" -e "^- /" -e "^$" || true)
[ -z "$err" ] || { echo "update-mime-database: $err"; exit 1; }
grep -qx "50:application/x-halvane-play-project:\*.plst" "$scratch/mime/globs2"
grep -qx "50:image/x-cross-animation:\*.crs" "$scratch/mime/globs2"
grep -qx "image/x-cross-animation image/gif" "$scratch/mime/subclasses"
# Each entry opens the type the file types declare.
grep -q "^MimeType=application/x-halvane-play-project;$" "$desktop/org.halvane.Halvane.desktop"
grep -q "^MimeType=image/x-cross-animation;$" "$desktop/org.halvane.Dravelle.desktop"
echo "desktop files: valid"
