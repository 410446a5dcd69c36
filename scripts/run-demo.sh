#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it on a ready demo
# program folder (demo rows included). Log in with an empty password.
# The folder is $VERBALIA_HOME when set, otherwise ~/.local/share/Verbalia-demo.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/packages.sh
build=build-release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVERBALIA_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target verbalia verbalia-demo
export VERBALIA_HOME="${VERBALIA_HOME:-$HOME/.local/share/Verbalia-demo}"
"$build/verbalia-demo" "$VERBALIA_HOME" >/dev/null
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Sem tela gráfica: iniciando sob xvfb-run (nada aparece na tela)." >&2
  exec xvfb-run -a "$build/verbalia"
fi
exec "$build/verbalia"
