#!/usr/bin/env bash
# The Windows program opens no pipe or device as the drawing or as jwc_temp.txt: it answers at
# once with the "cannot open" message, as for a missing file, instead of waiting on the reads.
#   not_a_file.sh BUILD_DIR      (Wine set up by scripts/wine-env)
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

test_folder
exe=$build/src/win32/brenvik-script.exe
mkfifo "$t/drawing.jww"
printf 'close\n' > "$t/close.script"

# Runs the program in FOLDER on the close script; the transcript goes to standard output.
run() {  # FOLDER
  timeout 60 wine "$exe" --dir "$(win_path_native "$1")" "$t/close.script" || echo "{\"exit\":$?}"
}

# The drawing: a pipe without a writer, and the device NUL.
for drawing in "$(win_path_native "$t/drawing.jww")" NUL COM1; do
  mkdir -p "$t/work"
  printf 'hq\r\nfile=%s\r\nlg0\r\nly0\r\ncn3\r\n' "$drawing" > "$t/work/jwc_temp.txt"
  out=$(run "$t/work")
  if grep -q '図面ファイル｢.*｣を開けないので、線色はすべて黒になります。' <<<"$out" && grep -q '"end"' <<<"$out"; then
    pass "a drawing that is $drawing: the cannot-open message, then the dialog goes on"
  else
    fail "a drawing that is $drawing: the cannot-open message, then the dialog goes on"
    echo "$out" | cut -c1-300
  fi
  rm -rf "$t/work"
done

# The interchange file itself a pipe.
mkdir -p "$t/work"
mkfifo "$t/work/jwc_temp.txt"
out=$(run "$t/work")
if grep -q '｢JWC_TEMP.TXT｣ファイルを開けないので、終了します。' <<<"$out"; then
  pass "jwc_temp.txt that is a pipe: the cannot-open message and the end"
else
  fail "jwc_temp.txt that is a pipe: the cannot-open message and the end"
  echo "$out" | cut -c1-300
fi
finish
