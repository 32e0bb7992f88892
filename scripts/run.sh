#!/usr/bin/env bash
# Sets up a fresh machine, builds and starts the application.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
exec build/bin/tamu
