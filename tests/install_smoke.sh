#!/usr/bin/env bash
# Installs the built game into a temporary prefix and plays a few seconds of world 1 headless
# from the installed copy, far from the build tree: the installed game must find its own data.
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
p=$tmp/prefix
for f in bin/tobo-towers share/tobo-towers/worlds/WorldSpecs1.txt \
         share/applications/tobo-towers.desktop share/metainfo/tobo-towers.metainfo.xml \
         share/icons/hicolor/16x16/apps/tobo-towers.png share/icons/hicolor/256x256/apps/tobo-towers.png; do
  [ -e "$p/$f" ] || { echo "install_smoke: $f was not installed" >&2; exit 1; }
done
ls "$p/share/tobo-towers/sound/music" | grep -q . || { echo "install_smoke: no music installed" >&2; exit 1; }
[ -z "$(find "$p/share/tobo-towers/sound" -type f ! -name '*.ogg')" ] \
  || { echo "install_smoke: files the game does not play were installed with its sounds" >&2; exit 1; }
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$p/share/applications/tobo-towers.desktop"; fi
if command -v appstreamcli >/dev/null; then appstreamcli validate --no-net --explain "$p/share/metainfo/tobo-towers.metainfo.xml" >/dev/null; fi
cd "$tmp"
out=$("$p/bin/tobo-towers" --headless --world 1 --ticks 96 --seed 1 --data-dir "$tmp/save" 2>&1)
if grep -qi "error" <<<"$out"; then
  echo "install_smoke: the installed game reported errors:" >&2
  echo "$out" >&2
  exit 1
fi
echo "install_smoke: installed and played from $p"
