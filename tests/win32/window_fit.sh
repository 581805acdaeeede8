#!/usr/bin/env bash
# Every numeric field shows its longest value whole at 96, 120 and 144 DPI without moving, and
# the preview's tooltip shows a label that does not fit: measured in the real window.
#   window_fit.sh BUILD_DIR      (Wine set up by scripts/wine-env, a display)
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
test_folder
# The window is made in an empty folder and never loaded: no file is read.
(cd "$t" && wine "$build/src/win32/brenvik-window-fit.exe") | tr -d '\r' | tee "$t/out" | grep -v '^ok' || true
ok=$(grep -c '^ok' "$t/out" || true)
if grep -q '^FAIL' "$t/out" || [ "$ok" -eq 0 ]; then
  fail "window fit: fields and preview at 96, 120 and 144 DPI"
else
  pass "window fit: $ok checks of fields and preview at 96, 120 and 144 DPI"
fi
finish
