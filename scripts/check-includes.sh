#!/usr/bin/env bash
# Refuses an #include whose path climbs with "..": the rooms and layers
# of the code see only the folders below them, and such a path would
# reach a room above without the build noticing. Looks at every .cpp and
# .h under the folders given (the program's own folders when none), lists
# each such include and exits 1; exits 0 when there is none.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -eq 0 ]; then
    set -- core registers ribbon requisitions advances trips tests bench tools main.cpp
fi
achados=$(grep -rnE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^">]*\.\.[/\\]' "$@" || true)
if [ -n "$achados" ]; then
    echo "Include que sobe de pasta com \"..\" (inclua pelo caminho da pasta da camada, como \"core/routines/X.h\"):" >&2
    echo "$achados" >&2
    exit 1
fi
