#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Virand developers
# SPDX-License-Identifier: GPL-2.0-or-later

# Builds the Debian package, checks its description, unpacks it and runs the terminal companion from
# the unpacked tree; lintian must report no errors. Skipped (status 77) where dpkg-deb is missing.
#   tests/install/package_check.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?build directory}" && pwd)
command -v dpkg-deb >/dev/null || { echo "skipped: dpkg-deb is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log") ||
    { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$work"/out/*.deb)
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "the dependencies do not come from the libraries"
dpkg-deb -f "$deb" Depends | grep -q qt6-translations-l10n || fail "Qt's Hungarian catalogue is not a dependency"
description=$(dpkg-deb -f "$deb" Description)
[[ $(wc -l <<<"$description") -gt 2 && $description != *";"* ]] || fail "the description reads: $description"
dpkg-deb -x "$deb" "$work/root"
name=$("$work/root/usr/bin/virand-almanac" --name Abigél) || fail "virand-almanac --name Abigél"
# Abigél's name day in the Hungarian calendar is 9 February.
[[ $name == *"Február 9."* ]] || fail "virand-almanac printed: $name"
[[ $("$work/root/usr/bin/virand" --version) == "virand "* ]] || fail "virand --version from the package"

if command -v lintian >/dev/null; then
    lintian --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || true
    cat "$work/lintian.log"
    ! grep -q '^E: ' "$work/lintian.log" || fail "lintian reports errors"
else
    echo "lintian is not installed: package not linted"
fi
echo "package: all checks passed"
