// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The editors' core without any widget: listed lines taken apart by position (hand-edited lines included),
// keys from what the boxes show, the lists in the user's order and read again after every change.
#include "TestSupport.h"
#include "editing/BoxDate.h"
#include "editing/LineLayout.h"
#include "editing/SectionEditor.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The numbers the boxes select; -1 hour or minute, 0 for the others: no entry selected.
BoxDate boxes(int month, int day, int hour = -1, int minute = -1, int year = 0)
{
    BoxDate date;
    date.month = month;
    date.day = day;
    // Zero is a real hour and minute, so "nothing selected" needs -1 here, while month, day and
    // year can use 0. boxes(1, 1, 0, 0, 1900) therefore means midnight and still gives a task key.
    date.hour = hour;
    date.minute = minute;
    date.year = year;
    return date;
}

} // namespace

// Lets QTest store a BoxDate in a table column and QFETCH take it out again.
Q_DECLARE_METATYPE(BoxDate)

class TestEditingCore : public QObject {
    Q_OBJECT
private slots:
    // Lines as the lists show them, and as a hand-edited file can make them: each field is read in turn, and
    // the first that is not a number stops the reading with its conversion error.
    void takeApart_data()
    {
        QTest::addColumn<bool>("task");
        QTest::addColumn<QString>("line");
        // Counted from 1, with 0 for a name that is not a month. An unknown month does not stop
        // the reading: "Xyz. 09.=x" still gives its day.
        QTest::addColumn<int>("month");
        // Positions in the boxes' lists, not the numbers in the line. Days start at 1, so day 23
        // is entry 22; hours and minutes start at 0, so 07:05 gives 7 and 5. A number outside its
        // range gives -1 and the reading goes on, while a field that is no number ends the list
        // there.
        QTest::addColumn<QList<int>>("entries");
        QTest::addColumn<QString>("error");
        // Key and text are cut by position, whatever the fields hold. A note's key is its first 8
        // characters and a task's its first 16; the next character is skipped, whether it is "="
        // or not, and the rest is the text. Both are therefore filled even when error is set.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("note")               << false << u"Már. 05.=Anyák napja"_s << 3  << QList<int>{4}  << QString() << u"Már. 05."_s << u"Anyák napja"_s;
        QTest::newRow("note, empty text")   << false << u"Dec. 31.="_s           << 12 << QList<int>{30} << QString() << u"Dec. 31."_s << QString();
        QTest::newRow("note, text with =")  << false << u"Jan. 01.=a=b"_s        << 1  << QList<int>{0}  << QString() << u"Jan. 01."_s << u"a=b"_s;
        // Letter case is ignored when the month is looked up, but the key keeps the line's own
        // spelling, so it still matches the entry in the file.
        QTest::newRow("lower-case month")   << false << u"ápr. 09.=x"_s          << 4  << QList<int>{8}  << QString() << u"ápr. 09."_s << u"x"_s;
        QTest::newRow("no month")           << false << u"Xyz. 09.=x"_s          << 0  << QList<int>{8}  << QString() << u"Xyz. 09."_s << u"x"_s;
        QTest::newRow("day out of range")   << false << u"Jan. 32.=x"_s          << 1  << QList<int>{-1} << QString() << u"Jan. 32."_s << u"x"_s;
        QTest::newRow("day 00")             << false << u"Jan. 00.=x"_s          << 1  << QList<int>{-1} << QString() << u"Jan. 00."_s << u"x"_s;
        // The two-character field is " 7"; a leading blank is accepted in the number.
        QTest::newRow("day with a blank")   << false << u"Jan.  7.=x"_s          << 1  << QList<int>{6}  << QString() << u"Jan.  7."_s << u"x"_s;
        QTest::newRow("bad day")            << false << u"Jan. x5.=x"_s          << 1  << QList<int>{}   << u"'x5' is not a valid integer value"_s << u"Jan. x5."_s << u"x"_s;
        // The line ends inside the day field, which is then the single "0". That is a number, so
        // the outcome is -1 and not a conversion error.
        QTest::newRow("one-digit day 0")         << false << u"Jan. 0"_s              << 1  << QList<int>{-1} << QString() << u"Jan. 0"_s << QString();
        QTest::newRow("only a month")       << false << u"Jan"_s                 << 1  << QList<int>{}   << u"'' is not a valid integer value"_s << u"Jan"_s << QString();
        QTest::newRow("without =")          << false << u"Feb. 14. Valentin"_s   << 2  << QList<int>{13} << QString() << u"Feb. 14."_s << u"Valentin"_s;
        QTest::newRow("task")               << true  << u"Okt. 23. - 07:05=A számítógép"_s << 10 << QList<int>{22, 7, 5} << QString() << u"Okt. 23. - 07:05"_s << u"A számítógép"_s;
        QTest::newRow("task, hour 23:59")   << true  << u"Dec. 31. - 23:59=x"_s  << 12 << QList<int>{30, 23, 59} << QString() << u"Dec. 31. - 23:59"_s << u"x"_s;
        // Hour 24 and minute 60 are both just past their ranges. Each gives -1, and the bad hour
        // does not keep the minute from being read.
        QTest::newRow("task, hour 24")      << true  << u"Jan. 01. - 24:60=x"_s  << 1  << QList<int>{0, -1, -1}  << QString() << u"Jan. 01. - 24:60"_s << u"x"_s;
        QTest::newRow("task, bad hour")     << true  << u"Jan. 01. - a7:05=x"_s  << 1  << QList<int>{0}          << u"'a7' is not a valid integer value"_s << u"Jan. 01. - a7:05"_s << u"x"_s;
        // The minute has one character, so its two-character field takes in the "=" and the key
        // ends with it. The "x" then sits where the separator is expected and is skipped, which
        // leaves the text empty.
        QTest::newRow("task, bad minute")   << true  << u"Jan. 01. - 07:-=x"_s   << 1  << QList<int>{0, 7}       << u"'-=' is not a valid integer value"_s << u"Jan. 01. - 07:-="_s << QString();
        QTest::newRow("note, = in text")      << false << u"Ápr. 30.=a=b"_s          << 4  << QList<int>{29} << QString() << u"Ápr. 30."_s << u"a=b"_s;
        QTest::newRow("note, empty text in October") << false << u"Okt. 01.="_s     << 10 << QList<int>{0}  << QString() << u"Okt. 01."_s << QString();
        // The day is checked against 1 to 31 and not against the month, so 30 February still
        // selects entry 29.
        QTest::newRow("note, 30 February")    << false << u"Feb. 30.=x"_s            << 2  << QList<int>{29} << QString() << u"Feb. 30."_s << u"x"_s;
        QTest::newRow("month in upper case")  << false << u"ÁPR. 01.=x"_s            << 4  << QList<int>{0}  << QString() << u"ÁPR. 01."_s << u"x"_s;
        QTest::newRow("unknown month")        << false << u"Xyz. 05.=x"_s            << 0  << QList<int>{4}  << QString() << u"Xyz. 05."_s << u"x"_s;
        QTest::newRow("blank before digit")   << false << u"Jan.  5.=x"_s            << 1  << QList<int>{4}  << QString() << u"Jan.  5."_s << u"x"_s;
        QTest::newRow("day not a number")     << false << u"Jan. xx.=x"_s            << 1  << QList<int>{}   << u"'xx' is not a valid integer value"_s << u"Jan. xx."_s << u"x"_s;
        // A missing digit shifts everything after it by one: the day field becomes "5.", the key
        // takes in the "=", and the "x" is lost as the separator.
        QTest::newRow("one-digit day")        << false << u"Jan. 5.=x"_s             << 1  << QList<int>{}   << u"'5.' is not a valid integer value"_s << u"Jan. 5.="_s << QString();
        QTest::newRow("task, last minute of the year") << true << u"Dec. 31. - 23:59=Boldog új évet!"_s << 12 << QList<int>{30, 23, 59} << QString() << u"Dec. 31. - 23:59"_s << u"Boldog új évet!"_s;
        QTest::newRow("task, midnight")       << true  << u"Jan. 01. - 00:00=/usr/bin/x --y=1"_s << 1 << QList<int>{0, 0, 0} << QString() << u"Jan. 01. - 00:00"_s << u"/usr/bin/x --y=1"_s;
        QTest::newRow("task, letters for hour") << true << u"Máj. 01. - ab:30=x"_s   << 5  << QList<int>{0}     << u"'ab' is not a valid integer value"_s << u"Máj. 01. - ab:30"_s << u"x"_s;
        QTest::newRow("task, letter in minute") << true << u"Máj. 01. - 12:3x=x"_s   << 5  << QList<int>{0, 12} << u"'3x' is not a valid integer value"_s << u"Máj. 01. - 12:3x"_s << u"x"_s;
        // The hour field holds just "1", which is a valid number; the minute field lies past the
        // end of the line and is empty, which is the conversion error.
        QTest::newRow("task, short line")   << true  << u"Máj. 01. - 1"_s        << 5  << QList<int>{0, 1}       << u"'' is not a valid integer value"_s << u"Máj. 01. - 1"_s << QString();
        QTest::newRow("task without =")     << true  << u"Máj. 01. - 10:15 cmd"_s << 5 << QList<int>{0, 10, 15}  << QString() << u"Máj. 01. - 10:15"_s << u"cmd"_s;
        // clang-format on
    }
    void takeApart()
    {
        QFETCH(bool, task);
        QFETCH(QString, line);
        // The leading :: is needed because inside the class the plain name finds this test method,
        // which takes no arguments.
        const LineFields fields = ::takeApart(line, task ? TaskLineLayout : NoteLineLayout);
        // QTEST compares with the named column of the current row, so the expected values need no
        // QFETCH of their own.
        QTEST(fields.month, "month");
        QTEST(fields.entries, "entries");
        QTEST(fields.error, "error");
        QTEST(fields.key, "key");
        QTEST(fields.text, "text");
    }

