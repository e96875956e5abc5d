#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Virand developers
# SPDX-License-Identifier: GPL-2.0-or-later

"""Writes a copy of an OpenType font whose digits 0-9 show the font's own lining figures.

The page font's default figures are old-style: "0" reads as "o" and "1" as "ı" in the day boxes and page
numbers. Qt 6.4 cannot switch on the font's `lnum` feature, so the copy points the character map of the
ten digits straight at the glyphs that `lnum` would substitute. These are the proportional lining figures:
the font's tabular ones leave wide gaps around "1" in running text.

The copy also takes a family name of its own ("... Lining"): where the same font is installed on the
system, Qt draws a family with the installed file, old-style figures and all, even when the program
registers a copy under that name.

    lining_figures.py INPUT OUTPUT
"""

import os
import sys
import tempfile

try:
    from fontTools.ttLib import TTFont
except ImportError:
    sys.exit("lining_figures.py: fontTools is missing (Debian package python3-fonttools)")

DIGITS = "0123456789"
SUFFIX = " Lining"


def single_substitutions(font, feature_tag):
    """The glyph-to-glyph substitutions of every single-substitution lookup of one GSUB feature."""
    if "GSUB" not in font:
        return {}
    gsub = font["GSUB"].table
    if gsub.FeatureList is None or gsub.LookupList is None:
        return {}
    lookups = set()
    for record in gsub.FeatureList.FeatureRecord:
        if record.FeatureTag == feature_tag:
            lookups.update(record.Feature.LookupListIndex)
    mapping = {}
    for index in sorted(lookups):
        lookup = gsub.LookupList.Lookup[index]
        for subtable in lookup.SubTable:
            # Extension lookups (type 7) wrap the real subtable.
            if lookup.LookupType == 7:
                subtable = subtable.ExtSubTable
            if subtable.LookupType == 1:
                for source, target in subtable.mapping.items():
                    mapping.setdefault(source, target)
    return mapping


def remap_digits(font, lining):
    """Points the character map of each digit at its lining glyph; returns the error, if any."""
    cmap = font.getBestCmap()
    if cmap is None:
        return "the font has no Unicode character map"
    targets = {}
    for digit in DIGITS:
        glyph = cmap.get(ord(digit))
        if glyph is None:
            return f'the font has no glyph for "{digit}"'
        if glyph not in lining:
            return f'the font\'s lnum feature has no lining form for "{digit}" (glyph {glyph})'
        targets[ord(digit)] = lining[glyph]
    for table in font["cmap"].tables:
        if table.isUnicode():
            for code, glyph in targets.items():
                if code in table.cmap:
                    table.cmap[code] = glyph
    return None


def rename_family(font):
    """Adds the suffix to the family in every name that carries it, so the copy is a family of its own."""
    names = font["name"]
    families = [names.getDebugName(name_id) for name_id in (1, 16)]
    families = sorted({family for family in families if family}, key=len, reverse=True)
    if not families:
        return "the font has no family name"
    for record in names.names:
        text = record.toUnicode()
        if record.nameID in (1, 3, 4, 16, 18):
            # The longer name first: "EB Garamond 12" holds "EB Garamond".
            for family in families:
                if family in text:
                    record.string = text.replace(family, family + SUFFIX)
                    break
        elif record.nameID == 6:
            # The PostScript name has no blanks: "EBGaramond12-Regular" becomes "EBGaramond12Lining-Regular".
            base, dash, style = text.partition("-")
            record.string = base + SUFFIX.strip() + dash + style
    return None


def main(argv):
    if len(argv) != 3:
        sys.exit("usage: lining_figures.py INPUT OUTPUT")
    source, destination = argv[1], argv[2]
    try:
        # The substitutions and the glyph order are read from a second copy, so that only the character
        # map and the names are rebuilt in the written font: the outlines and layout tables are copied byte
        # for byte, and the same input always gives the same file.
        reader = TTFont(source)
        lining = single_substitutions(reader, "lnum")
        font = TTFont(source, recalcBBoxes=False, recalcTimestamp=False)
        font.setGlyphOrder(reader.getGlyphOrder())
        problem = remap_digits(font, lining) or rename_family(font)
    except Exception as error:  # fontTools raises many kinds of errors for a file it cannot read
        sys.exit(f"lining_figures.py: cannot read the font {source}: {error}")
    if problem:
        sys.exit(f"lining_figures.py: {source}: {problem}")
    # Written beside the destination under a name of its own and then renamed: a failed write leaves no
    # half font for the build to take as up to date, and two builds of the same file cannot mix their writes.
    partial = None
    try:
        with tempfile.NamedTemporaryFile(
            dir=os.path.dirname(os.path.abspath(destination)), suffix=".partial", delete=False
        ) as file:
            partial = file.name
            font.save(file)
        os.chmod(partial, 0o644)
        os.replace(partial, destination)
    except OSError as error:
        if partial and os.path.exists(partial):
            os.remove(partial)
        sys.exit(f"lining_figures.py: cannot write {destination}: {error}")


if __name__ == "__main__":
    main(sys.argv)
