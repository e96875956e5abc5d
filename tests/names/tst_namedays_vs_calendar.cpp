// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The name database's name days against the name-day calendar as the almanac's tests write it out: every
// listed name stands in the calendar, and each entry's NameDays names exactly its days there, apart from
// two entries written otherwise.
#include "FixtureFiles.h"
#include "names/NameDatabase.h"

#include <QDate>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QStringList MonthNames = {u"Január"_s,     u"Február"_s, u"Március"_s,  u"Április"_s,
                                u"Május"_s,      u"Június"_s,  u"Július"_s,   u"Augusztus"_s,
                                u"Szeptember"_s, u"Október"_s, u"November"_s, u"December"_s};

// Month abbreviations used by the few entries that shorten their months.
const QMap<QString, int> MonthAbbreviations = {{u"Jan."_s, 1},   {u"Már."_s, 3},  {u"Jún."_s, 6}, {u"Aug."_s, 8},
                                               {u"Szept."_s, 9}, {u"Okt."_s, 10}, {u"Dec."_s, 12}};

// The listed names that the calendar writes with "ő" instead of "ö".
const QSet<QString> OSpelledNames = {u"Benö"_s,   u"Dezsö"_s,  u"Elöd"_s,  u"Emöd"_s,  u"Emöke"_s,
                                     u"Enikö"_s,  u"Ernö"_s,   u"Gergö"_s, u"Gyözö"_s, u"Jenö"_s,
                                     u"Kincsö"_s, u"Lörinc"_s, u"Rezsö"_s, u"Villö"_s};

// Entries whose NameDays deliberately differ from the calendar, with the days the calendar gives them.
struct Exception {
    QString name;
    QString nameDays;
    QList<QDate> calendarDays;
};
const QList<Exception> Exceptions = {
    {u"Árpád"_s, u"Március 30., December 11."_s, {QDate(2023, 3, 31), QDate(2023, 12, 11)}},
    {u"Tomaj"_s, u"Október 2."_s, {QDate(2023, 3, 7), QDate(2023, 10, 2)}},
};

// Entries written with abbreviated months; their days must still be the calendar's.
const QSet<QString> AbbreviatedEntries = {u"Pál"_s, u"Tamás"_s, u"Ferenc"_s, u"Mária"_s};

// Days of a common year (2023) by the calendar's spelling of each name, read from the almanac tests'
// written-out calendar (one day a line: "MM-DD", a tab, the names) rather than from the almanac's table.
QMap<QString, QList<QDate>> calendarDaysByName()
{
    QMap<QString, QList<QDate>> days;
    for (const QStringList& fields : tabSeparatedRows(QFINDTESTDATA("../almanac/fixtures/namedays.txt"))) {
        const QDate day = QDate::fromString(u"2023-"_s + fields.value(0), Qt::ISODate);
        for (const QString& name : fields.value(1).split(u", "_s))
            days[name].append(day);
    }
    return days;
}

QString calendarSpelling(const QString& listedName)
{
    return OSpelledNames.contains(listedName) ? QString(listedName).replace(u'ö', u'ő') : listedName;
}

QString displayText(const QList<QDate>& days)
{
    QStringList dates;
    for (const QDate& day : days)
        dates.append(u"%1 %2."_s.arg(MonthNames.at(day.month() - 1)).arg(day.day()));
    return dates.join(u", "_s);
}

// Reads "Jan. 25.", "Aug.15." or "Május 11." back into a date; an invalid date when unreadable.
QDate readDate(const QString& date)
{
    static const QRegularExpression form(u"^([^ 0-9]+) ?([0-9]+)\\.$"_s);
    const QRegularExpressionMatch match = form.match(date);
    if (!match.hasMatch())
        return {};
    const int month = MonthAbbreviations.value(match.captured(1), int(MonthNames.indexOf(match.captured(1))) + 1);
    return month >= 1 ? QDate(2023, month, match.captured(2).toInt()) : QDate();
}

} // namespace

class TestNameDaysVsCalendar : public QObject {
    Q_OBJECT

private slots:
    void everyCalendarNameIsListedButOne();
    void nameDaysFollowTheCalendar_data();
    void nameDaysFollowTheCalendar();
};

void TestNameDaysVsCalendar::everyCalendarNameIsListedButOne()
{
    const QMap<QString, QList<QDate>> calendar = calendarDaysByName();
    QVERIFY2(calendar.size() > 600 && !calendar.contains(QString()) && calendar.contains(u"Katinka"_s),
             "the written-out calendar is missing or unreadable");
    QSet<QString> respelled;
    for (const QString& calendarName : calendar.keys()) {
        if (calendarName == u"Katinka"_s) {
            QCOMPARE(findNameEntry(calendarName), nullptr);
            continue;
        }
        if (findNameEntry(calendarName))
            continue;
        const QString listed = QString(calendarName).replace(u'ő', u'ö');
        QVERIFY2(findNameEntry(listed), qPrintable(u"not in the list: "_s + calendarName));
        respelled.insert(listed);
    }
    QCOMPARE(respelled, OSpelledNames);
}

void TestNameDaysVsCalendar::nameDaysFollowTheCalendar_data()
{
    QTest::addColumn<QString>("name");
    for (const NameEntry& entry : NameDatabase()) {
        const QString name = nameText(entry.Name).toString();
        QTest::newRow(qPrintable(name)) << name;
    }
}

void TestNameDaysVsCalendar::nameDaysFollowTheCalendar()
{
    static const QMap<QString, QList<QDate>> calendar = calendarDaysByName();
    QFETCH(QString, name);
    const NameEntry* entry = findNameEntry(name);
    QVERIFY(entry);
    const QString nameDays = nameText(entry->NameDays).toString();
    const QList<QDate> days = calendar.value(calendarSpelling(name));
    QVERIFY2(!days.isEmpty(), "the name does not stand in the calendar");

    for (const Exception& exception : Exceptions) {
        if (exception.name == name) {
            QCOMPARE(days, exception.calendarDays);
            QCOMPARE(nameDays, exception.nameDays);
            return;
        }
    }
    if (AbbreviatedEntries.contains(name)) {
        QList<QDate> written;
        for (const QString& date : nameDays.split(u", "_s))
            written.append(readDate(date));
        QCOMPARE(written, days);
        return;
    }
    QCOMPARE(nameDays, displayText(days));
}

QTEST_GUILESS_MAIN(TestNameDaysVsCalendar)
#include "tst_namedays_vs_calendar.moc"
