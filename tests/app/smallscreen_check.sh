#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Virand developers
# SPDX-License-Identifier: GPL-2.0-or-later

# The real program on a 1280 x 800 screen at 150 % (under Xvfb, a 30-pixel panel at the bottom announced
# through _NET_WORKAREA): the cover and the book each lie wholly inside the available area, and the book
# is still larger than at scale 1. Once at QT_SCALE_FACTOR=1.5, once at Xft.dpi 144.
#   tests/app/smallscreen_check.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?build directory}" && pwd)
work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
    {
        [[ -n $app_pid ]] && kill -9 "$app_pid" || true
        [[ -n $xvfb_pid ]] && kill "$xvfb_pid" || true
        wait
    } 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; [[ -f $work/program.log ]] && cat "$work/program.log" >&2; exit 1; }
patience=${VIRAND_SCREENSHOT_PATIENCE:-90}

export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime VIRAND_REPORT_STATE=1
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS

# -noreset: the root window keeps the properties set below while no client is connected.
Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp -noreset >"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq $((patience * 10))); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || fail "Xvfb did not start"
export DISPLAY=:$(head -n1 "$work/display")
# Qt reads the work area only from a window manager that says it keeps one.
xprop -root -f _NET_SUPPORTED 32a -set _NET_SUPPORTED _NET_WORKAREA
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 0, 1280, 770"
area_w=1280 area_h=770

state() { grep '^state ' "$work/program.log" | tail -n1 || true; }
wait_state() {
    local want now ok
    for _ in $(seq $((patience * 10))); do
        kill -0 "$app_pid" 2>/dev/null || fail "the program died"
        now=$(state)
        ok=1
        for want in "$@"; do [[ " $now " == *" $want "* ]] || ok=0; done
        ((ok)) && return 0
        sleep 0.1
    done
    fail "the program did not reach: $* (last: $(state))"
}
# Checks the window with the given id: inside the area, and wider than at scale 1.
inside() { # what id logical-width
    local geometry x y w h
    geometry=$(xwininfo -id "$2")
    x=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$geometry")
    y=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$geometry")
    w=$(awk '/Width:/ { print $2 }' <<<"$geometry")
    h=$(awk '/Height:/ { print $2 }' <<<"$geometry")
    echo "$1: ${w}x${h} at $x,$y"
    ((x >= 0 && y >= 0 && x + w <= area_w && y + h <= area_h)) || fail "the $1 (${w}x${h} at $x,$y) is not inside ${area_w}x${area_h}"
    ((w > $3)) || fail "the $1 is not shown larger than at scale 1 (${w} pixels wide)"
}

run() { # how
    mkdir -p "$work/data"
    cp "$build/Virand.ico" "$work/data/"
    # The cover's geometry is read once it shows; an unmapped window keeps it, so no slowed clock is needed.
    (cd "$work/data" && exec "$build/virand") >"$work/program.log" 2>&1 &
    app_pid=$!
    wait_state cover=shown
    inside "cover ($1)" "$(state | sed -n 's/.* cover-window=\([0-9]*\).*/\1/p')" 380
    wait_state book=shown
    inside "book ($1)" "$(state | sed -n 's/.* book-window=\([0-9]*\).*/\1/p')" 741
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=
    rm -rf "$work/data"
}

QT_SCALE_FACTOR=1.5 run "QT_SCALE_FACTOR=1.5"
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	144"
run "Xft.dpi 144"
echo "small screen: all checks passed"
