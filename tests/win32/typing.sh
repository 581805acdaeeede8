#!/usr/bin/env bash
# Typing into the real window with xdotool, as a person would, filters, recomputes and re-checks
# exactly as the script runner says for the same edits.
#   typing.sh BUILD_DIR      (Wine set up by scripts/wine-env, a display)
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

exe=$build/src/win32/brenvik-script.exe
test_folder
mkdir "$t/typed" "$t/scripted"
sample_folder "$t/typed"
sample_folder "$t/scripted"

# The same session twice: picks, then each field emptied and typed, letters and all.
printf 'pick Combo1 3\npick Combo2 0\n' > "$t/start.script"
fields=(Text3 "31a00" Text2 "25x00" Text4 "9b00" Text6 "250")
cp "$t/start.script" "$t/scripted.script"
for ((i = 0; i < ${#fields[@]}; i += 2)); do
  printf 'clear %s\ntype %s "%s"\n' "${fields[i]}" "${fields[i]}" "${fields[i+1]}" >> "$t/scripted.script"
done
# Then a new pipe type confirmed with Enter and removed again with Shift+Delete.
printf 'type Combo2 "(X)"\nkey Combo2 Enter\nkey Combo2 Shift+Delete\n' >> "$t/scripted.script"
# And the text direction: a click on "水平", then the Down arrow to "垂直".
printf 'click Option7\nclick Option8\n' >> "$t/scripted.script"
echo dump >> "$t/scripted.script"
wine "$exe" --dir "$(win_path_native "$t/scripted")" "$t/scripted.script" > "$t/scripted.jsonl"

wine "$exe" --dir "$(win_path_native "$t/typed")" --hold-until "$(win_path_native "$t/done")" \
  "$t/start.script" > "$t/typed.jsonl" 2> "$t/stderr" &
runner=$!
wait_holding "$t/stderr" "$runner" || { fail "typing: the start script is played"; finish; exit 1; }
id=$(wait_dialog)
if [ -z "$id" ]; then
  fail "typing: the dialog opens"
  finish
  exit 1
fi
eval "$(xdotool getwindowgeometry --shell "$id")"
# The client area is 8280 x 4650 twips, 552 x 310 pixels at 96 DPI, under the caption.
border=$(((WIDTH - 552) / 2))
left=$((X + border))
top=$((Y + HEIGHT - 310 - border))
declare -A box=([Text3]="1695 2640 615 270" [Text2]="6480 3120 615 270" [Text4]="2655 2160 495 270"
                [Text6]="4575 3360 495 270")
# A first click on the empty figure ground brings the window to the front.
xdotool mousemove $((left + 20)) $((top + 300)) click 1
sleep 1
for ((i = 0; i < ${#fields[@]}; i += 2)); do
  read -r bx by bw bh <<< "${box[${fields[i]}]}"
  xdotool mousemove $((left + (bx + bw / 2) / 15)) $((top + (by + bh / 2) / 15)) click 1
  sleep 0.2
  xdotool key End BackSpace
  xdotool type --delay 60 "${fields[i+1]}"
  sleep 0.3
done
# Combo2's edit field at 3105,210, 975 x 300 twips, left of its drop-down button.
xdotool mousemove $((left + (3105 + 400) / 15)) $((top + (210 + 150) / 15)) click 1
sleep 0.2
xdotool key End
xdotool type --delay 60 "(X)"
xdotool key Return
sleep 0.3
[ -n "${TYPING_SHOT:-}" ] && capture_dialog "$id" "$TYPING_SHOT"
# The pick selects the edit text; a person would press End before Shift+Delete to keep it.
xdotool key End shift+Delete
sleep 0.3
# Option7 at 120,210 in the frame at 6945,210; 735 x 255 twips.
xdotool mousemove $((left + (6945 + 120 + 200) / 15)) $((top + (210 + 210 + 127) / 15)) click 1
sleep 0.2
xdotool key Down
sleep 0.3
touch "$t/done"
wait "$runner"

if diff -u "$t/scripted.jsonl" "$t/typed.jsonl" | cut -c1-300; then
  pass "typing: xdotool keystrokes give the script runner's beeps and state"
else
  fail "typing: xdotool keystrokes give the script runner's beeps and state"
fi
[ "$(grep -c '"event":"beep"' "$t/typed.jsonl")" -eq 3 ] \
  && pass "typing: one beep for each letter typed" || fail "typing: one beep for each letter typed"
grep -q '"Combo2":{"Text":"(R)(X","ListIndex":-1,"ListCount":10,' "$t/typed.jsonl" \
  && pass "typing: Enter adds the pipe type, Shift+Delete removes it and the character before the caret" \
  || fail "typing: Enter adds the pipe type, Shift+Delete removes it and the character before the caret"
finish
