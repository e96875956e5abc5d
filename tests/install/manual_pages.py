#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Virand developers
# SPDX-License-Identifier: GPL-2.0-or-later

"""The manual pages as built list the options --help lists, in its order and with its value names;
virand-almanac's page also gives each option's text and the exit statuses as --help does.

    manual_pages.py BUILD_DIR

The pages are read as troff source, by a reader of the few requests they use, not by the code that
writes virand-almanac's page.
"""
import re
import subprocess
import sys

failures = []


def troff_args(rest):
    """The arguments of a request: separated by blanks, a double-quoted one may hold blanks."""
    args, i = [], 0
    while i < len(rest):
        if rest[i] == " ":
            i += 1
        elif rest[i] == '"':
            end = i + 1
            arg = ""
            while end < len(rest):
                if rest.startswith('""', end):
                    arg, end = arg + '"', end + 2
                elif rest[end] == '"':
                    break
                else:
                    arg, end = arg + rest[end], end + 1
            args.append(arg)
            i = end + 1
        else:
            end = rest.find(" ", i)
            end = len(rest) if end < 0 else end
            args.append(rest[i:end])
            i = end
    return args


def plain(line):
    """A text or font request line as the reader sees it; None for any other request."""
    if line.startswith("."):
        request, _, rest = line.partition(" ")
        args = troff_args(rest)
        if request in (".B", ".I"):
            line = " ".join(args)
        elif request in (".BI", ".IB", ".BR", ".RB", ".IR", ".RI"):
            line = "".join(args)
        else:
            return None
    line = re.sub(r"\\f[BIRP]", "", line)
    return line.replace("\\-", "-").replace("\\&", "").replace("\\e", "\\")


def manual_section(page, name):
    """The entries (tag, text) of a section's .TP paragraphs."""
    with open(page, encoding="utf-8") as f:
        lines = f.read().splitlines()
    start = lines.index(".SH " + name) + 1
    entries, current = [], None
    for line in lines[start:]:
        if line.startswith(".SH"):
            break
        if line == ".TP":
            current = None
            entries.append(None)
            continue
        if line.startswith(".PP"):
            current = False
            continue
        text = plain(line)
        if text is None or current is False or not entries:
            continue
        if entries[-1] is None:
            entries[-1] = (text, [])
        else:
            entries[-1][1].append(text)
    return [(tag, " ".join(text)) for tag, text in entries]


def help_sections(program):
    """The options (call, text) of the help, and the exit statuses (code, meaning) if it lists them."""
    out = subprocess.run([program, "--help"], check=True, capture_output=True, text=True,
                         env={"ASAN_OPTIONS": "detect_leaks=0", "LC_ALL": "C.UTF-8", "PATH": "/usr/bin:/bin"}).stdout
    options, statuses, in_statuses = [], [], False
    for line in out.splitlines():
        if line == "exit status:":
            in_statuses = True
        elif in_statuses and (m := re.fullmatch(r"  (\d+)  (.+)", line)):
            statuses.append(m.groups())
        elif re.match(r"  --", line):
            options.append((line.strip(), []))
        elif line.startswith("      ") and options:
            options[-1][1].append(line.strip())
    return [(call, " ".join(text)) for call, text in options], statuses


def compare(what, from_manual, from_help):
    if from_manual != from_help:
        failures.append(f"{what}:\n  manual: {from_manual}\n  --help: {from_help}")


def main():
    build = sys.argv[1]
    for page, program, texts in (("virand", f"{build}/virand", False),
                                 ("virand-almanac", f"{build}/tools/almanac/virand-almanac", True)):
        manual = manual_section(f"{build}/dist/man/{page}.1", "OPTIONS")
        options, statuses = help_sections(program)
        if texts:
            compare(f"{page}: options and their texts", manual, options)
        else:
            compare(f"{page}: options", [tag for tag, _ in manual], [call for call, _ in options])
        if statuses:
            compare(f"{page}: exit statuses", manual_section(f"{build}/dist/man/{page}.1", "EXIT STATUS"),
                    [(code, meaning) for code, meaning in statuses])
    if failures:
        print("FAIL: the manual pages and --help differ\n" + "\n".join(failures), file=sys.stderr)
        return 1
    print("manual pages: the options of --help, each")
    return 0


if __name__ == "__main__":
    sys.exit(main())
