#!/usr/bin/env bash
# The sleeve list and the tally on the sample floor, at 96 and 144 DPI, driven with xdotool and
# checked on screenshots: the table shows its focus (the first row selected); 間隔不足 and 番号重複
# rows stand out in their colours and with a mark that a monochrome screenshot keeps; a click on
# a column's caption sorts the rows (numbers as numbers), a second click the other way round;
# maximised, the table takes the room and the counts and buttons follow; the window never gets
# smaller than its form. The dump afterwards is the one before: sorting is the window's alone.
# Leaves BUILD_DIR/selection-WINDOW-DPI-{start,sorted,maximised,smallest}.png for a person to look at.
#   selection_windows.sh BUILD_DIR      (Wine set up by scripts/wine-env, a display)
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

exe=$build/src/win32/brenvik-script.exe
test_folder
# The DPI is the prefix's, read by each program as it starts; it goes back to 96 however this ends.
set_dpi() { wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1; }
trap 'set_dpi 96; rm -rf "$t"' EXIT
echo dump > "$t/dump.script"

px() { echo $((($1 * dpi + 720) / 1440)); }  # twips to pixels at $dpi
# The client area's corner and size from the frame's geometry, the frame's borders and caption
# measured once at the form's own size.
measure_frame() {  # ID CLIENT_WIDTH CLIENT_HEIGHT (twips)
  eval "$(xdotool getwindowgeometry --shell "$1")"
  border=$(((WIDTH - $(px "$2")) / 2))
  caption=$((HEIGHT - $(px "$3") - 2 * border))
}
client() {  # ID: sets cx cy cw ch and the frame's W H
  eval "$(xdotool getwindowgeometry --shell "$1")"
  W=$WIDTH H=$HEIGHT
  cx=$((X + border)) cy=$((Y + border + caption)) cw=$((WIDTH - 2 * border)) ch=$((HEIGHT - 2 * border - caption))
}
shot() { sleep 0.7; import -window root "$1"; }
click_at() { xdotool mousemove "$1" "$2" click 1; sleep 0.8; }  # apart, so that no click is a double click
# The caption double-clicked: maximised, or back from it.
toggle_maximised() { client "$1"; xdotool mousemove $((cx + cw / 2)) $((cy - caption / 2)) click --repeat 2 --delay 80 1; sleep 1; }
# The frame's bottom right corner dragged in by DX, DY.
drag_in() {  # ID DX DY
  client "$1"
  xdotool mousemove $((X + W - 2)) $((Y + H - 2)) mousedown 1 mousemove $((X + W - 2 - $2 / 2)) $((Y + H - 2 - $3 / 2)) \
    sleep 0.2 mousemove $((X + W - 2 - $2)) $((Y + H - 2 - $3)) sleep 0.2 mouseup 1
  sleep 1
}
# The runs of colour down one line of pixels, one class a run: the selected row, the two marked
# rows' colours, the rows' white ground (grid lines, text and anything else parted them).
bands() {  # SHOT X Y0 Y1
  convert "$1" -crop "1x$(($4 - $3))+$2+$3" +repage txt:- | awk -v y0="$3" '
    function flush() {
      if (cur == "" || cur == "other" || to - from < 2) return
      if (cur == last) { end = to; return }
      if (last != "") print last, start, end
      last = cur; start = from; end = to
    }
    NR == 1 { next }
    {
      split($1, at, /[,:]/); y = at[2] + y0; c = $3
      class = c == "#3096FA" ? "selected" : c == "#FFC8C8" ? "tooclose" : c == "#FFF0A0" ? "duplicate" : c == "#FFFFFF" ? "plain" : "other"
      if (class != cur) { flush(); cur = class; from = y }
      to = y
    }
    END { flush(); if (last != "") print last, start, end }'
}
classes() { bands "$@" | awk '{ printf "%s%s", (NR > 1 ? " " : ""), $1 }'; }
# Dark pixels of a box in the screenshot made monochrome.
dark() {  # SHOT X Y W H
  convert "$1" -crop "$4x$5+$2+$3" +repage -colorspace Gray -threshold 50% -negate -format "%[fx:int(mean*w*h+0.5)]" info:
}
# White pixels of a box.
white() {  # SHOT X Y W H
  convert "$1" -crop "$4x$5+$2+$3" +repage -fill black +opaque "#FFFFFF" -format "%[fx:int(mean*w*h+0.5)]" info:
}
# Whether two boxes of two screenshots show the same pixels.
same() {  # SHOT_A XA YA SHOT_B XB YB W H
  local a b
  a=$(convert "$1" -crop "$7x$8+$2+$3" +repage rgb:- | md5sum)
  b=$(convert "$4" -crop "$7x$8+$5+$6" +repage rgb:- | md5sum)
  [ "$a" = "$b" ]
}
check() {  # WHAT CONDITION...
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}

