#!/usr/bin/env bash
# Every BAT the package ships copies only a temp.txt that this run wrote: when an old temp.txt
# cannot be deleted (read-only, or held open by another program), the BAT runs nothing and the
# host finds JWC_TEMP.TXT as it wrote it, hq first, so it draws nothing (no stale label, no hd
# deleting the user's selection).
#   bat_stale_temp.sh BUILD_DIR      (Wine set up by scripts/wine-env)
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

test_folder

# A label left by an earlier run, deleting the selection first.
stale=$(printf 'hd\r\ncn3\r\nch 0 0 4785 0 "φ75x245(D)FL+2600芯(-500)\r\n' | iconv -f UTF-8 -t CP932)

for bat in "$root"/packaging/*.bat; do
  name=$(basename "$bat")
  for how in read-only held; do
    folder=$t/$name-$how
    mkdir -p "$folder"
    cp "$bat" "$build/src/win32/brenvik.exe" "$build/tar32/answers/Tar32.dll" "$folder/"
    printf 'hq\r\nfile=\r\nlg0\r\nly0\r\ncn3\r\nhp1 0 0\r\nhn 0 0 10 10\r\n' > "$folder/JWC_TEMP.TXT"
    cp "$folder/JWC_TEMP.TXT" "$folder/host-wrote.txt"
    printf '%s' "$stale" > "$folder/temp.txt"
    # Were the program started, its window would keep the BAT from returning.
    status=0
    if [ "$how" = read-only ]; then
      (cd "$folder" && wine cmd /c attrib +r temp.txt >/dev/null 2>&1)
      (cd "$folder" && timeout 90 wine cmd /c "$name" 1) > "$folder/cmd-output.txt" 2>&1 || status=$?
    else
      # The holder starts the BAT itself once the old temp.txt is held, and lets it go after 15 s:
      # the BAT meets the held file every time, with no second program started from outside.
      (cd "$folder" && timeout 90 wine "$build/tests/win32/hold_file.exe" "$(win_path_native "$folder/temp.txt")" \
         15000 "cmd /c $name 1") > "$folder/cmd-output.txt" 2>&1 || status=$?
    fi
    if [ "$status" -eq 0 ] && cmp -s "$folder/JWC_TEMP.TXT" "$folder/host-wrote.txt" &&
       [ "$(cat "$folder/temp.txt")" = "$stale" ]; then
      pass "$name with a $how old temp.txt: nothing run, the host's file as it wrote it"
    else
      fail "$name with a $how old temp.txt: nothing run, the host's file as it wrote it"
      echo "status $status" >&2
      iconv -f CP932 -t UTF-8 "$folder/JWC_TEMP.TXT" | head -n 3 >&2
      cat "$folder/cmd-output.txt" >&2
    fi
  done
done
finish