    // Keys from the numbers the boxes select, none when a box the key needs selects nothing.
    void keysFromBoxes_data()
    {
        QTest::addColumn<BoxDate>("date");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("task");
        QTest::addColumn<QString>("diary");
        QTest::addColumn<QString>("photo");
        // clang-format off
        QTest::newRow("full")     << boxes(3, 5, 14, 30, 2013)  << u"Már. 05."_s << u"Már. 05. - 14:30"_s << u"2013. Már. 05."_s << u"2013. Már. 05. (6)"_s;
        // The lowest values of hour and minute: a check that took 0 for "nothing selected" would
        // lose this task key.
        QTest::newRow("January")  << boxes(1, 1, 0, 0, 1900)    << u"Jan. 01."_s << u"Jan. 01. - 00:00"_s << u"1900. Jan. 01."_s << u"1900. Jan. 01. (6)"_s;
        QTest::newRow("December") << boxes(12, 31, 23, 59, 2026) << u"Dec. 31."_s << u"Dec. 31. - 23:59"_s << u"2026. Dec. 31."_s << u"2026. Dec. 31. (6)"_s;
        QTest::newRow("no month") << boxes(0, 5, 14, 30, 2013)  << QString() << QString() << QString() << QString();
        QTest::newRow("no day")   << boxes(3, 0, 14, 30, 2013)  << QString() << QString() << QString() << QString();
        // A missing hour costs only the task key, as the other three do not use the time.
        QTest::newRow("no hour")  << boxes(3, 5, -1, 30, 2013)  << u"Már. 05."_s << QString() << u"2013. Már. 05."_s << u"2013. Már. 05. (6)"_s;
        // Notes and tasks return every year and have no year in their keys, so they are still
        // made; diary and photo keys need one.
        QTest::newRow("no year")  << boxes(3, 5, 14, 30)        << u"Már. 05."_s << u"Már. 05. - 14:30"_s << QString() << QString();
        // clang-format on
    }
    void keysFromBoxes()
    {
        QFETCH(BoxDate, date);
        QTEST(noteKeyOf(date), "note");
        QTEST(taskKeyOf(date), "task");
        QTEST(diaryKeyOf(date), "diary");
        // The 6 is the picture's number, which ends up in parentheses after the diary key: "2013.
        // Már. 05. (6)".
        QTEST(photoKeyOf(date, 6), "photo");
    }

