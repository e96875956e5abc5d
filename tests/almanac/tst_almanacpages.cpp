// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The two almanac pages in the book window: what they read after a tick of the almanac timer, before
// the first one, across a change of date, under other pages, and that their texts keep apart and
// inside their halves of the book for the widest values of every table.
#include "AppFixture.h"
#include "FixtureFiles.h"
#include "LayoutCheck.h"
#include "PageDriver.h"
#include "ReferenceTables.h"
#include "almanac/SayingTable.h"
#include "ui/Page.h"
#include "ui/PictureButton.h"
#include "ui/Style.h"
#include "ui/TextLabel.h"
#include "ui/TransparentTextBox.h"

#include <QDate>
#include <QMap>
#include <QTest>
#include <QTime>
#include <QTimer>

#include <algorithm>

Q_DECLARE_METATYPE(LocalDateTime)

using namespace Qt::StringLiterals;

namespace {

// Where texts may stand: the two halves of a surface, as x ranges in the surface's coordinates.
struct Halves {
    int leftStart, leftEnd, rightStart, rightEnd;
    int middle() const { return (leftEnd + rightStart) / 2; }
};
// The parchment of the open book on the window's own surface, and of a page.
constexpr Halves MainHalves{45, 370, 385, 710};
constexpr Halves PageHalves{20, 330, 345, 660};
// Before the first tick the sun's sign shows its placeholder "CSILLAGKÉP", which makes that line about
// 25 px wider than the left half in our font. The book is first opened after the cover's three
// seconds, two ticks later, so that state only has to stay on the page and clear of every other text.
constexpr Halves WholePage{20, 660, 20, 660};

// A blank of the page font: the least room that reads as a space between two words.
int blankWidth()
{
    return Style::textWidth(QStringLiteral(" "));
}

QString when(const LocalDateTime& t)
{
    return QStringLiteral("%1-%2-%3 %4:%5")
        .arg(t.year)
        .arg(t.month, 2, 10, QLatin1Char('0'))
        .arg(t.day, 2, 10, QLatin1Char('0'))
        .arg(t.hour, 2, 10, QLatin1Char('0'))
        .arg(t.minute, 2, 10, QLatin1Char('0'));
}

QString describe(const TextLabel* label)
{
    const QRect r = label->lineRect();
    return QStringLiteral("'%1' at %2,%3..%4").arg(label->text()).arg(r.x()).arg(r.y()).arg(r.right() + 1);
}

QList<TextLabel*> textsOn(QWidget* surface)
{
    QList<TextLabel*> texts;
    for (TextLabel* label : surface->findChildren<TextLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!label->text().isEmpty())
            texts << label;
    }
    return texts;
}

// The surface's texts in reading order: the left half, then the right, each row top to bottom, its
// parts left to right.
QList<QList<TextLabel*>> rowsOf(QWidget* surface, const Halves& halves)
{
    QList<TextLabel*> texts = textsOn(surface);
    auto key = [&](const TextLabel* t) { return std::tuple(t->x() >= halves.middle(), t->anchor().y(), t->x()); };
    std::sort(texts.begin(), texts.end(), [&](const TextLabel* a, const TextLabel* b) { return key(a) < key(b); });
    QList<QList<TextLabel*>> rows;
    for (TextLabel* text : texts) {
        if (rows.isEmpty() || std::get<0>(key(rows.last().last())) != std::get<0>(key(text)) ||
            rows.last().last()->anchor().y() != text->anchor().y())
            rows.append(QList<TextLabel*>());
        rows.last() << text;
    }
    return rows;
}

int gapBetween(const TextLabel* left, const TextLabel* right)
{
    return right->x() - (left->x() + left->width());
}

// The surface's texts as a reader reads them: parts that touch join, parts a blank apart read with one.
QStringList readSurface(QWidget* surface, const Halves& halves)
{
    QStringList lines;
    for (const QList<TextLabel*>& row : rowsOf(surface, halves)) {
        QString line;
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i > 0 && gapBetween(row[i - 1], row[i]) >= blankWidth() && !line.endsWith(u' '))
                line += QLatin1Char(' ');
            line += row[i]->text();
        }
        lines << line.trimmed();
    }
    return lines;
}

