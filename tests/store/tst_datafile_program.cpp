// The data file seen through the program: the creation step over a name that holds no regular file.
#include "AppFixture.h"
#include "notes/NoteEditor.h"
#include "ui/PickList.h"
#include "ui/Style.h"

#include <QFile>
#include <QTest>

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
        cover = std::make_unique<TForm1>(context, [] {});
        book = std::make_unique<TForm2>(context, *cover);
        cover->setBook(book.get());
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
        QCOMPARE(program.book->noteEditor->NotesBox->count(), 0);
        program.book->SchedulerTimerTick();
        QCOMPARE(program.errors.errors, QStringList());
    }
};

QTEST_MAIN(TestDataFileProgram)
#include "tst_datafile_program.moc"
