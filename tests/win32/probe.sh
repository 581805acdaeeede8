#!/usr/bin/env bash
# The archiver-library probe under Wine: missing, without the function, answering, and planted in
# the working folder (which must not be loaded).
#   probe.sh BUILD_DIR      (Wine set up by scripts/wine-env)
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
skip_without_samples probe

exe=$build/src/win32/brenvik-script.exe
test_folder
missing=$scenarios/settings_archiver_missing
fresh=$scenarios/fresh_label

# app: a program folder holding the exe and maybe a Tar32.dll; a fresh working folder per case.
run_case() {  # NAME DLL_KIND(none|answers|no-function) PLANT(yes|no) SCENARIO
  local name=$1 kind=$2 plant=$3 base=$4
  mkdir -p "$t/$name/app" "$t/$name/work"
  cp "$exe" "$t/$name/app/"
  [ "$kind" = none ] || cp "$build/tar32/$kind/Tar32.dll" "$t/$name/app/"
  [ "$plant" = no ] || cp "$build/tar32/answers/Tar32.dll" "$t/$name/work/"
  scenario_folder "$base" "$t/$name/work"
  wine "$t/$name/app/brenvik-script.exe" --archiver probe --dir "$(win_path_native "$t/$name/work")" \
    "$base.script" > "$t/$name/transcript.jsonl"
}

check() {  # NAME EXPECTED_TRANSCRIPT WHAT
  if diff -u "$2" "$t/$1/transcript.jsonl" > "$t/$1/diff"; then
    pass "probe: $3"
  else
    cat "$t/$1/diff" | cut -c1-300 >&2
    fail "probe: $3"
  fi
}

run_case none none no "$missing"
check none "$missing.jsonl" "no library gives the three-line box and the end"

run_case no-function no-function no "$fresh"
check no-function "$fresh.jsonl" "a library without TarQueryFunctionList lets the program run"

run_case answers answers no "$fresh"
check answers "$fresh.jsonl" "a library that answers lets the program run"
[ -f "$t/answers/work/tar32-loaded.txt" ] && pass "probe: the library beside the program is loaded" \
  || fail "probe: the library beside the program is loaded"

run_case planted none yes "$missing"
check planted "$missing.jsonl" "a Tar32.dll only in the working folder counts as missing"
[ ! -f "$t/planted/work/tar32-loaded.txt" ] && pass "probe: the planted library is never loaded" \
  || fail "probe: the planted library is never loaded"
finish
