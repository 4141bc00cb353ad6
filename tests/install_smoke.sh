#!/usr/bin/env bash
# Installs the built game into a temporary prefix and plays a few seconds of world 1 headless
# from the installed copy, far from the build tree: the installed game must find its own data.
# Then builds the Debian package and, where lintian is installed, checks it the way Debian does.
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
id=org.tobotowers.tobo_towers
cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
p=$tmp/prefix
for f in bin/tobo-towers share/tobo-towers/worlds/WorldSpecs1.txt \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/16x16/apps/tobo-towers.png share/icons/hicolor/256x256/apps/tobo-towers.png \
         share/man/man6/tobo-towers.6.gz share/doc/tobo-towers/copyright share/doc/tobo-towers/changelog.gz \
         share/locale/fr/LC_MESSAGES/tobo-towers.mo share/locale/ru/LC_MESSAGES/tobo-towers.mo; do
  [ -e "$p/$f" ] || { echo "install_smoke: $f was not installed" >&2; exit 1; }
done
ls "$p/share/tobo-towers/sound/music" | grep -q . || { echo "install_smoke: no music installed" >&2; exit 1; }
[ -z "$(find "$p/share/tobo-towers/sound" -type f ! -name '*.ogg')" ] \
  || { echo "install_smoke: files the game does not play were installed with its sounds" >&2; exit 1; }
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$p/share/applications/$id.desktop"; fi
if command -v appstreamcli >/dev/null; then
  # The whole tree: the component id, the metainfo's file name and the menu entry's must agree.
  appstreamcli validate-tree --no-net --explain "$p" >"$tmp/appstream.txt" 2>&1 \
    || { cat "$tmp/appstream.txt" >&2; echo "install_smoke: the AppStream tree does not validate" >&2; exit 1; }
fi
(
  cd "$tmp"
  out=$("$p/bin/tobo-towers" --headless --world 1 --ticks 96 --seed 1 --data-dir "$tmp/save" 2>&1)
  if grep -qi "error" <<<"$out"; then
    echo "install_smoke: the installed game reported errors:" >&2
    echo "$out" >&2
    exit 1
  fi
)
grep -q '^Name\[de\]=' "$p/share/applications/$id.desktop" \
  || { echo "install_smoke: the menu entry has no translated name" >&2; exit 1; }
grep -q 'xml:lang="ru"' "$p/share/metainfo/$id.metainfo.xml" \
  || { echo "install_smoke: the metadata has no translations" >&2; exit 1; }
# The installed game finds its catalogues: a French desktop gets the HUD's French words.
env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=fr_FR.UTF-8 "$p/bin/tobo-towers" --headless --world 1 --ticks 24 --seed 1 \
  --data-dir "$tmp/save" --dump-tree "$tmp/tree.json" >/dev/null 2>&1
grep -q '"Record : ' "$tmp/tree.json" || { echo "install_smoke: the installed game does not speak French" >&2; exit 1; }
echo "install_smoke: installed and played from $p"

# The package installs under /usr, with the game in /usr/games.
(cd "$tmp" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/pkg" >"$tmp/cpack.txt" 2>&1) \
  || { cat "$tmp/cpack.txt" >&2; echo "install_smoke: the package could not be built" >&2; exit 1; }
deb=$(ls "$tmp"/pkg/tobo-towers_*.deb)
dpkg-deb -c "$deb" >"$tmp/contents.txt"
grep -q ' ./usr/games/tobo-towers$' "$tmp/contents.txt" \
  || { echo "install_smoke: the package does not put the game in /usr/games" >&2; exit 1; }
if command -v lintian >/dev/null; then
  # Every error and warning fails; the notes lintian only suggests are printed.
  if ! lintian --fail-on error,warning --info --no-tag-display-limit "$deb" >"$tmp/lintian.txt" 2>&1; then
    cat "$tmp/lintian.txt" >&2
    echo "install_smoke: lintian finds fault with the package" >&2
    exit 1
  fi
  cat "$tmp/lintian.txt"
fi
echo "install_smoke: packaged as $(basename "$deb")"
