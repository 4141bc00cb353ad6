#!/usr/bin/env bash
# Fails when the template po/tobo-towers.pot lacks a message the code marks (run scripts/update-po)
# or when a language leaves a message untranslated, fuzzy or out.
set -euo pipefail
src=${1:?source dir}
cd "$src"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort > "$tmp/files"
xgettext --language=C++ --from-code=UTF-8 --keyword= --keyword=tr --keyword=N_ --no-wrap \
  --files-from="$tmp/files" -o "$tmp/code.pot"
xgettext --join-existing --from-code=UTF-8 --no-wrap -o "$tmp/code.pot" packaging/*.desktop packaging/*.metainfo.xml
ids() { msgcat --no-wrap --sort-output "$1" | grep -v '^#' | msgattrib --no-wrap --no-obsolete 2>/dev/null |
        sed -n 's/^msgid //p' | LC_ALL=C sort -u; }
fail=0
if ! diff <(ids "$tmp/code.pot") <(ids po/tobo-towers.pot) > "$tmp/diff"; then
  echo "po/tobo-towers.pot is out of date with the code (run scripts/update-po):"; cat "$tmp/diff"; fail=1
fi
while read -r lang; do
  case "$lang" in ''|'#'*) continue ;; esac
  po="po/$lang.po"
  [ -f "$po" ] || { echo "$lang: po/$lang.po is missing"; fail=1; continue; }
  if ! msgcmp --use-untranslated "$po" "$tmp/code.pot" 2> "$tmp/cmp"; then
    echo "$lang: messages missing:"; cat "$tmp/cmp"; fail=1
  fi
  untranslated=$(msgattrib --untranslated --no-obsolete "$po" | grep -c '^msgid ' || true)
  fuzzy=$(msgattrib --only-fuzzy --no-obsolete "$po" | grep -c '^msgid ' || true)
  # Either count includes the header's empty msgid when anything is listed at all.
  [ "$untranslated" -le 1 ] || { echo "$lang: $((untranslated - 1)) messages untranslated"; fail=1; }
  [ "$fuzzy" -le 1 ] || { echo "$lang: $((fuzzy - 1)) fuzzy messages"; fail=1; }
done < po/LINGUAS
[ "$fail" -eq 0 ] && echo "translations complete: $(grep -c '^msgid ' "$tmp/code.pot") messages in $(grep -vc '^#' po/LINGUAS) languages"
exit "$fail"
