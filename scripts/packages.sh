#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need,
# when any is missing. Runs apt-get as root (directly or through sudo).
set -euo pipefail
PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev libqt6sql6-sqlite libsqlite3-dev libicu-dev
  libxlsxwriter-dev libzip-dev zlib1g-dev libzint-dev libsodium-dev
  qt6-translations-l10n fonts-dejavu-core poppler-utils zbar-tools python3 python3-openpyxl
  xvfb xauth libbenchmark-dev
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "Instalando: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq || true
"${SUDO[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
