// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The data file against hand-made files: what a reader sees, the exact bytes a write or delete leaves,
// refused writes, long values and big sections, and changes made behind the program's back.
#include "TestSupport.h"

#include "common/AppError.h"
#include "platform/FileStamp.h"
#include "platform/Folders.h"
#include "store/DataFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <chrono>
#include <filesystem>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Fixtures are written as text and turned into code page 1250 by the system's converter, which is
// independent of the program's own table.
QByteArray win1250(const QString& text)
{
    QStringEncoder encoder("windows-1250");
    // Converted before the check below, because hasError() tells only of text already converted.
    // Without the check a character outside the code page would be replaced silently, and a case
    // would then run on other bytes than its fixture shows.
    QByteArray bytes = encoder(text);
    if (!encoder.isValid() || encoder.hasError())
        qFatal("the windows-1250 converter is missing or cannot hold the fixture");
    return bytes;
}

// A file that cannot be opened gives an empty array, the same as an empty file, so a case that
// must tell the two apart also checks that the file exists.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Truncates and rewrites the file in place, as an outside program might, without going through
// DataFile. A failed check in here marks the test as failed but returns only from this helper; the
// caller runs on.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Permission bits stop no one who runs as root, so there the cases that need them are run by the writer helper
// as the unprivileged user "nobody", after the test's folder has been handed to it: the owner's bits that a
// case sets then apply to the user who writes.
constexpr uid_t unprivileged = 65534;

bool runningAsRoot()
{
    return ::geteuid() == 0;
}

// Call this after the files are made and their permission bits set, and before actAsUser: a file
// made later would still belong to root. It covers the folder and its direct entries, not deeper
// levels. For an ordinary user it does nothing, since the files are already that user's.
void handOver(const QString& folder)
{
    if (!runningAsRoot())
        return;
    // lchown changes a symbolic link itself, never what it points to, so a link in the folder
    // cannot pass a file outside it to the other user.
    QVERIFY(::lchown(QFile::encodeName(folder).constData(), unprivileged, unprivileged) == 0);
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden))
        QVERIFY(::lchown(QFile::encodeName(entry.filePath()).constData(), unprivileged, unprivileged) == 0);
}

