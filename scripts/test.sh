#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Virand developers
# SPDX-License-Identifier: GPL-2.0-or-later

# Installs what is missing, checks the licence headers, builds, and runs every test: once in a plain
# build, once under AddressSanitizer and UndefinedBehaviorSanitizer; the pure tests also on the fallback
# platform. Tests that need an X server run under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# Every file names its copyright and licence (scripts/spdx-headers.sh adds the header to new ones). Out
# of a git checkout reuse cannot tell the build folders from the sources, so it runs in one only.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    reuse lint
else
    echo "not a git checkout: reuse lint skipped"
fi
# Includes run downwards only, and no files include each other in a loop (README, Layout).
python3 scripts/layers.py >/dev/null
jobs=$(nproc)
bash scripts/build.sh build
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir build --output-on-failure -j"$jobs"
# The fallback platform, built once so that it keeps compiling: the program and the tests that need nothing
# of the system beyond Qt (label "pure").
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build-fallback -DVIRAND_PLATFORM=fallback "${launcher[@]}" >/dev/null
mapfile -t pure < <(ctest --test-dir build-fallback -N -L pure | sed -n 's/^ *Test *#[0-9]*: //p')
cmake --build build-fallback -j"$jobs" --target Virand "${pure[@]}"
ctest --test-dir build-fallback -L pure --output-on-failure -j"$jobs"
bash scripts/build.sh build-asan -DVIRAND_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
# The build from a clean tree ("build" label) ran in the plain half; once is enough.
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir build-asan --output-on-failure -j"$jobs" -LE '^build$'
# The data file's fuzz targets, a short smoke each, where clang is there to build them.
if command -v clang++ >/dev/null; then bash scripts/fuzz.sh 30; fi
