#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Virand developers
# SPDX-License-Identifier: GPL-2.0-or-later

"""Prints which folders of src include which, and fails when an include runs from a lower layer to a
higher one, or when files include each other in a loop (a header and its source counted as one file).
With --files, lists every include between folders under its folder pair."""
import collections
import os
import re
import sys

# Lowest first; a folder may include its own layer's folder and those below, never those above, and
# folders that share a layer never include each other.
LAYERS = [
    ["common"],
    ["platform"],
    ["store"],
    ["ui"],
    ["editing"],
    ["almanac"],
    ["names", "notes", "tasks", "memoir", "help"],
    ["app"],
]

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
level = {folder: n for n, layer in enumerate(LAYERS) for folder in layer}
INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')

folders = collections.defaultdict(list)
units = collections.defaultdict(set)
for directory, _, names in os.walk(root):
    for name in sorted(names):
        if not name.endswith((".h", ".cpp")):
            continue
        path = os.path.relpath(os.path.join(directory, name), root)
        unit = os.path.splitext(path)[0]
        with open(os.path.join(root, path), encoding="utf-8") as source:
            for line in source:
                match = INCLUDE.match(line)
                if not match or not any(os.path.exists(os.path.join(root, match.group(1) + end)) for end in ("", ".in")):
                    continue
                target = match.group(1)
                if os.path.splitext(target)[0] != unit:
                    units[unit].add(os.path.splitext(target)[0])
                here, there = path.split("/")[0], target.split("/")[0]
                if here != there:
                    folders[(here, there)].append(f"{path} -> {target}")

faults = []
for (here, there), includes in sorted(folders.items()):
    print(f"{here:9} -> {there:9} {len(includes)}")
    if "--files" in sys.argv:
        for include in includes:
            print(f"    {include}")
    if here not in level or there not in level:
        faults.append(f"{here} -> {there}: a folder without a layer")
    elif level[here] <= level[there] and here != there:
        faults.append(f"{here} -> {there}: {includes[0]} runs upwards or sideways")

# Loops between files: the strongly connected components of the file graph.
index, low, stack, on_stack, counter = {}, {}, [], set(), [0]
sys.setrecursionlimit(10000)


def visit(unit):
    index[unit] = low[unit] = counter[0]
    counter[0] += 1
    stack.append(unit)
    on_stack.add(unit)
    for other in units.get(unit, ()):
        if other not in index:
            visit(other)
            low[unit] = min(low[unit], low[other])
        elif other in on_stack:
            low[unit] = min(low[unit], index[other])
    if low[unit] == index[unit]:
        loop = []
        while True:
            other = stack.pop()
            on_stack.discard(other)
            loop.append(other)
            if other == unit:
                break
        if len(loop) > 1:
            faults.append("files in a loop: " + ", ".join(sorted(loop)))


for unit in sorted(units):
    if unit not in index:
        visit(unit)

for fault in faults:
    print(fault, file=sys.stderr)
sys.exit(1 if faults else 0)
