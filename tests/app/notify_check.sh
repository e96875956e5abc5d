#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Virand developers
# SPDX-License-Identifier: GPL-2.0-or-later

# A message task's alert as a desktop notification, against python3-dbusmock's notification daemon on a
# private session bus:
#   tests/app/notify_check.sh BUILD_DIR
# - natively on Wayland (weston headless) the alert reaches Notify with its title and text, the
#   program's icon and desktop entry; once the alert is closed, a click on the notification (the
#   daemon's ActionInvoked) brings the cover with its alert back;
# - on X11 (Xvfb) the cover is the only alert: no Notify.
# Exits 77 when the compositor or dbusmock is missing here.
set -euo pipefail
build=$(cd "${1:?build directory}" && pwd)
work=$(mktemp -d)
pids=()
app_pid=
cleanup() {
    {
        [[ -n $app_pid ]] && kill -9 "$app_pid"
        for p in "${pids[@]}"; do kill "$p"; done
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
command -v weston >/dev/null || { echo "skipped: weston is not installed"; exit 77; }
/usr/bin/python3 -c 'import dbusmock' 2>/dev/null || { echo "skipped: python3-dbusmock is missing"; exit 77; }
faketime_library=$(ls /usr/lib/*/faketime/libfaketimeMT.so.1 2>/dev/null | head -n1)
[[ -n $faketime_library ]] || { echo "skipped: libfaketime is missing"; exit 77; }

export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime VIRAND_REPORT_STATE=1
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR

dbus-daemon --session --nofork --print-address=1 >"$work/bus" 2>/dev/null &
pids+=($!)
for _ in $(seq $((patience * 10))); do [[ -s $work/bus ]] && break; sleep 0.1; done
[[ -s $work/bus ]] || fail "no private bus"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS
/usr/bin/python3 -m dbusmock --template notification_daemon -l "$work/notify.log" >"$work/daemon-out.log" 2>&1 &
pids+=($!)

weston --backend=headless-backend.so --use-pixman --socket=virand-notify --width=1280 --height=1024 \
    --idle-time=0 >"$work/weston-out.log" 2>&1 &
pids+=($!)
Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp >"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq $((patience * 10))); do
    [[ -S $XDG_RUNTIME_DIR/virand-notify && -s $work/display ]] &&
        dbus-send --session --dest=org.freedesktop.DBus --print-reply /org/freedesktop/DBus \
            org.freedesktop.DBus.GetNameOwner string:org.freedesktop.Notifications >/dev/null 2>&1 && break
    sleep 0.1
done
[[ -S $XDG_RUNTIME_DIR/virand-notify ]] || { echo "skipped: the headless compositor did not start"; exit 77; }
[[ -s $work/display ]] || fail "Xvfb did not start"
dbus-send --session --dest=org.freedesktop.DBus --print-reply /org/freedesktop/DBus org.freedesktop.DBus.GetNameOwner \
    string:org.freedesktop.Notifications >/dev/null 2>&1 || fail "the notification daemon did not start"
x_display=:$(head -n1 "$work/display")

state() { grep '^state ' "$work/program.log" | tail -n1 || true; }
wait_for() { # description command...
    local what=$1
    shift
    for _ in $(seq $((patience * 10))); do
        kill -0 "$app_pid" 2>/dev/null || fail "the program died"
        "$@" && return 0
        sleep 0.1
    done
    fail "$what (last state: $(state))"
}
in_state() { [[ " $(state) " == *" $1 "* ]]; }
notified() { grep -q 'Notify ' "$work/notify.log"; }
alert_shown() { [[ $(state) == *"cover=shown"* ]] && grep -q 'cover=hidden' "$work/program.log"; }

# A message task due a few seconds after the program starts, in the data file's own code page.
run() { # environment...
    rm -rf "$work/data" && mkdir "$work/data"
    cp "$build/Virand.ico" "$work/data/"
    printf '[Üzenet]\r\nMáj. 05. - 14:30=Anyák napja & <torta>\r\n' | iconv -f UTF-8 -t CP1250 >"$work/data/Virand.dat"
    : >"$work/notify.log"
    # libfaketime preloaded straight into the program, so that the process to end is the program's own.
    # Clicks go in through standard input (no outside tool can click on Wayland).
    rm -f "$work/input" && mkfifo "$work/input"
    (cd "$work/data" && exec env "$@" LD_PRELOAD="$faketime_library" FAKETIME="@2013-05-05 14:29:52" \
        VIRAND_INPUT_SCRIPT=1 "$build/virand" <"$work/input") >"$work/program.log" 2>&1 &
    exec 3>"$work/input"
    app_pid=$!
}
stop() {
    exec 3>&-
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=
}

run WAYLAND_DISPLAY=virand-notify
wait_for "on Wayland the alert did not reach Notify" notified
line=$(grep 'Notify ' "$work/notify.log")
for part in '"Virandol III."' '"Felhasználói üzenet..."' '"Anyák napja &amp; &lt;torta&gt;"' '"desktop-entry"'; do
    [[ $line == *"$part"* ]] || fail "the notification lacks $part: $line"
done
echo "Wayland: $line"
id=1 # the daemon numbers its notifications from 1
echo "click Form1 337 480" >&3 # the alert's close button
wait_for "the alert did not close" in_state cover=hidden
gdbus call --session --dest org.freedesktop.Notifications --object-path /org/freedesktop/Notifications \
    --method org.freedesktop.DBus.Mock.EmitSignal org.freedesktop.Notifications ActionInvoked us \
    "[<uint32 $id>, <'default'>]" >/dev/null
wait_for "a click on the notification did not bring the alert back" in_state cover=shown
echo "Wayland: a click on the notification shows the alert again"
stop

run DISPLAY="$x_display"
wait_for "on X11 the alert did not show on the cover" alert_shown
# The notification would have gone out together with the cover; give a slow bus a moment more.
sleep 2
! notified || fail "on X11 a notification went out: $(grep 'Notify ' "$work/notify.log")"
echo "X11: the cover alone alerts"
stop
echo "notifications: all checks passed"
