// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// virand-almanac --name: the three lines of a listed name, and the refusal of any other text.
#include "AlmanacTool.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Calls the tool with --name arguments and checks its exit code, standard output and standard
// error together. The two data-driven tests run once for each row of their _data function: one for
// names that are found, one for texts that are refused. The last test covers the option without a
// value and its mention in the help. No test leaves anything behind for another, so their order
// does not matter.
class TestAlmanacName : public QObject {
    Q_OBJECT
private slots:
    // Entries as the name list publishes them.
    void listedName_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("out");
        // clang-format off
        QTest::newRow("first item")          << QStringList{u"--name"_s, u"Abigél"_s}
                                             << u"Héber\nAz apa öröme\nFebruár 9.\n"_s;
        QTest::newRow("value after =")       << QStringList{u"--name=Zsuzsanna"_s}
                                             << u"Héber\nLiliom\nFebruár 19., Augusztus 11.\n"_s;
        // A missing meaning still keeps its line, so the dates stay on the third.
        QTest::newRow("empty meaning")       << QStringList{u"--name"_s, u"Manna"_s}
                                             << u"Héber-Német-Magyar\n\nÁprilis 7.\n"_s;
        // The dates come out in the list's own spelling, neither spaced nor spelled out as in the
        // other rows.
        QTest::newRow("no blank in dates")   << QStringList{u"--name"_s, u"Mária"_s}
                                             << u"Héber-Görög-Latin\nEllenálló, Lázadó\nAug.15., Szept.8., Szept.12., Dec.8.\n"_s;
        QTest::newRow("remark as origin")    << QStringList{u"--name"_s, u"Lívia"_s}
                                             << u"'A Líviusz férfinév női párja'\nÓlomszürke, Kékes\nFebruár 12.\n"_s;
        // clang-format on
    }
    void listedName()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, out);
        const ToolRun run = runAlmanacTool(args, FixedClock());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out, out);
    }

    // Texts that are not names of the list: status 1, one line on stderr naming the text, nothing on stdout.
    void notAName_data()
    {
        QTest::addColumn<QString>("value");
        // A column of its own, because a control character is shown escaped and so differs from
        // the value.
        QTest::addColumn<QString>("shown"); // how the error line shows the text
        // clang-format off
        QTest::newRow("empty")               << QString()            << u"\"\""_s;
        QTest::newRow("lower-case initial")  << u"gyöngyvér"_s       << u"\"gyöngyvér\""_s;
        QTest::newRow("ő for the list's ö")  << u"Ernő"_s            << u"\"Ernő\""_s;
        QTest::newRow("only in the calendar")<< u"Katinka"_s         << u"\"Katinka\""_s;
        QTest::newRow("leading blank")       << u" Abigél"_s         << u"\" Abigél\""_s;
        QTest::newRow("trailing blank")      << u"Abigél "_s         << u"\"Abigél \""_s;
        QTest::newRow("accent dropped")      << u"Abigel"_s          << u"\"Abigel\""_s;
        // Printed raw, the break would split the message in two and fail the one-line check below.
        QTest::newRow("a line break")        << u"Abigél\nZita"_s    << u"\"Abigél\\u000aZita\""_s;
        // clang-format on
    }
    void notAName()
    {
        QFETCH(QString, value);
        QFETCH(QString, shown);
        // Both spellings must agree. For the empty row the second is a bare "--name=", which has
        // to count as an empty name with status 1, not as a missing value with status 2.
        for (const QStringList& args : {QStringList{u"--name"_s, value}, QStringList{u"--name="_s + value}}) {
            const ToolRun run = runAlmanacTool(args, FixedClock());
            QCOMPARE(run.exitCode, 1);
            QCOMPARE(run.out, QString());
            QCOMPARE(run.err.count(u'\n'), 1);
            // With the count of one above, this proves that the error text is exactly one finished
            // line.
            QVERIFY(run.err.endsWith(u'\n'));
            QVERIFY2(run.err.contains(shown), qPrintable(run.err));
        }
    }

    void usage()
    {
        // No value at all is a usage error, unlike the empty value in the rows above.
        const ToolRun missing = runAlmanacTool({u"--name"_s}, FixedClock());
        QCOMPARE(missing.exitCode, 2);
        QVERIFY(missing.err.contains(u"--name"_s));
        const ToolRun help = runAlmanacTool({u"--help"_s}, FixedClock());
        QVERIFY(help.out.contains(u"--name NAME"_s));
    }
};

// Runs without a GUI application, so no display is needed. The moc file is included below because
// the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestAlmanacName)
#include "tst_almanacname.moc"
