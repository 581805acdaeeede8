#!/usr/bin/env bash
# A whole sleeve entered at the real window by the keyboard alone, with xdotool: arrow keys pick
# the diameter, Tab enters each field with its text selected, the width rule sends the user to
# the beam width, Shift+Tab goes back, Enter on "作　図" writes the label. temp.txt and the
# settings come out byte for byte as the tab_typing scenario expects of both runners.
# Then the pipe-type list by its keys: F4 and Alt+Down drop it down, Alt+Up closes it, Enter
# there takes the entry picked with Down (the label follows) and closes it; Esc closes a dropped
# list and nothing more; Esc on a closed list is "中　止": the program ends and writes nothing.
# Alt+Down as a person presses it, Alt let go before the next key: Down and Enter then pick in
# the open list, one Esc closes it and a second ends the dialog (nothing is left in the window's
# menu mode, where Down would open the system menu and Esc only leave that mode). Leaves
# BUILD_DIR/keyboard-dropped.png, the pipe types dropped down that way, for a person to look at.
#   keyboard.sh BUILD_DIR      (Wine set up by scripts/wine-env, a display)
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

exe=$build/src/win32/brenvik-script.exe
test_folder
echo dump > "$t/start.script"

# Starts the dialog on a fresh copy of the tab_typing folder, $t/NAME, and brings it to the front.
launch() {  # NAME
  mkdir "$t/$1"
  scenario_folder "$scenarios/tab_typing" "$t/$1"
  wine "$exe" --dir "$(win_path_native "$t/$1")" --hold-until "$(win_path_native "$t/$1.done")" \
    "$(win_path_native "$t/start.script")" > "$t/$1.jsonl" 2> "$t/$1.stderr" &
  runner=$!
  wait_holding "$t/$1.stderr" "$runner" || { fail "keyboard: the dialog is ready"; finish; exit 1; }
  id=$(wait_dialog)
  [ -n "$id" ] || { fail "keyboard: the dialog opens"; finish; exit 1; }
  eval "$(xdotool getwindowgeometry --shell "$id")"
  border=$(((WIDTH - 552) / 2))
  # A click on the empty figure ground brings the window to the front; the focus stays in Combo1.
  xdotool mousemove $((X + border + 20)) $((Y + HEIGHT - border - 10)) click 1
  sleep 1
}
keys() { xdotool key --delay 80 "$@"; sleep 0.3; }
typed() { xdotool type --delay 80 "$1"; sleep 0.3; }
# Whether the runner ends within five seconds.
ended() { for _ in $(seq 1 50); do kill -0 "$runner" 2>/dev/null || return 0; sleep 0.1; done; return 1; }
# Whether a list's drop-down is shown: the runner's one visible window beside the dialog.
dropped() {
  [ -n "$(xdotool search --onlyvisible --classname '^brenvik-script\.exe$' 2>/dev/null | grep -vx "$id")" ]
}
check_dropped() {  # yes|no WHAT
  local now _
  for _ in $(seq 1 20); do
    now=no
    if dropped; then now=yes; fi
    [ "$now" = "$1" ] && break
    sleep 0.1
  done
  if [ "$now" = "$1" ]; then pass "keyboard: $2"; else fail "keyboard: $2"; fi
}

# The sleeve up to "作　図", which has the focus at the end.
sleeve() {
  keys Down Down Down Down               # φ100
  keys Tab; typed "(R)"
  keys Tab; typed "2500"
  keys Tab; typed "3100"
  keys Tab Tab; typed "900"              # "作　図" is still disabled: Tab passes over it
  typed "250"                            # the width rule has sent the focus to 梁巾, its 0 selected
  keys shift+Tab; typed "50"
  keys Tab Tab Tab Tab Tab; typed "10"   # 梁巾, the preview, the two locked fields, then Text9
  keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
}

launch entered
sleeve
keys Return                            # on "作　図"
if ! ended; then
  touch "$t/entered.done"
  wait "$runner" || true
  fail "keyboard: Enter on 作　図 ends the run"
  tail -n 1 "$t/entered.jsonl" | cut -c1-600
  finish
  exit 1
fi
wait "$runner" || true
for f in temp.txt brenvik_int.dat; do
  if cmp -s "$scenarios/tab_typing.expect/$f" "$t/entered/$f"; then
    pass "keyboard: $f byte for byte as the scenario"
  else
    fail "keyboard: $f byte for byte as the scenario"
    cmp "$scenarios/tab_typing.expect/$f" "$t/entered/$f" || true
  fi
done

