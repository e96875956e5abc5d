#!/usr/bin/env bash
# Installs what is missing, builds, and starts Virand in run/, a working directory holding Virand.ico.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh build
mkdir -p run
[[ -f run/Virand.ico ]] || cp build/Virand.ico run/Virand.ico
cd run
exec ../build/Virand
