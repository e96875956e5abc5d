// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The data file seen through the program: the creation step over a name that holds no regular file, a huge
// note of today on the second almanac page, and the user's own copies of the file beside it.
#include "AppFixture.h"
#include "PageDriver.h"
#include "store/DataFile.h"
#include "store/Keys.h"
#include "store/Sections.h"
#include "ui/PickList.h"
#include "ui/Style.h"
#include "ui/TransparentTextBox.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTextDocument>

#include <functional>
#include <sys/stat.h>

namespace {

// Both windows built over a working directory that `prepare` has filled first, as AppFixture builds them.
struct ProgramOver {
    explicit ProgramOver(const std::function<void(const QString&)>& prepare)
        : clock({2013, 5, 5, 14, 5, 0})
    {
        Style::loadPageFonts();
        writeIconFile(dir.filePath(QStringLiteral("Virand.ico")));
        prepare(dir.filePath(QStringLiteral("Virand.dat")));
        cover = std::make_unique<TForm1>(
            context, [] {}, [] { return Desktop::Tray::None; });
        book = std::make_unique<TForm2>(context, *cover);
        connectCoverAndBook(*cover, *book);
    }
    ~ProgramOver()
    {
        book.reset();
        cover.reset();
    }

    ScopedWorkDir dir;
    FixedClock clock;
    RecordingReporter errors;
    FakeSystemActions system;
    AppContext context{clock, errors, system};
    std::unique_ptr<TForm1> cover;
    std::unique_ptr<TForm2> book;
};

// Words of every width, numbered so that any cut shows.
QString longText(qsizetype size)
{
    QString text;
    text.reserve(size + 64);
    for (int i = 0; text.size() < size; ++i)
        text += QStringLiteral("%1. sor: Árvíztűrő tükörfúrógép, iii WWW mmm; ").arg(i);
    return text;
}

} // namespace

class TestDataFileProgram : public QObject {
    Q_OBJECT
private slots:
    void creationStepOverNoRegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("link to the zero device") << "device";
    }
    void creationStepOverNoRegularFile()
    {
        // A plain open of the pipe would wait for a writer for ever: a fault here hangs the test.
        QFETCH(QString, kind);
        ProgramOver program([&](const QString& path) {
            if (kind == "pipe")
                QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            else
                QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        });
        QVERIFY(program.book);
        QCOMPARE(PageDriver(*program.book).box(QStringLiteral("NotesBox"))->count(), 0);
        program.book->SchedulerTimerTick();
        QCOMPARE(program.errors.errors, QStringList());
    }

    void usersCopiesStay()
    {
        // Copies the user made beside the file a day ago, named as a user names them, stay through the start
        // and a note saved on the notes page.
        const QStringList copies{"Virand.dat.backup", "Virand.dat.Backup", "Virand.dat.mentes", "Virand.dat.regiek",
                                 "Virand.dat.masola", "Virand.dat.aBcDeF", ".Virand.dat.backup"};
        ProgramOver program([&](const QString& path) {
            for (const QString& name : QStringList{"Virand.dat"} + copies) {
                QFile file(QFileInfo(path).dir().filePath(name));
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("[Feljegyz\xE9s]\r\nJan. 01.=\xDAj\xE9v\r\n");
                QVERIFY(file.flush()); // else the write at closing would stamp the time anew
                QVERIFY(
                    file.setFileTime(QDateTime::currentDateTimeUtc().addDays(-1), QFileDevice::FileModificationTime));
            }
        });
        program.book->OpenBookAtContents();
        program.book->ShowPage(program.book->page(3));
        program.book->SchedulerTimerTick();
        PageDriver driver(*program.book);
        QCOMPARE(driver.items(QStringLiteral("NotesBox")).size(), 1);
        QVERIFY(driver.pickByKeys(QStringLiteral("NoteMonthBox"), 1));
        QVERIFY(driver.pickByKeys(QStringLiteral("NoteDayBox"), 1));
        driver.type(QStringLiteral("NoteTextBox"), QStringLiteral("Második"));
        driver.click(QStringLiteral("NoteSaveButton"));
        QCOMPARE(program.errors.errors, QStringList());
        QCOMPARE(DataFile(program.dir.filePath(QStringLiteral("Virand.dat"))).ReadString(NoteSection, noteKey(2, 2)),
                 QStringLiteral("Második"));
        QStringList expected = QStringList{"Virand.dat", "Virand.ico"} + copies;
        expected.sort();
        QCOMPARE(QDir(program.dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden, QDir::Name),
                 expected);
    }

    void hugeNoteOfToday()
    {
        // 5 MB of text: what shows is its beginning, as far as the box reaches; the whole note is kept.
        AppFixture app;
        const QString note = longText(5'000'000).trimmed(); // as a read gives it back
        DataFile(app.dir.filePath(QStringLiteral("Virand.dat"))).WriteString(NoteSection, noteKey(5, 5), note);
        app.book->OpenBookAtContents();
        app.book->ShowPage(app.book->page(6));
        app.book->SchedulerTimerTick();
        auto* box = PageDriver(*app.book).find<TransparentTextBox>(QStringLiteral("TodayNotesBox"));
        QVERIFY(box);
        QCOMPARE(box->toPlainText(), note);
        const QString shown = box->document()->toPlainText();
        QVERIFY(shown.size() < 10'000);
        QVERIFY(note.startsWith(shown));
        QVERIFY(shown.startsWith(QStringLiteral("0. sor: Árvíztűrő tükörfúrógép, iii WWW mmm; 1. sor:")));
        QVERIFY(box->document()->size().height() > box->viewport()->height());
    }

    void showingWhatFitsLooksTheSame_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << QStringLiteral("Anyák napja");
        QTest::newRow("just past the box") << longText(800);
        QTest::newRow("many boxes") << longText(20'000);
        QTest::newRow("one long word") << QString(5000, u'm');
        QTest::newRow("line breaks") << QString(QStringLiteral("első\nmásodik\n\n")).repeated(200);
    }
    void showingWhatFitsLooksTheSame()
    {
        // The same pixels as a box that lays out the whole text.
        QFETCH(QString, text);
        Style::loadPageFonts();
        QWidget page;
        page.resize(700, 500);
        const QRect place(363, 56, 294, 385);
        TransparentTextBox whole(&page, place, true);
        TransparentTextBox fitting(&page, place, true, TransparentTextBox::Shows::WhatFits);
        whole.setPlainText(text);
        fitting.setPlainText(text);
        QCOMPARE(fitting.toPlainText(), text);
        QVERIFY(text.startsWith(fitting.document()->toPlainText()));
        QCOMPARE(fitting.grab().toImage(), whole.grab().toImage());
    }
};

QTEST_MAIN(TestDataFileProgram)
#include "tst_datafile_program.moc"
