#!/usr/bin/env bash
# The sleeve list's peak memory on a floor of LABELS labels (bench/list_floor.awk): the list opened,
# saved as a CSV and its new numbers drawn, by the headless runner and, with --wine, by the 32-bit
# Windows runner under Wine. Prints each run's peak resident memory, the host's file size, and the
# bytes per label beyond the file's own size (under Wine beyond Wine's own too: a run on a floor of
# two labels); the CSV and temp.txt of both runs are compared byte for byte.
#   bench/list_memory.sh [--wine] [LABELS]   (default 1000000; builds what it runs)
set -euo pipefail
self=$(realpath "$0")
cd "$(dirname "$self")/.."
wine_too=
if [ "${1:-}" = --wine ]; then
  wine_too=1
  shift
  if [ -z "${DISPLAY:-}" ]; then
    export BRENVIK_NO_WM=1
    exec xvfb-run -a -s "-screen 0 1280x800x24" "$self" --wine "$@"
  fi
fi
labels=${1:-1000000}
source scripts/wine-env
cmake --preset native -B "$BUILD_ROOT/native" >/dev/null
cmake --build "$BUILD_ROOT/native" --target brenvik-script >/dev/null
t=$(mktemp -d)
trap 'rm -rf "$t"; [ -z "$wine_too" ] || wine_teardown' EXIT
mawk -v LABELS="$labels" -f bench/list_floor.awk > "$t/jwc_temp.txt"
file_kb=$(( $(stat -c %s "$t/jwc_temp.txt") / 1024 ))
printf 'click ListSave\nclick ListNumber\n' > "$t/save_and_number.script"
mawk -v LABELS=2 -f bench/list_floor.awk > "$t/two.txt"

# Runs RUNNER in a fresh folder holding HOST_FILE (drawn into that folder); prints the peak in KB.
peak_kb() {  # NAME HOST_FILE RUNNER...
  local name=$1 host=$2
  shift 2
  mkdir "$t/$name"
  sed "2s#.*#file=${DRAWING_DIR:-$t/$name}/drawing.jww#" "$host" > "$t/$name/jwc_temp.txt"
  /usr/bin/time -f %M -o "$t/$name.kb" "$@" --list --dir "${RUN_DIR:-$t/$name}" "$t/save_and_number.script" > "$t/$name.jsonl"
  grep -q '"event":"end"' "$t/$name.jsonl" || { echo "list_memory: the $name run did not end:" >&2; cat "$t/$name.jsonl" >&2; exit 1; }
  cat "$t/$name.kb"
}
per_label() { echo $(( ($1 - $2) * 1024 / labels )); }  # PEAK_KB BASE_KB

native_kb=$(peak_kb native "$t/jwc_temp.txt" "$BUILD_ROOT/native/brenvik-script")
echo "labels: $labels; jwc_temp.txt: $((file_kb / 1024)) MB"
echo "native (brenvik-script): peak $((native_kb / 1024)) MB, $(per_label "$native_kb" "$file_kb") bytes a label beyond the file"

if [ -n "$wine_too" ]; then
  wine_build
  wine_setup
  wine cmd /c exit >/dev/null 2>&1 </dev/null
  run_wine() {  # NAME HOST_FILE
    DRAWING_DIR="Z:$t/$1" RUN_DIR="$(win_path_native "$t")\\$1" peak_kb "$1" "$2" wine "$WIN_SCRIPT_EXE"
  }
  # Wine's own memory: the same run on a floor of two labels.
  base_kb=$(run_wine wine-two "$t/two.txt")
  wine_kb=$(run_wine wine "$t/jwc_temp.txt")
  echo "32-bit under Wine (brenvik-script.exe): peak $((wine_kb / 1024)) MB, Wine alone $((base_kb / 1024)) MB," \
       "$(per_label "$wine_kb" $((base_kb + file_kb))) bytes a label beyond the file and Wine"
  for f in drawing_スリーブ一覧.csv temp.txt; do
    cmp -s "$t/native/$f" "$t/wine/$f" || { echo "list_memory: $f differs between the runs" >&2; exit 1; }
  done
  echo "the CSV and temp.txt of both runs are the same"
fi
