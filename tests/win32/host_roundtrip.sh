#!/usr/bin/env bash
# The host's round trip: a folder laid out as Jw_cad leaves it (the packaged BATs and
# brenvik.exe, Tar32.dll, JWC_TEMP.TXT in upper case naming a saved drawing), the BAT run by
# Wine's cmd as the host runs it, the real window driven with xdotool, and JWC_TEMP.TXT checked
# when the BAT returns, as the host reads it back.
#   host_roundtrip.sh BUILD_DIR [HEADLESS_RUNNER]   (Wine set up by scripts/wine-env, a display)
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

test_folder

# The lines the host writes for every run (../shared/host-notes.md), before the drawing's name.
host_lines() {  # DRAWING_WINDOWS_PATH
  printf '%s\n' hq "file=$1" "hk 0" \
    "hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100" \
    "hcw 2 2.5 3 4 5 6 7 8 9 10" "hch 2 2.5 3 4 5 6 7 8 9 10" "hcd 0 0 0.5 0.5 0.5 0.5 1 1 1 1" \
    "hcc      1      1      2      2      3      3      4      4      5      5" \
    lg0 ly0 lc2 lt1 cn3 'cn"$<ＭＳ ゴシック>'
}

# One run of the host: lays out FOLDER, writes JWC_TEMP.TXT from the host's lines and the lines
# of the user's pick or selection, runs the BAT (with its menu item, for a BAT with a menu) with
# `wine cmd /c`, lets DRIVER act on the window (given its X id) and waits for the BAT to return.
# Leaves FOLDER for the checks.
host_run() {  # FOLDER "BAT [ITEM]" DRIVER PICK_LINE...
  local folder=$1 run=$2 driver=$3
  shift 3
  mkdir -p "$folder"
  cp "$root"/packaging/*.bat "$build/src/win32/brenvik.exe" "$build/tar32/answers/Tar32.dll" "$folder/"
  cp "$root/packaging/sample/demo.jww" "$folder/配管図 3階.jww"
  { host_lines "$(winepath -w "$folder/配管図 3階.jww")"; printf '%s\n' "$@"; } \
    | sed 's/$/\r/' | iconv -f UTF-8 -t CP932 > "$folder/JWC_TEMP.TXT"
  cp "$folder/JWC_TEMP.TXT" "$folder/host-wrote.txt"
  # shellcheck disable=SC2086 # the BAT's name and its menu item
  (cd "$folder" && exec wine cmd /c $run) > "$folder/cmd-output.txt" 2>&1 &
  local bat=$! id
  id=$("${window_waiter:-wait_dialog}")
  if [ -n "$id" ]; then
    "$driver" "$id"
  else
    fail "host: the dialog opens in $folder"
  fi
  for _ in $(seq 1 150); do kill -0 "$bat" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$bat" 2>/dev/null; then
    fail "host: the BAT returns once the dialog has ended, in $folder"
    kill "$bat" 2>/dev/null || true
  fi
  wait "$bat" 2>/dev/null || true
}

# The host's file as it reads it back, as UTF-8 lines without CR.
read_back() { iconv -f CP932 -t UTF-8 "$1/JWC_TEMP.TXT" | sed 's/\r$//'; }

# Window coordinates: the client area is 8280 x 4650 twips, 552 x 310 pixels at 96 DPI.
click_at() {  # X_TWIPS Y_TWIPS
  xdotool mousemove $((left + $1 / 15)) $((top + $2 / 15)) click 1
  sleep 0.3
}
window_origin() {  # ID
  eval "$(xdotool getwindowgeometry --shell "$1")"
  local border=$(((WIDTH - 552) / 2))
  left=$((X + border))
  top=$((Y + HEIGHT - 310 - border))
  # A first click on the empty figure ground brings the window to the front.
  click_at 300 4500
}
# Empties a numeric field (its text stands at the right) and types VALUE, as a person would.
type_field() {  # X Y W H VALUE
  click_at $(($1 + $3 / 2)) $(($2 + $4 / 2))
  xdotool key End BackSpace BackSpace BackSpace BackSpace
  xdotool type --delay 60 "$5"
  sleep 0.2
}
pick_diameter_100() {  # Combo1 at 1425,210: open its list, the first entry, then three down: φ100
  click_at $((1425 + 975 / 2)) $((210 + 150))
  xdotool key Home Down Down Down Return
  sleep 0.3
}
pick_pipe_type_r() {  # Combo2 at 3105,210: into its edit field, and Down picks the first entry, (R)
  click_at $((3105 + 400)) $((210 + 150))
  xdotool key Down
  sleep 0.3
}
click_draw() { click_at $((7245 + 855 / 2)) $((2250 + 375 / 2)); }
click_cancel() { click_at $((7260 + 855 / 2)) $((2745 + 375 / 2)); }

# The users' actions of each run.
new_label() {  # φ100, (R), floor 3100, centre 2500, beam 900 deep and 250 wide, then "作　図"
  window_origin "$1"
  pick_diameter_100
  pick_pipe_type_r
  type_field 1695 2640 615 270 3100
  type_field 6480 3120 615 270 2500
  type_field 2655 2160 495 270 900
  type_field 4575 3360 495 270 250
  click_draw
}
corrected_label() {  # the selected label read back; a beam of 900 and φ100 instead of φ75
  window_origin "$1"
  type_field 2655 2160 495 270 900
  pick_diameter_100
  click_draw
}
cancelled() {
  window_origin "$1"
  click_cancel
}

point='hp1  7306.10278372591 -2989.07922912206'
label_line='ch 7306.10278372591 -2989.07922912206 4785 0 "φ100x245(R)FL+2500芯(-600)'

check_new_label() {  # FOLDER WHAT
  if [ "$(read_back "$1")" = "$(printf 'cn3\n%s\n' "$label_line")" ]; then
    pass "host: $2: the host reads the label at the picked point"
  else
    fail "host: $2: the host reads the label at the picked point"
    read_back "$1" | head -n 5 >&2
    cat "$1/cmd-output.txt" >&2
  fi
}

# A new label at a picked point (menu item 1).
host_run "$t/new" "brenvik.bat 1" new_label "$point"
check_new_label "$t/new" "a new label"
[ -f "$t/new/brenvik_int.dat" ] && pass "host: the settings are saved beside the BAT" \
  || fail "host: the settings are saved beside the BAT"

# A selected label rewritten (menu item 2): the host deletes the selection, then draws anew.
host_run "$t/relabel" "brenvik.bat 2" corrected_label 'hn 0 0 10000 10000' 'ch 500 600 4592.5 0 "φ75x245(D)FL+2600芯(-500)'
want=$(printf 'hd\nlg0\nly0\ncn3\n%s\n' 'ch 500 600 4785 0 "φ100x245(D)FL+2600芯(-500)')
if [ "$(read_back "$t/relabel")" = "$want" ]; then
  pass "host: a selected label is replaced after hd, at its own point"
else
  fail "host: a selected label is replaced after hd, at its own point"
  read_back "$t/relabel" | head -n 8 >&2
fi

# "中　止": nothing written, the host's file as it wrote it, hq first: nothing is drawn.
host_run "$t/cancel" "brenvik.bat 1" cancelled "$point"
if cmp -s "$t/cancel/host-wrote.txt" "$t/cancel/JWC_TEMP.TXT" && [ "$(read_back "$t/cancel" | head -n 1)" = hq ] &&
   [ ! -e "$t/cancel/temp.txt" ]; then
  pass "host: after 中　止 the host finds its own file, hq first"
else
  fail "host: after 中　止 the host finds its own file, hq first"
fi

# The same new label from a folder whose path holds blanks and Japanese characters.
host_run "$t/Jw 図面/スリーブ 配管（３階）" "brenvik.bat 1" new_label "$point"
check_new_label "$t/Jw 図面/スリーブ 配管（３階）" "a folder with blanks and Japanese characters"

# The tally and the sleeve list (their own BATs, without a menu): their own windows, 480 x 412
# and 680 x 420 pixels of client area at 96 DPI.
wait_window() {  # CAPTION
  local id
  for _ in $(seq 1 300); do
    id=$(xdotool search --onlyvisible --name "^$1" 2>/dev/null | tail -n 1 || true)
    if [ -n "$id" ]; then
      sleep 0.5
      echo "$id"
      return
    fi
    sleep 0.1
  done
}
wait_tally() { wait_window 'Brenvik スリーブ集計'; }
wait_list() { wait_window 'Brenvik スリーブ一覧'; }
tally_to_front() {  # ID [CLIENT_WIDTH]: a click on the empty ground left of the buttons
  eval "$(xdotool getwindowgeometry --shell "$1")"
  local border=$(((WIDTH - ${2:-480}) / 2))
  xdotool mousemove $((X + border + 20)) $((Y + HEIGHT - border - 20)) click 1
  sleep 0.5
}
# From the table, Tab past the list of other texts to "表を作図", and Enter presses it.
tally_draw() {
  tally_to_front "$1"
  xdotool key Tab Tab Return
}
# One more Tab to "CSV保存"; Enter closes the box that names the file; then "閉じる".
tally_save() {  # ID [CLIENT_WIDTH [TABS]]: TABS from the table to "CSV保存", 3 in the tally
  tally_to_front "$1" "${2:-480}"
  for _ in $(seq 1 "${3:-3}"); do xdotool key Tab; done
  xdotool key Return
  sleep 1
  xdotool key Return
  sleep 0.5
  xdotool key Tab Return
}
selection=('hn 0 0 10000 10000'
           'ch 500 600 4785 0 "φ100x245(R)FL+2500芯(-600)'
           'ch 500 1600 4785 0 "φ100x245(R)FL+2800芯(-300)'
           'cv 9000 600 0 4785 "φ75x245(D)FL+2600芯(-500)'
           'ch 500 2600 1500 0 "X1通り')

window_waiter=wait_tally host_run "$t/tally" brenvik-tally.bat tally_draw "${selection[@]}"
if [ "$(read_back "$t/tally" | head -n 1)" = cn3 ] && read_back "$t/tally" | grep -q '"合計$'; then
  pass "host: the tally's table comes back to the host after its text type"
else
  fail "host: the tally's table comes back to the host after its text type"
  read_back "$t/tally" | head -n 5 >&2
fi
headless=${2:-}
if [ -x "$headless" ]; then
  # The same selection through the headless runner draws the same table, byte for byte.
  mkdir "$t/tally-model"
  cp "$t/tally/host-wrote.txt" "$t/tally-model/jwc_temp.txt"
  echo "click TallyDraw" | "$headless" --tally --dir "$t/tally-model" - > /dev/null
  cmp -s "$t/tally-model/temp.txt" "$t/tally/JWC_TEMP.TXT" && pass "host: the tally's table is the script runner's" \
    || fail "host: the tally's table is the script runner's"
fi

# A CSV saved beside the drawing holds these lines (in code page 932, CR LF), and the host's file
# is as it wrote it: nothing is drawn.
check_csv() {  # FOLDER CSV_NAME WHAT LINE...
  local folder=$1 csv=$2 what=$3
  shift 3
  if [ "$(od -An -tx1 "$folder/$csv" 2>/dev/null)" = "$(printf '%s\r\n' "$@" | iconv -f UTF-8 -t CP932 | od -An -tx1)" ] &&
     cmp -s "$folder/host-wrote.txt" "$folder/JWC_TEMP.TXT"; then
    pass "host: $what"
  else
    fail "host: $what"
    ls "$folder" >&2
    iconv -f CP932 -t UTF-8 "$folder/$csv" >&2 || true
  fi
}

window_waiter=wait_tally host_run "$t/tally-csv" brenvik-tally.bat tally_save "${selection[@]}"
check_csv "$t/tally-csv" "配管図 3階_スリーブ集計.csv" "the tally's CSV stands beside the drawing, and nothing is drawn" \
  '管径,管長,管種,数量' 'φ75,245,(D),1' 'φ100,245,(R),2' '合計,,,3'

# The sleeve list: from the list, Tab past the other texts and the first new number to "番号を作図",
# and Enter presses it; the new numbers come back to the host after their labels' layer and text
# type, as the script runner writes them.
list_number() {
  tally_to_front "$1" 680
  xdotool key Tab Tab Tab Return
}
window_waiter=wait_list host_run "$t/list" brenvik-list.bat list_number "${selection[@]}"
if [ "$(read_back "$t/list" | head -n 3 | tr '\n' ' ')" = "lg0 ly0 cn3 " ] &&
   [ "$(read_back "$t/list" | grep -c '"S-[123]$')" -eq 3 ]; then
  pass "host: the sleeve list's new numbers come back to the host after their labels' layer and text type"
else
  fail "host: the sleeve list's new numbers come back to the host after their labels' layer and text type"
  read_back "$t/list" | head -n 5 >&2
fi
if [ -x "$headless" ]; then
  mkdir "$t/list-model"
  cp "$t/list/host-wrote.txt" "$t/list-model/jwc_temp.txt"
  echo "click ListNumber" | "$headless" --list --dir "$t/list-model" - > /dev/null
  cmp -s "$t/list-model/temp.txt" "$t/list/JWC_TEMP.TXT" && pass "host: the sleeve list's numbers are the script runner's" \
    || fail "host: the sleeve list's numbers are the script runner's"
fi

# The sleeve list on the whole range, lines and circles with the texts: the label's sleeve drawn
# as a circle below it, grid lines X1 and Y1 in a dash-dot line type with their names in bubbles,
# a solid line. Its CSV saved as the tally's is, past the first number's field too.
list_save() { tally_save "$1" 680 4; }
drawn=('hn -3000 -3000 20000 20000' '#'
       'lt5' ' 0 -1500 0 9500' 'ci 0 -1950 450' 'ch -125 -2075 250 0 "X1'
       ' -1500 0 13500 0' 'ci -1950 0 450' 'ch -2075 -125 250 0 "Y1'
       'lt1' ' -1500 4000 13500 4000'
       'ch 1000 1000 2000 0 "φ100x245(R)FL+2500芯(-600)' 'ci 2000 800 57.15' 'ci 2000 800 44.55')
window_waiter=wait_list host_run "$t/list-drawn" brenvik-list.bat list_save "${drawn[@]}"
check_csv "$t/list-drawn" "配管図 3階_スリーブ一覧.csv" \
  "the sleeve list places its sleeve at its circle, from the grid lines, in its CSV" \
  '番号,管径,管長,管種,FL+,芯深さ,X,Y,近いスリーブ,芯々距離,必要間隔,判定,番号作図,X通り,X寸法,Y通り,Y寸法,位置' \
  'S-1,φ100,245,(R),2500,600,2000,800,,,,OK,新規,X1,2000,Y1,800,円'
finish
