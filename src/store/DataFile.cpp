// Reading through a parsed copy of the file that is checked against the file's stamp before every use, and
// writing by read, change and atomic replace under a lock.
#include "store/DataFile.h"

#include "common/AppError.h"
#include "common/WorkDir.h"
#include "store/FileLock.h"
#include "store/FileStamp.h"
#include "store/FileText.h"
#include "store/RegularFile.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

namespace {

// Another copy of the program holds the lock only while it replaces the file.
constexpr int lockWaitMs = 5000;

// The last file read, kept for as long as its stamp proves that the disk still holds the same bytes.
struct ParsedFile {
    QString path;
    FileStamp stamp;
    std::shared_ptr<const FileText> text;
};

QMutex parsedMutex;
ParsedFile parsed;

// The file's text as it is on disk now: the kept one while its stamp proves it current, else read again.
// What is missing, not a regular file or cannot be read whole is empty; *how tells which. Called with
// parsedMutex held; lookups in the text (which may build its indexes) are made while it is held, its bytes
// never change.
std::shared_ptr<const FileText> currentText(const QString& path, FileRead* how = nullptr)
{
    static const auto emptyText = std::make_shared<const FileText>();
    if (how)
        *how = FileRead::Read;
    const FileStamp before = FileStamp::of(path);
    if (!before.mayExist()) {
        if (how)
            *how = FileRead::Missing;
        return emptyText;
    }
    if (parsed.text && parsed.path == path && parsed.stamp.trustworthy() && parsed.stamp.sameAs(before))
        return parsed.text;
    QByteArray bytes;
    const FileRead result = readRegularFile(path, bytes);
    if (how)
        *how = result;
    if (result != FileRead::Read)
        return emptyText;
    auto text = std::make_shared<const FileText>(std::move(bytes));
    // A stamp that moved while reading proves nothing about the bytes read, so it is not kept.
    parsed = {path, FileStamp::of(path).sameAs(before) ? before : FileStamp{}, text};
    return text;
}

void forgetParsed()
{
    const QMutexLocker locker(&parsedMutex);
    parsed = {};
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

// A writer killed between its save file getting a name and the rename over the data file leaves that save
// file, a whole copy named as QSaveFile names it: the data file's name, ".", six ASCII letters. Called under
// the write lock, which every writer of ours holds while its save file exists; a copy younger than a minute
// is still left, for a writer on a file system without locking.
void removeLeftovers(const QString& path)
{
    const QFileInfo data(path);
    const QString prefix = data.fileName() + u'.';
    const QDateTime oldEnough = QDateTime::currentDateTimeUtc().addSecs(-60);
    QDirIterator it(data.absolutePath(), QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (name.size() != prefix.size() + 6 || !name.startsWith(prefix))
            continue;
        const bool ourNaming = std::all_of(name.begin() + prefix.size(), name.end(), [](QChar c) {
            return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        });
        if (ourNaming && it.fileInfo().lastModified().toUTC() < oldEnough)
            QFile::remove(it.filePath());
    }
}

// Leftovers are also looked for at the first use of a file in a process (its start-up), when the lock is free
// at once; otherwise the next write finds them.
void removeLeftoversOnFirstUse(const QString& path)
{
    static QMutex mutex;
    static QSet<QString> seen;
    {
        const QMutexLocker locker(&mutex);
        if (seen.contains(path))
            return;
        seen.insert(path);
    }
    if (const auto lock = FileLock::acquire(path, 0))
        removeLeftovers(path);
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
    removeLeftoversOnFirstUse(path);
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
    return QFileInfo(path).fileName() + QStringLiteral(" is not a regular file");
}

// Refused writes: the system says no, or writing would lose what is there (a read-only or unreadable file,
// UTF-16 that would not come back as it was), or the name holds no regular file. An edit that changes
// nothing writes nothing; an edit may throw AppError. Nothing when done.
template <typename Edit> Refusal rewrite(const QString& path, const Edit& edit)
{
    const auto lock = FileLock::acquire(path, lockWaitMs);
    if (!lock)
        return QString();
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return notRegular(path);
    // A file without any write bit is refused also where permissions do not stop this user (an
    // administrator): it was marked read-only to stay as it is.
    const auto writeBits = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (info.exists() && (!info.isWritable() || !(info.permissions() & writeBits)))
        return QString();
    removeLeftovers(path);
    std::optional<QByteArray> bytes;
    {
        const QMutexLocker locker(&parsedMutex);
        FileRead how = FileRead::Read;
        const auto text = currentText(path, &how);
        // An unreadable file would be rebuilt from an empty read, which loses everything it holds.
        if (how == FileRead::Unreadable)
            return QString();
        if (how == FileRead::NotRegular)
            return notRegular(path);
        const std::optional<IniText::Splice> splice = edit(*text);
        if (!splice)
            return std::nullopt;
        bytes = text->fileBytes(*splice);
        if (!bytes)
            return QStringLiteral("its UTF-16 text is damaged and would not be written back as it is");
    }
    QSaveFile out(path);
    // A writable file in a folder that refuses new files is written in place, as the platform's writer does:
    // QSaveFile does so only when it may not create its save file there. Such a write is not atomic.
    out.setDirectWriteFallback(info.exists());
    if (!out.open(QIODevice::WriteOnly))
        return QString();
    out.write(*bytes); // a failed write makes commit() refuse
    const bool replacedOnDisk = out.commit();
    forgetParsed();
    if (!replacedOnDisk)
        return QString();
    return std::nullopt;
}

} // namespace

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
    const QString refused = QStringLiteral("Unable to write to ") + filePath;
    const auto fail = [&](const QString& reason) { throw AppError(refused + QStringLiteral(": ") + reason); };

    const QStringView sectionName = trimmedBlanks(section);
    const QStringView keyName = trimmedBlanks(key);
    // A line break would start a line of its own, which a later read takes for another entry or section.
    if (holdsLineBreak(section) || holdsLineBreak(key) || holdsLineBreak(value))
        fail(QStringLiteral("a line break cannot be stored"));
    if (sectionName.contains(u']'))
        fail(QStringLiteral("the section name '%1' holds ']'").arg(sectionName));
    if (keyName.contains(u'=') || keyName.startsWith(u'[') || keyName.startsWith(u';'))
        fail(QStringLiteral("'%1' cannot be a key").arg(keyName));

    // Whether a character can be stored depends on the file's encoding, known only once it is read.
    const auto edit = [&](const FileText& text) {
        const auto encode = [&](QStringView part) {
            char32_t unstorable = 0;
            auto bytes = text.encode(part, &unstorable);
            if (!bytes)
                fail(QStringLiteral("the character '%1' (U+%2) cannot be stored in code page 1250")
                         .arg(QString::fromUcs4(&unstorable, 1),
                              QString::number(std::uint32_t(unstorable), 16).toUpper().rightJustified(4, u'0')));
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
