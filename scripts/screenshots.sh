#!/usr/bin/env bash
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
build=$root/build
at=
scale=1
speed=0.25
alert=0
while getopts "b:t:s:c:a" opt; do
    case $opt in
        b) build=$(cd "$OPTARG" && pwd) ;;
        t) at=$OPTARG ;;
        s) scale=$OPTARG ;;
        c) speed=$OPTARG ;;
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

mkdir "$work/data"
cp "$build/Virand.ico" "$work/data/"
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
"${launcher[@]}" "$build/Virand" >"$work/program.log" 2>&1 &
app_pid=$!

alive() { kill -0 "$app_pid" 2>/dev/null || { echo "the program died:" >&2; cat "$work/program.log" >&2; exit 1; }; }
state() { grep '^state ' "$work/program.log" | tail -n1 || true; }
# Waits until the program's last reported state holds every given "key=value".
wait_state() {
    local want
    for _ in $(seq $((patience * 10))); do
        alive
        local now ok=1
        now=$(state)
        for want in "$@"; do [[ " $now " == *" $want "* ]] || ok=0; done
        ((ok)) && return 0
        sleep 0.1
    done
    echo "the program did not reach: $* (last: $(state))" >&2
    return 1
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
        wait_state "$@" || exit 1
        if xwd -silent -id "$window" -out "$current" 2>/dev/null && wait_state "$@" 2>/dev/null; then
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
    echo "$name: no steady capture" >&2
    exit 1
}
# A real click at a point of the window given in logical pixels; waits for the page it leads to,
# clicking once more if the first click was lost before the window took input.
click_to() { # window x y page
    local tries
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
cover=$(state | sed -n 's/.* cover-window=\([0-9]*\).*/\1/p')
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
book=$(state | sed -n 's/.* book-window=\([0-9]*\).*/\1/p')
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
alive
echo "screenshots in $out"
