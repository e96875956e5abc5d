#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Virand developers
# SPDX-License-Identifier: GPL-2.0-or-later

# Single targets from a clean build directory, as a new user's first command builds them: Virand
# alone, then the targets scripts/run.sh names. Each must build with nothing built before it.
#   tests/install/clean_targets.sh SOURCE_DIR WORK_DIR [cmake options...]
set -euo pipefail
source=$(cd "${1:?source directory}" && pwd)
work=${2:?work directory}
shift 2
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)
# The sources are seen through links beside the build directory, as a build directory inside the
# source tree sees them: a compiler cache then meets the same relative paths as in the usual build
# and this costs little more than linking.
for entry in "$source"/*; do
    case $(basename "$entry") in build* | run | screenshots) continue ;; esac
    ln -s "$entry" "$work/"
done

targets=$(sed -n 's/^cmake --build .* --target \(.*\)$/\1/p' "$source/scripts/run.sh")
[[ -n $targets ]] || fail "no targets found in scripts/run.sh"
jobs=$(($(nproc) > 2 ? 2 : 1))
cmake -S "$work" -B "$work/build" "$@" >"$work/configure.log" || { cat "$work/configure.log" >&2; fail "configure"; }
cmake --build "$work/build" -j"$jobs" --target Virand >"$work/virand.log" 2>&1 ||
    { tail -n 30 "$work/virand.log" >&2; fail "Virand alone does not build from a clean tree"; }
[[ -x $work/build/virand ]] || fail "no program after building Virand"
# shellcheck disable=SC2086 # the targets are words
cmake --build "$work/build" -j"$jobs" --target $targets >"$work/run-targets.log" 2>&1 ||
    { tail -n 30 "$work/run-targets.log" >&2; fail "the targets of scripts/run.sh ($targets) do not build"; }
[[ -s $work/build/Virand.ico ]] || fail "no Virand.ico after building $targets"
echo "clean build: Virand, then $targets"
rm -rf "$work"
