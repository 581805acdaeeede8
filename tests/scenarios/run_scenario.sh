#!/usr/bin/env bash
# Runs one scenario: copies its working folder, plays its script, and compares the transcript
# and the folder the run leaves with what is expected.
#   run_scenario.sh RUNNER SCRIPT        RUNNER may be several words ("wine brenvik-script.exe")
# Environment: SAMPLES_PATH replaces @SAMPLES@ in jwc_temp.txt (default: ../shared/jww-samples),
# and @RUN@ there and in the transcript stands for the working folder;
# RUNNER_DIR_ARG converts the working folder for the runner (default: as it is).
set -euo pipefail

runner=$1
script=$2
here=$(cd "$(dirname "$0")" && pwd)
name=$(basename "$script" .script)
base="$here/$name"
samples=${SAMPLES_PATH:-$(cd "$here/../../../shared/jww-samples" 2>/dev/null && pwd || echo /missing-samples)}
# A scenario on the shared drawings cannot run without them, and a clone alone has none.
if grep -qs '@SAMPLES@' "$base.dir/jwc_temp.txt" && [ ! -d "$here/../../../shared/jww-samples" ]; then
  echo "skip $name: needs the shared drawings in ../shared/jww-samples, which are absent"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/run" "$work/want"
if [ -d "$base.dir" ]; then
  cp -R "$base.dir/." "$work/run/"
fi
dir_arg=$work/run
if [ -n "${RUNNER_DIR_ARG:-}" ]; then
  dir_arg=$($RUNNER_DIR_ARG "$work/run")
fi
if [ -f "$work/run/jwc_temp.txt" ]; then
  # The path goes into a code page 932 file: only its ASCII form is safe to substitute.
  # @RUN@ is the working folder as the runner sees it, for a drawing saved there.
  run_sed=$(printf '%s' "$dir_arg" | sed 's/[\\&#]/\\&/g')
  sed -i -e "s#@SAMPLES@#${samples//#/\\#}#g" -e "s#@RUN@#${run_sed}#g" "$work/run/jwc_temp.txt"
fi
cp -R "$work/run/." "$work/want/"
if [ -d "$base.expect" ]; then
  cp -R "$base.expect/." "$work/want/"
fi

args=()
if [ -f "$base.args" ]; then
  read -r -a args < "$base.args"
fi

status=0
# shellcheck disable=SC2086
$runner --dir "$dir_arg" "${args[@]}" "$script" > "$work/transcript.jsonl" || status=$?
if [ "$status" -ne 0 ]; then
  echo "runner exited with $status" >&2
  exit 1
fi
# A path in a message names the working folder as @RUN@, as it is written in the transcript, and
# a file in it with a forward slash, as the Linux runner writes it.
run_json=${dir_arg//\\/\\\\}
if grep -qF -- "$run_json" "$work/transcript.jsonl"; then
  transcript=$(<"$work/transcript.jsonl")
  transcript=${transcript//"$run_json"/@RUN@}
  printf '%s\n' "${transcript//"@RUN@\\\\"/@RUN@/}" > "$work/transcript.jsonl"
fi

failed=0
if ! diff -u "$base.jsonl" "$work/transcript.jsonl"; then
  echo "transcript differs" >&2
  failed=1
fi
if ! diff -r "$work/want" "$work/run"; then
  echo "working folder differs" >&2
  failed=1
fi
exit $failed