// One write ("write", section, key, value) or delete ("delete", section, key) on the file, made by a user whom
// permission bits stop; the refusal's text, empty when it went through.
QString actAsUser(const QString& path, const QStringList& action)
{
    // An ordinary user is already stopped by permission bits, so the call is made right here and
    // the exception's text is the result. Any first word other than "write" is taken as a delete,
    // and the action must hold as many items as that branch reads: four for a write, three for a
    // delete.
    if (!runningAsRoot()) {
        try {
            DataFile file(path);
            if (action[0] == u"write")
                file.WriteString(action[1], action[2], action[3]);
            else
                file.DeleteKey(action[1], action[2]);
        } catch (const AppError& e) {
            return e.text();
        }
        return {};
    }
    QProcess writer;
    const QString id = QString::number(unprivileged);
    // Both user and group are switched, and the supplementary groups dropped, so that no group of
    // root's can still open the file. What follows the helper's name is its own command line: the
    // path, then the action.
    writer.start(QStringLiteral("setpriv"), QStringList{"--reuid=" + id, "--regid=" + id, "--clear-groups",
                                                        QStringLiteral(DATAFILE_WRITER), path} +
                                                action);
    // A helper that is missing, crashes or takes over 30 seconds returns a text of its own. An
    // empty result would read as success, and the cases that expect success would pass with
    // nothing written.
    if (!writer.waitForFinished(30'000) || writer.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("the writer helper did not run under setpriv: ") + writer.errorString();
    const QString error = QString::fromUtf8(writer.readAllStandardError()).trimmed();
    // The exit code decides, not the error output: a run that ends with 0 counts as gone through
    // even if something was printed on the way.
    return writer.exitCode() == 0 ? QString() : error;
}

// A hand-edited file with every rule a reader has to follow.
const QString handEdited = QStringLiteral("; Virand data\r\n"
                                          "orphan=before any section\r\n"
                                          "[Feljegyzés]\r\n"
                                          "Jan. 01.=Újév\r\n"
                                          "  Ápr. 05. \t=  spaced value \t \r\n"
                                          "Máj. 01.=\"double quoted\"\r\n"
                                          "Jún. 01.='single quoted'\r\n"
                                          "Júl. 01.=\"mismatched'\r\n"
                                          "Aug. 01.=\"\r\n"
                                          "Sze. 01.=a=b=c\r\n"
                                          "Okt. 01.=\r\n"
                                          "  ; Nov. 01.=commented out\r\n"
                                          "Nov. 02.\r\n"
                                          "Dec. 24.=first\r\n"
                                          "DEC. 24.=second\r\n"
                                          "Dec. 25.=\" inner blanks kept \"\r\n"
                                          "Dec. 26.=''quoted twice''\r\n"
                                          "\v Dec. 27.\v =\v\tvertical tabs\v \r\n"
                                          "\r\n"
                                          "  [ Üzenet ]  trailing text\r\n"
                                          "Már. 05. - 14:30=Hello\r\n"
                                          "[Feljegyzés]\r\n"
                                          "Feb. 02.=in the second copy of the section\r\n"
                                          "[Futtatás\r\n"
                                          "Dec. 31. - 23:59=last line without a break");

} // namespace

// The cases share one fixture: init() makes an empty temporary folder and the path of a data file
// in it, and cleanup() removes both, around each test function and each of its data rows. A case
// therefore starts with no file and writes the one it needs. Expected files are compared as whole
// byte arrays, so a changed byte anywhere in the file fails the case, not just one in the edited
// line.
class TestDataFile : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Only a name after init(); nothing exists there until a case makes it. It is usually a
    // regular file, but some cases put a pipe, a device or a folder in its place.
    QString path;

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        path = dir->filePath(QStringLiteral("Virand.dat"));
    }
    void cleanup()
    {
        // Undo what the refused-write cases did, so that the directory can be removed.
        QFile::setPermissions(dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Fails without notice where a case left no file, which is fine: the result is not looked
        // at. The folder's own bits are put back first, since the file is reached through the
        // folder.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        dir.reset();
    }

    // Each row asks one key of the hand-edited text. Value and existence are separate columns
    // because an empty answer alone is ambiguous: "Okt. 01." is there with an empty value, while
    // "Mar. 01." is not there at all, and both read as empty text.
    void read_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("exists");
        // clang-format off
        QTest::newRow("plain")                    << "Feljegyzés" << "Jan. 01." << "Újév"                 << true;
        QTest::newRow("blanks around key, value") << "Feljegyzés" << "Ápr. 05." << "spaced value"         << true;
        QTest::newRow("blanks around asked key")  << "Feljegyzés" << " Ápr. 05.\t" << "spaced value"      << true;
        // The file spells it "Ápr. 05.", so Á must match whether or not the rest of the key is in
        // capitals. A comparison that folds ASCII letters alone would still pass this row; the
        // section row below needs é and É to match.
        QTest::newRow("accented upper case key")  << "Feljegyzés" << "ÁPR. 05." << "spaced value"         << true;
        QTest::newRow("upper case section")       << "FELJEGYZÉS" << "jan. 01." << "Újév"                 << true;
        QTest::newRow("double quotes removed")    << "Feljegyzés" << "Máj. 01." << "double quoted"        << true;
        QTest::newRow("single quotes removed")    << "Feljegyzés" << "Jún. 01." << "single quoted"        << true;
        // The line opens with a double quote and ends with a single one. Quotes go only as a pair
        // of the same kind, so both stay in the value.
        QTest::newRow("mismatched quotes kept")   << "Feljegyzés" << "Júl. 01." << "\"mismatched'"        << true;
        // One quote is the first and the last character of the value at once. Without a demand for
        // two characters it would be taken for a pair and removed.
        QTest::newRow("lone quote kept")          << "Feljegyzés" << "Aug. 01." << "\""                   << true;
        // The line holds ''quoted twice'' and the answer still has one quote on each side, so the
        // removal happens once and is not repeated until no pair is left.
        QTest::newRow("one pair only")            << "Feljegyzés" << "Dec. 26." << "'quoted twice'"       << true;
        QTest::newRow("vertical tabs are blanks") << "Feljegyzés" << "Dec. 27." << "vertical tabs"      << true;
        QTest::newRow("vertical tab, asked key")  << "Feljegyzés" << "\vDec. 27." << "vertical tabs"    << true;
        // Blanks are trimmed before the quotes are removed and not again afterwards. That makes
        // quotes the way to keep blanks at the ends of a value.
        QTest::newRow("blanks inside quotes")     << "Feljegyzés" << "Dec. 25." << " inner blanks kept "  << true;
        // The first "=" ends the key and later ones belong to the value: "Sze. 01.=a=b=c" is the
        // key "Sze. 01." with the value "a=b=c".
        QTest::newRow("= in value")               << "Feljegyzés" << "Sze. 01." << "a=b=c"                << true;
        QTest::newRow("empty value")              << "Feljegyzés" << "Okt. 01." << ""                     << true;
        // Asked for with its semicolon, so the row shows that a comment line is no entry under its
        // literal name either; the next row asks for the key without it.
        QTest::newRow("comment")                  << "Feljegyzés" << "; Nov. 01." << ""                   << false;
        QTest::newRow("commented key")            << "Feljegyzés" << "Nov. 01." << ""                     << false;
        QTest::newRow("line without =")           << "Feljegyzés" << "Nov. 02." << ""                     << false;
        QTest::newRow("duplicate key: first")     << "Feljegyzés" << "Dec. 24." << "first"                << true;
        // "Feb. 02." stands under a second [Feljegyzés] header. A lookup stays in the first
        // section of that name and does not join the copies.
        QTest::newRow("second copy of section")   << "Feljegyzés" << "Feb. 02." << ""                     << false;
        // The header line is "  [ Üzenet ]  trailing text": blanks before the bracket and around
        // the name do not count, and neither does what follows the closing bracket.
        QTest::newRow("header blanks, tail text") << "Üzenet"     << "Már. 05. - 14:30" << "Hello"        << true;
        // Without a closing bracket the name runs to the end of the line. This entry is also the
        // last line of the file and has no line break, so the row covers both.
        QTest::newRow("header without ]")         << "Futtatás"   << "Dec. 31. - 23:59" << "last line without a break" << true;
        QTest::newRow("before any section")       << ""           << "orphan"   << ""                     << false;
        QTest::newRow("missing key")              << "Feljegyzés" << "Mar. 01." << ""                     << false;
        QTest::newRow("missing section")          << "Emlékirat"  << "Jan. 01." << ""                     << false;
        QTest::newRow("key of another section")   << "Üzenet"     << "Jan. 01." << ""                     << false;
        // clang-format on
    }
    void read()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, exists);
        // Made before the file exists and kept through all three rewrites, so each round also
        // shows that the object answers from the present file and not from the one it read first.
        const DataFile file(path);
        // The same answers whether the lines end in CR LF, in LF alone or in CR alone (old editors).
        for (const QString& lineBreak : {QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r")}) {
            // replace() changes the string it is called on, hence the copy. The first round
            // replaces CR LF by itself and so uses the text as it stands.
            writeBytes(path, win1250(QString(handEdited).replace(QStringLiteral("\r\n"), lineBreak)));
            QCOMPARE(file.ReadString(section, key), value);
            QCOMPARE(file.ValueExists(section, key), exists);
        }
    }

    void missingFileReadsEmpty()
    {
        const DataFile file(path);
        QCOMPARE(file.ReadString(u"Feljegyzés", u"Jan. 01."), QString());
        QVERIFY(!file.ValueExists(u"Feljegyzés", u"Jan. 01."));
        QCOMPARE(file.ReadSection(u"Feljegyzés"), QStringList());
        // The old item must be gone afterwards: the list is emptied even when there is no file to
        // fill it from.
        QStringList target{QStringLiteral("stale")};
        file.ReadSectionValues(u"Feljegyzés", target);
        QCOMPARE(target, QStringList());
        // None of the reads above may create the file as a side effect.
        QVERIFY(!QFile::exists(path));
    }

    void notARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("socket") << "socket";
        QTest::newRow("character device") << "device";
        QTest::newRow("folder") << "folder";
    }
    void notARegularFile()
    {
        // A plain open of a pipe waits for a writer and a device reads without end: a fault here hangs the test.
        QFETCH(QString, kind);
        const QByteArray native = QFile::encodeName(path);
        int socketFd = -1;
        // Turned off only for the link to the system's zero device, where the write and delete
        // checks are skipped.
        bool writable = true;
        if (kind == "pipe") {
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        } else if (kind == "socket") {
            socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // The path must fit with room for a closing zero byte. The structure starts zeroed and
            // the size is strictly less than the array, so the byte after the copied path stays
            // zero.
            QVERIFY(native.size() < qsizetype(sizeof address.sun_path));
            std::copy(native.begin(), native.end(), address.sun_path);
            // Binding is what makes the socket's entry in the folder. That entry stays after the
            // descriptor is closed, so the guard below need only care for the descriptor.
            QCOMPARE(::bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        } else if (kind == "device") {
            // The zero device made here where the system allows it; else a link to the system's own, which is
            // only read, so that a faulty write can never replace it.
            if (::mknod(native.constData(), S_IFCHR | 0666, makedev(1, 5)) != 0) {
                QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
                writable = false;
            }
        } else {
            QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("Virand.dat")));
        }
        // A failed check returns from the function at once, so the descriptor is closed by a guard
        // and not by a line at the end.
        const auto closeSocket = qScopeGuard([&] {
            if (socketFd >= 0)
                ::close(socketFd);
        });
        DataFile file(path);
        QCOMPARE(file.ReadString(u"A", u"k"), QString());
        QVERIFY(!file.ValueExists(u"A", u"k"));
        QCOMPARE(file.ReadSection(u"A"), QStringList());
        QStringList target{QStringLiteral("stale")};
        file.ReadSectionValues(u"A", target);
        QCOMPARE(target, QStringList());
        if (writable) {
            try {
                file.WriteString(u"A", u"k", u"v");
                // QFAIL records the failure and returns; it throws nothing, so the handler below
                // sees only a refusal that came from the write.
                QFAIL("the write went through");
            } catch (const AppError& e) {
                QCOMPARE(e.text(), "Unable to write to " + path + ": Virand.dat nem közönséges fájl");
            }
            // Unlike the write, the delete must stay quiet here: an exception from it would not be
            // caught and would fail the case.
            file.DeleteKey(u"A", u"k");
        }
        const QFileInfo after(path);
        // Whatever was put there must still be there and still not be a regular file. A writer
        // that renamed a new file over the path would turn the pipe or socket into an ordinary
        // file.
        QVERIFY(after.exists() && !after.isFile());
        // QDir::System is needed for pipes, sockets and devices to be listed at all. Exactly one
        // name also means that no save file was left beside it.
        QCOMPARE(QDir(dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System),
                 QStringList{"Virand.dat"});
    }

    // The keys column is what ReadSection gives, the lines column what ReadSectionValues gives for
    // the same section. Keys come in the file's own spelling with the blanks around them trimmed,
    // and values as a lookup returns them: "Máj. 01." is listed without its quotes.
    void list_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("lines");
        // A key written twice is listed on both its lines, each with the value a lookup gives (the first).
        QTest::newRow("file order, empty value, duplicate twice, comments and lines without = left out")
            << "feljegyzés"
            << QStringList{"Jan. 01.", "Ápr. 05.", "Máj. 01.", "Jún. 01.", "Júl. 01.", "Aug. 01.", "Sze. 01.",
                           "Okt. 01.", "Dec. 24.", "DEC. 24.", "Dec. 25.", "Dec. 26.", "Dec. 27."}
            << QStringList{"Jan. 01.=Újév",
                           "Ápr. 05.=spaced value",
                           "Máj. 01.=double quoted",
                           "Jún. 01.=single quoted",
                           "Júl. 01.=\"mismatched'",
                           "Aug. 01.=\"",
                           "Sze. 01.=a=b=c",
                           "Okt. 01.=",
                           "Dec. 24.=first",
                           "DEC. 24.=first",
                           "Dec. 25.= inner blanks kept ",
                           "Dec. 26.='quoted twice'",
                           "Dec. 27.=vertical tabs"};
        QTest::newRow("last line without a break") << "Futtatás" << QStringList{"Dec. 31. - 23:59"}
                                                   << QStringList{"Dec. 31. - 23:59=last line without a break"};
        QTest::newRow("missing section") << "Emlékirat" << QStringList() << QStringList();
    }
    void list()
    {
        QFETCH(QString, section);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, lines);
        const DataFile file(path);
        for (const QString& lineBreak : {QStringLiteral("\r\n"), QStringLiteral("\r")}) {
            writeBytes(path, win1250(QString(handEdited).replace(QStringLiteral("\r\n"), lineBreak)));
            QCOMPARE(file.ReadSection(section), keys);
            // Starts with an old item, so a listing that appended to the list instead of replacing
            // its content would show one line too many.
            QStringList target{QStringLiteral("left from before")};
            file.ReadSectionValues(section, target);
            QCOMPARE(target, lines);
        }
    }

    void keyWrittenTwiceIsDeletedLineByLine()
    {
        // Each delete takes the first line: the list shows what is left, and the count goes down one by one.
        writeBytes(path, "[A]\r\nk=1\r\nj=x\r\nK=2\r\n");
        DataFile file(path);
        QCOMPARE(file.ReadSection(u"A"), (QStringList{"k", "j", "K"}));
        file.DeleteKey(u"A", u"k");
        QStringList lines;
        file.ReadSectionValues(u"A", lines);
        QCOMPARE(lines, (QStringList{"j=x", "K=2"}));
        // The same call as before now reaches "K=2", because the first match in file order is
        // taken and case is ignored. One call removes one line: after the first delete the key
        // still exists, with the value 2.
        file.DeleteKey(u"A", u"k");
        file.ReadSectionValues(u"A", lines);
        QCOMPARE(lines, QStringList{"j=x"});
    }

    // Each row gives the whole file before and after one WriteString. The rows fix where a new
    // line goes, which bytes of a replaced line stay, and which line break is written.
    void write_data()
    {
        QTest::addColumn<QString>("before"); // a null text: no file
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("after");
        // A comment and a blank line stand between the last entry of [A] and the next header, so
        // the expected text shows whether a new key went after the last entry or to the end of the
        // section.
        const QString two = "[A]\r\nk1=v1\r\n; note\r\n\r\n[B]\r\nz=1\r\n";
        // clang-format off
        QTest::newRow("new file")                  << QString()    << "Feljegyzés" << "Jan. 01." << "Újév"
                                                   << "[Feljegyzés]\r\nJan. 01.=Újév\r\n";
        QTest::newRow("replace in place")          << two          << "A" << "k1" << "new"
                                                   << "[A]\r\nk1=new\r\n; note\r\n\r\n[B]\r\nz=1\r\n";
        // The bytes up to and including "=" stay, odd blanks and spelling included, and everything
        // after it up to the line break is replaced: "  Key 1 \t= old " becomes "  Key 1 \t=x".
        QTest::newRow("replace keeps key spelling")<< "[A]\r\n  Key 1 \t= old \r\n[B]\r\n" << "a" << "KEY 1" << "x"
                                                   << "[A]\r\n  Key 1 \t=x\r\n[B]\r\n";
        QTest::newRow("replace with empty value")  << two          << "A" << "k1" << ""
                                                   << "[A]\r\nk1=\r\n; note\r\n\r\n[B]\r\nz=1\r\n";
        // Neither quoted nor trimmed on the way out. By the reading rules above this value comes
        // back as a=b, without its blanks and quotes, so what is read need not equal what was
        // written.
        QTest::newRow("value stored as it is")     << two          << "B" << "z" << "  \"a=b\"  "
                                                   << "[A]\r\nk1=v1\r\n; note\r\n\r\n[B]\r\nz=  \"a=b\"  \r\n";
        QTest::newRow("after the last entry")      << two          << "A" << "k2" << "v2"
                                                   << "[A]\r\nk1=v1\r\nk2=v2\r\n; note\r\n\r\n[B]\r\nz=1\r\n";
        // The commented line is neither revived nor overwritten; the new entry goes after k1, the
        // last real entry, and so before the comment.
        QTest::newRow("commented key is no entry") << "[A]\r\nk1=v1\r\n;k2=old\r\n" << "A" << "k2" << "v2"
                                                   << "[A]\r\nk1=v1\r\nk2=v2\r\n;k2=old\r\n";
        // With no entry to follow, the new line goes right after the header, ahead of the comment.
        QTest::newRow("section without entries")   << "[A]\r\n; c\r\n[B]\r\n" << "A" << "k" << "v"
                                                   << "[A]\r\nk=v\r\n; c\r\n[B]\r\n";
        QTest::newRow("new section at the end")    << two          << "C" << "k" << "v"
                                                   << two + "[C]\r\nk=v\r\n";
        // The last line had no break. One is put in before the new header, which would otherwise
        // run on from the value as "k=v[B]".
        QTest::newRow("break added, new section")  << "[A]\r\nk=v" << "B" << "x" << "y"
                                                   << "[A]\r\nk=v\r\n[B]\r\nx=y\r\n";
        QTest::newRow("break added, new key")      << "[A]\r\nk=v" << "A" << "k2" << "w"
                                                   << "[A]\r\nk=v\r\nk2=w\r\n";
        QTest::newRow("break added after header")  << "[A]"        << "A" << "k" << "v"
                                                   << "[A]\r\nk=v\r\n";
        // Replacing an unbroken last line also ends it with CR LF, so the file grows by a break
        // that was not there.
        QTest::newRow("replace last line")         << "[A]\r\nk=v" << "A" << "k" << "w"
                                                   << "[A]\r\nk=w\r\n";
        QTest::newRow("CR-only file, replace")     << "[A]\rk=v\r[B]\r" << "A" << "k" << "w"
                                                   << "[A]\rk=w\r[B]\r";
        // The CR after k=v counts as a full line break, so no LF is added to it. The new line ends
        // in CR LF whatever the rest of the file uses, and the other lines keep their single CR.
        QTest::newRow("CR-only file, new key")     << "[A]\rk=v\r[B]\rz=1\r" << "A" << "k2" << "w"
                                                   << "[A]\rk=v\rk2=w\r\n[B]\rz=1\r";
        // A CR as the last byte already closes the line. Taking it for an unfinished break would
        // add a second one and leave an empty line before j=w.
        QTest::newRow("CR-only file, CR at the end") << "[A]\rk=v\r" << "A" << "j" << "w"
                                                   << "[A]\rk=v\rj=w\r\n";
        QTest::newRow("CR-only file, new section") << "[A]\rk=v\r" << "B" << "z" << "1"
                                                   << "[A]\rk=v\r[B]\r\nz=1\r\n";
        QTest::newRow("vertical tabs kept")        << "[A]\r\n\vk\v=\vold\r\n" << "A" << "k" << "x"
                                                   << "[A]\r\n\vk\v=x\r\n";
        QTest::newRow("LF file keeps its lines")   << "[A]\nk=v\n[B]\nz=1\n" << "A" << "k2" << "w"
                                                   << "[A]\nk=v\nk2=w\r\n[B]\nz=1\n";
        QTest::newRow("duplicate key: first")      << "[A]\r\nk=1\r\nK=2\r\n" << "A" << "k" << "3"
                                                   << "[A]\r\nk=3\r\nK=2\r\n";
        // [a] is the same section as [A] when case is ignored, yet the new key goes to the first
        // of them, which is also the one a read looks in. In the second copy it could not be found
        // again.
        QTest::newRow("duplicate section: first")  << "[A]\r\nk=1\r\n[B]\r\n[a]\r\nj=2\r\n" << "A" << "n" << "3"
                                                   << "[A]\r\nk=1\r\nn=3\r\n[B]\r\n[a]\r\nj=2\r\n";
        QTest::newRow("accented case ignored")     << "[Emlékirat]\r\n2013. Ápr. 05.=régi\r\n" << "EMLÉKIRAT"
                                                   << "2013. ÁPR. 05." << "új"
                                                   << "[Emlékirat]\r\n2013. Ápr. 05.=új\r\n";
        // The x=1 above the first header belongs to no section, so it is left alone and a new x is
        // added under [A].
        QTest::newRow("lines before any section")  << "x=1\r\n[A]\r\n" << "A" << "x" << "2"
                                                   << "x=1\r\n[A]\r\nx=2\r\n";
        // clang-format on
    }
    void write()
    {
        QFETCH(QString, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, after);
        // Tells a null text from an empty one: only the row without a file skips this, and
        // WriteString has to create the file itself.
        if (!before.isNull())
            writeBytes(path, win1250(before));
        DataFile file(path);
        file.WriteString(section, key, value);
        QCOMPARE(readBytes(path), win1250(after));
        // Asked with the spelling given to the write, so rows that differ in case from the file
        // check the lookup as well as the bytes.
        QVERIFY(file.ValueExists(section, key));
    }

    void sameValueWritesNothing()
    {
        // The stored value has a blank on each side and the write below gives the same blanks. The
        // comparison must therefore use the text as it stands in the line: against the trimmed "v"
        // the new value would look different and the file would be rewritten.
        writeBytes(path, "[A]\r\nk= v \r\n");
        // Far enough back that any rewrite, even one with identical bytes, would show as a newer
        // modification time.
        const QDateTime longAgo = QDateTime::currentDateTimeUtc().addDays(-10);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
        }
        DataFile(path).WriteString(u"a", u"K", u" v ");
        QCOMPARE(QFileInfo(path).lastModified(), longAgo);
    }

    // A delete removes one whole line with its break and nothing else. Comments, blank lines and
    // the section's header stay, even when the section is left without entries.
    void remove_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("after");
        const QString file = "; c\r\n[A]\r\nk1=v1\r\nk2=v2\r\n\r\n[B]\r\nz=1\r\n";
        // clang-format off
        QTest::newRow("present")            << file << "A" << "k1" << "; c\r\n[A]\r\nk2=v2\r\n\r\n[B]\r\nz=1\r\n";
        QTest::newRow("case ignored")       << file << "a" << "K2" << "; c\r\n[A]\r\nk1=v1\r\n\r\n[B]\r\nz=1\r\n";
        // For an absent key or section the file must come out byte for byte as it went in.
        QTest::newRow("absent key")         << file << "A" << "k3" << file;
        QTest::newRow("absent section")     << file << "C" << "k1" << file;
        QTest::newRow("last key: header stays") << file << "B" << "z" << "; c\r\n[A]\r\nk1=v1\r\nk2=v2\r\n\r\n[B]\r\n";
        // The removed line had no break of its own, and the header before it keeps its break, so
        // "[A]\r\n" is left.
        QTest::newRow("last line, no break")<< "[A]\r\nk=v" << "A" << "k" << "[A]\r\n";
        QTest::newRow("LF lines")           << "[A]\nk=v\nj=w\n" << "A" << "k" << "[A]\nj=w\n";
        QTest::newRow("CR lines")           << "[A]\rk=v\rj=w\r" << "A" << "k" << "[A]\rj=w\r";
        QTest::newRow("duplicate: first")   << "[A]\r\nk=1\r\nk=2\r\n" << "A" << "k" << "[A]\r\nk=2\r\n";
        // Asks for the key with its semicolon. The line is a comment, so it cannot be deleted
        // under that name.
        QTest::newRow("comment untouched")  << "[A]\r\n;k=1\r\n" << "A" << ";k" << "[A]\r\n;k=1\r\n";
        // clang-format on
    }
    void remove()
    {
        QFETCH(QString, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, after);
        writeBytes(path, win1250(before));
        DataFile(path).DeleteKey(section, key);
        QCOMPARE(readBytes(path), win1250(after));
    }

    void deleteFromMissingFileCreatesNothing()
    {
        DataFile(path).DeleteKey(u"A", u"k");
        QVERIFY(!QFile::exists(path));
    }

    void hungarianLettersRoundTrip()
    {
        // Besides the letters this has Hungarian quotation marks, a dash and a section sign, which
        // code page 1250 holds too. None of the characters at the ends is a blank or a plain
        // quote, so the reading rules take nothing off and the text must come back whole.
        const QString letters = QStringLiteral("ÁÉÍÓÖŐÚÜŰ áéíóöőúüű „Árvíztűrő tükörfúrógép” – §");
        DataFile file(path);
        file.WriteString(u"Emlékirat", u"2013. Ápr. 05.", letters);
        QCOMPARE(file.ReadString(u"Emlékirat", u"2013. Ápr. 05."), letters);
        // The bytes of code page 1250, spelled out: Á=C1 é=E9 ő=F5 ű=FB „=84 ”=94 –=96 §=A7.
        QVERIFY(
            readBytes(path).startsWith("[Eml\xE9kirat]\r\n2013. \xC1pr. 05.=\xC1\xC9\xCD\xD3\xD6\xD5\xDA\xDC\xDB "));
        QVERIFY(readBytes(path).endsWith("\x84\xC1rv\xEDzt\xFBr\xF5 t\xFCk\xF6rf\xFAr\xF3g\xE9p\x94 \x96 \xA7\r\n"));
    }

    void byteOrderMark_data()
    {
        QTest::addColumn<QByteArray>("encoding");
        QTest::newRow("UTF-8") << QByteArray("UTF-8");
        QTest::newRow("UTF-16LE") << QByteArray("UTF-16LE");
        QTest::newRow("UTF-16BE") << QByteArray("UTF-16BE");
    }
    void byteOrderMark()
    {
        // As a text editor saves the file: the mark, then the text in that encoding, which the system's
        // converter makes here.
        QFETCH(QByteArray, encoding);
        const auto encoded = [&](const QString& text) {
            // An encoder writes its mark once, before its first output. A new one for each call
            // gives each expected file a mark of its own at the start.
            QStringEncoder encoder(encoding.constData(), QStringConverter::Flag::WriteBom);
            return QByteArray(encoder(text));
        };
        const QString before = QStringLiteral("[Feljegyzés]\r\nJan. 01.=Újév\r\nÁpr. 05.=régi\r\n[Emlékirat]\r\n"
                                              "2013. Máj. 01.=majális\r\n");
        writeBytes(path, encoded(before));
        DataFile file(path);
        QCOMPARE(file.ReadString(u"Feljegyzés", u"Jan. 01."), QStringLiteral("Újév"));
        QCOMPARE(file.ReadString(u"FELJEGYZÉS", u"ÁPR. 05."), QStringLiteral("régi"));
        QCOMPARE(file.ReadSection(u"feljegyzés"), (QStringList{"Jan. 01.", "Ápr. 05."}));

        // Characters outside code page 1250 are stored too, as the encoding holds them.
        const QString value = QStringLiteral("ő és ű, Привет 😀");
        file.WriteString(u"feljegyzés", u"ápr. 05.", value);
        // From here on the expected text is edited in step with the file and encoded as a whole
        // for each comparison. A lost or doubled mark, or a line that changed without being asked
        // to, would show.
        QString after = QString(before).replace(QStringLiteral("régi"), value);
        QCOMPARE(readBytes(path), encoded(after));
        file.WriteString(u"Emlékirat", u"2013. Máj. 02.", u"ős");
        // Emlékirat is the last section and its only entry the last line, so the new entry can
        // simply be appended to the expected text.
        after += QStringLiteral("2013. Máj. 02.=ős\r\n");
        QCOMPARE(readBytes(path), encoded(after));
        file.DeleteKey(u"Feljegyzés", u"Jan. 01.");
        after.remove(QStringLiteral("Jan. 01.=Újév\r\n"));
        QCOMPARE(readBytes(path), encoded(after));
        // The last reads use the object that made the edits, and the value with letters outside
        // code page 1250 must still be complete after two further edits of the file.
        QCOMPARE(file.ReadString(u"Feljegyzés", u"Ápr. 05."), value);
        QStringList lines;
        file.ReadSectionValues(u"Emlékirat", lines);
        QCOMPARE(lines, (QStringList{"2013. Máj. 01.=majális", "2013. Máj. 02.=ős"}));
    }

    void damagedUtf16IsNotRewritten()
    {
        // A lone surrogate and a last odd byte: converting the text back would change bytes no edit touched.
        const QByteArray before = QByteArray("\xFF\xFE[\0A\0]\0\r\0\n\0k\0=\0\x00\xD8\r\0\n\0", 22) + 'x';
        // The length of 22 is given because the literal is full of zero bytes. The value of k is
        // the two bytes 00 D8, in this byte order the unit D800, a surrogate without its partner;
        // the added x is half a unit at the end.
        writeBytes(path, before);
        DataFile file(path);
        // Damage does not stop a read: the section and its key are still found. Only writing back
        // is refused.
        QCOMPARE(file.ReadSection(u"A"), QStringList{"k"});
        try {
            file.WriteString(u"A", u"j", u"v");
            QFAIL("the write went through");
        } catch (const AppError& e) {
            QCOMPARE(e.text(),
                     "Unable to write to " + path + ": UTF-16 szövege sérült, változatlanul nem írható vissza");
        }
        // The refusal must come before the file is touched.
        QCOMPARE(readBytes(path), before);
    }

    void everyByteReadsBack()
    {
        // All bytes a line can hold, the five bytes the code page leaves unassigned included.
        QByteArray bytes;
        // Starting above the blank leaves out the control characters and line breaks, and four
        // more bytes are skipped, so 219 of the 223 values remain. The first byte is "!" and the
        // last FF, neither of them a blank or a quote, so reading trims nothing.
        for (int b = 0x21; b <= 0xFF; ++b)
            if (b != '=' && b != '"' && b != '\'' && b != 0x7F)
                bytes.append(static_cast<char>(b));
        writeBytes(path, "[A]\r\nk=" + bytes + "\r\n");
        DataFile file(path);
        const QString text = file.ReadString(u"A", u"k");
        QCOMPARE(text.size(), bytes.size());
        QStringDecoder decoder("windows-1250");
        const QString reference = decoder(bytes);
        // Where the system's converter has no character for a byte it gives the replacement
        // character, and there is nothing to compare. Those bytes are still covered by the size
        // check above and by writing the text back below.
        for (qsizetype i = 0; i < text.size(); ++i)
            if (reference[i] != QChar(QChar::ReplacementCharacter))
                QCOMPARE(text[i], reference[i]);
        // The decoded text goes back in under a second key and must give the very same bytes. Two
        // bytes read as one character could not both come back right.
        file.WriteString(u"A", u"j", text);
        QCOMPARE(readBytes(path), "[A]\r\nk=" + bytes + "\r\nj=" + bytes + "\r\n");
    }

    // Each row spoils one of section, key and value; the reason is the tail of the expected
    // message.
    void textTheFileCannotHold_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("reason");
        // clang-format off
        QTest::newRow("Cyrillic value")   << "A" << "k" << "Привет" << "'П' (U+041F) nem tárolható az 1250-es kódlapon";
        // The three characters before it can be stored, so the message must pick out the first one
        // that cannot, and name it as one code point and not as two surrogates.
        QTest::newRow("emoji value")      << "A" << "k" << "ok 😀"  << "'😀' (U+1F600) nem tárolható az 1250-es kódlapon";
        QTest::newRow("Greek key")        << "A" << "λ"  << "v"     << "'λ' (U+03BB) nem tárolható az 1250-es kódlapon";
        // Stored as it is, this value would add a second line, "b=c", which would then read as an
        // entry of its own.
        QTest::newRow("line break")       << "A" << "k" << "a\r\nb=c" << "sortörés nem tárolható";
        QTest::newRow("LF in key")        << "A" << "k\nj" << "v"   << "sortörés nem tárolható";
        // A header ends at the first closing bracket, so "[A]x]" would read back as section A and
        // the entry would turn up in the wrong place.
        QTest::newRow("] in section")     << "A]x" << "k" << "v"    << "a 'A]x' szakasznévben nem állhat ']'";
        // The line would be "k=j=v", which reads as the key k with the value "j=v".
        QTest::newRow("= in key")         << "A" << "k=j" << "v"    << "'k=j' nem lehet kulcs";
        QTest::newRow("key like a header")<< "A" << "[B]" << "v"    << "'[B]' nem lehet kulcs";
        // Given with a blank in front, but the message shows ";k": blanks around a key do not
        // count, and what is left would make the line a comment.
        QTest::newRow("key like a comment")<< "A" << " ;k" << "v"   << "';k' nem lehet kulcs";
        // clang-format on
    }
    void textTheFileCannotHold()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, reason);
        const QByteArray before = "[A]\r\nk=old\r\n";
        writeBytes(path, before);
        DataFile file(path);
        try {
            file.WriteString(section, key, value);
            QFAIL("the write went through");
        } catch (const AppError& e) {
            QCOMPARE(e.text(), "Unable to write to " + path + ": " + reason);
        }
        // The section and the key k are already in the file, so a write that went part of the way
        // would change these bytes.
        QCOMPARE(readBytes(path), before);
    }

    void refusedWrite_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::newRow("read-only file") << "read-only file";
        QTest::newRow("read-only folder, new file") << "read-only folder";
        QTest::newRow("unreadable file") << "unreadable file";
        QTest::newRow("missing folder") << "missing folder";
    }
    void refusedWrite()
    {
        QFETCH(QString, refusal);
        const QByteArray before = "[A]\r\nk=old\r\n";
        // Differs from path only for the missing folder. The checks at the end look at path in all
        // rows, which for that row is a file that never existed.
        QString target = path;
        if (refusal == "missing folder") {
            target = dir->filePath(QStringLiteral("missing/Virand.dat"));
        } else if (refusal == "read-only folder") {
            // The folder can still be read and entered, but no name can be added to it. With no
            // data file there yet, there is nothing to write in place either.
            QVERIFY(QFile::setPermissions(dir->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        } else {
            writeBytes(path, before);
            if (refusal == "read-only file")
                QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
            else // an empty read must not become the new file, which would wipe what it holds
                QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        }
        // Comes after the bits are set, since from here on they must apply to the user who owns
        // the files.
        handOver(dir->path());
        // The same text for all four rows, with no reason after the path, unlike the refusals for
        // characters that cannot be stored.
        QCOMPARE(actAsUser(target, {"write", "A", "k", "new"}), "Unable to write to " + target);
        QCOMPARE(actAsUser(target, {"delete", "A", "k"}), QString()); // reports nothing
        // The unreadable file must be made readable again before its bytes can be compared. Where
        // there is no file the call fails and is ignored.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(readBytes(path), QFileInfo(path).isFile() ? before : QByteArray());
        // No save file may be left behind by a refused write. For the missing folder the list must
        // be empty, so that folder was not created either.
        QCOMPARE(QDir(dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QFileInfo(path).exists() ? QStringList{"Virand.dat"} : QStringList());
    }

    void leftoverCopies_data()
    {
        QTest::addColumn<bool>("byWrite");
        QTest::newRow("a read removes nothing") << false;
        QTest::newRow("a write removes old save files of ours") << true;
    }
    void leftoverCopies()
    {
        // A writer killed before its rename leaves its save file: ".Virand.dat.", eight small letters or digits,
        // ".virand-save". Every other name is the user's, however much it looks like a copy of the file.
        QFETCH(bool, byWrite);
        // Writes a file under the given name and moves its modification time back by so many
        // seconds, since age is one of the things that decide whether a copy goes.
        const auto make = [&](const QString& name, int ageSeconds) {
            writeBytes(dir->filePath(name), "[A]\r\nk=copy\r\n");
            QFile file(dir->filePath(name));
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-ageSeconds),
                                     QFileDevice::FileModificationTime));
        };
        constexpr int day = 24 * 3600;
        writeBytes(path, "[A]\r\nk=v\r\n");
        // The ages set the bounds: files of 120 and 75 seconds must go and one of 30 must stay, so
        // the limit lies somewhere between 30 and 75 seconds.
        make(QStringLiteral(".Virand.dat.a1b2c3d4.virand-save"), 120);
        make(QStringLiteral(".Virand.dat.zz09yy87.virand-save"), 75);
        make(QStringLiteral(".Virand.dat.q1w2e3r4.virand-save"), 30); // maybe a writer at work still
        // Near misses as well as plain names: capitals in the middle part, seven characters
        // instead of eight, something after the suffix, another file's name, and the name in small
        // letters.
        const QStringList users{"Virand.dat.backup",
                                "Virand.dat.Backup",
                                "Virand.dat.mentes",
                                "Virand.dat.regiek",
                                "Virand.dat.masola",
                                "Virand.dat.aBcDeF",
                                ".Virand.dat.backup",
                                ".Virand.dat.A1B2C3D4.virand-save",
                                ".Virand.dat.a1b2c3d.virand-save",
                                ".Virand.dat.a1b2c3d4.virand-save.bak",
                                ".Other.dat.a1b2c3d4.virand-save",
                                ".virand.dat.a1b2c3d4.virand-save"};
        // A day old, far beyond the age of the copies that are removed, so these files can be
        // spared only for their names.
        for (const QString& name : users)
            make(name, day);
        // This link and the folder below have names that fit the pattern exactly, but neither is a
        // regular file, and both are expected to stay.
        QVERIFY(QFile::link(dir->filePath(QStringLiteral("Virand.dat.backup")),
                            dir->filePath(QStringLiteral(".Virand.dat.11111111.virand-save"))));
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral(".Virand.dat.22222222.virand-save")));
        // Taken before the first read and sorted by name, so the later lists can be compared item
        // by item and show both a removed and an added entry.
        const QStringList before =
            QDir(dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden, QDir::Name);
        DataFile file(path);
        QCOMPARE(file.ReadString(u"A", u"k"), QStringLiteral("v"));
        QCOMPARE(QDir(dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden, QDir::Name),
                 before);
        if (!byWrite)
            return;
        file.WriteString(u"A", u"j", u"w");
        // Only the two old copies may be missing. The list would also show a save file that this
        // write itself left behind.
        QStringList after = before;
        after.removeOne(QStringLiteral(".Virand.dat.a1b2c3d4.virand-save"));
        after.removeOne(QStringLiteral(".Virand.dat.zz09yy87.virand-save"));
        QCOMPARE(QDir(dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden, QDir::Name),
                 after);
        // The names still being there is not enough; the content of the user's files must be
        // unchanged as well.
        for (const QString& name : users)
            QCOMPARE(readBytes(dir->filePath(name)), "[A]\r\nk=copy\r\n");
    }

    void writableFileInReadOnlyFolder()
    {
        // No save file can be made beside it, so the file is written in place.
        writeBytes(path, "[A]\r\nk=old\r\n");
        // Names in the folder are now fixed: no file can be added, renamed or removed, though the
        // data file's own content can still be changed.
        QVERIFY(QFile::setPermissions(dir->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        handOver(dir->path());
        QCOMPARE(actAsUser(path, {"write", "A", "k", "new"}), QString());
        QCOMPARE(readBytes(path), "[A]\r\nk=new\r\n");
        // The new text is shorter than the old, so writing in place must also cut the file;
        // otherwise the end of the old content would remain after the header.
        QCOMPARE(actAsUser(path, {"delete", "A", "k"}), QString());
        QCOMPARE(readBytes(path), "[A]\r\n");
        QCOMPARE(QDir(dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{"Virand.dat"});
    }

    void permissionsKept()
    {
        writeBytes(path, "[A]\r\nk=v\r\n");
        const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
        QVERIFY(QFile::setPermissions(path, permissions));
        DataFile(path).WriteString(u"A", u"k", u"w");
        QCOMPARE(readBytes(path), "[A]\r\nk=w\r\n");
        // Qt reports the rights of the user who asks beside those of owner, group and others. The
        // flags for that user are derived and were not set above, so they are taken out before the
        // comparison.
        const auto ofThisUser = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
        QCOMPARE(QFile::permissions(path) & ~ofThisUser, permissions);
    }

    void longValuesAndBigSections()
    {
        // Far past what the old platform reader could hold: 2047 characters a value, 16384 bytes of keys.
        QString longText;
        // Each piece carries its own number, so a part lost or swapped in the middle changes the
        // text, and the closing word below shows that the end was not cut off.
        for (int i = 0; longText.size() < 100'000; ++i)
            longText += QStringLiteral("%1. nap: árvíztűrő tükörfúrógép; ").arg(i);
        longText += QStringLiteral("vége");
        QStringList keys;
        QString album = QStringLiteral("[Fotóalbum]\r\n");
        for (int day = 0; day < 3000; ++day) {
            // The number in brackets makes each key unique: day 5 gives "1900. Ápr. (5)" and day
            // 2999 gives "1908. Ápr. (2999)". Together the keys come to 49,890 characters, well
            // past the old limit on keys.
            keys << QStringLiteral("%1. Ápr. (%2)").arg(1900 + day / 366).arg(day);
            album += keys.last() + QStringLiteral("=/home/user/Képek/") + keys.last() + QStringLiteral(".jpg\r\n");
        }
        // The sixth key again, in capitals and as the last line of the section, thousands of lines
        // after the first. Lookups must still return the first one's value, however they find it.
        album += keys[5].toUpper() + QStringLiteral("=a later duplicate\r\n");
        writeBytes(path, win1250(album));
        DataFile file(path);
        file.WriteString(u"Emlékirat", u"2013. Ápr. 05.", longText);
        // Another write must not lose what a cut reader would not have seen.
        file.WriteString(u"Emlékirat", u"2013. Ápr. 06.", u"más");
        QCOMPARE(file.ReadString(u"Emlékirat", u"2013. Ápr. 05."), longText);
        QCOMPARE(file.ReadSection(u"Fotóalbum"), keys + QStringList{keys[5].toUpper()});
        QCOMPARE(file.ReadString(u"fotóalbum", keys.last()),
                 QStringLiteral("/home/user/Képek/") + keys.last() + QStringLiteral(".jpg"));
        QVERIFY(file.ValueExists(u"Fotóalbum", keys.last()));
        // A file changed moments ago is parsed anew at every read, and a section is indexed only at its second
        // lookup in one parse: these reads go line by line.
        for (int again = 0; again < 3; ++again)
            QCOMPARE(file.ReadString(u"Fotóalbum", keys[5].toLower()),
                     QStringLiteral("/home/user/Képek/") + keys[5] + QStringLiteral(".jpg"));
        // One listing looks every key up in one parse, all but the first through the section's index.
        QStringList albumLines;
        file.ReadSectionValues(u"Fotóalbum", albumLines);
        // One more than the keys, because the duplicate is listed on its own line.
        QCOMPARE(albumLines.size(), keys.size() + 1);
        // The line has the duplicate's spelling but the value of the first entry; "a later
        // duplicate" is not shown anywhere.
        QCOMPARE(albumLines.last(),
                 keys[5].toUpper() + QStringLiteral("=/home/user/Képek/") + keys[5] + QStringLiteral(".jpg"));
        QCOMPARE(albumLines[5].section(u'=', 1), albumLines.last().section(u'=', 1));
        QStringList lines;
        file.ReadSectionValues(u"Emlékirat", lines);
        QCOMPARE(lines,
                 (QStringList{QStringLiteral("2013. Ápr. 05.=") + longText, QStringLiteral("2013. Ápr. 06.=más")}));
        file.DeleteKey(u"Fotóalbum", keys.last());
        QVERIFY(!file.ValueExists(u"Fotóalbum", keys.last()));
        // The deleted key was the last one before the duplicate, so the rest must follow in
        // unbroken order with the duplicate still at the end.
        QCOMPARE(file.ReadSection(u"Fotóalbum"), keys.mid(0, keys.size() - 1) + QStringList{keys[5].toUpper()});
    }

    void changesOnDiskAreSeenAtOnce()
    {
        DataFile file(path);
        writeBytes(path, "[A]\r\nk=one\r\n");
        QCOMPARE(file.ReadString(u"A", u"k"), QStringLiteral("one"));
        // Neither the size nor the file's identity changes, and the rewrite may come within the
        // same tick of the file system's clock, so a reader cannot rely on the size or the time
        // alone.
        writeBytes(path, "[A]\r\nk=two\r\n"); // same size, rewritten in place
        QCOMPARE(file.ReadString(u"A", u"k"), QStringLiteral("two"));
        DataFile(path).WriteString(u"A", u"j", u"three"); // another DataFile of the same file
        QCOMPARE(file.ReadSection(u"A"), (QStringList{"k", "j"}));
        QFile::remove(path);
        // Once the file is gone the answer is empty, not the value last read.
        QCOMPARE(file.ReadString(u"A", u"k"), QString());
    }

    // A tick's reads take the file from one look: another program's change shows at the next look, and a
    // write of our own within the look is seen at once.
    void readsOfOneLookSeeOneFile()
    {
        writeBytes(path, "[A]\r\nk=one\r\n");
        DataFile file(path);
        {
            // Holds for as long as this object lives; the block's end is the end of the look.
            const DataFile::OneLook look;
            QCOMPARE(file.ReadString(u"A", u"k"), QStringLiteral("one"));
            writeBytes(path, "[A]\r\nk=two\r\nj=new\r\n");
            // The disk already says "two". The reads of one look must agree with each other, so
            // the old value stays and the new key j is not seen yet.
            QCOMPARE(file.ReadString(u"A", u"k"), QStringLiteral("one"));
            QVERIFY(!file.ValueExists(u"A", u"j"));
            file.WriteString(u"A", u"m", u"ours");
            QCOMPARE(file.ReadString(u"A", u"m"), QStringLiteral("ours"));
            // Our write started from the file on disk and not from the content held for the look,
            // so the other program's change survives it and becomes visible together with our own
            // key.
            QCOMPARE(file.ReadString(u"A", u"k"), QStringLiteral("two"));
        }
        writeBytes(path, "[A]\r\nk=three\r\n");
        QCOMPARE(file.ReadString(u"A", u"k"), QStringLiteral("three"));
    }

    // A missing file is one look too: it is not asked for again within the look, yet a file another program
    // makes then shows at the next look, and one we write within the look at once.
    void aMissingFileIsOneLook()
    {
        QFile::remove(path);
        DataFile file(path);
        {
            const DataFile::OneLook look;
            QCOMPARE(file.ReadString(u"A", u"k"), QString());
            writeBytes(path, "[A]\r\nk=two\r\n");
            // The file is there by now, but this look has found it missing and keeps to that.
            QVERIFY(!file.ValueExists(u"A", u"k"));
            QVERIFY(file.ReadSection(u"A").isEmpty());
        }
        QCOMPARE(file.ReadString(u"A", u"k"), QStringLiteral("two"));
        QFile::remove(path);
        {
            const DataFile::OneLook look;
            QCOMPARE(file.ReadString(u"A", u"k"), QString());
            file.WriteString(u"A", u"m", u"ours");
            // Our own write ends the earlier finding that there is no file, without waiting for
            // the look to end.
            QCOMPARE(file.ReadString(u"A", u"m"), QStringLiteral("ours"));
        }
    }

    void inPlaceChangeOfAnOldFileIsSeen()
    {
        // A file last changed long enough ago is read once and then only checked; a change that keeps its
        // size and puts its modification time back must still be seen.
        writeBytes(path, "[A]\r\nk=one\r\n");
        // Waits out the settling time and a little more. Before that the file would count as
        // freshly changed and be read anew each time, and the case would not reach the path it is
        // meant for.
        QThread::msleep(std::chrono::milliseconds(FileStamp::settleTime + std::chrono::milliseconds(200)).count());
        DataFile file(path);
        QCOMPARE(file.ReadString(u"A", u"k"), QStringLiteral("one"));
        // The second read of a settled, unchanged file is the one that may be answered from what
        // the first one kept.
        QCOMPARE(file.ReadString(u"A", u"k"), QStringLiteral("one"));
        const std::filesystem::path native = QFile::encodeName(path).toStdString();
        const auto modified = std::filesystem::last_write_time(native); // to the nanosecond
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Five bytes of "[A]\r\n" and two of "k=" put the value at offset 7. Three bytes over
            // three leave the size as it was.
            QVERIFY(f.seek(7));
            QCOMPARE(f.write("two"), 3);
        }
        // Done after the block has closed the file, since writing it out would set the time again.
        // Size and modification time are now both as before, so neither can give the change away.
        std::filesystem::last_write_time(native, modified);
        // Makes sure that the file system kept the exact time. If it had rounded it, the change
        // could be noticed by the time and the case would prove nothing.
        QCOMPARE(std::filesystem::last_write_time(native), modified);
        file.WriteString(u"A", u"j", u"x"); // starts from the bytes on disk, not from the ones read before
        QCOMPARE(readBytes(path), "[A]\r\nk=two\r\nj=x\r\n");
        QCOMPARE(file.ReadString(u"A", u"k"), QStringLiteral("two"));
    }

    void inWorkingDirectory()
    {
        ScopedWorkDir work;
        DataFile file = DataFile::inWorkingDirectory();
        QVERIFY(QFileInfo(file.path()).isAbsolute());
        file.WriteString(u"Feljegyzés", u"Jan. 01.", u"Újév");
        // Both sides are resolved to their canonical paths, because the temporary folder may be
        // reached through a symbolic link and then have two valid names.
        QCOMPARE(QFileInfo(file.path()).canonicalFilePath(),
                 QFileInfo(work.filePath(QStringLiteral("Virand.dat"))).canonicalFilePath());
        QCOMPARE(DataFile(work.filePath(QStringLiteral("Virand.dat"))).ReadString(u"Feljegyzés", u"Jan. 01."),
                 QStringLiteral("Újév"));
    }

    void workingDirectoryNamedInLatin2()
    {
        // "latáin2" with its "á" as the one Latin-2 byte 0xE1, which is not UTF-8: Qt's name of the folder has
        // U+FFFD in its place and leads nowhere, so the file is found by its bare name.
        const QByteArray folder = QFile::encodeName(dir->path()) + "/lat\xE1in2";
        QCOMPARE(::mkdir(folder.constData(), 0700), 0);
        const QString previous = QDir::currentPath();
        QCOMPARE(::chdir(folder.constData()), 0);
        // Goes back even when a check fails and returns early, so that cleanup() and the cases
        // after this one do not run from inside the folder.
        const auto back = qScopeGuard([&] { QDir::setCurrent(previous); });
        DataFile file = DataFile::inWorkingDirectory();
        file.WriteString(u"A", u"k", u"v");
        // The second write must find the file the first one made. If either used Qt's name of the
        // folder, the two keys would not end up together.
        file.WriteString(u"A", u"j", u"w");
        QCOMPARE(file.ReadSection(u"A"), (QStringList{"k", "j"}));
        QCOMPARE(readBytes(QStringLiteral("Virand.dat")), "[A]\r\nk=v\r\nj=w\r\n");
        {
            // A file dialog that visits another folder: the program comes back to this one, not to Qt's name of it.
            const KeptWorkingDirectory kept;
            // Leaves the folder on purpose; the guard above must bring the program back when the
            // block ends, which the relative name in the next read depends on.
            QVERIFY(QDir::setCurrent(QDir::rootPath()));
        }
        QCOMPARE(DataFile::inWorkingDirectory().ReadString(u"A", u"j"), QStringLiteral("w"));
        QCOMPARE(QDir(QStringLiteral(".")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{"Virand.dat"});
        // Messages name the folder as well as Qt can.
        QVERIFY(QFile::remove(QStringLiteral("Virand.dat")));
        // A folder in the file's place makes the write fail for a known reason, which is the way
        // to get at a message that names the path.
        QVERIFY(QDir().mkdir(QStringLiteral("Virand.dat")));
        try {
            file.WriteString(u"A", u"k", u"x");
            QFAIL("the write went through");
        } catch (const AppError& e) {
            // The unreadable byte shows as U+FFFD. The path in the message is for people to read;
            // it could not be used to open the file.
            QCOMPARE(e.text(), QStringLiteral("Unable to write to ") + dir->path() +
                                   QStringLiteral("/lat\uFFFDin2/Virand.dat: Virand.dat nem közönséges fájl"));
        }
    }
};

QTEST_GUILESS_MAIN(TestDataFile)
#include "tst_datafile.moc"
