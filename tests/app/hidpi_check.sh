#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Virand developers
# SPDX-License-Identifier: GPL-2.0-or-later

# The real program at QT_SCALE_FACTOR=2 under Xvfb: its windows are twice the size and the artwork is
# painted at ratio 2, not scaled up: a brass corner of the cover as captured is the ratio-2 painting
# of virand-art to the pixel, and unlike the ratio-1 painting scaled up.
#   tests/app/hidpi_check.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?build directory}" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

bash "$root/scripts/screenshots.sh" -b "$build" -s 2 -t "2013-05-05 14:05:00" "$work/shots" >/dev/null
[[ $(identify -format '%wx%h' "$work/shots/01-cover.png") == 760x1048 ]] || fail "the cover is not 760 x 1048"
[[ $(identify -format '%wx%h' "$work/shots/02-main-page.png") == 1482x1072 ]] || fail "the book is not 1482 x 1072"

for ratio in 1 2; do
    QT_QPA_PLATFORM=offscreen "$build/tools/art/virand-art" --png "$work/art$ratio" "$ratio" >/dev/null
done
corner=60x60+660+950 # the bottom right brass corner, in device pixels at ratio 2
convert "$work/shots/01-cover.png" -crop $corner +repage "$work/shown.png"
convert "$work/art2/cover.png" -background black -flatten -crop $corner +repage "$work/ratio2.png"
convert "$work/art1/cover.png" -background black -flatten -crop 30x30+330+475 +repage -resize 200% "$work/upscaled.png"
differing() { compare -metric AE -fuzz 2% "$1" "$2" null: 2>&1 || true; }
to_ratio2=$(differing "$work/shown.png" "$work/ratio2.png")
to_upscaled=$(differing "$work/shown.png" "$work/upscaled.png")
echo "brass corner: $to_ratio2 pixels differ from the ratio-2 painting, $to_upscaled from the ratio-1 one scaled up"
((to_ratio2 < 36)) || fail "the cover is not painted at ratio 2"
((to_upscaled > 360)) || fail "the ratio-2 cover is not told apart from a scaled-up one"
echo "HiDPI: all checks passed"
