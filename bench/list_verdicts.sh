#!/usr/bin/env bash
# The sleeve list's CSV on generated floors, byte for byte against brenvik-script built from an
# earlier commit (by default a53ea0b, whose neighbour search went through a grid over the start
# points): every row's number, neighbour, distance, spacing and verdict must stay as they were;
# cells the current build adds after them are not compared.
#   bench/list_verdicts.sh [COMMIT]
# Brenvik at COMMIT is built in a temporary git worktree under /tmp, removed at the end.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BRENVIK_BUILD_ROOT:-$root/build}/native
before=${1:-a53ea0b}
work=$(mktemp -d /tmp/brenvik-verdicts.XXXXXX)
cleanup() {
  git -C "$root" worktree remove --force "$work/source" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

git -C "$root" worktree add --detach "$work/source" "$before" >/dev/null 2>&1
cmake -S "$work/source" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRENVIK_TESTS=OFF >/dev/null
cmake --build "$work/build" -j 4 --target brenvik-script >/dev/null
cmake --build "$build" -j 4 --target brenvik-script floor_file >/dev/null

printf 'click ListSave\nclick ListClose\n' >"$work/save.script"
failed=0
# LAYOUT LABELS numbered|unnumbered SEED: the ordinary floor as it comes, and the other layouts
# at sizes that Brenvik at a53ea0b still lists in seconds.
while read -r layout labels numbered seed; do
  for side in before after; do
    dir=$work/$side
    rm -rf "$dir" && mkdir -p "$dir"
    "$build/floor_file" "$layout" "$labels" "$numbered" "$seed" |
      sed "2s|.*|file=$dir/floor.jww|" >"$dir/jwc_temp.txt"
    program=$build/brenvik-script
    [ "$side" = before ] && program=$work/build/brenvik-script
    "$program" --list --dir "$dir" "$work/save.script" >"$dir/transcript.jsonl"
  done
  csv=floor_スリーブ一覧.csv
  # Cells added after the last one of the build at COMMIT are left out: the comparison is of its own
  # (the generated floors hold no comma inside a cell).
  fields=$(head -1 "$work/before/$csv" | tr -cd , | wc -c)
  LC_ALL=C awk -F, -v OFS=, -v n=$((fields + 1)) '{ sub(/\r$/, ""); $0 = $0; NF = n; print $0 "\r" }' \
    "$work/after/$csv" >"$work/after.csv"
  if [ ! -s "$work/after/$csv" ]; then
    echo "no CSV: $layout $labels $numbered $seed"; failed=1
  elif cmp -s "$work/before/$csv" "$work/after.csv"; then
    echo "same: $layout $labels $numbered $seed ($(wc -l <"$work/after/$csv") lines)"
  else
    echo "DIFFERENT: $layout $labels $numbered $seed"; failed=1
  fi
done <<'FLOORS'
ordinary 100000 numbered 5
ordinary 100000 unnumbered 6
ordinary 30000 numbered 7
one-point 3000 unnumbered 8
clusters 20000 unnumbered 9
diagonal 20000 unnumbered 10
outlier 20000 numbered 11
giant-5000 20000 unnumbered 12
giant-100000 20000 numbered 13
FLOORS
exit $failed
