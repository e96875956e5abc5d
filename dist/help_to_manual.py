#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Virand developers
# SPDX-License-Identifier: GPL-2.0-or-later

"""Writes a manual page whose options and exit statuses are those a program's --help prints.

    help_to_manual.py TEMPLATE OUTPUT VERSION PROGRAM

TEMPLATE is troff with @OPTIONS@, @EXIT_STATUS@ and @PROJECT_VERSION@ in it. The help is read as
virand-almanac prints it: a usage line and a line of description, then each option as "  CALL" with
its text on lines indented by six blanks, then "exit status:" and a line "  N  meaning" per status.
"""
import re
import subprocess
import sys


def escape(text):
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return "\\&" + text if text.startswith((".", "'")) else text


def call_line(call):
    """The option in bold, the values it takes in italics, brackets and bars as they are."""
    parts = []
    for token in re.findall(r"--[A-Za-z-]+|[\[\]|]|\s+|[^\s\[\]|]+", call):
        if token.startswith("--"):
            parts.append("\\fB" + escape(token) + "\\fR")
        elif token.strip() and token not in "[]|":
            parts.append("\\fI" + escape(token) + "\\fR")
        else:
            parts.append(token)
    return "".join(parts)


def parse(help_text):
    lines = help_text.splitlines()
    options, statuses = [], []
    in_statuses = False
    for line in lines[2:]:
        if line == "exit status:":
            in_statuses = True
        elif in_statuses:
            code, meaning = re.fullmatch(r"  (\d+)  (.+)", line).groups()
            statuses.append((code, meaning))
        elif line.startswith("      "):
            options[-1][1].append(line.strip())
        elif line.startswith("  "):
            options.append((line.strip(), []))
        else:
            raise SystemExit(f"help_to_manual: unexpected help line {line!r}")
    if not options or not statuses:
        raise SystemExit("help_to_manual: the help lists no options or no exit statuses")
    return options, statuses


def main():
    template, output, version, program = sys.argv[1:5]
    help_text = subprocess.run([program, "--help"], check=True, capture_output=True, text=True).stdout
    options, statuses = parse(help_text)
    option_troff = "\n".join(f".TP\n{call_line(call)}\n" + "\n".join(escape(t) for t in text)
                             for call, text in options)
    status_troff = "\n".join(f".TP\n.B {code}\n{escape(meaning)}" for code, meaning in statuses)
    with open(template, encoding="utf-8") as f:
        page = f.read()
    page = (page.replace("@OPTIONS@", option_troff).replace("@EXIT_STATUS@", status_troff)
            .replace("@PROJECT_VERSION@", version))
    with open(output, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main()
