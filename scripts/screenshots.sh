#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Virand developers
# SPDX-License-Identifier: GPL-2.0-or-later

# Starts the real program under Xvfb and saves screenshots of the cover, the main page and every page.
#   scripts/screenshots.sh [-b BUILD_DIR] [-t "YYYY-MM-DD HH:MM:SS"] [-s SCALE] [-c SPEED] [-a] OUTPUT_DIR
# -t runs the program at a fake local date and time (faketime); -s runs it at QT_SCALE_FACTOR=SCALE
# (the windows are that much larger); -c sets the speed of the program's clock (default 0.25).
# -a shoots the alert instead of the pages: a shutdown task due ten seconds after the start (at -t, by
# default 2013-05-05 14:05:50, at full speed) fires over the open book; the screen is captured with its
# countdown twice, then "Mégsem" is clicked. The program never reaches the machine's system bus.
# The cover's three seconds start before the book window is built; a sanitizer build on a busy
# machine spends them all building it, so the cover would be gone as soon as it shows. The program's
# clock runs at a quarter of the real speed (faketime) so that the cover stays long enough to be seen. Exits non-zero when the program does not show its cover, then
# its book, does not reach a page it is sent to, or dies on the way.
#
# It waits for states, never for a fixed time, so a loaded machine only makes it slower: the program
# reports its windows and the page shown on stderr (VIRAND_REPORT_STATE=1), and a capture is taken
# again until two in a row agree, so a window that is still being painted is never saved.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/states.sh"
build=$root/build
at=
scale=1
speed=0.25
dark=0
alert=0
while getopts "b:t:s:c:da" opt; do
    case $opt in
        b) build=$(cd "$OPTARG" && pwd) ;;
        t) at=$OPTARG ;;
        s) scale=$OPTARG ;;
        c) speed=$OPTARG ;;
        d) dark=1 ;;
        a) alert=1 ;;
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

# Long enough for a sanitizer build on a busy machine; a healthy run waits far less.
patience=${VIRAND_SCREENSHOT_PATIENCE:-90}

# A display of our own, whatever else runs.
Xvfb -displayfd 1 -screen 0 2560x2048x24 -nolisten tcp >"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq $((patience * 10))); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
# The single-copy guard's socket goes here, never into the user's session.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime VIRAND_REPORT_STATE=1
# A shutdown or restart task asks nothing of this machine: the system bus leads nowhere.
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$work/no-system-bus
[[ $scale != 1 ]] && export QT_SCALE_FACTOR=$scale
if ((dark)); then
    export GTK_THEME=Adwaita:dark QT_QPA_PLATFORMTHEME=gtk3
fi

mkdir "$work/data" "$work/pictures"
cp "$build/Virand.ico" "$work/data/"
# A 4:3 photo for the album and a damaged bitmap for the error box.
convert -size 800x600 gradient:'#d8b070-#40607a' -fill '#6a3a1a' -draw 'circle 400,330 400,180' \
    -fill '#f4e8c8' -draw 'rectangle 80,60 260,140' "$work/pictures/photo.jpg"
printf 'BM not a bitmap' >"$work/pictures/damaged.bmp"
# A shutdown task whose line is longer than the task list is wide.
printf '[Kikapcsolás]\r\nDec. 24. - 22:00=Vége az ünnepeknek, ideje lefeküdni és pihenni\r\n' |
    iconv -f UTF-8 -t CP1250 >"$work/data/Virand.dat"
cd "$work/data"
if ((alert)); then
    [[ -n $at ]] || at="2013-05-05 14:05:50"
    speed=1
    due=$(date -d "$at 10 seconds" '+%m %d %H:%M')
    months=(Jan. Feb. Már. Ápr. Máj. Jún. Júl. Aug. Sze. Okt. Nov. Dec.)
    printf '[Kikapcsolás]\r\n%s %s. - %s=Mentsd el a munkádat: a számítógép hamarosan kikapcsol.\r\n' \
        "${months[$((10#${due%% *} - 1))]}" "$(cut -d' ' -f2 <<<"$due")" "${due##* }" |
        iconv -f UTF-8 -t CP1250 >Virand.dat
fi
launcher=(faketime -f "+0 x$speed")
[[ -n $at ]] && launcher=(faketime -f "@$at x$speed")
"${launcher[@]}" "$build/virand" >"$work/program.log" 2>&1 &
app_pid=$!

