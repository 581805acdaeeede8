#!/usr/bin/env bash
# Files that another program holds open without sharing for a while (a virus scanner, a sync
# client, an editor), played with hold_file.exe: a brief hold is waited out, a long one is told,
# and nothing of the user's is lost or left behind.
#   held_files.sh BUILD_DIR      (Wine set up by scripts/wine-env)
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

test_folder
exe=$(win_path_native "$build/src/win32/brenvik-script.exe")
hold=$build/tests/win32/hold_file.exe
# The sample session with a dump of the fields before it: φ100 (R) on a beam, then "作　図".
{ echo dump; cat "$root/packaging/sample/session.script"; } > "$t/session.script"
# The user's own settings: the standard ones with a deduction of 7 (the standard is 5).
saved=$(printf 'brenvik_int\r\n 9 \r\n'; for d in 50 75 90 100 125 150 175 200 250; do printf 'φ%s\r\n %s \r\n' $d $d; done
        printf ' 10 \r\n'; for p in R D SP 汚 水 通 湯 OA EA 空; do printf '(%s)\r\n 0 \r\n' $p; done
        printf '0\r\n0\r\n0\r\n0\r\n0\r\n7\r\nTrue\r\nFalse\r\n')
old_label=$(printf 'cn3\r\nch 0 0 4785 0 "old\r\n')

# Lays out a fresh working folder NAME: the sample drawing and host file, the user's settings and
# an old temp.txt.
folder() {  # NAME
  local f=$t/$1
  mkdir -p "$f"
  sample_folder "$f"
  printf '%s' "$saved" | iconv -f UTF-8 -t CP932 > "$f/brenvik_int.dat"
  printf '%s' "$old_label" > "$f/temp.txt"
  cp "$f/brenvik_int.dat" "$f/settings-before"
  echo "$f"
}

# Holds FILE of FOLDER for MS milliseconds while the program plays the session there; the
# transcript goes to FOLDER/transcript.jsonl.
run_holding() {  # FOLDER FILE MS
  timeout 120 wine "$hold" "$(win_path_native "$1/$2")" "$3" \
    "\"$exe\" --dir \"$(win_path_native "$1")\" \"$(win_path_native "$t/session.script")\"" |
    tr -d '\r' | grep -v '^holding$' > "$1/transcript.jsonl" || true
}

deduction() { grep -m1 -o '"Text9":{"Text":"[0-9]*"' "$1/transcript.jsonl" | grep -o '[0-9]*"$' | tr -d '"'; }
# The session's label, its pipe length the beam's 250 less the deduction: 7 saved, 5 standard.
drew_label() { iconv -f CP932 -t UTF-8 "$1/temp.txt" | grep -q "φ100x$((250 - $2))(R)FL+2500芯(-600)"; }
no_temporary() { ! ls "$1" | grep -q 'brenvik-new'; }
messages() { grep -c '"event":"message"' "$1/transcript.jsonl" || true; }

# Lays out a folder, holds FILE there for MS milliseconds while the program plays the session,
# and checks the folder with CONDITION (a function given the folder).
check() {  # WHAT FILE MS CONDITION
  local f
  f=$(folder "$2-$3")
  run_holding "$f" "$2" "$3"
  if "$4" "$f"; then
    pass "$1"
  else
    fail "$1"
    cut -c1-600 "$f/transcript.jsonl" >&2
    ls "$f" >&2
  fi
}

# The settings held for a moment at start-up (an editor saving, a scanner): read after the wait.
waited_out() {
  [ "$(deduction "$1")" = 7 ] && [ "$(messages "$1")" = 0 ] && drew_label "$1" 7 && no_temporary "$1"
}
check "settings held for a moment at start-up: read after a wait, the label drawn" brenvik_int.dat 400 waited_out

# The settings held for long: told at start-up, the standard dialog, the file not replaced.
told_and_kept() {
  grep -q '｢brenvik_int.dat｣ファイルを読み込めないので、保存した設定を使えません。' "$1/transcript.jsonl" &&
    [ "$(deduction "$1")" = 5 ] && drew_label "$1" 5 && cmp -s "$1/brenvik_int.dat" "$1/settings-before" &&
    no_temporary "$1"
}
check "settings held for long: told at start-up, the standard dialog, the user's file kept as it was" \
  brenvik_int.dat 4000 told_and_kept

# The old temp.txt held for a moment while "作　図" replaces it: replaced after the wait.
check "temp.txt held for a moment: the label written after a wait, no temporary left" temp.txt 400 waited_out

# The old temp.txt held for long: the write is told, the old file stays, no temporary left.
write_told() {
  grep -q '｢temp.txt｣ファイルを書き込めないので、終了します。' "$1/transcript.jsonl" &&
    [ "$(cat "$1/temp.txt")" = "$old_label" ] && no_temporary "$1"
}
check "temp.txt held for long: told, the old file as it was, no temporary left" temp.txt 4000 write_told
finish