# The same sleeve, then back to 管種, whose list here runs (R), (D), (SP), …
launch dropped
sleeve
keys shift+Tab shift+Tab shift+Tab
check_dropped no "the pipe types start closed"
keys F4
check_dropped yes "F4 drops the pipe types down"
keys Down Return
check_dropped no "Enter closes the dropped pipe types"
keys F4
check_dropped yes "F4 drops them down again"
keys Escape
check_dropped no "Esc closes the dropped pipe types"
touch "$t/dropped.done"
wait "$runner" || true
# Down picked (D) from the typed (R), the label took it, and Enter moved it to the top.
combo2=$(dumped "$t/dropped.jsonl" Combo2)
got="$(property "$combo2" Text) $(property "$combo2" List | head -n 1) $(property "$(dumped "$t/dropped.jsonl" Text7)" Text)"
want="(D) (D) φ100x240(D)FL+2500芯(-600)"
[ "$got" = "$want" ] && pass "keyboard: Down and Enter in the dropped list take (D), and Esc keeps it" ||
  fail "keyboard: Down and Enter in the dropped list take (D), and Esc keeps it ($got)"

launch cancelled
keys Tab alt+Down
check_dropped yes "Alt+Down drops the pipe types down"
keys alt+Up
check_dropped no "Alt+Up closes them"
keys F4
check_dropped yes "F4 drops them down"
keys Escape
check_dropped no "Esc closes them"
kill -0 "$runner" 2>/dev/null && pass "keyboard: Esc on a dropped list leaves the dialog open" ||
  fail "keyboard: Esc on a dropped list leaves the dialog open"
keys Escape
if ended; then
  pass "keyboard: Esc on the closed list ends the run"
else
  touch "$t/cancelled.done"
  fail "keyboard: Esc on the closed list ends the run"
fi
wait "$runner" || true
[ "$(tail -n 1 "$t/cancelled.jsonl")" = '{"event":"end"}' ] && [ ! -e "$t/cancelled/temp.txt" ] &&
  [ ! -e "$t/cancelled/brenvik_int.dat" ] && pass "keyboard: Esc writes neither temp.txt nor the settings" ||
  fail "keyboard: Esc writes neither temp.txt nor the settings"

# Alt+Down, Alt let go; then Down and Enter, each on its own: the first entry, then the next.
launch alt_released
keys Tab
keys alt+Down
check_dropped yes "Alt+Down, Alt let go, drops the pipe types down"
shot=$build/keyboard-dropped.png
import -window root "$shot"
# The drop-down shows its entries: dark text on its light ground.
drop=$(xdotool search --onlyvisible --classname '^brenvik-script\.exe$' 2>/dev/null | grep -vx "$id" | head -n 1 || true)
written=0
if [ -n "$drop" ]; then
  eval "$(xdotool getwindowgeometry --shell "$drop")"
  written=$(convert "$shot" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -colorspace Gray -threshold 50% -negate \
    -format "%[fx:int(mean*w*h+0.5)]" info:)
fi
[ "$written" -gt 100 ] && pass "keyboard: the screenshot shows the dropped list's entries" ||
  fail "keyboard: the screenshot shows the dropped list's entries ($written dark pixels)"
keys Down
keys Return
check_dropped no "Down, then Enter, take the first entry and close the list"
keys alt+Down
check_dropped yes "Alt+Down, Alt let go, drops them down again"
keys Down
keys Return
check_dropped no "Down, then Enter, take the next entry and close the list"
touch "$t/alt_released.done"
wait "$runner" || true
combo2=$(dumped "$t/alt_released.jsonl" Combo2)
got="$(property "$combo2" Text) $(property "$combo2" List | head -n 2 | tr '\n' ' ')"
[ "$got" = "(D) (D) (R) " ] && pass "keyboard: Alt+Down, Down, Enter took (R), then (D), each to the top" ||
  fail "keyboard: Alt+Down, Down, Enter took (R), then (D), each to the top ($got)"

# Alt+Down, Alt let go; one Esc closes the list, a second ends the dialog.
launch alt_escape
keys Tab
keys alt+Down
check_dropped yes "Alt+Down, Alt let go, drops the pipe types down"
keys Escape
check_dropped no "one Esc closes the list that Alt+Down dropped"
kill -0 "$runner" 2>/dev/null && pass "keyboard: the dialog stays open after that Esc" ||
  fail "keyboard: the dialog stays open after that Esc"
keys Escape
if ended; then
  pass "keyboard: a second Esc ends the dialog"
else
  touch "$t/alt_escape.done"
  fail "keyboard: a second Esc ends the dialog"
fi
wait "$runner" || true
finish
