// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The lines of the two almanac pages as words, styles and places: what the pages draw and what the
// terminal companion prints, from one DayModel or from the words that stand until the first tick.
#pragma once

#include "almanac/DayModel.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <string_view>
#include <vector>

// The addressee of the main page's greeting, put in when the book window is made.
inline constexpr std::u16string_view AlmanacAddressee = u"Gazdám";

// The words that the value parts of the main page show until the first tick.
inline constexpr std::u16string_view GreetingPlaceholder = u"NAPSZAK";
inline constexpr std::u16string_view YearPlaceholder = u"ÉV";
inline constexpr std::u16string_view MonthNamePlaceholder = u"HÓNAP";
inline constexpr std::u16string_view DayPlaceholder = u"NAP";
inline constexpr std::u16string_view WeekOfYearPlaceholder = u"HÉT";
inline constexpr std::u16string_view DayOfYearPlaceholder = u"NAPSZÁM";
inline constexpr std::u16string_view MonthsLeftPlaceholder = u"HÓNAPOK";
inline constexpr std::u16string_view DaysLeftPlaceholder = u"NAPOK";
inline constexpr std::u16string_view HourPlaceholder = u"ÓRA";
inline constexpr std::u16string_view MinutePlaceholder = u"PERC";
inline constexpr std::u16string_view MinuteOfDayPlaceholder = u"PERCSZÁM";
inline constexpr std::u16string_view HoursLeftPlaceholder = u"ÓRÁK";
inline constexpr std::u16string_view MinutesLeftPlaceholder = u"PERCEK";
// Indexed by MonthNaming.
inline constexpr std::array<std::u16string_view, MonthNamingCount> SystemMonthNamePlaceholders = {
    u"ÉVSZAKI", u"RÉGI MAGYAR", u"ÓMAGYAR", u"XVI. SZÁZADI", u"XVIII. SZÁZADI", u"NÉPIES", u"ÁLLATCIKLUSI", u"ARVISURA",
};
inline constexpr std::u16string_view RevolutionaryMonthPlaceholder = u"FORRADALMI";

// The words that the second page's names show until the first tick; its saying lines start empty.
inline constexpr std::u16string_view ZodiacSignPlaceholder = u"CSILLAGKÉP";
inline constexpr std::u16string_view NamesTodayPlaceholder = u"NÉVNAPOS";
inline constexpr std::array<std::u16string_view, 3> NamesNextPlaceholders = {
    u"HOLNAPI NÉVNAP",
    u"HOLNAPUTÁNI NÉVNAP",
    u"AZUTÁNI NÉVNAP",
};

// How a part is drawn: a drop cap in maroon bold, wording in black, a value in maroon.
enum class PartStyle { DropCap, Body, Value };

// One label of a page line. A line's first part, and the word after a drop cap, stand at fixed
// points of their page; every other part follows the previous one's right edge after `gap` pixels.
struct PagePart {
    QString text;
    PartStyle style = PartStyle::Body;
    bool fixed = false;
    QPoint at;                // when fixed: top left on the page (the book window or the page panel)
    int gap = 0;              // when not fixed: 0, 6 or 8
    bool blankBefore = false; // a reader reads a blank between the previous part and this one
    QString field;            // the DayModel field shown ("dayOfYear", "namesNext"), empty for wording
    int fieldIndex = -1;      // the element of an array field, -1 otherwise

    friend bool operator==(const PagePart&, const PagePart&) = default;
};

struct PageLine {
    std::vector<PagePart> parts;

    friend bool operator==(const PageLine&, const PageLine&) = default;
};

// The texts of the 22 value parts of the main page (numbers with their ordinal mark where the
// sentence reads one) and of the greeting's addressee.
struct MainPageValues {
    QString greeting;
    QString addressee;
    QString year; // "2013."
    QString monthName;
    QString day;        // "5."
    QString weekOfYear; // "18."
    QString dayOfYear;  // "125."
    QString monthsLeft;
    QString daysLeft;
    QString hour;
    QString minute;
    QString minuteOfDay; // "846."
    QString hoursLeft;
    QString minutesLeft;
    std::array<QString, MonthNamingCount> systemMonthNames;
    QString revolutionaryMonth;
};

// The texts of the 9 value parts of the second page's left half.
struct SecondPageValues {
    QString zodiacSign;
    QString namesToday;
    std::array<QString, 3> namesNext;
    std::array<QString, 4> sayingLines;
};

MainPageValues mainPageValues(const DayModel& model, const QString& addressee);
MainPageValues mainPagePlaceholders(const QString& addressee);
SecondPageValues secondPageValues(const DayModel& model);
SecondPageValues secondPagePlaceholders();

// The sixteen sentences of the main page in reading order: the left half top to bottom, then the
// right half. The same parts in the same order whatever the values.
std::vector<PageLine> mainPageLines(const MainPageValues& values);

// The left half of the second page, top to bottom: the sun's sign, the names of today and of the next
// three days, "Üzenet:" and the four saying lines. The same parts in the same order whatever the values.
std::vector<PageLine> secondPageLines(const SecondPageValues& values);

// The heading over today's note on the right half of the second page.
PageLine notesHeadingLine();

// A line as a reader reads it: its parts joined directly, or by one blank where the page leaves room
// between words; no trailing blanks.
QString readLine(const PageLine& line);
QStringList readLines(const std::vector<PageLine>& lines);
