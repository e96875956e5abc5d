// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// libFuzzer target: one write or delete through DataFile on a file of any bytes, checked against the writer's
// invariants. A write: the key then reads back its value, every other key of its section and every key of
// another section read as before, and no byte outside the touched line changes; a refused write changes no
// byte. A delete removes exactly the first line of the key, or nothing when the key is not there.
#include "common/AppError.h"
#include "store/DataFile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>
#include <vector>

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\v';
}

QString trimmedBlanks(QString s)
{
    while (!s.isEmpty() && isBlank(s.front()))
        s.remove(0, 1);
    while (!s.isEmpty() && isBlank(s.back()))
        s.chop(1);
    return s;
}

// What a read gives for a stored value: blanks at both ends and one pair of enclosing quotation marks gone.
QString asRead(const QString& stored)
{
    const QString value = trimmedBlanks(stored);
    if (value.size() >= 2 && value.front() == value.back() && (value.front() == u'"' || value.front() == u'\''))
        return value.sliced(1, value.size() - 2);
    return value;
}

bool sameName(const QString& a, const QString& b)
{
    return QString::compare(trimmedBlanks(a), trimmedBlanks(b), Qt::CaseInsensitive) == 0;
}

QString keyOf(const QString& line)
{
    return line.section(u'=', 0, 0);
}

// The file as units of its encoding (bytes, or UTF-16 units after a UTF-16 mark), so that line breaks are
// found where the encoding puts them.
std::vector<char16_t> unitsOf(const QByteArray& bytes)
{
    std::vector<char16_t> units;
    const bool little = bytes.startsWith("\xFF\xFE");
    if (little || bytes.startsWith("\xFE\xFF")) {
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
            const auto lo = static_cast<unsigned char>(bytes[little ? i : i + 1]);
            const auto hi = static_cast<unsigned char>(bytes[little ? i + 1 : i]);
            units.push_back(char16_t(lo | hi << 8));
        }
        if (bytes.size() % 2)
            units.push_back(char16_t(0x10000 - 1 - static_cast<unsigned char>(bytes.back())));
        return units;
    }
    for (const char c : bytes)
        units.push_back(static_cast<unsigned char>(c));
    return units;
}

struct Change {
    std::vector<char16_t> removed; // from the old file
    std::size_t inserted = 0;      // units of the new file
};

// The one stretch in which the files differ, as small as their common beginning and end make it.
Change changeBetween(const QByteArray& before, const QByteArray& after)
{
    const auto a = unitsOf(before);
    const auto b = unitsOf(after);
    std::size_t p = 0;
    while (p < a.size() && p < b.size() && a[p] == b[p])
        ++p;
    std::size_t s = 0;
    while (s < a.size() - p && s < b.size() - p && a[a.size() - 1 - s] == b[b.size() - 1 - s])
        ++s;
    return {std::vector<char16_t>(a.begin() + qsizetype(p), a.end() - qsizetype(s)), b.size() - p - s};
}

int lineBreaks(const std::vector<char16_t>& units)
{
    int count = 0;
    for (const char16_t u : units)
        count += u == u'\r' || u == u'\n';
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir(
        QFileInfo::exists(QStringLiteral("/dev/shm")) ? QStringLiteral("/dev/shm/virand-fuzz-XXXXXX") : QString());
    const QString path = dir.filePath(QStringLiteral("Virand.dat"));

    FuzzedDataProvider input(data, size);
    const bool remove = input.ConsumeBool();
    const QString section = QString::fromStdString(input.ConsumeRandomLengthString(48));
    const QString key = QString::fromStdString(input.ConsumeRandomLengthString(48));
    const QString value = QString::fromStdString(input.ConsumeRandomLengthString(200));
    const QString other = QString::fromStdString(input.ConsumeRandomLengthString(48));
    const std::string rest = input.ConsumeRemainingBytesAsString();
    const QByteArray before(rest.data(), qsizetype(rest.size()));
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        check(file.write(before) == before.size());
        // Written a moment ago, not being written still: else every write would wait for the writer to finish.
        check(file.flush());
        check(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-1), QFileDevice::FileModificationTime));
    }

    DataFile file(path);
    QStringList listed;
    file.ReadSectionValues(section, listed);
    QStringList otherListed;
    file.ReadSectionValues(other, otherListed);
    const bool existed = file.ValueExists(section, key);

    QStringList listedAfter;
    if (remove) {
        file.DeleteKey(section, key);
        const QByteArray after = readBytes(path);
        file.ReadSectionValues(section, listedAfter);
        if (!existed) {
            check(after == before);
            return 0;
        }
        if (after == before) {
            // A delete reports nothing: a file the writer refuses (a damaged UTF-16 file, say) stays as it was,
            // and then a write to it is refused as well.
            bool refused = false;
            try {
                file.WriteString(section, key, value + QStringLiteral("x"));
            } catch (const AppError&) {
                refused = true;
            }
            check(refused && readBytes(path) == before);
            return 0;
        }
        // The first listed line of the key goes, and nothing else.
        qsizetype first = 0;
        while (first < listed.size() && !sameName(keyOf(listed[first]), key))
            ++first;
        check(first < listed.size());
        QStringList expected = listed;
        expected.removeAt(first);
        // Values of a key written again read as its next line's now; compare the keys only.
        QStringList keysAfter, keysExpected;
        for (const QString& line : listedAfter)
            keysAfter << keyOf(line);
        for (const QString& line : expected)
            keysExpected << keyOf(line);
        check(keysAfter == keysExpected);
        const Change change = changeBetween(before, after);
        check(change.inserted == 0 && lineBreaks(change.removed) <= 2);
        return 0;
    }

    try {
        file.WriteString(section, key, value);
    } catch (const AppError&) {
        check(readBytes(path) == before);
        return 0;
    }
    const QByteArray after = readBytes(path);
    check(file.ReadString(section, key) == asRead(value));
    check(file.ValueExists(section, key));
    file.ReadSectionValues(section, listedAfter);
    QStringList othersBefore, othersAfter;
    for (const QString& line : listed)
        if (!sameName(keyOf(line), key))
            othersBefore << line;
    for (const QString& line : listedAfter)
        if (!sameName(keyOf(line), key))
            othersAfter << line;
    check(othersAfter == othersBefore);
    if (!sameName(other, section)) {
        QStringList otherAfter;
        file.ReadSectionValues(other, otherAfter);
        check(otherAfter == otherListed);
    }
    // Outside the touched line nothing changes: the old text that went holds no line break.
    check(lineBreaks(changeBetween(before, after).removed) == 0);
    return 0;
}
