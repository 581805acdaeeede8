#!/usr/bin/env bash
# Scripts that reach further than the scenarios (every key on every kind of control, the whole
# focus order, full and locked fields) give the same transcript and files in the window as in
# the headless runner. Each runs in the working folders of the scenarios named below.
#   parity.sh BUILD_DIR [HEADLESS_RUNNER]   (default build/native/brenvik-script; skipped without one)
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
skip_without_samples parity
headless=${2:-$here/../../build/native/brenvik-script}
if [ ! -x "$headless" ]; then
  echo "skip parity: no headless runner at $headless"
  exit 0
fi

test_folder
for script in "$here"/parity/*.script; do
  for folder in fresh_label relabel_pipe_type colour_selected_label; do
    name=$(basename "$script" .script)/$folder
    mkdir -p "$t/$name/model" "$t/$name/window"
    cp -R "$scenarios/$folder.dir/." "$t/$name/model/"
    cp -R "$scenarios/$folder.dir/." "$t/$name/window/"
    samples=$(cd "$scenarios/../../../shared/jww-samples" && pwd)
    sed -i "s#@SAMPLES@#$samples#g" "$t/$name/model/jwc_temp.txt"
    sed -i "s#@SAMPLES@#${SAMPLES_PATH}#g" "$t/$name/window/jwc_temp.txt"
    "$headless" --dir "$t/$name/model" "$script" > "$t/$name/model.jsonl"
    wine "$build/src/win32/brenvik-script.exe" --dir "$(win_path_native "$t/$name/window")" "$script" \
      > "$t/$name/window.jsonl"
    if cmp -s "$t/$name/model.jsonl" "$t/$name/window.jsonl" &&
       diff -r -x jwc_temp.txt "$t/$name/model" "$t/$name/window" >/dev/null; then
      pass "parity: $name"
    else
      diff -u "$t/$name/model.jsonl" "$t/$name/window.jsonl" | cut -c1-300 | head -n 20
      fail "parity: $name"
    fi
  done
done
finish
