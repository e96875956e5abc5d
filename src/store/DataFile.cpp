// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Reading through a parsed copy of the file that is checked against the file's stamp before every use, and
// writing by read, change and atomic replace under a lock.
#include "store/DataFile.h"

#include "common/AppError.h"
#include "common/Logging.h"
#include "common/OwnTexts.h"
#include "common/WorkDir.h"
#include "platform/FileLock.h"
#include "platform/FileStamp.h"
#include "platform/RegularFile.h"
#include "platform/SaveFile.h"
#include "store/FileText.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QThread>

#include <cstdint>
#include <memory>
#include <optional>

namespace {

// Another copy of the program holds the lock only while it replaces the file.
constexpr int lockWaitMs = 5000;
// How long a write waits for another program to stop writing the file in place.
constexpr int changingWaitMs = 5000;

// The last file read, kept for as long as its stamp proves that the disk still holds the same bytes.
struct ParsedFile {
    QString path;
    FileStamp stamp;
    std::shared_ptr<const FileText> text;
    // Found missing in the open look: later lookups in the same look need not ask the disk again.
    bool missing = false;
};

QMutex parsedMutex;
ParsedFile parsed;
// Open DataFile::OneLook scopes, and whether `parsed` was taken from the disk within them.
int openLooks = 0;
bool lookedInScope = false;

// The file's text as it is on disk now: the kept one while its stamp proves it current, else read again.
// What is missing, not a regular file or cannot be read whole is empty; *how tells which. Called with
// parsedMutex held; lookups in the text (which may build its indexes) are made while it is held, its bytes
// never change.
std::shared_ptr<const FileText> currentText(const QString& path, FileRead* how = nullptr)
{
    static const auto emptyText = std::make_shared<const FileText>();
    if (how)
        *how = FileRead::Read;
    if (openLooks > 0 && lookedInScope && parsed.path == path) {
        if (parsed.text)
            return parsed.text;
        if (parsed.missing) {
            if (how)
                *how = FileRead::Missing;
            return emptyText;
        }
    }
    const FileStamp before = FileStamp::of(path);
    if (!before.mayExist()) {
        if (how)
            *how = FileRead::Missing;
        parsed = {path, FileStamp{}, nullptr, true};
        lookedInScope = openLooks > 0;
        return emptyText;
    }
    if (parsed.text && parsed.path == path && parsed.stamp.trustworthy() && parsed.stamp.sameAs(before)) {
        lookedInScope = openLooks > 0;
        return parsed.text;
    }
    QByteArray bytes;
    const FileRead result = readRegularFile(path, bytes);
    if (how)
        *how = result;
    if (result != FileRead::Read)
        return emptyText;
    auto text = std::make_shared<const FileText>(std::move(bytes));
    // A stamp that moved while reading proves nothing about the bytes read, so it is not kept.
    parsed = {path, FileStamp::of(path).sameAs(before) ? before : FileStamp{}, text};
    lookedInScope = openLooks > 0;
    return text;
}

void forgetParsed()
{
    const QMutexLocker locker(&parsedMutex);
    parsed = {};
    lookedInScope = false;
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\v';
}

QStringView trimmedBlanks(QStringView s)
{
    while (!s.isEmpty() && isBlank(s.front()))
        s = s.sliced(1);
    while (!s.isEmpty() && isBlank(s.back()))
        s.chop(1);
    return s;
}

// The file's text now, with a section and, when asked, a key looked up in it (-1 when missing). Called with
// parsedMutex held.
struct Lookup {
    std::shared_ptr<const FileText> text;
    int section = -1;
    int entry = -1;
};
Lookup lookUp(const QString& path, QStringView section, std::optional<QStringView> key = std::nullopt)
{
    Lookup found{currentText(path)};
    // A name that the file's encoding cannot hold is in no line of it.
    const auto sectionBytes = found.text->encode(trimmedBlanks(section));
    if (!sectionBytes)
        return found;
    found.section = found.text->ini().findSection(*sectionBytes);
    if (found.section < 0 || !key)
        return found;
    if (const auto keyBytes = found.text->encode(trimmedBlanks(*key)))
        found.entry = found.text->ini().findEntry(found.section, *keyBytes);
    return found;
}

bool holdsLineBreak(QStringView s)
{
    return s.contains(u'\n') || s.contains(u'\r');
}

// Why a write was refused: empty when the system said no without a reason of ours.
using Refusal = std::optional<QString>;

QString notRegular(const QString& path)
{
    return OwnTexts::notRegularFile(QFileInfo(path).fileName());
}

// A refusal whose message names the file only; the log says why.
Refusal refusedBecause(const QString& path, const char* why)
{
    qCInfo(lcStore) << "write to" << path << "refused:" << why;
    return QString();
}

// Refused writes: the system says no, or writing would lose what is there (a read-only or unreadable file,
// UTF-16 that would not come back as it was, a file that another program keeps writing), or the name holds no
// regular file. An edit that changes nothing writes nothing; an edit may throw AppError. Nothing when done.
template <typename Edit> Refusal rewrite(const QString& path, const Edit& edit)
{
    const auto lock = FileLock::acquire(path, lockWaitMs);
    if (!lock)
        return refusedBecause(path, "another copy of the program keeps the file locked");
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return notRegular(path);
    // A file without any write bit is refused also where permissions do not stop this user (an
    // administrator): it was marked read-only to stay as it is.
    const auto writeBits = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (info.exists() && (!info.isWritable() || !(info.permissions() & writeBits)))
        return refusedBecause(path, "the file is read-only");
    removeLeftoverSaveFiles(path);
    // Another program (a text editor) may write the file in place while we read and replace it: what is read
    // while it writes is half a file. The edit is made on a file that has been left alone for a moment, and
    // made again when the file changed before ours replaced it.
    const QDeadlineTimer patience(changingWaitMs);
    while (true) {
        const FileStamp before = FileStamp::of(path);
        if (before.beingWritten()) {
            if (patience.hasExpired())
                return OwnTexts::keepsChanging();
            QThread::msleep(20);
            continue;
        }
        std::optional<QByteArray> bytes;
        {
            const QMutexLocker locker(&parsedMutex);
            // A write edits the file as it is on disk now, whatever an open look took.
            lookedInScope = false;
            FileRead how = FileRead::Read;
            const auto text = currentText(path, &how);
            // An unreadable file would be rebuilt from an empty read, which loses everything it holds.
            if (how == FileRead::Unreadable)
                return refusedBecause(path, "the file cannot be read");
            if (how == FileRead::NotRegular)
                return notRegular(path);
            const std::optional<IniText::Splice> splice = edit(*text);
            if (!splice)
                return std::nullopt;
            bytes = text->fileBytes(*splice);
            if (!bytes)
                return OwnTexts::damagedUtf16Text();
        }
        const Replaced result = replaceFile(path, *bytes, [&] { return !FileStamp::of(path).differsFrom(before); });
        forgetParsed();
        if (result == Replaced::Done)
            return std::nullopt;
        if (result == Replaced::Refused)
            return refusedBecause(path, "the system refused the new file");
        if (patience.hasExpired())
            return OwnTexts::keepsChanging();
    }
}

} // namespace

