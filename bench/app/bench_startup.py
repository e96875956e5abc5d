#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Virand developers
# SPDX-License-Identifier: GPL-2.0-or-later

"""Start-up and idle costs of Virand beside a minimal Qt Widgets window (one window, one label).

Usage: bench_startup.py BUILD_DIR [--runs N] [--idle SECONDS] [--no-idle] [--no-session-bus]

Both programs are started in turn (interleaved, so that a busy moment hurts both alike) on their own
Xvfb and session bus, with temporary home, data and runtime folders. Printed per program, as medians over the runs:
  - the time from the start of the process to its first window painted (Virand: the cover);
  - RSS and PSS 2 s after the main window shows (Virand: the book, after the cover's three seconds);
and their ratios. Then the idle CPU over --idle seconds once the book shows, with an empty data file
and with an 8 MB one, as a percentage of one core. Nothing is asserted: the figures are for reading.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time


def start_xvfb(work):
    display_file = os.path.join(work, "display")
    with open(display_file, "w") as out:
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                stdout=out, stderr=subprocess.DEVNULL)
    for _ in range(100):
        with open(display_file) as f:
            text = f.read().strip()
        if text:
            return xvfb, ":" + text
        time.sleep(0.1)
    sys.exit("Xvfb did not start")


def start_session_bus():
    """A session bus of the benchmark's own, as every desktop session has: without one, Qt would start a bus
    of its own at the program's first call (and leave it running), which no user's start pays."""
    daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"], stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, text=True)
    address = daemon.stdout.readline().strip()
    if not address:
        daemon.kill()
        sys.exit("dbus-daemon did not start")
    return daemon, address


def make_data_file(path, megabytes):
    """A data file of about `megabytes` MB: notes, a few tasks far in the future, years of diary."""
    months = ["Jan.", "Feb.", "Már.", "Ápr.", "Máj.", "Jún.", "Júl.", "Aug.", "Sze.", "Okt.", "Nov.", "Dec."]
    lines = ["[Feljegyzés]"]
    for m in range(12):
        for d in range(1, 29, 3):
            lines.append(f"{months[m]} {d:02}.=Születésnap, évforduló")
    lines.append("[Üzenet]")
    lines.append("Dec. 31. - 23:59=Boldog új évet!")
    lines.append("[Emlékirat]")
    text = "Ma reggel esett az eső, délután kisütött a nap; a kertben dolgoztunk, este levelet írtam. " * 8
    size, year = 0, 1900
    while size < megabytes * 1024 * 1024:
        for m in range(12):
            for d in range(1, 29):
                line = f"{year}. {months[m]} {d:02}.={text}"
                lines.append(line)
                size += len(line) + 2
        year += 1
    with open(path, "wb") as f:
        f.write("\r\n".join(lines).encode("cp1250") + b"\r\n")


class Run:
    """One started program: its stderr lines, each with the time it was read."""

    def __init__(self, argv, cwd, env):
        self.lines = []
        self.started = time.monotonic()
        self.process = subprocess.Popen(argv, cwd=cwd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                        text=True)
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def read(self):
        for line in self.process.stderr:
            self.lines.append((time.monotonic(), line.strip()))

    def wait_for(self, word, timeout=60):
        """Seconds from the start to the first line holding `word` (reported once, not necessarily last)."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for when, line in list(self.lines):
                if word in line.split():
                    return when - self.started
            if self.process.poll() is not None:
                break
            time.sleep(0.002)
        self.stop()
        sys.exit(f"{word} never reported; last lines: {self.lines[-5:]}")

    def memory_kb(self):
        figures = {}
        with open(f"/proc/{self.process.pid}/smaps_rollup") as f:
            for line in f:
                parts = line.split()
                if parts[0] in ("Rss:", "Pss:"):
                    figures[parts[0][:-1]] = int(parts[1])
        return figures["Rss"], figures["Pss"]

    def cpu_times(self):
        """Nanoseconds on the CPU of each of the program's threads, by thread id (the scheduler's own count,
        finer than the clock ticks of /proc/PID/stat)."""
        times = {}
        for task in os.listdir(f"/proc/{self.process.pid}/task"):
            try:
                with open(f"/proc/{self.process.pid}/task/{task}/schedstat") as f:
                    times[task] = int(f.read().split()[0])
            except (FileNotFoundError, ProcessLookupError):
                pass
        return times

    def cpu_seconds_since(self, before):
        """CPU seconds used since `before` (cpu_times), by the threads alive now."""
        now = self.cpu_times()
        return sum(ns - before.get(task, 0) for task, ns in now.items()) / 1e9

    def stop(self):
        self.process.kill()
        self.process.wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--idle", type=float, default=60)
    parser.add_argument("--no-idle", action="store_true")
    parser.add_argument("--no-session-bus", action="store_true",
                        help="run without a session bus, as on a desktop without D-Bus")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    program = os.path.join(build, "virand")
    minimal = os.path.join(build, "bench", "app", "bench_minimal_window")
    for path in (program, minimal):
        if not os.access(path, os.X_OK):
            sys.exit(f"{path} is not built")

    work = tempfile.mkdtemp(prefix="bench_startup.")
    xvfb, display = start_xvfb(work)
    bus, bus_address = (None, None) if args.no_session_bus else start_session_bus()
    try:
        env = dict(os.environ)
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "VIRAND_INPUT_SCRIPT"):
            env.pop(name, None)
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        if bus_address:
            env["DBUS_SESSION_BUS_ADDRESS"] = bus_address
        env.update(DISPLAY=display, HOME=os.path.join(work, "home"),
                   XDG_DATA_HOME=os.path.join(work, "data"), XDG_RUNTIME_DIR=os.path.join(work, "runtime"),
                   VIRAND_REPORT_STATE="1")
        os.makedirs(env["HOME"])
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
        folders = {}
        for name, megabytes in (("empty", 0), ("8MB", 8)):
            folder = os.path.join(work, name)
            os.makedirs(folder)
            shutil.copy(os.path.join(build, "Virand.ico"), folder)
            if megabytes:
                make_data_file(os.path.join(folder, "Virand.dat"), megabytes)
            folders[name] = folder

        first = {"virand": [], "minimal": []}
        rss = {"virand": [], "minimal": []}
        pss = {"virand": [], "minimal": []}
        for _ in range(args.runs):
            for who in ("virand", "minimal"):
                if who == "virand":
                    run = Run([program], folders["empty"], env)
                    first[who].append(run.wait_for("painted"))
                    run.wait_for("book=shown")
                else:
                    run = Run([minimal], folders["empty"], env)
                    first[who].append(run.wait_for("painted"))
                time.sleep(2)
                r, p = run.memory_kb()
                rss[who].append(r / 1024)
                pss[who].append(p / 1024)
                run.stop()

        def med(values):
            return statistics.median(values)

        print(f"runs: {args.runs}, interleaved; medians (min-max)")
        print(f"{'':28}{'Virand':>22}{'minimal window':>22}{'ratio':>8}")
        for title, table, unit in (("first window (ms)", first, 1000), ("RSS 2 s after (MB)", rss, 1),
                                   ("PSS 2 s after (MB)", pss, 1)):
            v = [x * unit for x in table["virand"]]
            m = [x * unit for x in table["minimal"]]
            print(f"{title:28}{med(v):>10.1f} ({min(v):.0f}-{max(v):.0f})".ljust(50) +
                  f"{med(m):>10.1f} ({min(m):.0f}-{max(m):.0f})".ljust(22) + f"{med(v) / med(m):>8.2f}")

        if not args.no_idle:
            for name, folder in folders.items():
                run = Run([program], folder, env)
                run.wait_for("book=shown")
                time.sleep(2)
                before = run.cpu_times()
                time.sleep(args.idle)
                used = run.cpu_seconds_since(before)
                run.stop()
                print(f"idle CPU over {args.idle:.0f} s, {name} data file: {100 * used / args.idle:.3f} % of a core")
    finally:
        if bus:
            bus.kill()
        xvfb.kill()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
