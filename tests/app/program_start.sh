#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Virand developers
# SPDX-License-Identifier: GPL-2.0-or-later

# Starts the real program as a user would, under its own Xvfb, on temporary folders only:
#   tests/app/program_start.sh BUILD_DIR
# - the command line: --version, --help, an unknown option (one line on stderr, status 2);
# - --user-data makes $XDG_DATA_HOME/virandol with the built-in icon and runs there;
# - one running copy per data folder: a second start on the folder hands over (the running copy
#   opens its book at the main page) and exits 0; a start on another folder runs beside it; a
#   copy killed outright leaves a socket that does not stop the next start, and a start after that
#   hands over to the copy that took the crashed one's place; a socket name too long for the system is
#   told about on stderr and the copy runs;
# - a data folder that cannot be written and has no icon: the program runs with the built-in icon and
#   says so once;
# - no display at all, or one that does not answer: one Hungarian line naming the variables to set,
#   status 1 (not Qt's abort); virand-almanac needs none.
set -euo pipefail
build=$(cd "${1:?build directory}" && pwd)
source "$(dirname "$0")/../../scripts/states.sh"
program=$build/virand
work=$(mktemp -d)
pids=()
xvfb_pid=
cleanup() {
    {
        for p in "${pids[@]}"; do kill -9 "$p" || true; done
        [[ -n $xvfb_pid ]] && kill "$xvfb_pid" || true
        wait
    } 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; for f in "$work"/*.log; do echo "--- $f" >&2; cat "$f" >&2; done; exit 1; }
patience=${VIRAND_SCREENSHOT_PATIENCE:-90}

# Nothing of the user's: home, data home and runtime folder are ours.
export HOME=$work/home XDG_DATA_HOME=$work/xdg-data XDG_RUNTIME_DIR=$work/runtime VIRAND_REPORT_STATE=1
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# The command line, without a display.
[[ $(DISPLAY= "$program" --version) == "virand "* ]] || fail "--version"
DISPLAY= "$program" --help | grep -q -- "--data-dir FOLDER" || fail "--help"
set +e
DISPLAY= "$program" --no-such-option >"$work/out" 2>"$work/err"
status=$?
set -e
((status == 2)) || fail "an unknown option exits with $status"
[[ $(wc -l <"$work/err") -eq 1 && -s $work/err && ! -s $work/out ]] || fail "an unknown option: $(cat "$work/err")"

# Starting without a display, or on one nobody serves, says so in one line and ends with 1.
for display in "" ":5999"; do
    set +e
    env -u WAYLAND_DISPLAY DISPLAY="$display" "$program" --data-dir "$work/no-display" >"$work/out" 2>"$work/err"
    status=$?
    set -e
    ((status == 1)) || fail "with DISPLAY=\"$display\" the program ended with $status: $(cat "$work/err")"
    [[ $(wc -l <"$work/err") -eq 1 && ! -s $work/out ]] || fail "with DISPLAY=\"$display\": $(cat "$work/err")"
    grep -q "nem található grafikus kijelző.*DISPLAY.*WAYLAND_DISPLAY" "$work/err" ||
        fail "with DISPLAY=\"$display\": $(cat "$work/err")"
done
[[ $(env -u WAYLAND_DISPLAY DISPLAY= "$build/tools/almanac/virand-almanac" --weekday 2013-04-31) == Szerda ]] ||
    fail "virand-almanac without a display"

Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp >"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq $((patience * 10))); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$work/display")

start() { # name args...: starts a copy in the background, its output in NAME.log
    local name=$1
    shift
    ${launcher:-} "$program" "$@" >"$work/$name.log" 2>&1 &
    pids+=($!)
    eval "pid_$name=$!"
}
# Each log's mark: the state lines before it are past. A step that acts marks the log first.
declare -A from=()
mark() { from[$1]=$(state_mark "$1"); }
wait_state() { # log want...: a state holding every "key=value" reported since the mark, which moves to it
    local log=$1 found
    shift
    for _ in $(seq $((patience * 10))); do
        found=$(state_since "$log" "${from[$log]:-0}" "$@")
        if [[ -n $found ]]; then
            from[$log]=$((${found%% *} - 1))
            return 0
        fi
        sleep 0.1
    done
    fail "$(basename "$log") did not reach $* after its line ${from[$log]:-0} (last: $(state_last "$log"))"
}
book_window() { # the first copy's book: the visible window of the book's size
    local w
    for _ in $(seq $((patience * 10))); do
        for w in $(xdotool search --onlyvisible --name "Virandol III." 2>/dev/null); do
            xwininfo -id "$w" | grep -q "Width: 741" && { echo "$w"; return 0; }
        done
        sleep 0.1
    done
    fail "no book window"
}
running() { kill -0 "$1" 2>/dev/null; }

# A start from the menu: its own data folder, made with the built-in icon.
start first --user-data
wait_state "$work/first.log" cover=shown
cmp -s "$XDG_DATA_HOME/virandol/Virand.ico" "$build/Virand.ico" || fail "--user-data did not get the built-in icon"
wait_state "$work/first.log" book=shown page=Form2

# Turn to the second page and hide the book, so the hand-over shows.
book=$(book_window)
mark "$work/first.log"
xdotool mousemove --window "$book" 636 482 click 1 # Következő oldal
wait_state "$work/first.log" page=P6_Kalen_2lap
mark "$work/first.log"
xdotool mousemove --window "$book" 684 482 click 1 # the hide picture (minimizes without a notification area)
wait_state "$work/first.log" book=minimized

# A second start on the same folder hands over and ends with status 0.
mark "$work/first.log"
set +e
timeout $((patience)) "$program" --data-dir "$XDG_DATA_HOME/virandol/../virandol" >"$work/second.log" 2>&1
status=$?
set -e
((status == 0)) || fail "the second start ended with $status"
! grep -q '^state ' "$work/second.log" || fail "the second start showed a window"
wait_state "$work/first.log" book=shown page=Form2
running "$pid_first" || fail "the first copy ended"

# Another folder: a copy of its own beside the first.
mkdir "$work/other"
start other --data-dir "$work/other"
wait_state "$work/other.log" cover=shown
running "$pid_other" && running "$pid_first" || fail "two folders do not give two copies"

# A folder named in Latin-2 ("latáin2", its "á" the one byte 0xE1, not UTF-8) is made and used as it is
# named, not under Qt's reading of the name; a second folder differing only in that byte is another folder.
latin2=$work/lat$'\xe1'in2
start latin2 --data-dir "$latin2"
wait_state "$work/latin2.log" cover=shown
[[ -f $latin2/Virand.ico ]] || fail "the Latin-2 folder did not get the icon"
! ls "$work" | grep -q $'\xef\xbf\xbd' || fail "a folder with U+FFFD in its name was made"
start latin2b --data-dir "$work/lat"$'\xe9'in2
wait_state "$work/latin2b.log" cover=shown
running "$pid_latin2" && running "$pid_latin2b" || fail "two Latin-2 folders do not give two copies"
kill "$pid_latin2" "$pid_latin2b"

# A runtime folder so deep that the socket's name is longer than the system takes: the copy runs and says
# that later starts cannot reach it.
long_runtime=$work/$(printf 'r%.0s' {1..100})
mkdir -m 700 "$long_runtime"
XDG_RUNTIME_DIR=$long_runtime start long --data-dir "$work/long"
wait_state "$work/long.log" cover=shown
grep -q "^virand: later starts cannot reach this copy: the socket's name .* longer than the system's" "$work/long.log" ||
    fail "a socket name too long was not told about"
running "$pid_long" || fail "the copy with a socket name too long ended"
kill "$pid_long"

# A copy killed outright: its socket stays, and does not stop the next start.
kill -9 "$pid_first"
{ wait "$pid_first" || true; } 2>/dev/null
ls "$XDG_RUNTIME_DIR"/virand-*/socket >/dev/null || fail "no socket was left to recover from"
start again --user-data
wait_state "$work/again.log" cover=shown
sleep 0.5
running "$pid_again" || fail "the start after a crash did not stay"

# The copy that took the crashed one's place listens in its place: a third start hands over to it.
set +e
timeout $((patience)) "$program" --user-data >"$work/third.log" 2>&1
status=$?
set -e
((status == 0)) || fail "the third start ended with $status"
! grep -q '^state ' "$work/third.log" || fail "the third start showed a window"
running "$pid_again" || fail "the copy after the crash ended"

# A folder the user may read but not write, without an icon: the program runs there with the
# built-in icon and says once that it could not write it. A read-only bind mount in a namespace of
# our own makes the folder unwritable for root too.
mkdir "$work/read-only"
cat >"$work/read-only-mount" <<'END'
mount --bind -o ro "$1" "$1" && exec "${@:2}"
END
if unshare -rm true 2>/dev/null; then
    launcher="unshare -rm bash $work/read-only-mount $work/read-only" start read_only --data-dir "$work/read-only"
elif ((EUID != 0)); then
    chmod a-w "$work/read-only"
    start read_only --data-dir "$work/read-only"
else
    fail "cannot make a read-only folder here (neither unshare nor a user other than root)"
fi
wait_state "$work/read_only.log" cover=shown
wait_state "$work/read_only.log" book=shown page=Form2
running "$pid_read_only" || fail "the start on a read-only folder did not stay"
[[ ! -e $work/read-only/Virand.ico ]] || fail "an icon was written into the read-only folder"
said=$(grep -v '^state ' "$work/read_only.log" || true)
[[ $(grep -c 'Virand.ico' <<<"$said") -eq 1 && $said == *"cannot write $work/read-only/Virand.ico"* ]] ||
    fail "the read-only folder was not told about once: $said"
echo "program start: all checks passed"