DataFile::OneLook::OneLook()
{
    const QMutexLocker locker(&parsedMutex);
    ++openLooks;
}

DataFile::OneLook::~OneLook()
{
    const QMutexLocker locker(&parsedMutex);
    if (--openLooks == 0)
        lookedInScope = false;
}

DataFile::DataFile(QString path)
    : filePath(std::move(path))
{
}

DataFile DataFile::inWorkingDirectory()
{
    return DataFile(workingDirectoryFile(QStringLiteral("Virand.dat")));
}

QString DataFile::ReadString(QStringView section, QStringView key, ValueQuotes quotes) const
{
    const QMutexLocker locker(&parsedMutex);
    const Lookup found = lookUp(filePath, section, key);
    if (found.entry < 0)
        return QString();
    const IniText& ini = found.text->ini();
    return found.text->decode(quotes == ValueQuotes::Kept ? ini.trimmedValue(found.entry) : ini.value(found.entry));
}

void DataFile::WriteString(QStringView section, QStringView key, QStringView value)
{
    const QString refused = QStringLiteral("Unable to write to ") + shownPath(filePath);
    const auto fail = [&](const QString& reason) { throw AppError(refused + QStringLiteral(": ") + reason); };

    const QStringView sectionName = trimmedBlanks(section);
    const QStringView keyName = trimmedBlanks(key);
    // A line break would start a line of its own, which a later read takes for another entry or section.
    if (holdsLineBreak(section) || holdsLineBreak(key) || holdsLineBreak(value))
        fail(OwnTexts::lineBreakUnstorable());
    if (sectionName.contains(u']'))
        fail(OwnTexts::sectionNameRefused(sectionName.toString()));
    if (keyName.contains(u'=') || keyName.startsWith(u'[') || keyName.startsWith(u';'))
        fail(OwnTexts::keyRefused(keyName.toString()));

    // Whether a character can be stored depends on the file's encoding, known only once it is read.
    const auto edit = [&](const FileText& text) {
        const auto encode = [&](QStringView part) {
            char32_t unstorable = 0;
            auto bytes = text.encode(part, &unstorable);
            if (!bytes)
                fail(OwnTexts::characterUnstorable(unstorable));
            return *bytes;
        };
        return text.ini().settingValue(encode(sectionName), encode(keyName), encode(value));
    };
    const Refusal refusal = rewrite(filePath, edit);
    if (refusal && refusal->isEmpty())
        throw AppError(refused);
    if (refusal)
        fail(*refusal);
}

void DataFile::DeleteKey(QStringView section, QStringView key)
{
    const QStringView sectionName = trimmedBlanks(section);
    const QStringView keyName = trimmedBlanks(key);
    rewrite(filePath, [&](const FileText& text) -> std::optional<IniText::Splice> {
        const auto sectionBytes = text.encode(sectionName);
        const auto keyBytes = text.encode(keyName);
        if (!sectionBytes || !keyBytes)
            return std::nullopt;
        return text.ini().removingKey(*sectionBytes, *keyBytes);
    });
}

QStringList DataFile::ReadSection(QStringView section) const
{
    const QMutexLocker locker(&parsedMutex);
    const Lookup found = lookUp(filePath, section);
    QStringList keys;
    if (found.section >= 0)
        for (const int e : found.text->ini().listedEntries(found.section))
            keys << found.text->decode(found.text->ini().key(e));
    return keys;
}

void DataFile::ReadSectionValues(QStringView section, QStringList& target, ValueQuotes quotes) const
{
    target.clear();
    const QMutexLocker locker(&parsedMutex);
    const Lookup found = lookUp(filePath, section);
    if (found.section < 0)
        return;
    const IniText& ini = found.text->ini();
    // A key written twice is listed on each of its lines with the value a lookup gives, the first line's.
    for (const int e : ini.listedEntries(found.section)) {
        const int first = ini.findEntry(found.section, ini.key(e));
        target << found.text->decode(ini.key(e)) + u'=' +
                      found.text->decode(quotes == ValueQuotes::Kept ? ini.trimmedValue(first) : ini.value(first));
    }
}

bool DataFile::ValueExists(QStringView section, QStringView key) const
{
    const QMutexLocker locker(&parsedMutex);
    return lookUp(filePath, section, key).entry >= 0;
}
