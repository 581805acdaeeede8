#!/usr/bin/env bash
# A drawing whose path holds Japanese characters, written by the host in code page 932, opens.
#   japanese_path.sh BUILD_DIR      (Wine set up by scripts/wine-env)
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

test_folder
base=$scenarios/fresh_label
folder="$t/図面 フォルダ"
mkdir -p "$folder" "$t/work" "$t/want"
cp "$base.dir/demo.jww" "$folder/配管図（３階）.jww"
drawing=$(winepath -w "$folder/配管図（３階）.jww")

# The host writes the whole file in code page 932, the path included.
cp -R "$base.dir/." "$t/work/"
iconv -f CP932 -t UTF-8 "$base.dir/jwc_temp.txt" \
  | DRAWING=$drawing awk '/^file=/ { print "file=" ENVIRON["DRAWING"] "\r"; next } { print }' \
  | iconv -f UTF-8 -t CP932 > "$t/work/jwc_temp.txt"
grep -qa "$(printf '\x94\x7a\x8a\xc7')" "$t/work/jwc_temp.txt" || fail "jwc_temp.txt holds the path in code page 932"

wine "$build/src/win32/brenvik-script.exe" --dir "$(win_path_native "$t/work")" "$base.script" > "$t/transcript.jsonl"
if diff -u "$base.jsonl" "$t/transcript.jsonl" | cut -c1-300; then
  pass "a drawing path in Japanese, in code page 932, opens (the colours come from the drawing)"
else
  fail "a drawing path in Japanese, in code page 932, opens (the colours come from the drawing)"
fi
cmp -s "$base.expect/temp.txt" "$t/work/temp.txt" && pass "the label is written as from an ASCII path" \
  || fail "the label is written as from an ASCII path"
finish
