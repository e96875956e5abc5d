// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The program's command line: data folder options, Qt's own options let through, errors in one line.
#include "ScopedSettings.h"
#include "app/StartOptions.h"

#include <QDir>
#include <QTest>

// Feeds argument lists to parseStartOptions and checks the StartOptions that comes back, whose
// action decides which other fields are looked at. Each function ending in _data fills a table,
// and QTest runs the function it is named after once per row. Arguments go in as text, with the
// answer in dataFolder, or as raw bytes, with the answer in nativeDataFolder.
class TestStartOptions : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void userDataFollowsXdgDataHome();
    void folderNameAsTheSystemGivesIt_data();
    void folderNameAsTheSystemGivesIt();
};

using Action = StartOptions::Action;
// QTest keeps column values by meta-type, so the enum is declared to that system before
// addColumn<Action> and QFETCH use it.
Q_DECLARE_METATYPE(StartOptions::Action)

void TestStartOptions::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("folder"); // relative to the working directory; "" for none
    QTest::addColumn<QString>("errorPart");

    // clang-format off
    QTest::newRow("nothing: the working directory")   << QStringList{}                                   << Action::Run     << "" << "";
    QTest::newRow("data dir, separate value")         << QStringList{"--data-dir", "notes"}              << Action::Run     << "notes" << "";
    // The folder comes back cleaned as well as absolute: run in /w, a/../b has to give /w/b.
    QTest::newRow("data dir, joined value")           << QStringList{"--data-dir=a/../b"}                << Action::Run     << "b" << "";
    // The word after -platform belongs to that option and has to be passed over with it. Taken by
    // itself, "offscreen" would be a stray word and end in an error, as "notes" does below.
    QTest::newRow("Qt's platform option let through") << QStringList{"-platform", "offscreen", "--data-dir", "x"} << Action::Run << "x" << "";
    QTest::newRow("Qt's session option, two dashes")  << QStringList{"--session", "id"}                  << Action::Run     << "" << "";
    QTest::newRow("Qt flag")                          << QStringList{"-reverse"}                         << Action::Run     << "" << "";
    QTest::newRow("help wins over the rest")          << QStringList{"--data-dir", "x", "--help"}        << Action::Help    << "" << "";
    QTest::newRow("version")                          << QStringList{"--version"}                        << Action::Version << "" << "";
    QTest::newRow("data dir without a value")         << QStringList{"--data-dir"}                       << Action::Error   << "" << "--data-dir needs a folder";
    QTest::newRow("data dir with an empty value")     << QStringList{"--data-dir="}                      << Action::Error   << "" << "--data-dir needs a folder";
    // --user-data already chooses a folder, so a second choice is refused instead of one silently
    // winning.
    QTest::newRow("two folders")                      << QStringList{"--user-data", "--data-dir", "x"}   << Action::Error   << "" << "only one of";
    QTest::newRow("unknown option")                   << QStringList{"--frobnicate"}                     << Action::Error   << "" << "unknown option \"--frobnicate\"";
    QTest::newRow("a stray word")                     << QStringList{"notes"}                            << Action::Error   << "" << "unknown option \"notes\"";
    // The argument holds a real line break; the message has to show it as a backslash and an n.
    QTest::newRow("line break kept on one line")      << QStringList{"--a\nb"}                           << Action::Error   << "" << "\"--a\\nb\"";
    // clang-format on
}

void TestStartOptions::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QString, folder);
    QFETCH(QString, errorPart);

    const StartOptions options = parseStartOptions(arguments);
    QCOMPARE(options.action, action);
    // An empty folder column expects an empty dataFolder; a name is resolved against the working
    // directory first, so "notes" run in /w is compared as /w/notes. Help, version and error rows
    // leave dataFolder unchecked.
    if (action == Action::Run)
        QCOMPARE(options.dataFolder, folder.isEmpty() ? QString() : QDir::current().absoluteFilePath(folder));
    if (action == Action::Error) {
        QVERIFY2(options.error.startsWith(QLatin1String("virand: ")), qPrintable(options.error));
        QVERIFY2(options.error.contains(errorPart), qPrintable(options.error));
        QVERIFY(!options.error.contains(QLatin1Char('\n')));
    }
}

void TestStartOptions::userDataFollowsXdgDataHome()
{
    // The lambda bounds the life of dataHome: it exists while the arguments are parsed and is gone
    // before the comparison, so the result has to hold the folder already worked out.
    const StartOptions options = [] {
        const ScopedEnvironment dataHome("XDG_DATA_HOME", "/tmp/virand-test-data-home");
        return parseStartOptions({QStringLiteral("--user-data")});
    }();
    QCOMPARE(options.dataFolder, QStringLiteral("/tmp/virand-test-data-home/virandol"));
}

void TestStartOptions::folderNameAsTheSystemGivesIt_data()
{
    // "latáin2" with its "á" as the one Latin-2 byte 0xE1, which is not UTF-8: the folder is entered by the
    // command line's bytes, not by a name made of Qt's reading of them.
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<QByteArray>("folder");
    // The escape \xE1 ends at the "i" because that is no hex digit. A letter from a to f in its
    // place would be read as part of the escape.
    QTest::newRow("separate value") << QList<QByteArray>{"--data-dir", "/home/x/lat\xE1in2"}
                                    << QByteArray("/home/x/lat\xE1in2");
    QTest::newRow("joined value") << QList<QByteArray>{"--data-dir=/home/x/lat\xE1in2"}
                                  << QByteArray("/home/x/lat\xE1in2");
    // Unlike the text form, the bytes come back untouched: the ".." stays and no working directory
    // is put in front.
    QTest::newRow("relative") << QList<QByteArray>{"--data-dir", "lat\xE1in2/../b"} << QByteArray("lat\xE1in2/../b");
}

void TestStartOptions::folderNameAsTheSystemGivesIt()
{
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(QByteArray, folder);
    const StartOptions options = parseStartOptions(arguments);
    QCOMPARE(options.action, Action::Run);
    QCOMPARE(options.nativeDataFolder, folder);
}

QTEST_GUILESS_MAIN(TestStartOptions)
#include "tst_startoptions.moc"
