#!/usr/bin/env bash
# Runs one test program. Now and then LeakSanitizer's own tracer crashes at
# the exit of a program (it stops the threads of the process to look for
# leaks, and dies doing it on this kernel, more often on a loaded machine):
# the test is then run again, up to three runs in all, but only while each
# run got to the end and passed every case (QtTest's "Totals: N passed, 0
# failed" and no "FAIL!"). A failing case fails the test whatever the
# tracer did; so does a leak, or a run cut short.
set -u
out=$(mktemp)
trap 'rm -f "$out"' EXIT
tentativas=3
for ((n = 1; ; n++)); do
    "$@" 2>&1 | tee "$out"
    rc=${PIPESTATUS[0]}
    if [ "$rc" -eq 0 ] || [ "$n" -ge "$tentativas" ] \
        || ! grep -q 'Tracer caught signal' "$out" \
        || ! grep -q 'LeakSanitizer has encountered a fatal error' "$out" \
        || ! grep -Eq '^Totals: [0-9]+ passed, 0 failed' "$out" \
        || grep -q '^FAIL!' "$out"; then
        exit "$rc"
    fi
    echo "LeakSanitizer's tracer crashed at the exit of a run that passed every case; running the test again."
done
