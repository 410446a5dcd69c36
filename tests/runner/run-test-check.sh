#!/usr/bin/env bash
# The rule of tests/run-test.sh, checked with a fake test program that
# prints what a QtTest program prints and exits as told: a first run with a
# failing case fails the test even when LeakSanitizer's tracer crashed too;
# a first run that passed every case and met the tracer's crash is run
# again, and the second run decides.
set -u
runner="$(cd "$(dirname "$0")/.." && pwd)/run-test.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
falhas=0

# The fake program: each run prints the lines of runs/<n> and exits with
# the code of exit/<n>; n counts the runs.
cat >"$work/fake" <<'FAKE'
#!/usr/bin/env bash
dir=$(dirname "$0")
n=$(( $(cat "$dir/count" 2>/dev/null || echo 0) + 1 ))
echo "$n" >"$dir/count"
cat "$dir/run$n"
exit "$(cat "$dir/exit$n")"
FAKE
chmod +x "$work/fake"

tracer='Tracer caught signal 11: addr=0x0 pc=0x7f00 sp=0x7f00
==4242==LeakSanitizer has encountered a fatal error.
==4242==HINT: For debugging, try setting environment variable LSAN_OPTIONS=verbosity=1:log_threads=1'

# caso NAME EXPECTED_RC EXPECTED_RUNS RUN1 EXIT1 [RUN2 EXIT2 [RUN3 EXIT3]]
caso() {
    local nome=$1 esperado=$2 execucoes=$3
    rm -f "$work/count" "$work"/run* "$work"/exit*
    printf '%s\n' "$4" >"$work/run1"
    echo "$5" >"$work/exit1"
    printf '%s\n' "${6:-}" >"$work/run2"
    echo "${7:-0}" >"$work/exit2"
    printf '%s\n' "${8:-}" >"$work/run3"
    echo "${9:-0}" >"$work/exit3"
    bash "$runner" "$work/fake" >"$work/saida" 2>&1
    local rc=$?
    local feitas
    feitas=$(cat "$work/count")
    if [ "$rc" -ne "$esperado" ] || [ "$feitas" -ne "$execucoes" ]; then
        echo "FAIL: $nome: returned $rc after $feitas run(s); expected $esperado after $execucoes"
        sed 's/^/    /' "$work/saida"
        falhas=$((falhas + 1))
    else
        echo "PASS: $nome"
    fi
}

passou='PASS   : Tst::one()
PASS   : Tst::two()
Totals: 2 passed, 0 failed, 0 skipped, 0 blacklisted, 12ms'
falhou='PASS   : Tst::one()
FAIL!  : Tst::two() Compared values are not the same
Totals: 3 passed, 1 failed, 0 skipped, 0 blacklisted, 12ms'

caso "a failing case and the tracer's crash fail at once" 1 1 "$falhou
$tracer" 1 "$passou" 0
caso "every case passed and the tracer crashed: run again, passes" 0 2 "$passou
$tracer" 1 "$passou" 0
caso "every case passed and the tracer crashed: run again, fails" 1 2 "$passou
$tracer" 1 "$falhou" 1
caso "the tracer's crash before the totals (cut short) fails at once" 1 1 "PASS   : Tst::one()
$tracer" 1 "$passou" 0
caso "the tracer crashed twice after passing: a third run decides" 0 3 "$passou
$tracer" 1 "$passou
$tracer" 1 "$passou" 0
caso "the tracer crashed on every run: the third run's failure stands" 1 3 "$passou
$tracer" 1 "$passou
$tracer" 1 "$passou
$tracer" 1
caso "the second run failed a case: no third run" 1 2 "$passou
$tracer" 1 "$falhou
$tracer" 1 "$passou" 0
caso "a failing case alone fails" 1 1 "$falhou" 1 "$passou" 0
caso "every case passed" 0 1 "$passou" 0

[ "$falhas" -eq 0 ]
