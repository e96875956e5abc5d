// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The perpetual calendar half-page and the movable feasts page: what they show when the book opens,
// how they answer the user's picks (keyboard and mouse), that the program's own selections run no
// reaction, and that their texts keep inside their halves for the widest values.
#include "AppFixture.h"
#include "LayoutCheck.h"
#include "PageDriver.h"
#include "ReferenceTables.h"
#include "almanac/MovableFeasts.h"
#include "ui/Page.h"
#include "ui/PickList.h"
#include "ui/PictureButton.h"
#include "ui/Style.h"
#include "ui/TextLabel.h"

#include <QAbstractItemView>
#include <QDate>
#include <QFontInfo>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Weekday names by QDate's numbering, Monday = 1: the reference the weekday rule must agree with.
QString weekdayByQDate(int year, int month, int day)
{
    return Reference::WeekdaysFromMonday[QDate(year, month, day).dayOfWeek() - 1];
}

using Reference::Feasts2013;
using Reference::Feasts2016;
using Reference::Feasts2017;
using Reference::Months;

struct Calendar {
    PickList* year;
    PickList* month;
    PickList* day;
    TextLabel* weekday;
};

Calendar calendarOf(TForm2& book)
{
    Page* page = book.page(7);
    return {page->findChild<PickList*>(u"YearBox"_s), page->findChild<PickList*>(u"MonthBox"_s),
            page->findChild<PickList*>(u"DayBox"_s), page->findChild<TextLabel*>(u"WeekdayLabel"_s)};
}

PickList* feastYearBox(TForm2& book)
{
    return book.page(9)->findChild<PickList*>(u"FeastYearBox"_s);
}

QStringList feastLines(TForm2& book)
{
    QStringList lines;
    for (int i = 1; i <= FeastLineCount; ++i) {
        auto* line = book.page(9)->findChild<TextLabel*>(u"FeastLine%1"_s.arg(i));
        lines << (line ? line->text() : u"<missing>"_s);
    }
    return lines;
}

// Shows the book at a page, as the user sees it.
void openAt(AppFixture& app, Page* page)
{
    app.book->show();
    app.book->ShowPage(app.book->page(1));
    app.book->ShowPage(page);
}

// Moves a box to an item as the user does from the keyboard.
bool pickByKeys(PickList* box, const QString& item)
{
    return PageDriver(*box->parentWidget()).pickByKeys(box->objectName(), item);
}

// The page's layout holds; the failure names every problem.
void checkLayout(const Page* page)
{
    const QStringList problems = layoutProblems(*page);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

} // namespace

class TestCalendarPages : public QObject {
    Q_OBJECT
private slots:
    void boxItems()
    {
        AppFixture app;
        const Calendar c = calendarOf(*app.book);
        QVERIFY(c.year && c.month && c.day && c.weekday);
        QCOMPARE(c.year->count(), 9000);
        QCOMPARE(c.year->itemText(0), u"1000"_s);
        QCOMPARE(c.year->itemText(1013), u"2013"_s);
        QCOMPARE(c.year->itemText(8999), u"9999"_s);
        QStringList months;
        for (int i = 0; i < c.month->count(); ++i)
            months << c.month->itemText(i);
        QCOMPARE(months, Months);
        QCOMPARE(c.day->count(), 31);
        QCOMPARE(c.day->itemText(0), u"01"_s);
        QCOMPARE(c.day->itemText(8), u"09"_s);
        QCOMPARE(c.day->itemText(30), u"31"_s);
        PickList* feasts = feastYearBox(*app.book);
        QVERIFY(feasts);
        QCOMPARE(feasts->count(), 9999 - 1583 + 1);
        QCOMPARE(feasts->itemText(0), u"1583"_s);
        QCOMPARE(feasts->itemText(feasts->count() - 1), u"9999"_s);
        for (PickList* box : {c.year, c.month, c.day, feasts}) {
            QVERIFY(!box->isEditable());
            QVERIFY2(app.book->findChild<PictureButton*>(box->objectName() + u"DropDown"_s),
                     qPrintable(box->objectName()));
        }
    }