// The first text that leaves its half or overlaps another text or a picture or box of the surface;
// empty when there is none.
QString layoutFault(QWidget* surface, const Halves& halves)
{
    const QList<TextLabel*> texts = textsOn(surface);
    QList<QWidget*> others;
    for (QWidget* child : surface->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<PictureButton*>(child) || qobject_cast<TransparentTextBox*>(child))
            others << child;
    }
    // Parts of a row touch or stand a blank apart: anything between reads neither as one word nor as two.
    for (const QList<TextLabel*>& row : rowsOf(surface, halves)) {
        for (qsizetype i = 1; i < row.size(); ++i) {
            const int gap = gapBetween(row[i - 1], row[i]);
            if (gap > 0 && gap < blankWidth())
                return describe(row[i]) + QStringLiteral(" stands %1 px from ").arg(gap) + describe(row[i - 1]);
        }
    }
    for (const TextLabel* text : texts) {
        const QRect r = text->lineRect();
        const bool left = r.x() < halves.middle();
        const int start = left ? halves.leftStart : halves.rightStart;
        const int end = left ? halves.leftEnd : halves.rightEnd;
        if (r.x() < start || r.right() + 1 > end)
            return describe(text) + QStringLiteral(" leaves its half %1..%2").arg(start).arg(end);
        for (const TextLabel* other : texts) {
            if (other != text && r.intersects(other->lineRect()))
                return describe(text) + QStringLiteral(" overlaps ") + describe(other);
        }
        for (const QWidget* other : others) {
            if (!other->isHidden() && r.intersects(other->geometry()))
                return describe(text) + QStringLiteral(" overlaps ") + other->objectName();
        }
    }
    return {};
}

// What the pages should read, written out here from the almanac's tables and rules rather than taken
// from the page-text code: the values of a moment, filled into the sentences as a reader reads them.
struct MainValues {
    QString greeting, year, monthName, day, weekOfYear, dayOfYear, monthsLeft, daysLeft, hour, minute, minuteOfDay,
        hoursLeft, minutesLeft;
    QStringList systemNames; // in the page's order: the naming sentences of the left half, then the right
    QString revolutionaryMonth;
};

struct SecondValues {
    QString zodiacSign, namesToday;
    QStringList namesNext, saying;
};

