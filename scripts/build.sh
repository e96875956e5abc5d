#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Virand developers
# SPDX-License-Identifier: GPL-2.0-or-later

# Configures and builds one build directory: scripts/build.sh <dir> [cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1; shift
cmake -S . -B "$dir" "$@" >/dev/null
cmake --build "$dir" -j"$(nproc)"
