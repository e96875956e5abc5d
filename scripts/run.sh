#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Virand developers
# SPDX-License-Identifier: GPL-2.0-or-later

# Installs what is missing, builds, and starts Virand in run/, a working directory holding Virand.ico.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build >/dev/null
# Only the program and its icon; the tests are built by the test command.
cmake --build build -j"$(nproc)" --target Virand virand_icon
mkdir -p run
[[ -f run/Virand.ico ]] || cp build/Virand.ico run/Virand.ico
cd run
exec ../build/virand