// The naming sentences in page order, each with its month names from January on and its closing words.
struct NamingSystem {
    QString heading;
    QString closing;
    QStringList months;
};
// clang-format off
const QList<NamingSystem> NamingSystems = {
    {u"Az ómagyar elnevezés szerint"_s, u"hava vagyon."_s,
     {u"Fergeteg"_s, u"Jégbontó"_s, u"Kikelet"_s, u"Szelek"_s, u"Igéret"_s, u"Napisten"_s, u"Áldás"_s, u"Újkenyér"_s,
      u"Földanya"_s, u"Magvető"_s, u"Enyészet"_s, u"Álom"_s}},
    {u"A XVI. századi elnevezés szerint"_s, u"hó vagyon."_s,
     {u"Fű"_s, u"Fagy"_s, u"Fű hegy"_s, u"Kinyíló"_s, u"Elő gyümölcsű"_s, u"Kaszáló"_s, u"Hév"_s, u"Szőlőízlelő"_s,
      u"Szőlőszedő"_s, u"Borvető"_s, u"Borlátogató"_s, u"Víganlakó"_s}},
    {u"A XVIII. századi elnevezés szerint"_s, u"hó vagyon."_s,
     {u"Zúzoros"_s, u"Enyheges"_s, u"Olvanos"_s, u"Nyilonos"_s, u"Zöldönös"_s, u"Termenes"_s, u"Halászonos"_s,
      u"Hévenes"_s, u"Gyümölcsönös"_s, u"Mustonos"_s, u"Gémberes"_s, u"Fagyláros"_s}},
    {u"A régi Magyar elnevezés szerint"_s, u"hava vagyon."_s,
     {u"Boldogasszony"_s, u"Böjtelő"_s, u"Böjtmás"_s, u"Szent-György"_s, u"Pünkösd"_s, u"Szent-Iván"_s,
      u"Szent-Jakab"_s, u"Kisasszony"_s, u"Szent-Mihály"_s, u"Mindszent"_s, u"Szent-András"_s, u"Karácsony"_s}},
    {u"A népies elnevezés szerint"_s, u"hava vagyon."_s,
     {u"Tél"_s, u"Élet-föld"_s, u"Fák"_s, u"Nappal"_s, u"Barmok"_s, u"Emberek"_s, u"Nyár"_s, u"Eső"_s, u"Szél"_s,
      u"Éjjel"_s, u"Víz"_s, u"Halál"_s}},
    {u"Az évszaki elnevezés szerint"_s, u"hava vagyon."_s,
     {u"Télhó"_s, u"Télutó"_s, u"Tavaszelő"_s, u"Tavaszhó"_s, u"Tavaszutó"_s, u"Nyárelő"_s, u"Nyárhó"_s, u"Nyárutó"_s,
      u"Őszelő"_s, u"Őszhó"_s, u"Őszutó"_s, u"Télelő"_s}},
    {u"Az állatciklusi elnevezés szerint"_s, u"hava vagyon."_s,
     {u"Ősök"_s, u"Nyírfajd"_s, u"Farkas"_s, u"Sertés"_s, u"Nyest"_s, u"Tulok"_s, u"Tigris"_s, u"Nyúl"_s,
      u"Sárkány"_s, u"Kígyó"_s, u"Ló"_s, u"Kecske"_s}},
    {u"Az Arvisura elnevezés szerint"_s, u"hava vagyon."_s,
     {u"Medvetor"_s, u"Szarvastor"_s, u"Bölénytor (fák)"_s, u"Báránytor (rügyezés)"_s, u"Borjútor (virágzó élet)"_s,
      u"Gödölyetor (eper)"_s, u"Tehéntor (aratás)"_s, u"Aranyasszony (bőség)"_s, u"Tigris (almaszüret)"_s,
      u"Halak (begyűjtés)"_s, u"Disznótor"_s, u"Istenfiak (tárkányok)"_s}},
};

// The sun's periods by their first day; the Capricorn period that starts on 22 December also takes the
// days before 21 January.
struct SunPeriod {
    int month, day;
    QString sign, revolutionaryMonth;
};
const QList<SunPeriod> SunPeriods = {
    {1, 21, u"Vizöntő"_s, u"Pluviose (esős)"_s},       {2, 20, u"Halak"_s, u"Ventose (szeles)"_s},
    {3, 21, u"Kos"_s, u"Germinal (sarjadás)"_s},       {4, 21, u"Bika"_s, u"Floréál (virágzás)"_s},
    {5, 21, u"Ikrek"_s, u"Prairial (mezei munka)"_s},  {6, 22, u"Rák"_s, u"Messidor (aratás)"_s},
    {7, 23, u"Oroszlán"_s, u"Thermidor (hőség)"_s},    {8, 24, u"Szűz"_s, u"Fructidor (gyümölcs)"_s},
    {9, 24, u"Mérleg"_s, u"Vendémiaire (szüret)"_s},   {10, 24, u"Skorpió"_s, u"Brumaire (ködös)"_s},
    {11, 23, u"Nyilas"_s, u"Frimaire (fagyos)"_s},     {12, 22, u"Bak"_s, u"Nivose (havas)"_s},
};
// clang-format on

const SunPeriod& sunPeriodOf(int month, int day)
{
    const SunPeriod* found = &SunPeriods.last();
    for (const SunPeriod& period : SunPeriods) {
        if (std::pair(month, day) >= std::pair(period.month, period.day))
            found = &period;
    }
    return *found;
}

