#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Virand developers
# SPDX-License-Identifier: GPL-2.0-or-later

"""Reads the running book's accessibility tree over AT-SPI and checks what a screen reader is told."""
import re
import sys
import time

import pyatspi


def find_app(patience):
    for _ in range(patience * 10):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name and "irand" in app.name:
                return app
        time.sleep(0.1)
    return None


def walk(node, depth=0, out=None):
    out = [] if out is None else out
    states = node.getState()
    out.append((depth, node.getRoleName(), node.name or "", states.contains(pyatspi.STATE_SHOWING),
                states.contains(pyatspi.STATE_FOCUSABLE), node))
    for child in node:
        if child is not None:
            walk(child, depth + 1, out)
    return out


def main():
    patience = int(sys.argv[1]) if len(sys.argv) > 1 else 60
    app = find_app(patience)
    if app is None:
        print("FAIL: the program is not on the accessibility bus")
        return 1
    failures = []
    book = None
    # The book shows when the cover's seconds are over.
    for _ in range(patience * 10):
        for window in app:
            if (window is not None and window.name == "Virandol III." and window.childCount >= 10
                    and window.getState().contains(pyatspi.STATE_SHOWING)):
                book = window
        if book is not None:
            break
        time.sleep(0.1)
    if book is None:
        print("FAIL: no book window in the tree")
        return 1
    nodes = walk(book)
    for depth, role, name, showing, focusable, _ in nodes:
        print("  " * depth + f"{role} [{name}]{' showing' if showing else ''}{' focusable' if focusable else ''}")
    panes = [n for n in book if n is not None and n.getRoleName() in ("panel", "pane", "scroll pane")]
    main_pane = next((p for p in panes if p.name == "Kalendárium" and p.getState().contains(pyatspi.STATE_SHOWING)),
                     None)
    if main_pane is None:
        failures.append("no showing pane named Kalendárium for the main page")
    else:
        texts = [c.name for c in main_pane if c is not None and c.getRoleName() in ("label", "static")]
        if not texts or not re.fullmatch(r"Jó .+, Gazdám!", texts[0]):
            failures.append(f"the main page's first sentence is not one text: {texts[:3]}")
        buttons = sorted(c.name for c in main_pane if c is not None and c.getRoleName() == "push button")
        if buttons != sorted(["Következő oldal", "Tartalomjegyzék", "Virandol elrejtése"]):
            failures.append(f"the main page's picture buttons are named {buttons}")
    notes = next((p for p in panes if p.name == "Névnap kereső, Feljegyzés szerkesztő"), None)
    boxes = [c.name for c in notes if c is not None and c.getRoleName() == "combo box"] if notes else []
    if boxes != ["név", "hónap", "nap", "feljegyzés doboz"]:
        failures.append(f"the note page's pick-lists are named {boxes}")
    for pane in panes:
        if pane is main_pane:
            continue
        if not pane.name:
            failures.append("a page without a name")
        for _, role, name, showing, _, _ in walk(pane):
            if showing:
                failures.append(f"on the hidden page {pane.name}: {role} [{name}] is reported as showing")
    for _, role, name, showing, focusable, _ in nodes:
        if focusable and not name and role not in ("window", "frame"):
            failures.append(f"a focusable {role} without a name")
    # The contents picture pressed as a reader presses it: the main page is covered, the contents shown.
    contents = next((c for c in main_pane if c is not None and c.name == "Tartalomjegyzék"), None) if main_pane else None
    if contents is None:
        failures.append("no contents picture on the main page")
    else:
        action = contents.queryAction()
        action.doAction(next(i for i in range(action.nActions) if action.getName(i) == "Press"))
        shown = None
        for _ in range(patience * 10):
            shown = next((p for p in book if p is not None and p.name == "Tartalomjegyzék"
                          and p.getState().contains(pyatspi.STATE_SHOWING)), None)
            if shown is not None:
                break
            time.sleep(0.1)
        if shown is None:
            failures.append("pressing the contents picture did not show the contents page")
        for _, role, name, showing, _, _ in walk(main_pane):
            if showing:
                failures.append(f"on the covered main page: {role} [{name}] is reported as showing")
        if shown is not None and not any(n == "Előszó" and s for _, _, n, s, _, _ in walk(shown)):
            failures.append("the contents entry Előszó is not reported as showing")
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
