#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Virand developers
# SPDX-License-Identifier: GPL-2.0-or-later

# The real program on its own Xvfb and its own session bus with the accessibility bus, its tree read with
# pyatspi as a screen reader reads it:   tests/app/accessibility_check.sh BUILD_DIR
# Exits 77 (skipped) only where the accessibility bus cannot start, and never when CI is set.
set -euo pipefail
build=$(cd "${1:?build directory}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
skip() {
    if [[ -n ${CI:-} ]]; then echo "FAIL (on CI): $*" >&2; exit 1; fi
    echo "SKIP: $*"
    exit 77
}
launcher=/usr/libexec/at-spi-bus-launcher
[[ -x $launcher ]] || skip "at-spi2-core's bus launcher is not installed"
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || skip "python3-pyatspi is not installed"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed"

export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_DATA_HOME=$work/data
mkdir -p "$HOME" "$work/book" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp >"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 600); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || skip "Xvfb did not start"
export DISPLAY=:$(head -n1 "$work/display")

export BUILD=$build HERE=$here WORK=$work LAUNCHER=$launcher
dbus-run-session -- bash -c '
    set -euo pipefail
    "$LAUNCHER" --launch-immediately >"$WORK/launcher.log" 2>&1 &
    launcher=$!
    for _ in $(seq 100); do
        gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress \
            >/dev/null 2>&1 && break
        sleep 0.1
    done
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 || exit 77
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
    "$BUILD/virand" --data-dir "$WORK/book" >"$WORK/program.log" 2>&1 &
    program=$!
    status=0
    /usr/bin/python3 "$HERE/accessibility_tree.py" 60 || status=$?
    kill "$program" "$launcher" 2>/dev/null || true
    wait 2>/dev/null || true
    exit $status
' || status=$?
status=${status:-0}
((status == 77)) && skip "the accessibility bus did not start"
exit "$status"
