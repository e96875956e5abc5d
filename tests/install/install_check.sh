#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Virand developers
# SPDX-License-Identifier: GPL-2.0-or-later

# Installs the build into a temporary prefix and checks what a desktop reads of it:
#   tests/install/install_check.sh BUILD_DIR
# the desktop entry and the AppStream metainfo validate, the icon theme holds every size painted by
# our artwork code (the sizes Virand.ico carries are the same pixels), the commands run from the prefix,
# and install_manifest.txt lists exactly what was installed.
set -euo pipefail
build=$(cd "${1:?build directory}" && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
# The manifest names every file the install put down and no other, so an uninstall from it leaves nothing.
manifest_diff=$(diff <(sort "$build/install_manifest.txt") <(find "$prefix" -type f -o -type l | sort)) ||
    fail "install_manifest.txt and the installed files differ (< manifest only, > installed only):
$manifest_diff"
[[ -x $prefix/bin/virand ]] || fail "no program bin/virand"
id=$(basename "$prefix"/share/applications/*.desktop .desktop)
[[ $id == *.Virand ]] || fail "application id $id"

desktop-file-validate "$prefix/share/applications/$id.desktop"
grep -qx "Exec=virand --user-data" "$prefix/share/applications/$id.desktop" || fail "the entry does not start virand --user-data"
appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$prefix/validate.log" ||
    { cat "$prefix/validate.log" >&2; fail "appstreamcli validate"; }

# Each .ico image is addressed by its place in the file: 16, 24, 32, 48, 64, 256 pixels.
declare -A ico_index=([16]=0 [24]=1 [32]=2 [48]=3 [64]=4 [256]=5)
for size in 16 22 24 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    [[ -f $png ]] || fail "no icon of $size pixels"
    [[ $(identify -format '%wx%h' "$png") == "${size}x${size}" ]] || fail "$png is not $size pixels"
    [[ $(convert "$png" -format '%[fx:standard_deviation]' info:) != 0 ]] || fail "$png is blank"
    if [[ -n ${ico_index[$size]:-} ]]; then
        differing=$(compare -metric AE "$png" "$build/Virand.ico[${ico_index[$size]}]" null: 2>&1 || true)
        [[ $differing == 0 ]] || fail "the $size-pixel theme icon is not the painted icon ($differing pixels differ)"
    fi
done

for page in virand virand-almanac; do
    [[ -f $prefix/share/man/man1/$page.1.gz ]] || fail "no manual page for $page"
done
for program in virand virand-almanac; do
    version=$("$prefix/bin/$program" --version)
    [[ $version == "$program "* ]] || fail "$program --version from the prefix"
    # The version, then the licence in one line.
    [[ $(sed -n 2p <<<"$version") == "Licence: GPL-2.0-or-later "* && $(wc -l <<<"$version") -eq 2 ]] ||
        fail "$program --version does not name the licence in its second line: $version"
done
echo "install: all checks passed"
