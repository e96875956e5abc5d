#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Virand developers
# SPDX-License-Identifier: GPL-2.0-or-later

# Gives every file of ours that has none a copyright and licence header, as its first lines (after a
# "#!" line or an XML declaration) in the file's own comment style; nothing else in the file changes.
# A file that already names its licence near the top is left as it is, so running this again is
# harmless: run it after adding files, then `reuse lint`.
#   scripts/spdx-headers.sh            every file git knows or would add (tracked and untracked, not ignored)
#   scripts/spdx-headers.sh FILE...    only these files
# Files that cannot carry a header (test fixtures and fuzz inputs, the Debian copyright file) are
# passed over; .reuse/dep5 gives their licence. A file of a kind the script does not know is listed on
# stderr: give it a style below or a .reuse/dep5 entry.
# REUSE-IgnoreStart
set -euo pipefail
cd "$(dirname "$0")/.."

year=$(date -u +%Y)
holder="The Virand developers"

# The licence of a file: CC0-1.0 for metadata and tool settings, as is usual; our licence for the rest.
licence_of() {
    case $1 in
        *.metainfo.xml.in | *.metainfo.xml | .gitignore | */.gitignore | .clang-format | .clang-format-ignore) echo CC0-1.0 ;;
        *) echo GPL-2.0-or-later ;;
    esac
}

# The comment style of a file: slash, hash, xml, roff, skip (licensed in .reuse/dep5 or not ours) or unknown.
style_of() {
    case $1 in
        # The almanac's reference tables are read past their "#" lines.
        tests/almanac/fixtures/*.txt) echo hash ;;
        LICENSES/* | .reuse/* | .git/* | dist/copyright | */fixtures/* | */corpus/*) echo skip ;;
        *.cpp | *.h | *.hpp | *.cc | *.c) echo slash ;;
        CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.py | *.desktop.in | *.desktop | *.yml | *.yaml | \
            *.toml | .gitignore | */.gitignore | .clang-format | .clang-format-ignore) echo hash ;;
        *.md | *.xml | *.xml.in | *.qrc | *.svg | *.ui) echo xml ;;
        *.[1-9]) echo roff ;;
        *) if [[ $(head -c 2 "$1") == "#!" ]]; then echo hash; else echo unknown; fi ;;
    esac
}

tag_copyright="SPDX-FileCopyrightText"
tag_licence="SPDX-License-Identifier"

# Adds the header to one file; prints its name when it did.
annotate() {
    local file=$1 style licence first header tmp
    style=$(style_of "$file")
    [[ $style == skip ]] && return 0
    # Already licensed: a licence tag in the first lines.
    if head -n 12 "$file" | grep -q "$tag_licence"; then return 0; fi
    if [[ $style == unknown ]]; then
        echo "no header style for $file: add one to $0 or an entry to .reuse/dep5" >&2
        return 0
    fi
    licence=$(licence_of "$file")
    case $style in
        slash) header=$(printf '// %s: %s %s\n// %s: %s' "$tag_copyright" "$year" "$holder" "$tag_licence" "$licence") ;;
        hash) header=$(printf '# %s: %s %s\n# %s: %s' "$tag_copyright" "$year" "$holder" "$tag_licence" "$licence") ;;
        xml) header=$(printf '<!--\n%s: %s %s\n%s: %s\n-->' "$tag_copyright" "$year" "$holder" "$tag_licence" "$licence") ;;
        roff) header=$(printf '.\\" %s: %s %s\n.\\" %s: %s' "$tag_copyright" "$year" "$holder" "$tag_licence" "$licence") ;;
    esac
    # A blank line parts a line-comment header from the file's own opening comment.
    [[ $style == hash || $style == slash ]] && header+=$'\n'
    first=$(head -n 1 "$file")
    tmp=$(mktemp "$file.XXXXXX")
    # A "#!" line and an XML declaration stay first.
    if [[ $first == '#!'* || $first == '<?xml'* ]]; then
        { printf '%s\n%s\n' "$first" "$header"; tail -n +2 "$file"; } >"$tmp"
    else
        { printf '%s\n' "$header"; cat "$file"; } >"$tmp"
    fi
    chmod --reference="$file" "$tmp"
    mv "$tmp" "$file"
    echo "$file"
}

if (($#)); then
    files=("$@")
else
    mapfile -d "" -t files < <(git ls-files -z --cached --others --exclude-standard | sort -zu)
fi
for file in "${files[@]}"; do
    [[ -f $file && ! -L $file ]] || continue
    annotate "$file"
done
# REUSE-IgnoreEnd
