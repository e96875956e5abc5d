// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// One pass over the file's bytes records offsets only; edits splice the changed line into a copy.
#include "store/IniText.h"

#include "store/Cp1250.h"

#include <QString>

#include <algorithm>
#include <cstring>
#include <numeric>

namespace {

// Small sections are searched line by line; an index pays off only past this many entries.
constexpr int indexThreshold = 16;

// Ends the lines that an edit adds; breaks already in the file are not converted to it.
constexpr QByteArrayView lineBreak = "\r\n";

// Vertical tab too, as the platform's own reader takes it.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v';
}

constexpr std::uint64_t fnvBasis = 14695981039346656037ull; // FNV-1a
constexpr std::uint64_t fnvPrime = 1099511628211ull;

// Lets plain ASCII names in a UTF-8 file be compared and hashed byte by byte, without building
// strings.
bool isAscii(QByteArrayView s)
{
    for (const char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

} // namespace

// In UTF-8 a letter's two cases differ in more than one table lookup can fold: "Á" is C3 81 and
// "á" is C3 A1, so both sides are decoded and folded as characters. The size test comes after that
// branch, because only for single-byte text do equal names surely have equal lengths.
bool IniText::sameFolded(QByteArrayView a, QByteArrayView b) const
{
    if (folding == Folding::Utf8 && !(isAscii(a) && isAscii(b)))
        return QString::fromUtf8(a).toCaseFolded() == QString::fromUtf8(b).toCaseFolded();
    if (a.size() != b.size())
        return false;
    const auto& fold = cp1250Fold(); // the same as ASCII's for ASCII bytes
    for (qsizetype i = 0; i < a.size(); ++i)
        if (fold[static_cast<unsigned char>(a[i])] != fold[static_cast<unsigned char>(b[i])])
            return false;
    return true;
}

// Of the folded bytes, or for UTF-8 of the folded UTF-16 units; both give the same for ASCII.
std::uint64_t IniText::foldedHash(QByteArrayView s) const
{
    std::uint64_t h = fnvBasis;
    if (folding == Folding::Utf8 && !isAscii(s)) {
        for (const QChar c : QString::fromUtf8(s).toCaseFolded()) {
            h ^= c.unicode();
            h *= fnvPrime;
        }
        return h;
    }
    const auto& fold = cp1250Fold();
    for (const char c : s) {
        h ^= fold[static_cast<unsigned char>(c)];
        h *= fnvPrime;
    }
    return h;
}

namespace {

// Null when the character is not in the range; an empty range is allowed.
const char* find(const char* from, const char* to, char c)
{
    return static_cast<const char*>(std::memchr(from, c, static_cast<std::size_t>(to - from)));
}

} // namespace

IniText::IniText(QByteArray bytes, Folding foldingOfNames)
    : data(std::move(bytes))
    , folding(foldingOfNames)
{
    const char* const p = data.constData();
    const qsizetype n = data.size();
    qsizetype pos = 0;
    // Where the next LF and the next CR are (n when there is none), each searched again only once passed, so
    // that a file of CR-only lines is read in one pass too.
    qsizetype lf = -1;
    // Starting below pos makes the first round search for both.
    qsizetype cr = -1;
    while (pos < n) {
        if (lf < pos) {
            const char* const at = find(p + pos, p + n, '\n');
            lf = at ? at - p : n;
        }
        if (cr < pos) {
            const char* const at = find(p + pos, p + n, '\r');
            cr = at ? at - p : n;
        }
        const qsizetype end = std::min(lf, cr);
        // CR LF counts as one break: in "a\r\nb" the line ends at 1 and the next begins at 3. The
        // test lf < n matters for a file ending in CR, where "no LF" is n and equals cr + 1;
        // without it next would pass the end.
        const qsizetype next = end == n ? n : end + (end == cr && cr + 1 == lf && lf < n ? 2 : 1);
        qsizetype first = pos;
        while (first < end && isBlank(p[first]))
            ++first;
        if (first < end && p[first] == '[') {
            qsizetype nameBegin = first + 1;
            const char* const close = find(p + nameBegin, p + end, ']');
            // Without a closing bracket the name runs to the end of the line.
            qsizetype nameEnd = close ? close - p : end;
            while (nameBegin < nameEnd && isBlank(p[nameBegin]))
                ++nameBegin;
            while (nameEnd > nameBegin && isBlank(p[nameEnd - 1]))
                --nameEnd;
            const int here = static_cast<int>(entries.size());
            // The section starts with an empty entry range, which grows as entries follow. Entries
            // of one section therefore stand side by side in the shared list.
            sections.push_back({next, nameBegin, nameEnd, here, here});
        } else if (first < end && p[first] != ';' && !sections.empty()) {
            if (const char* const eq = find(p + first, p + end, '=')) {
                qsizetype keyEnd = eq - p;
                while (keyEnd > first && isBlank(p[keyEnd - 1]))
                    --keyEnd;
                entries.push_back({pos, first, keyEnd, eq - p + 1, end, next});
                sections.back().entryEnd = static_cast<int>(entries.size());
            }
        }
        pos = next;
    }
    // Both tables get one element per section here, as the lookups index them by section number
    // without growing them.
    indexes.resize(sections.size());
    lookups.resize(sections.size());
}

// The view points into data, so it must not outlive this object or an assignment to it.
QByteArrayView IniText::span(qsizetype begin, qsizetype end) const
{
    return QByteArrayView(data.constData() + begin, end - begin);
}

int IniText::findSection(QByteArrayView name) const
{
    for (std::size_t i = 0; i < sections.size(); ++i)
        if (sameFolded(span(sections[i].nameBegin, sections[i].nameEnd), name))
            return static_cast<int>(i);
    return -1;
}

// The size is a power of two, so that the mask can replace a division, and at least twice the
// entry count: 17 entries give 64 slots. Free slots thus always remain, and they are what ends a
// probe.
const std::vector<std::uint32_t>& IniText::indexOf(int section) const
{
    auto& table = indexes[static_cast<std::size_t>(section)];
    if (!table.empty())
        return table;
    const Section& s = sections[static_cast<std::size_t>(section)];
    std::size_t size = 2;
    while (size < 2 * static_cast<std::size_t>(s.entryEnd - s.firstEntry))
        size *= 2;
    table.assign(size, 0);
    const std::size_t mask = size - 1;
    // Linear probing in file order: of two equal keys the first one is met first by every lookup.
    for (int e = s.firstEntry; e < s.entryEnd; ++e) {
        std::size_t slot = foldedHash(key(e)) & mask;
        while (table[slot] != 0)
            slot = (slot + 1) & mask;
        table[slot] = static_cast<std::uint32_t>(e + 1);
    }
    return table;
}

// The section must be a valid number, not -1. The first lookup in a large section raises its count
// to 1 and scans; the second raises it to 2 and goes on to build the index. Small sections are
// never counted.
int IniText::findEntry(int section, QByteArrayView wanted) const
{
    const Section& s = sections[static_cast<std::size_t>(section)];
    if (s.entryEnd - s.firstEntry <= indexThreshold ||
        (indexes[static_cast<std::size_t>(section)].empty() && ++lookups[static_cast<std::size_t>(section)] < 2)) {
        for (int e = s.firstEntry; e < s.entryEnd; ++e)
            if (sameFolded(key(e), wanted))
                return e;
        return -1;
    }
    const auto& table = indexOf(section);
    const std::size_t mask = table.size() - 1;
    for (std::size_t slot = foldedHash(wanted) & mask; table[slot] != 0; slot = (slot + 1) & mask) {
        const int e = static_cast<int>(table[slot]) - 1;
        // Different keys can share a slot or a hash, so the key itself is compared before the
        // entry is accepted.
        if (sameFolded(key(e), wanted))
            return e;
    }
    return -1;
}

std::vector<int> IniText::listedEntries(int section) const
{
    const Section& s = sections[static_cast<std::size_t>(section)];
    std::vector<int> listed(static_cast<std::size_t>(s.entryEnd - s.firstEntry));
    // The list is just consecutive entry numbers: first entry 3 and end 6 give 3, 4, 5.
    std::iota(listed.begin(), listed.end(), s.firstEntry);
    return listed;
}

QByteArrayView IniText::key(int entry) const
{
    const Entry& e = entries[static_cast<std::size_t>(entry)];
    return span(e.keyBegin, e.keyEnd);
}

QByteArrayView IniText::rawValue(int entry) const
{
    const Entry& e = entries[static_cast<std::size_t>(entry)];
    return span(e.valueBegin, e.lineEnd);
}

QByteArrayView IniText::trimmedValue(int entry) const
{
    QByteArrayView v = rawValue(entry);
    while (!v.isEmpty() && isBlank(v.front()))
        v = v.sliced(1);
    while (!v.isEmpty() && isBlank(v.back()))
        v.chop(1);
    return v;
}

QByteArrayView IniText::value(int entry) const
{
    QByteArrayView v = trimmedValue(entry);
    // Needs two characters, so that a lone quotation mark is not taken as both ends. Blanks inside
    // the marks stay, as trimming came first, and a pair of unlike marks is left alone.
    if (v.size() >= 2 && v.front() == v.back() && (v.front() == '"' || v.front() == '\''))
        v = v.sliced(1, v.size() - 2);
    return v;
}

std::optional<IniText::Splice> IniText::settingValue(QByteArrayView section, QByteArrayView wantedKey,
                                                     QByteArrayView newValue) const
{
    const int s = findSection(section);
    const int e = s < 0 ? -1 : findEntry(s, wantedKey);
    if (e >= 0) {
        // Compares the raw value, so "k= 5" set to "5" is still a change, while an equal value
        // leaves even a missing last line break alone.
        if (rawValue(e) == newValue)
            return std::nullopt;
        const Entry& entry = entries[static_cast<std::size_t>(e)];
        // A last line without a line break gets one, as the platform's writer gives it.
        QByteArray value = newValue.toByteArray();
        if (entry.next == entry.lineEnd)
            value.append(lineBreak);
        return Splice{entry.valueBegin, entry.lineEnd, value};
    }

    qsizetype at = data.size();
    if (s >= 0) {
        const Section& found = sections[static_cast<std::size_t>(s)];
        // The new line goes right after the last entry, so blank lines and comments that follow it
        // stay below. A section without entries takes it directly under its header.
        at = found.entryEnd > found.firstEntry ? entries[static_cast<std::size_t>(found.entryEnd - 1)].next
                                               : found.headerNext;
    }
    QByteArray insert;
    insert.reserve(section.size() + wantedKey.size() + newValue.size() + 10);
    // Keeps the addition from joining an unfinished last line: "[A]" given x=1 in section B
    // becomes "[A]\r\n[B]\r\nx=1\r\n". An empty file needs no such break.
    if (at == data.size() && !data.isEmpty() && !data.endsWith('\n') && !data.endsWith('\r'))
        insert.append(lineBreak);
    if (s < 0)
        insert.append('[').append(section).append(']').append(lineBreak);
    insert.append(wantedKey).append('=').append(newValue).append(lineBreak);
    return Splice{at, at, insert};
}

// One call takes out one line with its break. If the same key stands again further down the
// section, that entry is the first one once the edited bytes are parsed.
std::optional<IniText::Splice> IniText::removingKey(QByteArrayView section, QByteArrayView wantedKey) const
{
    const int s = findSection(section);
    const int e = s < 0 ? -1 : findEntry(s, wantedKey);
    if (e < 0)
        return std::nullopt;
    const Entry& entry = entries[static_cast<std::size_t>(e)];
    return Splice{entry.lineBegin, entry.next, {}};
}
