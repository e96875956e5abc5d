// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// A run task's command line read as a program and its arguments, and a picked path written as one word.
#include "platform/CommandLine.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks splitCommandLine and commandLineWord against exact expected results. Qt Test runs each
// test slot once per row of its _data slot, whose columns must match the names and types that
// QFETCH asks for. The path test also feeds the written word back through the splitter, so the
// quoting rules of the two functions cannot drift apart unnoticed.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void split_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("words");
        // clang-format off
        QTest::newRow("bare program")          << u"xclock"_s                         << QStringList{u"xclock"_s};
        QTest::newRow("plain arguments")       << u"/usr/bin/xclock -digital  -update 1"_s
                                               << QStringList{u"/usr/bin/xclock"_s, u"-digital"_s, u"-update"_s, u"1"_s};
        QTest::newRow("blanks and tabs around")<< u" \tprog\t a "_s                   << QStringList{u"prog"_s, u"a"_s};
        QTest::newRow("quoted program")        << u"\"/opt/my tools/run\" a"_s        << QStringList{u"/opt/my tools/run"_s, u"a"_s};
        QTest::newRow("quoted argument")       << u"prog \"a b\" c"_s                 << QStringList{u"prog"_s, u"a b"_s, u"c"_s};
        // A quotation mark neither starts nor ends a word, it only keeps blanks from separating:
        // --name=, a b and c join into one argument.
        QTest::newRow("quotes inside a word")  << u"prog --name=\"a b\"c"_s           << QStringList{u"prog"_s, u"--name=a bc"_s};
        // An empty pair of marks still counts as a word, so later arguments keep their positions.
        // A null QString compares equal to an empty one.
        QTest::newRow("empty argument")        << u"prog \"\" x"_s                    << QStringList{u"prog"_s, QString(), u"x"_s};
        // Of the three marks at the end, the first two stand for one literal mark and the third
        // closes the quote.
        QTest::newRow("doubled quote mark")    << u"prog \"say \"\"hi\"\"\""_s        << QStringList{u"prog"_s, u"say \"hi\""_s};
        QTest::newRow("unclosed quote")        << u"prog \"a b"_s                     << QStringList{u"prog"_s, u"a b"_s};
        QTest::newRow("backslashes as they are") << u"C:\\Windows\\notepad.exe a\\b"_s << QStringList{u"C:\\Windows\\notepad.exe"_s, u"a\\b"_s};
        QTest::newRow("accents")               << u"prog \"Őszi levél.txt\""_s        << QStringList{u"prog"_s, u"Őszi levél.txt"_s};
        QTest::newRow("nothing")               << QString()                           << QStringList();
        QTest::newRow("only blanks")           << u"   "_s                            << QStringList();
        // clang-format on
    }
    void split()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, words);
        QCOMPARE(splitCommandLine(line), words);
    }

    // A path is quoted only when it must be, and reads back as the same one word.
    void pathAsOneWord_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("word");
        // clang-format off
        QTest::newRow("plain")          << u"/usr/bin/xclock"_s        << u"/usr/bin/xclock"_s;
        QTest::newRow("blank")          << u"/home/a b/x.sh"_s         << u"\"/home/a b/x.sh\""_s;
        QTest::newRow("tab")            << u"/tmp/a\tb"_s              << u"\"/tmp/a\tb\""_s;
        QTest::newRow("quotation mark") << u"/tmp/say \"hi\".txt"_s    << u"\"/tmp/say \"\"hi\"\".txt\""_s;
        // The mark alone forces quoting: left bare, it would be read as opening a quote and vanish
        // from the path.
        QTest::newRow("quote, no blank")<< u"/tmp/a\"b"_s              << u"\"/tmp/a\"\"b\""_s;
        QTest::newRow("apostrophe")     << u"/tmp/it's"_s              << u"/tmp/it's"_s;
        // clang-format on
    }
    void pathAsOneWord()
    {
        QFETCH(QString, path);
        QFETCH(QString, word);
        QCOMPARE(commandLineWord(path), word);
        // The neighbours show that the word ends where it should, as an unclosed quote would
        // swallow next. The parentheses keep the macro from splitting the list at its commas.
        QCOMPARE(splitCommandLine(u"prog "_s + word + u" next"_s), (QStringList{u"prog"_s, path, u"next"_s}));
    }
};

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
