# SPDX-FileCopyrightText: 2026 The Virand developers
# SPDX-License-Identifier: GPL-2.0-or-later

# Reading the state lines the program prints with VIRAND_REPORT_STATE=1, for the scripts that drive it
# (sourced, not run). A step waits for a state reported since the step began, not for the latest line
# to be it: on a slow machine the cover can show and go between two looks, and the log then holds
# both lines.

# The number of state lines LOG holds so far: the mark a step takes before it acts.
state_mark() { grep -c '^state ' "$1" || true; }

# The first state line of LOG after its FROM-th that holds every given "key=value", preceded by its
# number ("3 state cover=shown ..."); nothing while there is none.
state_since() { # log from want...
    local log=$1 from=$2
    shift 2
    grep '^state ' "$log" | awk -v from="$from" -v wants="$*" '
        BEGIN { n = split(wants, want, " ") }
        NR > from {
            ok = 1
            for (i = 1; i <= n; i++) if (index(" " $0 " ", " " want[i] " ") == 0) ok = 0
            if (ok) { print NR, $0; exit }
        }' || true
}

# The latest state line: for messages, and for checks that the program still is in a state.
state_last() { grep '^state ' "$1" | tail -n1 || true; }

# The value of KEY in a state line ("cover-window" gives the cover's window id).
state_value() { # line key
    local word
    for word in $1; do [[ $word == "$2="* ]] && { echo "${word#*=}"; return 0; }; done
    return 1
}