    // The lists go by the key's text in the user's language, letter case ignored: not by date.
    void listOrder_data()
    {
        QTest::addColumn<QLocale>("locale");
        // The order differs from the calendar on purpose: Aug. and Dec. come before Feb., and Júl.
        // before Jún. because l sorts before n. The two January lines have texts "f" and "A", so
        // sorting by text would swap them.
        QTest::addColumn<QStringList>("order");
        // Hungarian: á sorts with a, ú with u, then by the letters after.
        QTest::newRow("Hungarian") << QLocale(QLocale::Hungarian, QLocale::Hungary)
                                   << QStringList{u"Ápr. 02.=c"_s, u"Aug. 03.=d"_s, u"Dec. 04.=e"_s, u"Feb. 01.=b"_s,
                                                  u"Jan. 05.=f"_s, u"Jan. 05x=A"_s, u"Júl. 07.=h"_s, u"Jún. 06.=g"_s};
    }
    void listOrder()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, order);
        ScopedWorkDir dir;
        DataFile file(dir.filePath(u"Virand.dat"_s));
        // Written in an order that is neither the calendar's nor the expected one, so a list
        // returned in file order fails. Each line is split at its first "=" into key and text.
        for (const QString& line : {u"Feb. 01.=b"_s, u"Jún. 06.=g"_s, u"Ápr. 02.=c"_s, u"Aug. 03.=d"_s, u"Jan. 05x=A"_s,
                                    u"Dec. 04.=e"_s, u"Jan. 05.=f"_s, u"Júl. 07.=h"_s})
            file.WriteString(u"Feljegyzés", line.section(u'=', 0, 0), line.section(u'=', 1));
        const SectionEditor editor(file, locale);
        QCOMPARE(editor.listedLines(u"Feljegyzés"), order);
    }

    // Every change is followed by the list read from the file again; a refused write reads nothing and
    // changes nothing.
    void changesReadTheListAgain()
    {
        ScopedWorkDir dir;
        const QString path = dir.filePath(u"Virand.dat"_s);
        SectionEditor editor(DataFile(path), QLocale(QLocale::Hungarian, QLocale::Hungary));
        // Nothing has been written to this path yet; listing gives an empty list and does not
        // throw.
        QCOMPARE(editor.listedLines(u"Üzenet"), QStringList());
        QCOMPARE(editor.save(u"Üzenet", u"Már. 05. - 14:30", u"Ebéd"), QStringList{u"Már. 05. - 14:30=Ebéd"_s});

        // Another writer (a second copy, a text editor) adds a line: the next change's list shows it too.
        DataFile(path).WriteString(u"Üzenet", u"Jan. 01. - 00:00", u"Újév");
        // Saving under a key that exists replaces its text and adds no second line. The line
        // written from outside comes first because "Jan." sorts before "Már.".
        QCOMPARE(editor.save(u"Üzenet", u"Már. 05. - 14:30", u"Vacsora"),
                 (QStringList{u"Jan. 01. - 00:00=Újév"_s, u"Már. 05. - 14:30=Vacsora"_s}));
        QCOMPARE(editor.remove(u"Üzenet", u"Jan. 01. - 00:00"), QStringList{u"Már. 05. - 14:30=Vacsora"_s});
        // Removing a key that is not there is no error; the list comes back as it was.
        QCOMPARE(editor.remove(u"Üzenet", u"Nov. 11. - 11:11"), QStringList{u"Már. 05. - 14:30=Vacsora"_s});

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The bytes are kept so that the refused write can be compared with the whole file, not
        // just with the listed lines.
        const QByteArray before = file.readAll();
        // Closed here because the same QFile object is opened again after the refused write, and
        // open fails on a file that is already open.
        file.close();
        // Without any write bit the file is read-only for every user, the administrator included.
        QVERIFY(file.setPermissions(QFile::ReadOwner));
        // The key is new, so a write that slipped through would add a line and change the bytes
        // compared below.
        QVERIFY_THROWS_EXCEPTION(AppError, editor.save(u"Üzenet", u"Máj. 01. - 10:00", u"x"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }
};

QTEST_GUILESS_MAIN(TestEditingCore)
#include "tst_editingcore.moc"