QString greetingAt(int hour)
{
    if (hour >= 5 && hour <= 9)
        return u"reggelt,"_s;
    if (hour >= 10 && hour <= 18)
        return u"napot,"_s;
    if (hour >= 19 && hour <= 21)
        return u"estét,"_s;
    return u"éjszakát,"_s;
}

// The day's number in a common year, from the standard calendar; a leap day counts as 1 March.
int commonYearOrdinal(int month, int day)
{
    return (month == 2 && day == 29 ? QDate(2013, 3, 1) : QDate(2013, month, day)).dayOfYear();
}

QString ordinalText(int n)
{
    return QString::number(n) + u'.';
}

QStringList mainPageReading(const MainValues& v)
{
    QStringList lines = {
        u"Jó %1 Gazdám!"_s.arg(v.greeting),
        u"Ma vagyon az Úr %1 esztendejé-"_s.arg(v.year),
        u"nek, %1 havának %2 napja."_s.arg(v.monthName, v.day),
        u"Az esztendő %1 hete, valamint"_s.arg(v.weekOfYear),
        u"%1 napja vagyon."_s.arg(v.dayOfYear),
        u"Az esztendőből még hátra vagyon"_s,
        u"%1 hónap és %2 nap."_s.arg(v.monthsLeft, v.daysLeft),
        u"Az idő %1 óra %2 perc."_s.arg(v.hour, v.minute),
        u"A nap %1 perce vagyon."_s.arg(v.minuteOfDay),
        u"A napból még hátra vagyon"_s,
        u"%1 óra és %2 perc."_s.arg(v.hoursLeft, v.minutesLeft),
    };
    for (qsizetype i = 0; i < NamingSystems.size(); ++i)
        lines << NamingSystems[i].heading << v.systemNames.value(i) + u' ' + NamingSystems[i].closing;
    lines << u"A forradalmi évszámítás szerint"_s << v.revolutionaryMonth + u" hava vagyon."_s;
    return lines;
}

QStringList secondPageReading(const SecondValues& v)
{
    QStringList lines = {u"A Nap a(z) %1 csillagképében"_s.arg(v.zodiacSign),
                         u"mozog."_s,
                         u"Boldog névnapot:"_s,
                         v.namesToday,
                         u"Elkövetkezendő névnapok:"_s,
                         v.namesNext.value(0) + u',',
                         v.namesNext.value(1) + u',',
                         v.namesNext.value(2),
                         u"Üzenet:"_s};
    for (const QString& line : v.saying) {
        if (!line.isEmpty())
            lines << line;
    }
    return lines << u"Feljegyzéseim:"_s;
}

QStringList expectedMainPage(const LocalDateTime& t)
{
    MainValues v{
        .greeting = greetingAt(t.hour),
        .year = ordinalText(t.year),
        .monthName = Reference::Months.value(t.month - 1),
        .day = ordinalText(t.day),
        .weekOfYear = ordinalText((commonYearOrdinal(t.month, t.day) + 6) / 7),
        .dayOfYear = ordinalText(commonYearOrdinal(t.month, t.day)),
        .monthsLeft = QString::number(12 - t.month),
        .daysLeft = QString::number(31 - t.day),
        .hour = QString::number(t.hour),
        .minute = QString::number(t.minute),
        .minuteOfDay = ordinalText(QTime(t.hour, t.minute).msecsSinceStartOfDay() / 60000 + 1),
        .hoursLeft = QString::number(23 - t.hour),
        .minutesLeft = QString::number(59 - t.minute),
        .systemNames = {},
        .revolutionaryMonth = sunPeriodOf(t.month, t.day).revolutionaryMonth,
    };
    for (const NamingSystem& system : NamingSystems)
        v.systemNames << system.months.value(t.month - 1);
    return mainPageReading(v);
}