launch() {  # WORD
  mkdir -p "$t/$1-$dpi"
  work=$t/$1-$dpi
  sample_folder "$work" "$1"
  form_window "$1"
  wine "$exe" "--$1" --dir "$(win_path_native "$work")" --hold-until "$(win_path_native "$work.done")" \
    "$(win_path_native "$t/dump.script")" > "$work.jsonl" 2> "$work.stderr" &
  runner=$!
  wait_holding "$work.stderr" "$runner" || { fail "$1 at $dpi DPI: the window is ready"; finish; exit 1; }
  id=$(wait_dialog "$FORM_CAPTION" "$(px $((FORM_WIDTH * 15)))")
  [ -n "$id" ] || { fail "$1 at $dpi DPI: the window opens"; finish; exit 1; }
  sleep 1
}
# The end: the dump is the one the script took before anything was clicked.
close_and_compare() {  # WHAT
  touch "$work.done"
  wait "$runner" || true
  check "$1: the dump keeps the model's rows and order" [ "$(head -n 1 "$work.jsonl")" = "$(tail -n 1 "$work.jsonl")" ]
}

# The window at its form's size, maximised, back, and dragged smaller: what follows and what
# stays. Boxes in twips from the client area's corner: the table's top and height, the last
# button's and the first count's corner.
sizes() {  # NAME SHOTS CLIENT_W CLIENT_H TABLE_TOP TABLE_HEIGHT BUTTON_X BUTTON_Y COUNT_X COUNT_Y [MAXIMISED_CHECK]
  local name=$1 shots=$2 start=$2-start.png bw bh start_w start_h x0 y0 room_x room_y below ground inside
  bw=$(px 1500) bh=$(px 420)
  client "$id"
  start_w=$W start_h=$H x0=$cx y0=$cy
  # Just below the table: the window's ground at the form's size (no white), inside the table maximised.
  below=$(px $(($5 + $6 + 30)))
  ground=$(white "$start" $((cx + $(px 600))) $((cy + below)) 1 "$(px 90)")
  toggle_maximised "$id"
  shot "$shots-maximised.png"
  client "$id"
  check "$name: maximised, the window takes the screen ($W x $H)" [ "$W" -ge 1280 -a "$H" -ge 800 ]
  room_x=$((cw - $(px "$3"))) room_y=$((ch - $(px "$4")))
  check "$name: maximised, the buttons follow the corner" \
    same "$start" $((x0 + $(px "$7"))) $((y0 + $(px "$8"))) "$shots-maximised.png" \
      $((cx + $(px "$7") + room_x)) $((cy + $(px "$8") + room_y)) "$bw" "$bh"
  check "$name: maximised, the count under the table follows it down" \
    same "$start" $((x0 + $(px "$9"))) $((y0 + $(px "${10}"))) "$shots-maximised.png" \
      $((cx + $(px "$9"))) $((cy + $(px "${10}") + room_y)) "$(px 2400)" "$(px 300)"
  inside=$(white "$shots-maximised.png" $((cx + $(px 600))) $((cy + below)) 1 "$(px 90)")
  check "$name: maximised, the table takes the room below it ($ground, then $inside white pixels)" \
    [ "$ground" -eq 0 -a "$inside" -gt 0 ]
  [ -z "${11:-}" ] || "${11}"
  toggle_maximised "$id"
  drag_in "$id" 200 150
  shot "$shots-smallest.png"
  client "$id"
  check "$name: dragged smaller, the window keeps its form's size ($W x $H)" [ "$W" = "$start_w" -a "$H" = "$start_h" ]
  check "$name: at that size the buttons stand where they stood" \
    same "$start" $((x0 + $(px "$7"))) $((y0 + $(px "$8"))) "$shots-smallest.png" \
      $((cx + $(px "$7"))) $((cy + $(px "$8"))) "$bw" "$bh"
}

# Maximised, the list shows more rows: at 96 DPI all 35 (sorted by 判定 from OK up, the last two,
# 間隔不足, are in view); at 144 DPI the screen of 800 pixels holds 22, the 番号 of the rows
# below the former bottom in view.
every_row_shows() {
  click_at $((cx + $(px $((120 + 8950))))) $((cy + $(px 120) + $(px 150)))
  shot "$shots-maximised.png"
  local seen bottom=$((cy + ch - $(px 2580)))
  seen=$(classes "$shots-maximised.png" $((cx + $(px 3420))) $((cy + $(px 420))) "$bottom")
  if [ "$dpi" = 96 ]; then
    check "$name: maximised, all 35 rows show, 番号重複 and 間隔不足 last ($seen)" \
      [ "$seen" = "selected plain duplicate tooclose plain" ]
  else
    local numbers
    numbers=$(dark "$shots-maximised.png" $((cx + $(px 360))) $((cy + $(px 3720))) "$(px 600)" $((bottom - cy - $(px 3720))))
    check "$name: maximised, rows fill the table below its former bottom ($numbers dark pixels of their numbers)" \
      [ "$numbers" -gt 100 ]
  fi
}

