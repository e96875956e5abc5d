// The error path: the full-stop rule of the error box and the guard that stops an action.
#include "TestSupport.h"

#include <QTest>

class TestErrors : public QObject {
    Q_OBJECT
private slots:
    void fullStop_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("added")            << "Icon image is not valid"  << "Icon image is not valid.";
        QTest::newRow("kept")             << "Unable to write to /x."   << "Unable to write to /x.";
        QTest::newRow("empty")            << ""                         << ".";
        QTest::newRow("other punctuation")<< "'x' is not valid!"        << "'x' is not valid!.";
        // clang-format on
    }
    void fullStop()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(withFullStop(text), shown);
    }

    void guardStopsAtFailingStep()
    {
        RecordingReporter reporter;
        QStringList steps;
        const bool ok = guarded(reporter, [&] {
            steps << "first";
            throw AppError("Unable to write to /tmp/Virand.dat");
            steps << "second";
        });
        QVERIFY(!ok);
        QCOMPARE(steps, QStringList{"first"});
        QCOMPARE(reporter.errors, QStringList{"Unable to write to /tmp/Virand.dat"});
    }
};

QTEST_GUILESS_MAIN(TestErrors)
#include "tst_errors.moc"
