#!/usr/bin/env bash
# Writes one session_fuzz input per scenario test into OUT: its working folder's files (the
# settings file and a backup an earlier start kept among them) and its actions. The drawing a
# scenario names from ../shared is put in as its first 16 KB (the header), under the name
# drawing.jww; without ../shared the drawing section is left out.
#   session_seeds.sh OUT
set -euo pipefail
out=$1
here=$(cd "$(dirname "$0")" && pwd)
scenarios=$here/../tests/scenarios
samples=$here/../../shared/jww-samples
mkdir -p "$out"
for script in "$scenarios"/*.script; do
  name=$(basename "$script" .script)
  dir=$scenarios/$name.dir
  seed=$out/$name
  : > "$seed"
  if [ -f "$dir/jwc_temp.txt" ]; then
    drawing=$(grep -a -o '^file=@SAMPLES@/[^[:cntrl:]]*' "$dir/jwc_temp.txt" | head -n 1 | sed 's#^file=@SAMPLES@/##' || true)
    printf '@@ jwc_temp.txt\n' >> "$seed"
    sed 's#^file=@SAMPLES@/[^\r]*#file=drawing.jww#; s#^file=@RUN@/[^\r]*#file=drawing.jww#; s#^file=\([^\r/]*\)\.jww#file=drawing.jww#' "$dir/jwc_temp.txt" >> "$seed"
    if [ -n "$drawing" ] && [ -f "$samples/$drawing" ]; then
      printf '\n@@ drawing.jww\n' >> "$seed"
      head -c 16384 "$samples/$drawing" >> "$seed"
    elif ls "$dir"/*.jww >/dev/null 2>&1; then
      printf '\n@@ drawing.jww\n' >> "$seed"
      cat "$(ls "$dir"/*.jww | head -n 1)" >> "$seed"
    fi
  fi
  for file in brenvik_int.dat brenvik_int.dat.bak; do
    if [ -f "$dir/$file" ]; then
      printf '\n@@ %s\n' "$file" >> "$seed"
      cat "$dir/$file" >> "$seed"
    fi
  done
  printf '\n@@ actions\n' >> "$seed"
  grep -v '^#' "$script" >> "$seed" || true
done
