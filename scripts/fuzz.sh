#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Virand developers
# SPDX-License-Identifier: GPL-2.0-or-later

# Builds the data file's libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer) and
# runs each for SECONDS (30 unless given): scripts/fuzz.sh [SECONDS]
# New inputs go to build-fuzz/corpus, crashes to build-fuzz/crashes; the seeds in tests/store/fuzz/corpus
# are only read.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
if ! command -v clang++ >/dev/null; then
    echo "fuzz.sh: clang++ is missing (bash scripts/deps.sh installs it)" >&2
    exit 1
fi
cmake -S tests/store/fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(( $(nproc) < 4 ? $(nproc) : 4 ))"
mkdir -p build-fuzz/crashes
for target in inireader datafilewriter; do
    mkdir -p "build-fuzz/corpus/$target"
    echo "fuzz_$target: ${seconds} s"
    status=0
    ASAN_OPTIONS=detect_leaks=0 "build-fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="build-fuzz/crashes/$target-" "build-fuzz/corpus/$target" \
        "tests/store/fuzz/corpus/$target" >"build-fuzz/$target.log" 2>&1 || status=$?
    grep -E '^(stat::number_of_executed_units|==|SUMMARY|INFO: Seed)|Done|ERROR|deadly' "build-fuzz/$target.log" || true
    if ((status != 0)); then
        echo "fuzz_$target failed (status $status): the input is in build-fuzz/crashes, the log in build-fuzz/$target.log" >&2
        exit 1
    fi
done