// The name days of a common year in calendar order, and the sayings by "MM-dd", from the fixtures.
const QStringList& referenceNameDays()
{
    static const QStringList names = [] {
        QStringList list;
        for (const QStringList& row : tabSeparatedRows(QStringLiteral(ALMANAC_FIXTURES "/namedays.txt")))
            list << row.value(1);
        return list;
    }();
    return names;
}

const QMap<QString, QStringList>& referenceSayings()
{
    static const QMap<QString, QStringList> sayings = [] {
        QMap<QString, QStringList> map;
        for (const QStringList& row : tabSeparatedRows(QStringLiteral(ALMANAC_FIXTURES "/sayings.txt"))) {
            QStringList& lines = map[row.value(0)];
            if (lines.isEmpty())
                lines = QStringList(4, QString());
            lines[qBound(1, row.value(1).toInt(), 4) - 1] = row.value(2);
        }
        return map;
    }();
    return sayings;
}

QStringList expectedSecondPage(const LocalDateTime& t)
{
    const QStringList& names = referenceNameDays();
    const int ordinal = commonYearOrdinal(t.month, t.day);
    SecondValues v{sunPeriodOf(t.month, t.day).sign, names.value(ordinal - 1), {}, {}};
    for (int next = 1; next <= 3; ++next)
        v.namesNext << names.value((ordinal - 1 + next) % 365);
    const QString key = u"%1-%2"_s.arg(t.month, 2, 10, QLatin1Char('0')).arg(t.day, 2, 10, QLatin1Char('0'));
    v.saying = referenceSayings().value(key, QStringList(4, QString()));
    // The May Day song goes on in three lines of our own after its first; tst_sayingtable checks them.
    if (key == u"05-01"_s) {
        const SayingLines mayDay = sayingFor(5, 1);
        v.saying = QStringList{v.saying.value(0), mayDay[1], mayDay[2], mayDay[3]};
    }
    return secondPageReading(v);
}

// The first line where a page reads otherwise than expected, with both texts; empty when they agree.
QString difference(const QStringList& shown, const QStringList& expected)
{
    for (qsizetype i = 0; i < std::max(shown.size(), expected.size()); ++i) {
        if (shown.value(i) != expected.value(i))
            return u"line %1 reads \"%2\", expected \"%3\""_s.arg(i + 1).arg(shown.value(i), expected.value(i));
    }
    return {};
}

QStringList sayingShown(TForm2& book)
{
    QStringList lines;
    for (int i = 1; i <= 4; ++i) {
        const auto* label = book.page(6)->findChild<TextLabel*>(QStringLiteral("SayingLines%1Label").arg(i));
        lines << (label ? label->text() : QStringLiteral("(no label)"));
    }
    return lines;
}

QList<LocalDateTime> everyDayOf(int year, int hour, int minute)
{
    QList<LocalDateTime> days;
    for (QDate d(year, 1, 1); d.year() == year; d = d.addDays(1))
        days << LocalDateTime{year, d.month(), d.day(), hour, minute, 0};
    return days;
}

QList<LocalDateTime> everyMinuteOf(int year, int month, int day)
{
    QList<LocalDateTime> minutes;
    for (int m = 0; m < 24 * 60; ++m)
        minutes << LocalDateTime{year, month, day, m / 60, m % 60, 0};
    return minutes;
}

} // namespace

class TestAlmanacPages : public QObject {
    Q_OBJECT
private slots:
    // The greeting's comma and the addressee stand one blank apart, as the text reads, not two.
    void greetingGapIsOneBlank()
    {
        AppFixture app({2013, 5, 5, 14, 5, 0});
        app.book->AlmanacTimerTick();
        PageDriver page(*app.book);
        const TextLabel* greeting = page.label(u"GreetingLabel"_s);
        const TextLabel* addressee = page.label(u"AddresseeLabel"_s);
        QVERIFY(greeting && addressee);
        QCOMPARE(greeting->text() + u' ' + addressee->text(), u"napot, Gazdám"_s);
        const int gap = gapBetween(greeting, addressee);
        QVERIFY2(gap >= blankWidth() && gap <= blankWidth() + 1,
                 qPrintable(u"%1 px where a blank is %2 px"_s.arg(gap).arg(blankWidth())));
    }

