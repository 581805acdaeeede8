#!/usr/bin/env bash
# The sleeve list on every layout as a ratio to the ordinary floor: bench/sleeve_list_bench RUNS
# times (default 3), each run's medians of 3 repetitions, and for each layout its time per label
# over the ordinary floor's at 10⁵ labels in the same run; prints each ratio's range over the runs.
# The goal is at most 3× on every layout.
#   bench/list_layouts.sh [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BRENVIK_BUILD_ROOT:-$root/build}/native
runs=${1:-3}
cmake --build "$build" -j 4 --target sleeve_list_bench >/dev/null
out=$(mktemp /tmp/brenvik-layouts.XXXXXX)
trap 'rm -f "$out"' EXIT
for run in $(seq "$runs"); do
  # Lines such as "BM_SleeveList/Ordinary/100000_median  765 ms  765 ms  3 … per_label=7.64528us".
  "$build/sleeve_list_bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true 2>/dev/null |
    awk -v run="$run" '/_median/ {
      name = $1; sub(/^BM_SleeveList\//, "", name); sub(/_median$/, "", name)
      for (i = 2; i <= NF; ++i) if ($i ~ /^per_label=/) {
        v = $i; sub(/^per_label=/, "", v)
        unit = v; sub(/^[0-9.e+-]+/, "", unit); v += 0
        if (unit == "ns") v /= 1000; else if (unit == "ms") v *= 1000; else if (unit == "s") v *= 1e6
        print run, name, v
      }
    }' >>"$out"
done
awk '
  { t[$1, $2] = $3; if (!($2 in seen)) { seen[$2] = 1; order[++n] = $2 } runs[$1] = 1 }
  END {
    printf "%-28s %-22s %s\n", "layout", "µs a label (range)", "ratio to Ordinary/100000 (range)"
    for (k = 1; k <= n; ++k) {
      name = order[k]; lo = hi = ""; tlo = thi = ""
      for (r in runs) {
        base = t[r, "Ordinary/100000"]; if (base == "" || t[r, name] == "") continue
        x = t[r, name] / base
        if (lo == "" || x < lo) lo = x; if (hi == "" || x > hi) hi = x
        if (tlo == "" || t[r, name] < tlo) tlo = t[r, name]; if (thi == "" || t[r, name] > thi) thi = t[r, name]
      }
      printf "%-28s %5.2f–%-5.2f            %.2f–%.2f×\n", name, tlo, thi, lo, hi
    }
  }' "$out"
