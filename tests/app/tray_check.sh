#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Virand developers
# SPDX-License-Identifier: GPL-2.0-or-later

# The real program with a StatusNotifierItem host on a private session bus (a stand-in
# StatusNotifierWatcher, python3-dbusmock) under Xvfb:
#   tests/app/tray_check.sh BUILD_DIR
# - host started after the program: the item registers, its title is "Virandol III.", hiding the book
#   hides it, and one Activate opens it (that the book minimises until the host comes is checked by
#   tst_cover: without a window manager a minimised window never leaves that state here);
# - a watcher there first without a host, the host registering after the program: the same once it
#   registers, and no item before;
# - host started first: the same from the start, and again after the host is restarted;
# - an XEmbed tray (trayer) started after the program: the icon docks in it, hiding the book hides it,
#   a single click leaves it hidden and a double click opens it.
set -euo pipefail
build=$(cd "${1:?build directory}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xvfb_pid= bus_pid= app_pid= watcher_pid= tray_pid=
cleanup() {
    {
        [[ -n $app_pid ]] && kill -9 "$app_pid"
        [[ -n $tray_pid ]] && kill "$tray_pid"
        [[ -n $watcher_pid ]] && kill "$watcher_pid"
        [[ -n $bus_pid ]] && kill "$bus_pid"
        [[ -n $xvfb_pid ]] && kill "$xvfb_pid"
        wait
    } 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    for f in "$work"/*.log; do echo "--- $f" >&2; cat "$f" >&2; done
    exit 1
}
patience=${VIRAND_SCREENSHOT_PATIENCE:-90}
/usr/bin/python3 -c 'import dbusmock' 2>/dev/null || { echo "python3-dbusmock is missing" >&2; exit 77; }

export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime VIRAND_REPORT_STATE=1
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR

# Nothing reaches the user's session: a bus and a display of our own.
dbus-daemon --session --nofork --print-address=1 >"$work/bus" 2>/dev/null &
bus_pid=$!
Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq $((patience * 10))); do [[ -s $work/display && -s $work/bus ]] && break; sleep 0.1; done
[[ -s $work/display && -s $work/bus ]] || fail "no display or no bus"
export DISPLAY=:$(head -n1 "$work/display")
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS

state() { grep '^state ' "$work/program.log" | tail -n1 || true; }
wait_for() { # description command...
    local what=$1
    shift
    for _ in $(seq $((patience * 10))); do
        [[ -z $app_pid ]] || kill -0 "$app_pid" 2>/dev/null || fail "the program died"
        "$@" && return 0
        sleep 0.1
    done
    fail "$what (last state: $(state))"
}
in_state() { local want ok=1 now; now=$(state); for want in "$@"; do [[ " $now " == *" $want "* ]] || ok=0; done; ((ok)); }
# The book's hide button, clicked as the user does.
hide_book() {
    local book
    book=$(state | sed -n 's/.* book-window=\([0-9]*\).*/\1/p')
    xdotool mousemove --window "$book" 684 482 click 1
}
item=
registered() {
    item=$(grep -o 'RegisterStatusNotifierItem "[^"]*"' "$work/watcher.log" 2>/dev/null | tail -n1 | cut -d'"' -f2)
    [[ -n $item ]]
}
start_watcher() { # [the template's parameters, JSON]
    local parameters=${1:-'{}'}
    /usr/bin/python3 -m dbusmock --template "$here/status_notifier_watcher.py" -p "$parameters" -l "$work/watcher.log" \
        >"$work/watcher-out.log" 2>&1 &
    watcher_pid=$!
    wait_for "the stand-in watcher did not start" \
        dbus-send --session --dest=org.freedesktop.DBus --print-reply /org/freedesktop/DBus \
        org.freedesktop.DBus.GetNameOwner string:org.kde.StatusNotifierWatcher >/dev/null 2>&1
}
stop_watcher() {
    kill "$watcher_pid"
    wait "$watcher_pid" 2>/dev/null || true
    watcher_pid=
    rm -f "$work/watcher.log"
}
start_program() {
    rm -rf "$work/data" && mkdir "$work/data"
    cp "$build/Virand.ico" "$work/data/"
    (cd "$work/data" && exec "$build/virand") >"$work/program.log" 2>&1 &
    app_pid=$!
    wait_for "the book did not open after the cover" in_state cover=hidden book=shown
}
stop_program() {
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=
}
check_item() { # case
    wait_for "$1: the item did not register with the watcher" registered
    title=$(dbus-send --session --print-reply --dest="$item" /StatusNotifierItem org.freedesktop.DBus.Properties.Get \
        string:org.kde.StatusNotifierItem string:Title | sed -n 's/.*string "\(.*\)"/\1/p')
    [[ $title == "Virandol III." ]] || fail "$1: the item's title is '$title'"
    # The tray is there: the book hides, and one activation brings it back.
    wait_for "$1: the book did not hide" bash -c "$(declare -f state in_state hide_book); work=$work; hide_book; sleep 0.5; in_state book=hidden"
    dbus-send --session --type=method_call --dest="$item" /StatusNotifierItem org.kde.StatusNotifierItem.Activate \
        int32:0 int32:0
    wait_for "$1: one Activate did not open the book" in_state book=shown
    echo "$1: item $item, title '$title', Activate opens the book"
}

# The host comes after the program.
start_program
start_watcher
check_item "host started after the program"
stop_program
stop_watcher

# The watcher is there first, its host registers after the program.
start_watcher '{"host": false}'
start_program
! registered || fail "the item registered before a host did"
dbus-send --session --type=method_call --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
    org.kde.StatusNotifierWatcher.RegisterStatusNotifierHost string:org.kde.StatusNotifierHost-1
check_item "host registered after the program"
stop_program
stop_watcher

# The host is there first; then the panel is restarted.
start_watcher
start_program
check_item "host started first"
stop_watcher
start_watcher
check_item "host restarted"
stop_program
stop_watcher
# An XEmbed tray comes after the program.
if command -v trayer >/dev/null; then
    start_program
    trayer --edge top --align right >"$work/trayer.log" 2>&1 &
    tray_pid=$!
    # The icon's window, once it is docked in the tray's panel.
    icon_window() {
        icon=$(xwininfo -root -tree | sed -n '/("panel" "trayer")/,/^     0x/p' | grep -E '("[Vv]irand" "Virand")' |
            awk '{ print $1 }' | head -n1)
        [[ -n $icon ]]
    }
    wait_for "XEmbed tray after the program: the icon did not dock" icon_window
    wait_for "XEmbed tray: the book did not hide" bash -c "$(declare -f state in_state hide_book); work=$work; hide_book; sleep 0.5; in_state book=hidden"
    xdotool mousemove --window "$icon" 10 10 click 1
    sleep 1
    in_state book=hidden || fail "XEmbed tray: a single click opened the book"
    xdotool mousemove --window "$icon" 10 10 click --repeat 2 --delay 100 1
    wait_for "XEmbed tray: a double click did not open the book" in_state book=shown
    echo "XEmbed tray started after the program: the icon docks, a double click opens the book"
    stop_program
    kill "$tray_pid"
    wait "$tray_pid" 2>/dev/null || true
    tray_pid=
fi
echo "tray: all checks passed"