    // Today's note keeps inside the ruled frame of its sheet: the rules are found in the painted sheet
    // itself (the dark lines near its edges), and the box's text area lies within the innermost of them.
    void todaysNoteStaysInsideItsSheet()
    {
        AppFixture app({2013, 5, 5, 14, 5, 0});
        const auto* box = PageDriver(*app.book).find<TransparentTextBox>(u"TodayNotesBox"_s);
        QVERIFY(box);
        const QString crossed = crossedRules(*box, Picture::NotesSheet);
        QVERIFY2(crossed.isEmpty(), qPrintable(crossed));
    }

    // The example of the almanac: 5 May 2013, 14:05.
    void readsTheMoment()
    {
        AppFixture app({2013, 5, 5, 14, 5, 0});
        app.book->AlmanacTimerTick();
        // clang-format off
        const QStringList main = {
            u"Jó napot, Gazdám!"_s,
            u"Ma vagyon az Úr 2013. esztendejé-"_s,
            u"nek, Május havának 5. napja."_s,
            u"Az esztendő 18. hete, valamint"_s,
            u"125. napja vagyon."_s,
            u"Az esztendőből még hátra vagyon"_s,
            u"7 hónap és 26 nap."_s,
            u"Az idő 14 óra 5 perc."_s,
            u"A nap 846. perce vagyon."_s,
            u"A napból még hátra vagyon"_s,
            u"9 óra és 54 perc."_s,
            u"Az ómagyar elnevezés szerint"_s,
            u"Igéret hava vagyon."_s,
            u"A XVI. századi elnevezés szerint"_s,
            u"Elő gyümölcsű hó vagyon."_s,
            u"A XVIII. századi elnevezés szerint"_s,
            u"Zöldönös hó vagyon."_s,
            u"A régi Magyar elnevezés szerint"_s,
            u"Pünkösd hava vagyon."_s,
            u"A népies elnevezés szerint"_s,
            u"Barmok hava vagyon."_s,
            u"Az évszaki elnevezés szerint"_s,
            u"Tavaszutó hava vagyon."_s,
            u"Az állatciklusi elnevezés szerint"_s,
            u"Nyest hava vagyon."_s,
            u"Az Arvisura elnevezés szerint"_s,
            u"Borjútor (virágzó élet) hava vagyon."_s,
            u"A forradalmi évszámítás szerint"_s,
            u"Floréál (virágzás) hava vagyon."_s,
        };
        const QStringList second = {
            u"A Nap a(z) Bika csillagképében"_s,
            u"mozog."_s,
            u"Boldog névnapot:"_s,
            u"Györgyi"_s,
            u"Elkövetkezendő névnapok:"_s,
            u"Ivett, Frida,"_s,
            u"Gizella, Bendegúz,"_s,
            u"Mihály"_s,
            u"Üzenet:"_s,
            u"Kis madárka csicsereg az ágon,"_s,
            u"Tarka szegfű mosolyog a napsugáron."_s,
            u"Virág, madár, s én szívem kívánja:"_s,
            u"Édes anyát a jó Isten megáldja."_s,
            u"Feljegyzéseim:"_s,
        };
        // clang-format on
        QCOMPARE(readSurface(app.book.get(), MainHalves), main);
        QCOMPARE(readSurface(app.book->page(6), PageHalves), second);
        // The reference that the other cases read the pages against says the same of this moment.
        QCOMPARE(expectedMainPage({2013, 5, 5, 14, 5, 0}), main);
        QCOMPARE(expectedSecondPage({2013, 5, 5, 14, 5, 0}), second);
        QVERIFY(app.errors.errors.isEmpty());
    }

