#!/usr/bin/env bash
# Fuzzes the reminder file's reader: run_fuzz.sh [SECONDS [LIBFUZZER OPTIONS...]]
#
# First runs every hostile file whole, then fuzzes for SECONDS (60 unless
# told) from them and from the corpus grown by earlier runs. Any finding fails
# the run; its input is kept under the work directory's findings/. Expects the
# fuzz preset's build (cmake --preset fuzz && cmake --build --preset fuzz);
# FUZZER, SEEDER and FUZZ_WORK point elsewhere.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
seconds=${1:-60}
shift || true
fuzzer=${FUZZER:-$here/build/fuzz/tests/fuzz/reminder_fuzz}
seeder=${SEEDER:-$here/build/fuzz/tests/reader/write_hostile_seeds}
work=${FUZZ_WORK:-$here/build/fuzz/tests/fuzz/work}

rm -rf "$work/seeds" "$work/findings"
mkdir -p "$work/seeds" "$work/corpus" "$work/findings"
"$seeder" "$work/seeds"
# Each input is also written to a scratch file; memory is the faster place.
# A finding aborts the target before it can tidy up, so the scratch space is
# ours to remove.
scratch_parent=${TMPDIR:-/tmp}
if [[ -z ${TMPDIR:-} && -d /dev/shm && -w /dev/shm ]]; then
  scratch_parent=/dev/shm
fi
TMPDIR=$(mktemp -d "$scratch_parent/reminder-fuzz-run-XXXXXX")
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

echo "== the hostile files, each whole"
"$fuzzer" -timeout=120 -rss_limit_mb=4096 -artifact_prefix="$work/findings/" "$work/seeds"/* \
  >"$work/seeds.log" 2>&1 || seeds_status=$?
grep -E '^(Running|Executed|FINDING|SUMMARY)' "$work/seeds.log" || true
if [[ ${seeds_status:-0} -ne 0 ]]; then
  tail -40 "$work/seeds.log" >&2
  echo "FAIL: a hostile file is a finding" >&2
  exit 1
fi

echo "== fuzzing for $seconds s"
# Long enough inputs to cross one of the line reader's 64 KiB chunks.
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=70000 \
  -dict="$here/tests/fuzz/reminder.dict" -artifact_prefix="$work/findings/" -print_final_stats=1 \
  "$@" "$work/corpus" "$work/seeds" >"$work/fuzz.log" 2>&1 || status=$?
status=${status:-0}
grep -E '^(#[0-9]+ *(INITED|DONE)|Done|FINDING|SUMMARY|==[0-9]+==ERROR|stat::number_of_executed_units)' "$work/fuzz.log" || true
findings=$(find "$work/findings" -type f | wc -l)
executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/fuzz.log" | tail -1)
echo "fuzz: ${executions:-?} executions in $seconds s, $findings findings, corpus of $(find "$work/corpus" -type f | wc -l) inputs"
if [[ $status -ne 0 || $findings -ne 0 ]]; then
  tail -40 "$work/fuzz.log" >&2
  echo "FAIL: see $work/findings and $work/fuzz.log" >&2
  exit 1
fi
