#!/usr/bin/env bash
# The dialog's look under Wine: the preview in its light grey, the error line in red, the figure
# drawn, the colour list's swatch of the picked colour. Leaves the screenshot in BUILD_DIR/look-error.png for a person to look at.
#   look.sh BUILD_DIR      (Wine set up by scripts/wine-env, a display)
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

test_folder
mkdir "$t/work"
sample_folder "$t/work"
# A beam too shallow for a φ250 sleeve: the rule's message stands in the error line.
printf 'pick Combo1 8\npick Combo2 0\nclear Text4\ntype Text4 "300"\nkey Text4 Tab\n' > "$t/error.script"
wine "$build/src/win32/brenvik-script.exe" --dir "$(win_path_native "$t/work")" \
  --hold-until "$(win_path_native "$t/done")" "$t/error.script" > "$t/transcript.jsonl" 2> "$t/stderr" &
runner=$!
wait_holding "$t/stderr" "$runner" || { fail "look: the script is played"; finish; exit 1; }
id=$(wait_dialog)
[ -n "$id" ] || { fail "look: the dialog opens"; finish; exit 1; }
sleep 1
shot=$build/look-error.png
capture_dialog "$id" "$shot"
eval "$(xdotool getwindowgeometry --shell "$id")"
touch "$t/done"
wait "$runner"

border=$(((WIDTH - 552) / 2))
ox=$border
oy=$((HEIGHT - 310 - border))
pixel() { convert "$shot" -format "%[hex:p{$(($1 + ox)),$(($2 + oy))}]" info: | cut -c1-6; }
count() {  # colour pixels in a box of the client area: X Y W H FUZZ COLOUR
  convert "$shot" -crop "$3x$4+$(($1 + ox))+$(($2 + oy))" +repage -fuzz "$5" -fill black +opaque "$6" \
    -fill white -opaque "$6" -format "%[fx:int(mean*w*h+0.5)]" info:
}
# Text7 at 465,600 twips: its inside, just right of its left border.
[ "$(pixel 34 44)" = E0E0E0 ] && pass "look: the preview is light grey" || fail "look: the preview is light grey ($(pixel 34 44))"
# Text8 at 1185,1020, 3480 x 330 twips.
red=$(count 80 68 232 22 25% "#FF0000")
[ "$red" -gt 40 ] && pass "look: the error line shows red text" || fail "look: the error line shows red text ($red red pixels)"
# The figure: Line1, the upper floor level, at y = 1680 twips.
black=$(count 130 112 290 1 10% "#000000")
[ "$black" -gt 250 ] && pass "look: the figure's lines are drawn" || fail "look: the figure's lines are drawn ($black)"
# Combo4 at 4800,1005 twips: in its closed box, a swatch of the picked entry's colour (0x00BBGGRR
# in the dump) stands before the name, about 14 x 9 pixels inside its frame.
combo4=$(dumped "$t/transcript.jsonl" Combo4)
data=$(property "$combo4" ItemData | sed -n "$(($(property "$combo4" ListIndex) + 1))p")
colour=$(printf '#%02X%02X%02X' $((data & 255)) $((data >> 8 & 255)) $((data >> 16 & 255)))
swatch=$(count 324 71 18 13 5% "$colour")
[ "$swatch" -gt 100 ] && pass "look: the colour list shows the picked colour's swatch" ||
  fail "look: the colour list shows the picked colour's swatch ($swatch pixels of $colour)"
finish
