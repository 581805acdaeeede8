# Shared by the Windows tests: the scenario folders, and reporting.
scenarios=$(cd "$(dirname "${BASH_SOURCE[0]}")/../scenarios" && pwd)
failures=0
# wait_dialog, capture_dialog
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wine-env"

# The repository's root.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# A folder of the test's own in $t, removed when the test ends.
test_folder() {
  t=$(mktemp -d)
  trap 'rm -rf "$t"' EXIT
}

pass() { echo "ok   $1"; }
fail() { echo "FAIL $1"; failures=$((failures + 1)); }
finish() { [ "$failures" -eq 0 ]; }

# A control's part of a transcript's last dump, as the dump writes it: "NAME":{…} (no control's
# part holds a brace of its own), read with the helpers below, not with a JSON tool.
dumped() {  # TRANSCRIPT NAME
  tail -n 1 "$1" | grep -o "\"$2\":{[^}]*}" | head -n 1
}
# A property of such a part: a string's text or a number, a list's entries one to a line.
property() {  # PART KEY
  local value
  value=$(grep -o "\"$2\":\(\"[^\"]*\"\|\[[^]]*\]\|[^,}]*\)" <<< "$1" | head -n 1)
  value=${value#\"$2\":}
  case $value in
    '[]') ;;
    '["'*) value=${value#\[\"}; printf '%s\n' "${value%\"\]}" | sed 's/","/\n/g' ;;
    '['*) value=${value#\[}; printf '%s\n' "${value%\]}" | tr , '\n' ;;
    '"'*) value=${value#\"}; printf '%s\n' "${value%\"}" ;;
    *) printf '%s\n' "$value" ;;
  esac
}

# Ends a test that plays on the shared drawings, saying so, when the clone has none beside it.
skip_without_samples() {  # WHAT
  if [ ! -d "$scenarios/../../../shared/jww-samples" ]; then
    echo "skip $1: needs the shared drawings in ../shared/jww-samples, which are absent"
    exit 0
  fi
}

# Copies a scenario's working folder, its drawing path pointing at the shared samples or, for
# @RUN@, at the copied folder itself.
scenario_folder() {  # BASE DEST
  [ -d "$1.dir" ] && cp -R "$1.dir/." "$2/"
  if [ -f "$2/jwc_temp.txt" ]; then
    sed -i -e "s#@SAMPLES@#${SAMPLES_PATH}#g" -e "s#@RUN@#$(win_path "$2")#g" "$2/jwc_temp.txt"
  fi
}
