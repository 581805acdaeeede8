#!/usr/bin/env bash
# Writes sleeve_list_fuzz inputs into OUT: the tally and list scenarios' host files, and a floor of
# labels with numbers, a pair too close and a number that belongs to no label.
#   sleeve_list_seeds.sh OUT
set -euo pipefail
out=$1
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
for dir in "$here"/../tests/scenarios/tally_*.dir "$here"/../tests/scenarios/list_*.dir; do
  [ -f "$dir/jwc_temp.txt" ] && cp "$dir/jwc_temp.txt" "$out/$(basename "$dir" .dir)"
done
# φ = 83 D3, 芯 = 90 63 in code page 932.
printf 'hq\r\nfile=C:\\jww\\3F.jww\r\nhs 100 100\r\nhcw 2 2.5 3\r\nhch 2 2.5 3\r\nhcd 0 0 0.5\r\nhn 0 0 5000 5000\r\nlg0\r\ncn2\r\n'\
'ch 1000 2000 4785 0 "\x83\xd3100x245(R)FL+2500\x90\x63(-600)\r\nch 1000 2375 500 0 "S-3\r\n'\
'cv 1250 2000 0 4785 "\x83\xd3150x245(D)FL+2800\x90\x63(-300)\r\nch 4000 100 500 0 "S-9\r\n'\
'ch 0 0 4785 0 "\x83\xd3100x245(R)FL+2500\x90\x63(-600)\r\n' > "$out/floor"