    // Until the first tick the values show their placeholder words, the addressee is already there,
    // the saying lines are empty and the texts keep their places.
    void placeholdersUntilTheFirstTick()
    {
        AppFixture app;
        MainValues main{
            .greeting = u"NAPSZAK"_s,
            .year = u"ÉV"_s,
            .monthName = u"HÓNAP"_s,
            .day = u"NAP"_s,
            .weekOfYear = u"HÉT"_s,
            .dayOfYear = u"NAPSZÁM"_s,
            .monthsLeft = u"HÓNAPOK"_s,
            .daysLeft = u"NAPOK"_s,
            .hour = u"ÓRA"_s,
            .minute = u"PERC"_s,
            .minuteOfDay = u"PERCSZÁM"_s,
            .hoursLeft = u"ÓRÁK"_s,
            .minutesLeft = u"PERCEK"_s,
            .systemNames = {u"ÓMAGYAR"_s, u"XVI. SZÁZADI"_s, u"XVIII. SZÁZADI"_s, u"RÉGI MAGYAR"_s, u"NÉPIES"_s,
                            u"ÉVSZAKI"_s, u"ÁLLATCIKLUSI"_s, u"ARVISURA"_s},
            .revolutionaryMonth = u"FORRADALMI"_s,
        };
        QCOMPARE(readSurface(app.book.get(), MainHalves), mainPageReading(main));
        const SecondValues second{
            u"CSILLAGKÉP"_s, u"NÉVNAPOS"_s, {u"HOLNAPI NÉVNAP"_s, u"HOLNAPUTÁNI NÉVNAP"_s, u"AZUTÁNI NÉVNAP"_s}, {}};
        QCOMPARE(readSurface(app.book->page(6), PageHalves), secondPageReading(second));
        QCOMPARE(sayingShown(*app.book), QStringList(4, QString()));
        QCOMPARE(layoutFault(app.book.get(), MainHalves), QString());
        QCOMPARE(layoutFault(app.book->page(6), WholePage), QString());
    }

    void dateCrossing_data()
    {
        QTest::addColumn<LocalDateTime>("before");
        QTest::addColumn<LocalDateTime>("after");
        QTest::addColumn<QStringList>("sayingBefore");
        QTest::addColumn<QStringList>("sayingAfter");
        QTest::newRow("midnight after 1 January")
            << LocalDateTime{2013, 1, 1, 23, 59, 0} << LocalDateTime{2013, 1, 2, 0, 0, 0}
            << QStringList{u"Ami máma megtörténik, egész"_s, u"évben ismétlődik..."_s, {}, {}}
            << QStringList(4, QString());
        QTest::newRow("four lines, then one line")
            << LocalDateTime{2013, 5, 19, 12, 0, 0} << LocalDateTime{2013, 8, 20, 12, 0, 0}
            << QStringList{u"Máma van piros pünkösd napja."_s, u"Holnap lesz a második napja. András,"_s,
                           u"bokrétás jól megfogd lovadnak zablá-"_s, u"ját, hogy ne tapossa a pünkösdi rózsát"_s}
            << QStringList{u"Szent István ünnepe vagyon!"_s, {}, {}, {}};
    }
    // Nothing of one day stays on the next: its names and saying go with it.
    void dateCrossing()
    {
        QFETCH(LocalDateTime, before);
        QFETCH(LocalDateTime, after);
        QFETCH(QStringList, sayingBefore);
        QFETCH(QStringList, sayingAfter);
        AppFixture app(before);
        app.book->AlmanacTimerTick();
        QCOMPARE(sayingShown(*app.book), sayingBefore);
        app.clock.set(after);
        app.book->AlmanacTimerTick();
        QCOMPARE(sayingShown(*app.book), sayingAfter);
        QCOMPARE(readSurface(app.book.get(), MainHalves), expectedMainPage(after));
        QCOMPARE(readSurface(app.book->page(6), PageHalves), expectedSecondPage(after));
    }