    // What the two pages show when the book opens, by the clock's year; a clock beyond a list's years
    // selects its nearest end.
    void initialState_data()
    {
        QTest::addColumn<int>("clockYear");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("weekday");
        QTest::addColumn<QString>("feastYear");
        QTest::addColumn<QStringList>("feasts"); // empty: not checked
        // clang-format off
        QTest::newRow("2013")            << 2013  << u"2013"_s << u"Kedd"_s                    << u"2013"_s << Feasts2013;
        QTest::newRow("2016, leap year") << 2016  << u"2016"_s << weekdayByQDate(2016, 1, 1)   << u"2016"_s << Feasts2016;
        QTest::newRow("2017")            << 2017  << u"2017"_s << weekdayByQDate(2017, 1, 1)   << u"2017"_s << Feasts2017;
        QTest::newRow("2031")            << 2031  << u"2031"_s << weekdayByQDate(2031, 1, 1)   << u"2031"_s << QStringList();
        QTest::newRow("before feasts")   << 1582  << u"1582"_s << weekdayByQDate(1582, 1, 1)   << u"1583"_s << QStringList();
        QTest::newRow("beyond 9999")     << 10000 << u"9999"_s << weekdayByQDate(9999, 1, 1)   << u"9999"_s << QStringList();
        // clang-format on
    }
    void initialState()
    {
        QFETCH(int, clockYear);
        QFETCH(QString, year);
        QFETCH(QString, weekday);
        QFETCH(QString, feastYear);
        QFETCH(QStringList, feasts);
        AppFixture app({clockYear, 7, 15, 9, 30, 0});
        const Calendar c = calendarOf(*app.book);
        QCOMPARE(c.year->currentText(), year);
        QCOMPARE(c.month->currentText(), u"Január"_s);
        QCOMPARE(c.day->currentText(), u"01"_s);
        QCOMPARE(c.weekday->text(), weekday);
        QCOMPARE(feastYearBox(*app.book)->currentText(), feastYear);
        const QStringList shown = feastLines(*app.book);
        if (!feasts.isEmpty())
            QCOMPARE(shown, feasts);
        QVERIFY(!shown.contains(QString()));
        QCOMPARE(app.errors.errors, QStringList());
    }

