#!/usr/bin/env bash
# The tally beside a plain awk count of the same file: brenvik-script --tally (the whole process:
# reading jwc_temp.txt, counting, filling the window, closing it) and bench/tally_yardstick.awk
# under mawk, byte-wise (LC_ALL=C), on generated ordinary floors of 10⁵ and 10⁶ labels (half of
# them numbered, a note every fiftieth). Runs each in turn, ROUNDS times (default 7), and prints
# the medians and the tally's time as a ratio of the awk count's: the goal is at most 0.5.
#   bench/tally_vs_awk.sh [ROUNDS]
# Needs mawk (scripts/install-deps --bench, as root, installs it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BRENVIK_BUILD_ROOT:-$root/build}/native
rounds=${1:-7}
if ! command -v mawk >/dev/null; then
  echo "tally_vs_awk: mawk is missing; scripts/install-deps --bench (as root) installs it" >&2
  exit 1
fi
cmake --build "$build" -j 4 --target brenvik-script floor_file >/dev/null
work=$(mktemp -d /tmp/brenvik-tally-awk.XXXXXX)
trap 'rm -rf "$work"' EXIT
printf 'close\n' >"$work/close.script"

# Seconds taken by the command, to the microsecond.
seconds() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null
  end=$(date +%s%N)
  echo "scale=6; ($end - $start) / 1000000000" | bc
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for labels in 100000 1000000; do
  dir=$work/$labels
  mkdir -p "$dir"
  "$build/floor_file" ordinary "$labels" numbered >"$dir/jwc_temp.txt"
  # Both once beforehand, so that the file is in the page cache for either.
  "$build/brenvik-script" --tally --dir "$dir" "$work/close.script" >/dev/null
  LC_ALL=C mawk -f "$root/bench/tally_yardstick.awk" "$dir/jwc_temp.txt" >/dev/null
  : >"$work/tally" && : >"$work/awk"
  for _ in $(seq "$rounds"); do
    seconds "$build/brenvik-script" --tally --dir "$dir" "$work/close.script" >>"$work/tally"
    seconds env LC_ALL=C mawk -f "$root/bench/tally_yardstick.awk" "$dir/jwc_temp.txt" >>"$work/awk"
  done
  tally=$(median <"$work/tally")
  awk_time=$(median <"$work/awk")
  printf '%8d labels, %4d MB: tally %.3f s, mawk %.3f s, ratio %.2f (tally %s – %s s, mawk %s – %s s)\n' \
    "$labels" $(($(stat -c %s "$dir/jwc_temp.txt") / 1000000)) "$tally" "$awk_time" \
    "$(echo "scale=4; $tally / $awk_time" | bc)" \
    "$(sort -g "$work/tally" | head -1)" "$(sort -g "$work/tally" | tail -1)" \
    "$(sort -g "$work/awk" | head -1)" "$(sort -g "$work/awk" | tail -1)"
done
