#!/usr/bin/env bash
# Runs one test program. When LeakSanitizer's own tracer crashes at the exit
# (it stops the threads of the process to look for leaks, and now and then
# dies doing it on this kernel), the program ran every case and passed them:
# it is run once more, so that a leak or a failing case still fails the test.
set -u
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$@" 2>&1 | tee "$out"
rc=${PIPESTATUS[0]}
if [ "$rc" -ne 0 ] && grep -q 'Tracer caught signal' "$out" \
    && grep -q 'LeakSanitizer has encountered a fatal error' "$out"; then
    echo "LeakSanitizer's tracer crashed at the exit; running the test again."
    "$@"
    rc=$?
fi
exit "$rc"
