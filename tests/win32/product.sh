#!/usr/bin/env bash
# brenvik.exe itself, started in the working folder as the BAT file starts it: a real message
# box when the library is missing, and the dialog that "中　止" ends without writing anything.
# Leaves BUILD_DIR/product-missing.png and product-dialog.png for a person to look at.
#   product.sh BUILD_DIR      (Wine set up by scripts/wine-env, a display)
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

test_folder

start_product() {  # NAME DLL_KIND(none|answers)
  mkdir -p "$t/$1/app" "$t/$1/work"
  cp "$build/src/win32/brenvik.exe" "$t/$1/app/"
  [ "$2" = none ] || cp "$build/tar32/$2/Tar32.dll" "$t/$1/app/"
  sample_folder "$t/$1/work"
  (cd "$t/$1/work" && exec wine "$t/$1/app/brenvik.exe") &
  product=$!
}

ends_within() {  # SECONDS
  for _ in $(seq 1 $(($1 * 10))); do kill -0 "$product" 2>/dev/null || return 0; sleep 0.1; done
  return 1
}

# No library: the dialog opens, then the box titled with its caption; OK ends the program.
start_product missing none
id=$(wait_dialog)
sleep 1.5
import -window root -crop 800x500+0+0 +repage "$build/product-missing.png"
boxes=$(xdotool search --onlyvisible --name '^Brenvik \(Jw_cad for windows only\)     ver 1\.0\.0\.6$' | wc -l)
[ "$boxes" -ge 2 ] && pass "product: a message box titled with the caption over the dialog" \
  || fail "product: a message box titled with the caption over the dialog ($boxes windows)"
xdotool key Return
ends_within 10 && pass "product: closing the box ends the program" || { fail "product: closing the box ends the program"; kill "$product" || true; }
[ ! -e "$t/missing/work/temp.txt" ] && [ ! -e "$t/missing/work/brenvik_int.dat" ] \
  && pass "product: nothing written after the missing library" || fail "product: nothing written after the missing library"

# With the library beside it: the dialog waits; "中　止" ends it without output.
start_product cancel answers
id=$(wait_dialog)
[ -n "$id" ] || { fail "product: the dialog opens"; finish; exit 1; }
sleep 1
capture_dialog "$id" "$build/product-dialog.png"
eval "$(xdotool getwindowgeometry --shell "$id")"
border=$(((WIDTH - 552) / 2))
kill -0 "$product" 2>/dev/null && pass "product: the dialog waits for the user" || fail "product: the dialog waits for the user"
xdotool mousemove $((X + border + (7260 + 855 / 2) / 15)) $((Y + HEIGHT - 310 - border + (2745 + 375 / 2) / 15)) click 1
ends_within 10 && pass "product: 中　止 ends the program" || { fail "product: 中　止 ends the program"; kill "$product" || true; }
[ ! -e "$t/cancel/work/temp.txt" ] && [ ! -e "$t/cancel/work/brenvik_int.dat" ] \
  && pass "product: nothing written after 中　止" || fail "product: nothing written after 中　止"
finish