    void ticksUnderEveryPage_data()
    {
        QTest::addColumn<QList<int>>("visible");
        QTest::newRow("main page") << QList<int>{};
        QTest::newRow("second almanac page") << QList<int>{6};
        QTest::newRow("diary over the contents") << QList<int>{1, 8};
    }
    // The timer refreshes both pages whichever page is seen, and leaves the seen page as it is.
    void ticksUnderEveryPage()
    {
        QFETCH(QList<int>, visible);
        AppFixture app({2013, 12, 31, 23, 59, 0});
        for (int number : visible)
            app.book->ShowPage(app.book->pages()[static_cast<std::size_t>(number - 1)]);
        Page* seen = app.book->seenPage();
        QVERIFY(app.book->findChild<QTimer*>(QStringLiteral("AlmanacTimer"))->isActive());
        QCOMPARE(app.book->findChild<QTimer*>(QStringLiteral("AlmanacTimer"))->interval(), 1000);

        app.clock.set({2014, 1, 1, 0, 0, 0});
        const auto* namesToday = app.book->page(6)->findChild<TextLabel*>(QStringLiteral("NamesTodayLabel"));
        const auto* year = app.book->findChild<TextLabel*>(QStringLiteral("YearLabel"));
        QVERIFY(namesToday && year);
        QTRY_COMPARE(namesToday->text(), u"Fruzsina"_s);
        QCOMPARE(year->text(), u"2014."_s);
        QCOMPARE(app.book->seenPage(), seen);
        for (std::size_t i = 0; i < app.book->pages().size(); ++i)
            QCOMPARE(!app.book->pages()[i]->isHidden(), visible.contains(static_cast<int>(i + 1)));
    }

    void staysInItsHalvesAndApart_data()
    {
        QTest::addColumn<QList<LocalDateTime>>("moments");
        // A leap year's days bring every month name, sign, name-day entry (with 29 February) and
        // saying, and the ordinals up to 365; the night hours bring the longest greeting.
        QTest::newRow("every day of 2012") << everyDayOf(2012, 23, 58);
        QTest::newRow("every minute of a day") << everyMinuteOf(2013, 5, 5);
        // 0 is the widest figure, then 6, 7 and 9.
        QTest::newRow("wide years") << QList<LocalDateTime>{
            {2000, 1, 20, 0, 0, 0}, {9000, 1, 20, 0, 0, 0}, {9999, 9, 30, 4, 0, 0}, {1000, 12, 31, 22, 0, 0}};
    }
    // Our font is not the one the places were drawn for: whatever the values, every text stays on its
    // half of the book and clear of every other text and picture, and the pages read as the tables
    // and rules written out above say.
    void staysInItsHalvesAndApart()
    {
        QFETCH(QList<LocalDateTime>, moments);
        AppFixture app(moments.first());
        for (const LocalDateTime& t : moments) {
            app.clock.set(t);
            app.book->AlmanacTimerTick();
            const QString mainFault = layoutFault(app.book.get(), MainHalves);
            QVERIFY2(mainFault.isEmpty(), qPrintable(when(t) + QStringLiteral(", main page: ") + mainFault));
            const QString secondFault = layoutFault(app.book->page(6), PageHalves);
            QVERIFY2(secondFault.isEmpty(), qPrintable(when(t) + QStringLiteral(", second page: ") + secondFault));
            const QString mainDifference = difference(readSurface(app.book.get(), MainHalves), expectedMainPage(t));
            QVERIFY2(mainDifference.isEmpty(), qPrintable(when(t) + QStringLiteral(", main page: ") + mainDifference));
            const QString secondDifference =
                difference(readSurface(app.book->page(6), PageHalves), expectedSecondPage(t));
            QVERIFY2(secondDifference.isEmpty(),
                     qPrintable(when(t) + QStringLiteral(", second page: ") + secondDifference));
        }
        QVERIFY(app.errors.errors.isEmpty());
    }
};

QTEST_MAIN(TestAlmanacPages)
#include "tst_almanacpages.moc"
