#!/bin/sh
# Fills <out>/<target>/ with seed inputs for each fuzz driver from the authored resources, the
# test fixtures and, when given, a build's generated resources.
#   tests/fuzz/seed-corpora.sh build/fuzz/corpus [build/default/Resources]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$1
generated=${2:-}
for target in level tutorial csv tables sheet particles fnt font_alias replay progress scenario; do
  mkdir -p "$out/$target"
done
seed() {  # seed <target> <files...>
  target=$1
  shift
  for file in "$@"; do
    [ -f "$file" ] && cp "$file" "$out/$target/$(echo "$file" | tr '/' '_')"
  done
  return 0
}
cd "$root"
seed level Resources/JSON/level_*.json $(find tests/fixtures -name 'level_*.json')
seed tutorial $(find tests/fixtures Resources -name 'tutorial_*.json')
seed csv $(find Resources tests/fixtures -name '*.csv')
seed tables $(find Resources tests/fixtures -name '*.csv')
seed sheet $(find tests/fixtures -name '*.plist')
seed particles $(find tests/fixtures -name '*.plist')
seed fnt $(find tests/fixtures -name '*.fnt')
seed font_alias $(find Resources tests/fixtures -name 'aliases.txt')
seed progress Resources/config/progress.json
if [ -n "$generated" ]; then
  seed sheet $(find "$generated" -name '*.plist')
  seed particles $(find "$generated" -name '*.plist')
  seed fnt $(find "$generated" -name '*.fnt')
fi
printf 'petchain-input 1\nseed 9\n2 touch-began 0 10 20\n3 touch-moved 0 12 24\n4 touch-ended 0 12 24\n5 key-back\nend 6\n' \
  >"$out/replay/v1.txt"
printf 'petchain-input 2\nseed 9\nframe 540 960\ntag level 3\n2 touch-began 0 10 20\n3 resized 720 1280\n4 focus-lost\n5 focus-gained\n6 key-menu\n7 touch-cancelled 0 1 1\n8 quit\nend 9\n' \
  >"$out/replay/v2.txt"
# tables: the authored tables as one input, in the order the driver hands them out.
for name in Point level levelfruit probability worlds prop gold Tutorial; do
  cat "Resources/CSV/$name.csv" 2>/dev/null || true
  printf '\036'
done >"$out/tables/all-tables"
printf 'chain 8,0 8,1 8,2\n# a comment\n\ndrag 60,140 160,140\nwait 1.5\ntap 660 1230\nback\ndump\n' \
  >"$out/scenario/every-command.txt"
printf 'wait 0\r\nwait 35791394\nchain 1,1\n' >"$out/scenario/limits.txt"
# progress: range 0..2, a five-letter key, a number.
printf '\000\002\005abcde120' >"$out/progress/number"
# Deep and long inputs, beyond what mutations of the small seeds reach: nesting past each
# reader's limit (and far past where an unbounded recursion would overflow its stack), and lines
# of a megabyte.
repeat() {  # repeat <text> <count>
  awk -v text="$1" -v count="$2" 'BEGIN { for (i = 0; i < count; i++) printf "%s", text }'
}
{ printf '{"board": '; repeat '[' 5000; repeat ']' 5000; printf '}'; } >"$out/level/deep-arrays.json"
{ printf '{"steps": [{"handPath": '; repeat '[' 5000; repeat ']' 5000; printf '}]}'; } >"$out/tutorial/deep-arrays.json"
for target in sheet particles; do
  { printf '<plist><dict>'; repeat '<key>a</key><dict>' 50000; repeat '</dict>' 50000; printf '</dict></plist>'; } \
    >"$out/$target/deep-dicts.plist"
done
for target in csv tables fnt font_alias scenario progress; do
  { printf '\000\002\005abcde'; repeat 'x' 1048576; printf '\n'; } >"$out/$target/long-line"
done
{ printf 'petchain-input 2\nseed 9\ntag level '; repeat 'x' 1048576; printf '\n1 key-back\nend 9000000000\n'; } \
  >"$out/replay/long-tag-far-end.txt"
printf 'wait 86400\nwait 86400\n' >"$out/scenario/two-days.txt"