    // The user picks year, month and day in turn from the keyboard; each pick shows its weekday.
    void weekdayPicks_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("weekday");
        // clang-format off
        QTest::newRow("only the day")        << u"2013"_s << u"Január"_s    << u"31"_s << weekdayByQDate(2013, 1, 31);
        QTest::newRow("only the month")      << u"2013"_s << u"Április"_s   << u"01"_s << weekdayByQDate(2013, 4, 1);
        QTest::newRow("only the year")       << u"2012"_s << u"Január"_s    << u"01"_s << u"Vasárnap"_s;
        QTest::newRow("first year")          << u"1000"_s << u"Január"_s    << u"01"_s << u"Szerda"_s;
        QTest::newRow("last day")            << u"9999"_s << u"December"_s  << u"31"_s << u"Péntek"_s;
        QTest::newRow("leap day 2000")       << u"2000"_s << u"Február"_s   << u"29"_s << u"Kedd"_s;
        QTest::newRow("1 March 1900")        << u"1900"_s << u"Március"_s   << u"01"_s << u"Csütörtök"_s;
        QTest::newRow("negative sum 1900")   << u"1900"_s << u"Augusztus"_s << u"01"_s << u"Szerda"_s;
        QTest::newRow("Gregorian reform")    << u"1582"_s << u"Október"_s   << u"15"_s << u"Péntek"_s;
        QTest::newRow("31 April = 1 May")    << u"2013"_s << u"Április"_s   << u"31"_s << u"Szerda"_s;
        QTest::newRow("29 Feb 1900 = 1 Mar") << u"1900"_s << u"Február"_s   << u"29"_s << u"Csütörtök"_s;
        QTest::newRow("30 Feb 2013 = 2 Mar") << u"2013"_s << u"Február"_s   << u"30"_s << weekdayByQDate(2013, 3, 2);
        QTest::newRow("9 September")         << u"2013"_s << u"Szeptember"_s << u"09"_s << weekdayByQDate(2013, 9, 9);
        // clang-format on
    }
    void weekdayPicks()
    {
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, weekday);
        AppFixture app;
        openAt(app, app.book->page(7));
        const Calendar c = calendarOf(*app.book);
        QVERIFY(pickByKeys(c.year, year));
        const int realMonth = int(Months.indexOf(month)) + 1;
        // After each pick the label names the date the boxes show so far.
        if (year != u"2013"_s)
            QCOMPARE(c.weekday->text(), weekdayByQDate(year.toInt(), 1, 1));
        QVERIFY(pickByKeys(c.month, month));
        if (realMonth != 1)
            QCOMPARE(c.weekday->text(), weekdayByQDate(year.toInt(), realMonth, 1));
        QVERIFY(pickByKeys(c.day, day));
        QCOMPARE(c.weekday->text(), weekday);
        QCOMPARE(app.errors.errors, QStringList());
    }

    // The drop-down picture opens the list and changes nothing; a click on an item is the user's pick.
    void dropDownAndMouse_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("item");
        QTest::newRow("YearBox") << u"YearBox"_s << u"2012"_s;
        QTest::newRow("MonthBox") << u"MonthBox"_s << u"Április"_s;
        QTest::newRow("DayBox") << u"DayBox"_s << u"05"_s;
        QTest::newRow("FeastYearBox") << u"FeastYearBox"_s << u"2016"_s;
    }
    void dropDownAndMouse()
    {
        QFETCH(QString, box);
        QFETCH(QString, item);
        AppFixture app;
        auto* list = app.book->findChild<PickList*>(box);
        QVERIFY(list);
        openAt(app, qobject_cast<Page*>(list->parentWidget()));
        QVERIFY(QTest::qWaitForWindowExposed(app.book.get()));
        const QString before = list->currentText();
        const QString weekday = calendarOf(*app.book).weekday->text();
        const QStringList feasts = feastLines(*app.book);

        auto* dropDown = app.book->findChild<PictureButton*>(box + u"DropDown"_s);
        QTest::mouseClick(dropDown, Qt::LeftButton);
        QAbstractItemView* view = list->view();
        QTRY_VERIFY(view->isVisible());
        // The open list shows a page of items around the selection, not all of a long list.
        QVERIFY(view->window()->height() <= list->maxVisibleItems() * Style::ListItemHeight + 4);
        QCOMPARE(view->verticalScrollBar()->isVisible(), list->count() > list->maxVisibleItems());
        QVERIFY(view->visualRect(list->model()->index(list->currentIndex(), 0)).intersects(view->viewport()->rect()));
        QCOMPARE(list->currentText(), before);
        QCOMPARE(calendarOf(*app.book).weekday->text(), weekday);
        QCOMPARE(feastLines(*app.book), feasts);

        const QModelIndex index = list->model()->index(list->findText(item), 0);
        view->scrollTo(index);
        const QPoint at = view->visualRect(index).center();
        QTest::mouseMove(view->viewport(), at);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(list->currentText(), item);
        if (box == u"YearBox"_s)
            QCOMPARE(calendarOf(*app.book).weekday->text(), u"Vasárnap"_s); // 1 January 2012
        else if (box == u"MonthBox"_s)
            QCOMPARE(calendarOf(*app.book).weekday->text(), weekdayByQDate(2013, 4, 1));
        else if (box == u"DayBox"_s)
            QCOMPARE(calendarOf(*app.book).weekday->text(), weekdayByQDate(2013, 1, 5));
        else
            QCOMPARE(feastLines(*app.book), Feasts2016);
    }

    void feastPicks_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("2016 whole")       << u"2016"_s << -1 << QString();
        QTest::newRow("2017 whole")       << u"2017"_s << -1 << QString();
        QTest::newRow("2020 Lent")        << u"2020"_s << 1  << u"Március 1."_s;
        QTest::newRow("2011 Sacred Heart") << u"2011"_s << 10 << u"Július 1."_s;
        QTest::newRow("2015 Palm Sunday") << u"2015"_s << 2  << u"Március 29."_s;
        QTest::newRow("2018 Palm Sunday") << u"2018"_s << 2  << u"Március 25."_s;
        QTest::newRow("back to 2013")     << u"2013"_s << -1 << QString();
        // clang-format on
    }
    void feastPicks()
    {
        QFETCH(QString, year);
        QFETCH(int, line);
        QFETCH(QString, text);
        AppFixture app;
        openAt(app, app.book->page(9));
        PickList* box = feastYearBox(*app.book);
        if (year == u"2013"_s) // start elsewhere, so that the way back is a pick of its own
            QVERIFY(pickByKeys(box, u"2014"_s));
        QVERIFY(pickByKeys(box, year));
        const QStringList shown = feastLines(*app.book);
        if (line >= 0)
            QCOMPARE(shown[line], text);
        else
            QCOMPARE(shown, year == u"2016"_s ? Feasts2016 : year == u"2017"_s ? Feasts2017 : Feasts2013);
        QCOMPARE(app.errors.errors, QStringList());
    }

    // Selections made by the program, quietly or not, leave the shown weekday and dates as they are.
    void programSelectionsRunNoReaction_data()
    {
        QTest::addColumn<QString>("box");
        for (const char* name : {"YearBox", "MonthBox", "DayBox", "FeastYearBox"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void programSelectionsRunNoReaction()
    {
        QFETCH(QString, box);
        AppFixture app;
        auto* list = app.book->findChild<PickList*>(box);
        const QString weekday = calendarOf(*app.book).weekday->text();
        const QStringList feasts = feastLines(*app.book);
        list->selectQuietly(7);
        QCOMPARE(list->currentIndex(), 7);
        list->setCurrentIndex(5);
        list->setCurrentText(list->itemText(3));
        QCOMPARE(list->currentIndex(), 3);
        QCOMPARE(calendarOf(*app.book).weekday->text(), weekday);
        QCOMPARE(feastLines(*app.book), feasts);
    }

    // Every box shows its widest item beside its drop-down picture.
    void boxesShowTheirWidestItem()
    {
        AppFixture app;
        for (PickList* box : app.book->findChildren<PickList*>()) {
            if (!box->parentWidget()->inherits("Page") ||
                !QStringList{u"YearBox"_s, u"MonthBox"_s, u"DayBox"_s, u"FeastYearBox"_s}.contains(box->objectName()))
                continue;
            const QFontMetrics metrics(box->font());
            int widest = 0;
            for (int i = 0; i < box->count(); ++i)
                widest = std::max(widest, metrics.horizontalAdvance(box->itemText(i)));
            // A one-pixel border and three pixels of padding before the text.
            const int room = box->width() - 21 - 4;
            QVERIFY2(widest <= room, qPrintable(u"%1: %2 > %3"_s.arg(box->objectName()).arg(widest).arg(room)));
        }
    }

    // The calendar's texts keep inside the right half with every weekday, the widest "Csütörtök" among them.
    void calendarLayout()
    {
        AppFixture app;
        openAt(app, app.book->page(7));
        const Calendar c = calendarOf(*app.book);
        QVERIFY(pickByKeys(c.month, u"Szeptember"_s));
        for (int day = 1; day <= 7; ++day) {
            QVERIFY(pickByKeys(c.day, u"%1"_s.arg(day, 2, 10, QLatin1Char('0'))));
            checkLayout(app.book->page(7));
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(c.weekday->text()));
        }
    }

    // The feasts page with the widest line of each place that any year gives.
    void feastsLayout()
    {
        AppFixture app;
        auto* first = app.book->page(9)->findChild<TextLabel*>(u"FeastLine1"_s);
        QVERIFY(first);
        const QFontMetrics metrics(first->font());
        QStringList widest(FeastLineCount);
        for (int year = FeastFirstYear; year <= FeastLastYear; ++year) {
            const QStringList lines = feastDates(year);
            for (int i = 0; i < FeastLineCount; ++i) {
                if (metrics.horizontalAdvance(lines[i]) > metrics.horizontalAdvance(widest[i]))
                    widest[i] = lines[i];
            }
        }
        for (int i = 0; i < FeastLineCount; ++i)
            app.book->page(9)->findChild<TextLabel*>(u"FeastLine%1"_s.arg(i + 1))->setText(widest[i]);
        checkLayout(app.book->page(9));
        // The left half holds groups 1-4 (lines 1-5), the right half groups 5-10.
        for (int i = 0; i < FeastLineCount; ++i) {
            const auto* line = app.book->page(9)->findChild<TextLabel*>(u"FeastLine%1"_s.arg(i + 1));
            QCOMPARE(Page::LeftHalf.contains(line->anchor()), i < 5);
        }
    }
};

QTEST_MAIN(TestCalendarPages)
#include "tst_calendarpages.moc"
