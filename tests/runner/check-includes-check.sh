#!/usr/bin/env bash
# scripts/check-includes.sh refuses an include that climbs with ".." and
# lets a tree without one through.
set -u
check="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-includes.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/core/routines" "$work/advances/processes"
printf '#include "core/routines/Rotinas.h"\n#include <QString>\n' >"$work/core/routines/A.cpp"
printf '#pragma once\n// see "../startup/Inicio.h" in a comment\n' >"$work/core/routines/A.h"
if ! bash "$check" "$work" >/dev/null 2>&1; then
    echo "FAIL: a tree without an include that climbs was refused"
    exit 1
fi
printf '#include "../main/frmOficce.h"\n' >"$work/advances/processes/B.cpp"
if bash "$check" "$work" >/dev/null 2>&1; then
    echo "FAIL: an include that climbs with .. was let through"
    exit 1
fi
echo "PASS"