alive() { kill -0 "$app_pid" 2>/dev/null || { echo "the program died:" >&2; cat "$work/program.log" >&2; exit 1; }; }
state() { state_last "$work/program.log"; }
# The state lines before the mark are past; a step that acts marks the log first.
from=0
# Waits for a state holding every given "key=value" reported since the mark, which moves to it; the
# line is left in $reached. A state the program passed through between two looks counts.
reached=
wait_state() {
    local found
    for _ in $(seq $((patience * 10))); do
        alive
        found=$(state_since "$work/program.log" "$from" "$@")
        if [[ -n $found ]]; then
            from=$((${found%% *} - 1))
            reached=${found#* }
            return 0
        fi
        sleep 0.1
    done
    echo "the program did not reach: $* after its state line $from (last: $(state))" >&2
    return 1
}
# Whether the program's latest state holds every given "key=value": a capture counts only when the
# state held before and after it.
in_state() {
    local now want
    now=$(state)
    for want in "$@"; do [[ " $now " == *" $want "* ]] || return 1; done
}
size_of() { awk -v s="$scale" -v n="$1" 'BEGIN { printf "%d", n * s + 0.5 }'; }
# How many pixels two captures differ in; the main page's clock changes a few hundred each second.
differing() { compare -metric AE -fuzz 3% "$1" "$2" null: 2>&1 >/dev/null | cut -d' ' -f1 || true; }
settled=3000
# Captures a window until two captures in a row agree while the program stays in the given state.
# xwd reads the window in one request, which is quick and fails cleanly while the window changes.
shot() { # window name state...
    local window=$1 name=$2 previous="$work/previous.xwd" current="$work/current.xwd" diff
    shift 2
    rm -f "$previous"
    for _ in $(seq $((patience * 5))); do
        alive
        if in_state "$@" && xwd -silent -id "$window" -out "$current" 2>/dev/null && in_state "$@"; then
            if [[ -f $previous ]]; then
                diff=$(differing "$previous" "$current")
                if [[ $diff =~ ^[0-9.e+]+$ ]] && awk -v d="$diff" -v s="$settled" 'BEGIN { exit !(d < s) }'; then
                    convert "$current" "$out/$name.png"
                    echo "$out/$name.png"
                    return 0
                fi
            fi
            mv "$current" "$previous"
        fi
        sleep 0.2
    done
    echo "$name: no steady capture (last: $(state))" >&2
    exit 1
}
# A real click at a point of the window given in logical pixels; waits for the page it leads to,
# clicking once more if the first click was lost before the window took input.
click_to() { # window x y page
    local tries
    from=$(state_mark "$work/program.log")
    for tries in 1 2; do
        alive
        xdotool mousemove --window "$1" "$(size_of "$2")" "$(size_of "$3")" click 1
        patience_was=$patience
        patience=$((tries == 1 ? patience / 3 : patience))
        if wait_state "page=$4" 2>/dev/null; then patience=$patience_was; return 0; fi
        patience=$patience_was
    done
    wait_state "page=$4" || exit 1
}

# The cover shows for three seconds only: it is captured again and again for as long as it is shown
# (a capture of a window being unmapped fails and does not count), and the last capture that holds a
# painted picture is kept. On a loaded machine this is one capture or a few; unloaded, dozens.
wait_state cover=shown || exit 1
cover=$(state_value "$reached" cover-window)
covers=0
while [[ $(state) == *"cover=shown"* ]]; do
    if xwd -silent -id "$cover" -out "$work/cover-$covers.xwd" 2>/dev/null && [[ $(state) == *"cover=shown"* ]]; then
        covers=$((covers + 1))
    fi
    alive
done
kept=
for ((i = covers - 1; i >= 0; i--)); do
    # An unpainted window is one flat colour.
    if awk -v d="$(convert "$work/cover-$i.xwd" -format '%[fx:standard_deviation]' info:)" 'BEGIN { exit !(d > 0.02) }'; then
        kept=$i
        break
    fi
done
[[ -n $kept ]] || { echo "the cover went before a painted capture of it ($covers captures)" >&2; exit 1; }
convert "$work/cover-$kept.xwd" "$out/01-cover.png"
echo "$out/01-cover.png"

wait_state cover=hidden book=shown page=Form2 || exit 1
book=$(state_value "$reached" book-window)
shot "$book" 02-main-page page=Form2

if ((alert)); then
    # The alert over the open book, as the screen shows it: the root window, at two seconds of its countdown.
    wait_state cover=shown book=shown || exit 1
    cover=$(state | sed -n 's/.* cover-window=\([0-9]*\).*/\1/p')
    for name in 12-alert-over-book 13-alert-countdown; do
        sleep 2
        alive
        xwd -silent -root -out "$work/root.xwd"
        convert "$work/root.xwd" "$out/$name.png"
        echo "$out/$name.png"
    done
    # The cover window's own picture, whatever the screen shows of it.
    xwd -silent -id "$cover" -out "$work/alert.xwd"
    convert "$work/alert.xwd" "$out/14-alert-window.png"
    echo "$out/14-alert-window.png"
    # "Mégsem" beside the close picture: the wait stops and the alert closes.
    xdotool mousemove --window "$cover" "$(size_of $((52 + 251 + 10)))" "$(size_of $((81 + 389 + 10)))" click 1
    wait_state cover=hidden book=shown || exit 1
    alive
    echo "alert screenshots in $out"
    exit 0
fi

# Page-relative places are shifted by the page's place (33, 24) on the book.
click_to "$book" 636 482 P6_Kalen_2lap # Következő oldal
shot "$book" 03-second-almanac-page page=P6_Kalen_2lap
click_to "$book" 660 482 P1_Tartalomjegyzek # Tartalomjegyzék on the second page
shot "$book" 04-contents page=P1_Tartalomjegyzek
contents_entry() { # half y page name: the middle of a title row
    local x=$((33 + 170))
    [[ $1 == right ]] && x=$((33 + 508))
    click_to "$book" "$x" $((24 + $2 + 12)) "$3"
    shot "$book" "$4" "page=$3"
    click_to "$book" $((33 + 627)) $((24 + 458)) P1_Tartalomjegyzek
}
contents_entry left 104 P2_Eloszo_Koszonet 05-preface
contents_entry left 256 P3_Nevnap_Feljegyzes 06-names-and-notes
contents_entry left 304 P7_Feladatok 07-tasks-and-calendar
contents_entry left 352 P9_Mozgo_Unnepek 08-movable-feasts
contents_entry right 104 P8_Naplo 09-diary-and-album
contents_entry right 216 P5_Sugo 10-help
contents_entry right 264 P4_Nevjegy 11-about

# The album: a picture put into frame 1 through the picture dialog, the frame's menu, the dialog again (it
# opens at that picture, with its preview), a damaged picture for the error box, then the magnifier.
click_to "$book" $((33 + 508)) $((24 + 104 + 12)) P8_Naplo
state_value() { state | sed -n "s/.* $1=\([^ ]*\).*/\1/p"; }
frame_x=$((33 + 362 + 71)) frame_y=$((24 + 76 + 53))
click_at() { # button x y
    alive
    xdotool mousemove --window "$book" "$(size_of "$2")" "$(size_of "$3")" click "$1"
}
# Types a file name into the open picture dialog and takes it.
answer_dialog() {
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 5 "$1"
    xdotool key Return
}
click_at 1 "$frame_x" "$frame_y"
wait_state modal=PictureDialog || exit 1
answer_dialog "$work/pictures/photo.jpg"
wait_state modal=- || exit 1
shot "$book" 12-album-with-photo modal=- page=P8_Naplo
click_at 3 "$frame_x" "$frame_y"
wait_state popup=FrameMenu || exit 1
shot "$(state_value popup-window)" 13-frame-menu popup=FrameMenu
xdotool key Escape
wait_state popup=- || exit 1
click_at 1 "$frame_x" "$frame_y"
wait_state modal=PictureDialog || exit 1
shot "$(state_value modal-window)" 14-picture-dialog modal=PictureDialog
answer_dialog "$work/pictures/damaged.bmp"
wait_state modal=ErrorBox || exit 1
shot "$(state_value modal-window)" 15-error-box modal=ErrorBox
xdotool key Return
wait_state modal=- || exit 1
click_at 3 "$frame_x" "$frame_y"
wait_state popup=FrameMenu || exit 1
xdotool key Down Down Return
wait_state magnifier=shown popup=- || exit 1
shot "$book" 16-magnifier magnifier=shown
# The task editor's open lists: the day list with its scroll bar, the task list with its long line, then that
# line chosen, shown in the closed list.
click_at 1 $((33 + 10)) $((24 + 470))
wait_state magnifier=hidden || exit 1
click_to "$book" $((33 + 627)) $((24 + 458)) P1_Tartalomjegyzek
click_to "$book" $((33 + 170)) $((24 + 304 + 12)) P7_Feladatok
click_at 1 $((33 + 57 + 54 - 11)) $((24 + 105 + 15))
wait_state popup=QComboBoxPrivateContainer || exit 1
shot "$(state_value popup-window)" 17-open-day-list popup=QComboBoxPrivateContainer
xdotool key Escape
wait_state popup=- || exit 1
click_at 1 $((33 + 22 + 271 - 11)) $((24 + 337 + 15))
wait_state popup=QComboBoxPrivateContainer || exit 1
shot "$(state_value popup-window)" 18-open-task-list popup=QComboBoxPrivateContainer
xdotool key Down Return
wait_state popup=- || exit 1
shot "$book" 19-task-chosen page=P7_Feladatok
alive
echo "screenshots in $out"
