// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The data file's bytes seen as an INI file: where its sections, entries and values are, and the edits that
// change one line and keep every other byte as it was.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <optional>
#include <vector>

// Names and keys are code page 1250 (or UTF-8) bytes, compared with letter case ignored. The rules are those
// of the platform's reader over a hand-edited file: a line is trimmed of blanks (space, tab, vertical tab); a
// section header is a line starting with "[", named up to the first "]"; a line starting with ";" is a
// comment; an entry is a line with "=", its key trimmed; lines before the first header and other lines are
// kept but not read. Of two equal sections or keys the first counts for every lookup. Lines end in CR LF,
// LF alone or CR alone.
//
// Repeated lookups in a section of many entries build a hash index, so one IniText must not be read from
// two threads at once.
class IniText {
public:
    // How names are compared with letter case ignored: byte by byte in code page 1250, or as the characters
    // that UTF-8 bytes stand for.
    enum class Folding { Cp1250, Utf8 };

    explicit IniText(QByteArray bytes = {}, Folding folding = Folding::Cp1250);

    const QByteArray& bytes() const { return data; }

    // The first section of that name, -1 when there is none.
    int findSection(QByteArrayView name) const;
    // The first entry of that key in the section, -1 when there is none.
    int findEntry(int section, QByteArrayView key) const;
    // The section's entries in file order, every line: a key written twice is listed twice.
    std::vector<int> listedEntries(int section) const;

    // The key as spelled in the file, trimmed.
    QByteArrayView key(int entry) const;
    // Everything after the first "=", as it stands.
    QByteArrayView rawValue(int entry) const;
    // The value as a reader sees it: trimmed, and one pair of enclosing quotation marks removed.
    QByteArrayView value(int entry) const;
    // The value trimmed, its quotation marks kept.
    QByteArrayView trimmedValue(int entry) const;

    // A change of the file: the bytes from `from` up to `to` replaced by `insert`; the rest stays.
    struct Splice {
        qsizetype from = 0;
        qsizetype to = 0;
        QByteArray insert;
    };
    // Sets the key to the value: its line rewritten after the "=", or a new line after the section's last
    // entry, or a new section at the end. Nothing when the bytes would not change.
    std::optional<Splice> settingValue(QByteArrayView section, QByteArrayView key, QByteArrayView value) const;
    // Takes out the key's line. Nothing when the key is not there.
    std::optional<Splice> removingKey(QByteArrayView section, QByteArrayView key) const;

private:
    struct Entry {
        qsizetype lineBegin;
        qsizetype keyBegin;
        qsizetype keyEnd;
        qsizetype valueBegin;
        qsizetype lineEnd; // before the line break
        qsizetype next;    // after the line break
    };
    struct Section {
        qsizetype headerNext; // after the header's line break
        qsizetype nameBegin;
        qsizetype nameEnd;
        int firstEntry;
        int entryEnd;
    };

    QByteArrayView span(qsizetype begin, qsizetype end) const;
    bool sameFolded(QByteArrayView a, QByteArrayView b) const;
    std::uint64_t foldedHash(QByteArrayView s) const;
    const std::vector<std::uint32_t>& indexOf(int section) const;

    QByteArray data;
    Folding folding;
    std::vector<Entry> entries;
    std::vector<Section> sections;
    // Per section, built at its second lookup (a single lookup is cheaper line by line): open-addressing
    // slots holding entry number + 1, 0 for free.
    mutable std::vector<std::vector<std::uint32_t>> indexes;
    mutable std::vector<int> lookups;
};
