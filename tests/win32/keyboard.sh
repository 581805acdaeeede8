#!/usr/bin/env bash
# A whole sleeve entered at the real window by the keyboard alone, with xdotool: arrow keys pick
# the diameter, Tab enters each field with its text selected, the width rule sends the user to
# the beam width, Shift+Tab goes back, Enter on "作　図" writes the label. temp.txt and the
# settings come out byte for byte as the tab_typing scenario expects of both runners.
#   keyboard.sh BUILD_DIR      (Wine set up by scripts/wine-env, a display)
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

exe=$build/src/win32/brenvik-script.exe
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
mkdir "$t/work"
scenario_folder "$scenarios/tab_typing" "$t/work"
echo dump > "$t/start.script"
wine "$exe" --dir "$(win_path_native "$t/work")" --hold-until "$(win_path_native "$t/done")" \
  "$(win_path_native "$t/start.script")" > "$t/transcript.jsonl" 2> "$t/stderr" &
runner=$!
wait_holding "$t/stderr" "$runner" || { fail "keyboard: the dialog is ready"; finish; exit 1; }
id=$(wait_dialog)
[ -n "$id" ] || { fail "keyboard: the dialog opens"; finish; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$id")"
border=$(((WIDTH - 552) / 2))
# A click on the empty figure ground brings the window to the front; the focus stays in Combo1.
xdotool mousemove $((X + border + 20)) $((Y + HEIGHT - border - 10)) click 1
sleep 1
keys() { xdotool key --delay 80 "$@"; sleep 0.3; }
typed() { xdotool type --delay 80 "$1"; sleep 0.3; }
keys Down Down Down Down               # φ100
keys Tab; typed "(R)"
keys Tab; typed "2500"
keys Tab; typed "3100"
keys Tab Tab; typed "900"              # "作　図" is still disabled: Tab passes over it
typed "250"                            # the width rule has sent the focus to 梁巾, its 0 selected
keys shift+Tab; typed "50"
keys Tab Tab Tab Tab Tab; typed "10"   # 梁巾, the preview, the two locked fields, then Text9
keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
keys Return                            # on "作　図"
for _ in $(seq 1 50); do kill -0 "$runner" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$runner" 2>/dev/null; then
  touch "$t/done"
  wait "$runner" || true
  fail "keyboard: Enter on 作　図 ends the run"
  tail -n 1 "$t/transcript.jsonl" | cut -c1-600
  finish
  exit 1
fi
wait "$runner" || true
for f in temp.txt brenvik_int.dat; do
  if cmp -s "$scenarios/tab_typing.expect/$f" "$t/work/$f"; then
    pass "keyboard: $f byte for byte as the scenario"
  else
    fail "keyboard: $f byte for byte as the scenario"
    cmp "$scenarios/tab_typing.expect/$f" "$t/work/$f" || true
  fi
done
finish
