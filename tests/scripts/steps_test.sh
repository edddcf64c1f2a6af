#!/usr/bin/env bash
# The scripts' steps (scripts/lib/steps.bash): with a log, one short line each and the output in
# the log, a failure naming the log with its last lines and keeping the status; without one, the
# output as it comes.
set -euo pipefail
steps=$(cd "$(dirname "$0")/../../scripts/lib" && pwd)/steps.bash
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

noisy() { for i in $(seq 40); do echo "compiler line $i"; done; echo "an error line" >&2; return "$1"; }
export -f noisy

# run <log or ""> <status of the second step>: two steps in a fresh shell; sets rc, out, err.
run() {
  rc=0
  VELMOR_LOG=$1 bash -c "source '$steps'; step 'first' noisy 0; step 'second' noisy $2; echo after" \
    >"$work/out" 2>"$work/err" || rc=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}

log="$work/play.log"
run "$log" 0
[ "$rc" = 0 ] || fail "two good steps: status $rc"
[ "$out" = $'velmor: first\nvelmor: second\nafter' ] || fail "two good steps printed: $out"
[ -z "$err" ] || fail "two good steps wrote to stderr: $err"
[ "$(grep -c '^compiler line' "$log")" = 80 ] || fail "the log does not hold both steps' output"

: >"$log"
run "$log" 3
[ "$rc" = 3 ] || fail "a failed step: status $rc, expected its own 3"
[ "$out" = $'velmor: first\nvelmor: second' ] || fail "a failed step went on or printed: $out"
grep -qF "failed (status 3). Its whole output is in $log" <<<"$err" || fail "the failure does not name the log: $err"
grep -q "an error line" <<<"$err" || fail "the failure does not show the last lines: $err"
[ "$(wc -l <<<"$err")" -le 22 ] || fail "the failure shows more than the last lines: $(wc -l <<<"$err") lines"

run "" 0
[ "$(grep -c '^compiler line' <<<"$out")" = 80 ] || fail "without a log the output is not passed through"
grep -q "^velmor:" <<<"$out" && fail "without a log the steps still print their lines"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "steps: all checks passed"
