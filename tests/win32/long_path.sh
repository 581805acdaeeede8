#!/usr/bin/env bash
# A working folder whose path is longer than the Windows limit of 260 characters: the drawing is
# read, and temp.txt and the settings are replaced beside it (the names are passed in the \\?\
# form, the manifest declares long-path awareness), with no temporary left. Wine does not enforce
# the limit itself; the test keeps the long forms working.
#   long_path.sh BUILD_DIR      (Wine set up by scripts/wine-env)
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

test_folder
# Two folders of 150 characters each, the first with Japanese ones, as a project folder may have.
first=スリーブ図面$(printf 'a%.0s' $(seq 1 144))
second=$(printf 'b%.0s' $(seq 1 150))
work=$t/$first/$second
mkdir -p "$work"
# winepath cuts a path at the limit; Wine's drive Z: is the Linux root.
work_w="Z:${work//\//\\}"
# The sample folder, its drawing named as the host names it: the full path, in code page 932.
cp -R "$root/packaging/sample/." "$work/"
rm -f "$work/session.script"
iconv -f CP932 -t UTF-8 "$root/packaging/sample/jwc_temp.txt" |
  WORK="$work_w" awk '{ i = index($0, "@WORK@/"); if (i) $0 = substr($0, 1, i - 1) ENVIRON["WORK"] "\\" substr($0, i + 7); print }' |
  iconv -f UTF-8 -t CP932 > "$work/jwc_temp.txt"
length=$(printf '%s' "$work_w" | LC_ALL=C.UTF-8 wc -m)
[ "$length" -ge 300 ] || fail "the folder's Windows path is 300 characters or more (it is $length)"

wine "$build/src/win32/brenvik-script.exe" --dir "$work_w" "$root/packaging/sample/session.script" |
  tr -d '\r' > "$t/transcript.jsonl"
if ! grep -q '"event":"message"' "$t/transcript.jsonl" &&
   iconv -f CP932 -t UTF-8 "$work/temp.txt" | grep -q 'φ100x245(R)FL+2500芯(-600)' &&
   head -n 1 "$work/brenvik_int.dat" | grep -q '^brenvik_int' && ! ls "$work" | grep -q brenvik-new; then
  pass "a folder of $length characters: the drawing read, temp.txt and the settings saved, no temporary left"
else
  fail "a folder of $length characters: the drawing read, temp.txt and the settings saved, no temporary left"
  cut -c1-300 "$t/transcript.jsonl" >&2
  ls "$work" >&2
fi
finish