list_window() {
  local shots=$build/selection-list-$dpi name="list at $dpi DPI"
  launch list
  measure_frame "$id" 10200 6300
  client "$id"
  shot "$shots-start.png"
  # The table at 120,120, 9960 x 3600 twips, its rows below their captions; a line through 管種
  # (2500 to 3600 twips) past its text.
  local line_x=$((cx + $(px 3420))) top=$((cy + $(px 420))) bottom=$((cy + $(px 3700)))
  local seen
  seen=$(classes "$shots-start.png" "$line_x" "$top" "$bottom")
  check "$name: the table shows its focus, the first row selected, and S-7 twice in yellow ($seen)" \
    [ "$seen" = "selected plain duplicate plain" ]
  # The mark: in the monochrome screenshot, the left of the 番号 column holds dark pixels in the
  # 番号重複 rows and none in the plain rows above them.
  local marked plain
  marked=$(bands "$shots-start.png" "$line_x" "$top" "$bottom" | awk '$1 == "duplicate" { print $2, $3 - $2 + 1; exit }')
  plain=$(bands "$shots-start.png" "$line_x" "$top" "$bottom" | awk '$1 == "plain" { print $2, $3 - $2 + 1; exit }')
  local mark_x=$((cx + $(px 120) + 3)) mark_w=$(($(px 240) - 3))
  local in_marked in_plain
  in_marked=$(dark "$shots-start.png" "$mark_x" ${marked% *} "$mark_w" ${marked#* })
  in_plain=$(dark "$shots-start.png" "$mark_x" ${plain% *} "$mark_w" ${plain#* })
  check "$name: the marked rows keep their mark in monochrome ($in_marked dark pixels, $in_plain beside plain rows)" \
    [ "$in_marked" -gt 10 -a "$in_plain" -eq 0 ]

  # 芯々距離 (6400 to 7400 twips past the table's left): the two 212s first, before 1136.
  local caption_y=$((cy + $(px 120) + $(px 150)))
  click_at $((cx + $(px $((120 + 6900))))) "$caption_y"
  shot "$shots-sorted.png"
  seen=$(classes "$shots-sorted.png" "$line_x" "$top" "$bottom")
  check "$name: sorted by 芯々距離, the 212 apart come first ($seen)" [ "${seen%% *}" = tooclose ]
  # 判定, twice: from OK up, then the other way round: 間隔不足 and 番号重複 on top, then the OK
  # rows in the model's order, from the selected S-1 on.
  click_at $((cx + $(px $((120 + 8950))))) "$caption_y"
  click_at $((cx + $(px $((120 + 8950))))) "$caption_y"
  shot "$shots-sorted.png"
  seen=$(classes "$shots-sorted.png" "$line_x" "$top" "$bottom")
  check "$name: sorted by 判定 the other way round, 間隔不足 then 番号重複 on top ($seen)" \
    [ "$seen" = "tooclose duplicate selected plain" ]

  sizes "$name" "$shots" 10200 6300 120 3600 8580 5760 120 3840 every_row_shows
  close_and_compare "$name"
}

tally_window() {
  local shots=$build/selection-tally-$dpi name="tally at $dpi DPI"
  launch tally
  measure_frame "$id" 7200 6540
  client "$id"
  shot "$shots-start.png"
  # The table at 120,120, 6960 x 2880 twips, its rows below their captions; a line through 管長
  # (1500 to 3000 twips) left of its numbers.
  local line_x=$((cx + $(px 1800))) top=$((cy + $(px 420))) bottom=$((cy + $(px 2980)))
  local seen
  seen=$(classes "$shots-start.png" "$line_x" "$top" "$bottom")
  check "$name: the table shows its focus, the first row selected ($seen)" [ "${seen%% *}" = selected ]
  # 数量 (4800 to 6300 twips): from 1 up the selected first row, a 2, leaves the view; the other
  # way round it leads again.
  local caption_y=$((cy + $(px 120) + $(px 150)))
  click_at $((cx + $(px $((120 + 5550))))) "$caption_y"
  shot "$shots-sorted.png"
  seen=$(classes "$shots-sorted.png" "$line_x" "$top" "$bottom")
  check "$name: sorted by 数量 from 1 up, the selected 2 is out of view ($seen)" [ "${seen/selected/}" = "$seen" ]
  click_at $((cx + $(px $((120 + 5550))))) "$caption_y"
  shot "$shots-sorted.png"
  seen=$(classes "$shots-sorted.png" "$line_x" "$top" "$bottom")
  check "$name: sorted by 数量 the other way round, the selected 2 leads again ($seen)" [ "${seen%% *}" = selected ]

  sizes "$name" "$shots" 7200 6540 120 2880 5580 6000 120 3120
  close_and_compare "$name"
}

for dpi in 96 144; do
  set_dpi "$dpi"
  list_window
  tally_window
done
finish
