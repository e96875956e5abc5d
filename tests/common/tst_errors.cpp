// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The error path: the full-stop rule of the error box and the guard that stops an action.
#include "TestSupport.h"

#include <QTest>

#include <new>
#include <stdexcept>

// Checks withFullStop on plain strings, then runs throwing lambdas through guarded with a
// RecordingReporter in place of a real error box. In the guard tests three things must agree:
// guarded returns false, the steps after the throw have not run, and the reporter holds exactly
// one text, that of the exception.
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
        // Empty text still gets its stop, so the result is never empty.
        QTest::newRow("empty")            << ""                         << ".";
        // Just a full stop counts as an ending; after an exclamation mark one is still added.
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
            // Not reached while the throw above leaves the lambda; if it ran, "second" would show
            // up in steps.
            steps << "second";
        });
        QVERIFY(!ok);
        QCOMPARE(steps, QStringList{"first"});
        QCOMPARE(reporter.errors, QStringList{"Unable to write to /tmp/Virand.dat"});
    }

    // Any other standard exception is reported with its own text as a last resort; none leaves the guard.
    void guardReportsOtherExceptions_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("runtime error") << 0 << "disk on fire";
        // The wording of bad_alloc differs between standard libraries, so the expected text is
        // asked from the one in use.
        QTest::newRow("bad allocation") << 1 << QString::fromLatin1(std::bad_alloc().what());
        QTest::newRow("out of range") << 2 << "vector index";
    }
    void guardReportsOtherExceptions()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        RecordingReporter reporter;
        bool after = false;
        const bool ok = guarded(reporter, [&] {
            if (kind == 0)
                throw std::runtime_error("disk on fire");
            if (kind == 1)
                throw std::bad_alloc();
            if (kind == 2)
                throw std::out_of_range("vector index");
            // Runs just for a kind without a throw above, so a new row without its own branch
            // fails on the checks below.
            after = true;
        });
        QVERIFY(!ok);
        QVERIFY(!after);
        QCOMPARE(reporter.errors, QStringList{text});
    }
};

QTEST_GUILESS_MAIN(TestErrors)
#include "tst_errors.moc"
