#!/usr/bin/env bash
# Launch of brenvik.exe under Wine beside windows of our own: a trivial one-button window, one
# with as many child controls as the dialog, and that one again built with the program's
# manifest (common controls 6, as the dialog's controls are). Prints the median launch→visible
# and launch→ready (the window answers messages) of each, in ms, and whether the dialog is ready
# within 1.25 times the window with the same number of controls.
# "Drawn" is the first moment after that when neither the window nor any of its controls waits to
# be painted. With an earlier brenvik.exe, that one takes its turn in each round too, and the
# median of the two programs' differences round by round is printed as well.
#   bench/window_launch/measure.sh [RUNS [EARLIER_EXE]]   (default 21; a display or Xvfb, Wine)
set -euo pipefail
self=$(realpath "$0")
cd "$(dirname "$self")/../.."
if [ -z "${DISPLAY:-}" ]; then
  export BRENVIK_NO_WM=1
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$self" "$@"
fi
runs=${1:-21}
earlier=${2:+$(realpath "$2")}
source scripts/wine-env
wine_build
wine_setup
t=$(mktemp -d)
WINE_TEMP=$t
cxx=i686-w64-mingw32-g++
for p in launch_timer child_window; do
  $cxx -O2 -municode -static -o "$t/$p.exe" "bench/window_launch/$p.cpp" -lcomctl32
done
# The same window built as brenvik.exe is, with the program's manifest: its controls are then
# the common controls 6 that the dialog's are, and it is aware of the monitor's DPI (the
# manifest as the build configured it, with the version).
printf '1 24 "%s"\n' "$WIN_BUILD/src/win32/brenvik.manifest" > "$t/manifest.rc"
i686-w64-mingw32-windres "$t/manifest.rc" -O coff -o "$t/manifest.res"
$cxx -O2 -municode -static -o "$t/child_window_cc6.exe" bench/window_launch/child_window.cpp "$t/manifest.res" -lcomctl32
# The dialog in a working folder of the built-in sample, with the stand-in archiver library.
mkdir "$t/work"
sample_folder "$t/work"
# The program as it is shipped: stripped (scripts/package).
i686-w64-mingw32-strip -o "$t/work/brenvik.exe" "$WIN_EXE"
cp "$WIN_BUILD/tar32/answers/Tar32.dll" "$t/work/"
if [ -n "$earlier" ]; then i686-w64-mingw32-strip -o "$t/work/earlier.exe" "$earlier"; fi
cd "$t/work"
timer="wine $t/launch_timer.exe"
wine "$t/child_window.exe" trivial & sleep 2; kill %1 2>/dev/null || true  # Wine's own start-up, once
# All in turn, round after round, so that a change in the machine's load meets them alike.
: > "$t/times"
for _ in $(seq 1 "$runs"); do
  echo "trivial $($timer 1 "$(winepath -w "$t/child_window.exe")" trivial | tr -d '\r')" >> "$t/times"
  echo "children $($timer 1 "$(winepath -w "$t/child_window.exe")" children | tr -d '\r')" >> "$t/times"
  echo "children6 $($timer 1 "$(winepath -w "$t/child_window_cc6.exe")" children | tr -d '\r')" >> "$t/times"
  echo "brenvik $($timer 1 "$(winepath -w "$t/work/brenvik.exe")" | tr -d '\r')" >> "$t/times"
  if [ -n "$earlier" ]; then
    echo "earlier $($timer 1 "$(winepath -w "$t/work/earlier.exe")" | tr -d '\r')" >> "$t/times"
  fi
done
median() {  # NAME COLUMN
  awk -v n="$1" -v c="$2" '$1 == n { print $c }' "$t/times" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
tv=$(median trivial 2); tr=$(median trivial 3); td=$(median trivial 4)
cv=$(median children 2); cr=$(median children 3); cd=$(median children 4)
c6v=$(median children6 2); c6r=$(median children6 3); c6d=$(median children6 4)
bv=$(median brenvik 2); br=$(median brenvik 3); bd=$(median brenvik 4)
printf '| window | launch→visible (ms) | launch→ready (ms) | launch→drawn (ms) |\n|---|---|---|---|\n'
printf '| trivial window, one button | %s | %s | %s |\n' "$tv" "$tr" "$td"
printf '| window with the dialog'"'"'s 27 child controls | %s | %s | %s |\n' "$cv" "$cr" "$cd"
printf '| the same window with common controls 6 (the program'"'"'s manifest) | %s | %s | %s |\n' "$c6v" "$c6r" "$c6d"
if [ -n "$earlier" ]; then
  printf '| earlier brenvik.exe | %s | %s | %s |\n' "$(median earlier 2)" "$(median earlier 3)" "$(median earlier 4)"
fi
printf '| brenvik.exe | %s | %s | %s |\n' "$bv" "$br" "$bd"
if [ -n "$earlier" ]; then
  # Round by round, the two ran side by side: the median of their differences is steadier than
  # the difference of their medians when the machine's load drifts.
  paired() {  # COLUMN
    paste <(awk -v c="$1" '$1 == "brenvik" { print $c }' "$t/times") <(awk -v c="$1" '$1 == "earlier" { print $c }' "$t/times") |
      awk '{ print $1 - $2 }' | sort -g | awk '{ v[NR] = $1 } END { printf "%+.1f", v[int((NR + 1) / 2)] }'
  }
  echo "brenvik.exe − earlier, median of the rounds' differences: visible $(paired 2) ms, ready $(paired 3) ms, drawn $(paired 4) ms"
fi
ratio6=$(awk -v b="$br" -v c="$c6r" 'BEGIN { printf "%.2f", b / c }')
echo "brenvik.exe ready in $ratio6 × the window with as many common controls 6"
ratio=$(awk -v b="$br" -v c="$cr" 'BEGIN { printf "%.2f", b / c }')
echo "brenvik.exe ready in $ratio × the window with as many controls (goal: at most 1.25)"
drawn=$(awk -v b="$bd" -v c="$cd" 'BEGIN { printf "%.2f", b / c }')
echo "brenvik.exe drawn in $drawn × the window with as many controls"
awk -v r="$ratio" 'BEGIN { exit !(r <= 1.25) }'
