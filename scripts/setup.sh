#!/usr/bin/env bash
# Installs the Debian packages the project needs; only what is missing, so a second run is quick.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-translations-l10n
    libsqlite3-dev zlib1g-dev libgtest-dev libbenchmark-dev
    fonts-liberation fonts-dejavu-core poppler-utils xvfb xauth
    clang-format
    libreoffice-writer libreoffice-dev
    # test only: an independent writer of the older Paradox tables for fixtures
    pxlib-dev
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
