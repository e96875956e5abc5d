#!/usr/bin/env bash
# Starts the real program under Xvfb and saves screenshots of the cover, the main page and every page.
#   scripts/screenshots.sh [-b BUILD_DIR] [-t "YYYY-MM-DD HH:MM:SS"] OUTPUT_DIR
# -t runs the program at a fake local date and time (faketime). Exits non-zero when the program does
# not show its cover, then its book, or when it dies on the way.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
at=
while getopts "b:t:" opt; do
    case $opt in
        b) build=$(cd "$OPTARG" && pwd) ;;
        t) at=$OPTARG ;;
        *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
out=${1:?output directory}
mkdir -p "$out"
out=$(cd "$out" && pwd)

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
    [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null || true
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A display of our own, whatever else runs.
Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp >"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$work/display")
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

cp "$build/Virand.ico" "$work/"
cd "$work"
launcher=()
[[ -n $at ]] && launcher=(faketime "$at")
"${launcher[@]}" "$build/Virand" >"$work/program.log" 2>&1 &
app_pid=$!

alive() { kill -0 "$app_pid" 2>/dev/null || { echo "the program died:" >&2; cat "$work/program.log" >&2; exit 1; }; }
window_of() { # visible window by its size
    local w
    for w in $(xdotool search --onlyvisible --name "Virandol III." 2>/dev/null); do
        if xwininfo -id "$w" | grep -q "Width: $1" && xwininfo -id "$w" | grep -q "Height: $2"; then
            echo "$w"; return 0
        fi
    done
    return 1
}
wait_window() { # width height
    for _ in $(seq 100); do alive; window_of "$1" "$2" && return 0; sleep 0.1; done
    echo "no window of $1 x $2 appeared" >&2; exit 1
}
shot() { sleep 0.4; import -window "$1" "$out/$2.png"; echo "$out/$2.png"; }
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.3; alive; }

cover=$(wait_window 380 524)
shot "$cover" 01-cover
book=$(wait_window 741 536)
sleep 1.2
shot "$book" 02-main-page

# Page-relative places are shifted by the page's place (33, 24) on the book.
click "$book" 636 482; shot "$book" 03-second-almanac-page   # Következő oldal
click "$book" 660 482                                         # Tartalomjegyzék on the second page
shot "$book" 04-contents
contents_entry() { # half y: the middle of a title row
    if [[ $1 == left ]]; then click "$book" $((33 + 170)) $((24 + $2 + 12)); else click "$book" $((33 + 508)) $((24 + $2 + 12)); fi
}
back_to_contents() { click "$book" $((33 + 627)) $((24 + 458)); }
contents_entry left 104; shot "$book" 05-preface; back_to_contents
contents_entry left 256; shot "$book" 06-names-and-notes; back_to_contents
contents_entry left 304; shot "$book" 07-tasks-and-calendar; back_to_contents
contents_entry left 352; shot "$book" 08-movable-feasts; back_to_contents
contents_entry right 104; shot "$book" 09-diary-and-album; back_to_contents
contents_entry right 216; shot "$book" 10-help; back_to_contents
contents_entry right 264; shot "$book" 11-about; back_to_contents
alive
echo "screenshots in $out"
