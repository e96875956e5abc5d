#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Virand developers
# SPDX-License-Identifier: GPL-2.0-or-later

# Runs the real program on a headless Wayland compositor (weston) and saves what the compositor shows:
#   scripts/wayland.sh [-b BUILD_DIR] OUTPUT_DIR
# With only WAYLAND_DISPLAY set the program must start, show the cover, then the book, turn every
# page and not crash; with DISPLAY set as well (and no platform chosen) it must run on X11.
# No outside tool can click on Wayland: the clicks go in through the program's standard input
# (VIRAND_INPUT_SCRIPT=1), which hands them to the window as the compositor would. Exits 77 with the
# reason when the compositor cannot start here.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/states.sh"
build=$root/build
while getopts "b:" opt; do
    case $opt in
        b) build=$(cd "$OPTARG" && pwd) ;;
        *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
out=${1:?output directory}
mkdir -p "$out"
out=$(cd "$out" && pwd)
patience=${VIRAND_SCREENSHOT_PATIENCE:-90}

command -v weston >/dev/null || { echo "skipped: weston is not installed"; exit 77; }
[[ -f $build/virand ]] || { echo "no program in $build" >&2; exit 1; }
work=$(mktemp -d)
pids=()
cleanup() {
    {
        exec 3>&- || true
        for p in "${pids[@]}"; do kill "$p" || true; done
        wait
    } 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
unset DISPLAY QT_QPA_PLATFORM WAYLAND_DISPLAY

weston --backend=headless-backend.so --use-pixman --socket=virand-test --width=1280 --height=1024 --debug \
    --idle-time=0 >"$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq $((patience * 10))); do [[ -S $XDG_RUNTIME_DIR/virand-test ]] && break; sleep 0.1; done
if [[ ! -S $XDG_RUNTIME_DIR/virand-test ]]; then
    echo "skipped: the headless compositor did not start: $(tail -n1 "$work/weston.log")"
    exit 77
fi
export WAYLAND_DISPLAY=virand-test

mkdir "$work/data"
cp "$build/Virand.ico" "$work/data/"
mkfifo "$work/input"
(cd "$work/data" && VIRAND_REPORT_STATE=1 VIRAND_INPUT_SCRIPT=1 exec "$build/virand" <"$work/input" >"$work/program.log" 2>&1) &
app_pid=$!
pids+=($app_pid)
exec 3>"$work/input"

alive() { kill -0 "$app_pid" 2>/dev/null || { echo "the program died:" >&2; cat "$work/program.log" >&2; exit 1; }; }
# The state lines before the mark are past; a step that acts marks the log first.
from=0
wait_state() { # want...: a state holding every "key=value" reported since the mark, which moves to it
    local found
    for _ in $(seq $((patience * 10))); do
        alive
        found=$(state_since "$work/program.log" "$from" "$@")
        if [[ -n $found ]]; then
            from=$((${found%% *} - 1))
            return 0
        fi
        sleep 0.1
    done
    echo "the program did not reach: $* after its state line $from (last: $(state_last "$work/program.log"))" >&2
    exit 1
}
# What the compositor shows, by its own screenshooter.
shot() {
    rm -f "$work"/shots/*.png
    mkdir -p "$work/shots"
    (cd "$work/shots" && timeout 30 weston-screenshooter) || { echo "$1: the screenshooter failed" >&2; exit 1; }
    mv "$work"/shots/*.png "$out/$1.png"
    echo "$out/$1.png"
}
click_to() { # x y page: a click on the book, then the page it leads to
    from=$(state_mark "$work/program.log")
    echo "click Form2 $1 $2" >&3
    wait_state "page=$3"
}

[[ $(QT_QPA_PLATFORM= "$build/virand" --version) == virand* ]]
wait_state cover=shown
grep -q "platform plugin" "$work/program.log" && { cat "$work/program.log" >&2; exit 1; }
shot 01-cover
wait_state cover=hidden book=shown page=Form2
shot 02-main-page
click_to 636 482 P6_Kalen_2lap
shot 03-second-almanac-page
click_to 660 482 P1_Tartalomjegyzek
for entry in "203 140 P2_Eloszo_Koszonet" "203 292 P3_Nevnap_Feljegyzes" "203 340 P7_Feladatok" \
    "203 388 P9_Mozgo_Unnepek" "541 140 P8_Naplo" "541 252 P5_Sugo" "541 300 P4_Nevjegy"; do
    read -r x y page <<<"$entry"
    click_to "$x" "$y" "$page"
    shot "wayland-$page"
    click_to 660 482 P1_Tartalomjegyzek
done
alive
echo "on Wayland: cover, book and every page shown, no crash"

# Both displays and no platform chosen: the program runs on X11.
if command -v Xvfb >/dev/null; then
    Xvfb -displayfd 4 -screen 0 1280x1024x24 -nolisten tcp 4>"$work/display" 2>/dev/null &
    pids+=($!)
    for _ in $(seq $((patience * 10))); do [[ -s $work/display ]] && break; sleep 0.1; done
    mkdir "$work/both"
    cp "$build/Virand.ico" "$work/both/"
    (cd "$work/both" && DISPLAY=:$(head -n1 "$work/display") VIRAND_REPORT_STATE=1 exec "$build/virand" \
        >"$work/both.log" 2>&1) &
    pids+=($!)
    # The cover's window id as reported when it showed: an X11 id if the program runs on X11, whether
    # or not the cover is still shown when we look.
    shown=
    for _ in $(seq $((patience * 10))); do
        shown=$(state_since "$work/both.log" 0 cover=shown)
        [[ -n $shown ]] && break
        sleep 0.1
    done
    id=$(state_value "$shown" cover-window || true)
    DISPLAY=:$(head -n1 "$work/display") xwininfo -id "${id:-0}" >/dev/null 2>&1 ||
        { echo "with both displays the program did not run on X11" >&2; cat "$work/both.log" >&2; exit 1; }
    echo "with both displays: on X11"
fi
