// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The perpetual calendar's half-page: its sentence in four lines, each box between apostrophes.
#include "almanac/PerpetualCalendarHalf.h"

#include "almanac/MonthNames.h"
#include "almanac/PerpetualCalendar.h"
#include "common/ErrorReporter.h"
#include "common/LocalDateTime.h"
#include "ui/ItemLists.h"
#include "ui/Page.h"
#include "ui/PickList.h"
#include "ui/TextRow.h"

#include <algorithm>

namespace {

constexpr int Left = 364;
// The lines stand a box's height and its gap apart, so that no box lies on the box of the line above.
constexpr int FirstLine = 80, MonthLine = 113, DayLine = 146, WeekdayLine = 176;
// Wide enough for the widest item beside the drop-down picture: "9999", "Szeptember", "31".
constexpr int YearBoxWidth = 76, MonthBoxWidth = 150, DayBoxWidth = 48;
constexpr int VisibleItems = 12;

} // namespace

PerpetualCalendarHalf::PerpetualCalendarHalf(Page& page, ErrorReporter& errorReporter)
    : QObject(&page)
    , errors(errorReporter)
{
    page.centredHeading(508, 32, QStringLiteral("Ö"), QStringLiteral("röknaptár"));

    // "Az Úr '2013'. esztendejének, 'Január' havának, '01'. napja a Gregorián naptár szerint: Kedd"
    TextRow yearRow(page, FirstLine);
    yearRow.text(Left, QStringLiteral("A"), TextStyle::DropCap);
    yearRow.text(378, QStringLiteral("(z) Úr '"));
    YearBox = yearRow.pickList(425, YearBoxWidth, VisibleItems, QStringLiteral("YearBox"));
    YearBox->setAccessibleName(QStringLiteral("esztendő"));
    yearRow.text(509, QStringLiteral("'. esztendejének,"));

    TextRow monthRow(page, MonthLine);
    monthRow.text(Left, QStringLiteral("'"));
    MonthBox = monthRow.pickList(365, MonthBoxWidth, VisibleItems, QStringLiteral("MonthBox"));
    MonthBox->setAccessibleName(QStringLiteral("hónap"));
    monthRow.text(493, QStringLiteral("' havának,"));

    TextRow dayRow(page, DayLine);
    dayRow.text(Left, QStringLiteral("'"));
    DayBox = dayRow.pickList(365, DayBoxWidth, VisibleItems, QStringLiteral("DayBox"));
    DayBox->setAccessibleName(QStringLiteral("nap"));
    dayRow.text(420, QStringLiteral("'. napja a Gregorián naptár"));

    LabelChain* closing = page.chain();
    closing->at({Left, WeekdayLine}, QStringLiteral("szerint:"));
    WeekdayLabel = closing->next(QString(), TextStyle::Value, 6);
    WeekdayLabel->setObjectName(QStringLiteral("WeekdayLabel"));

    MonthBox->setItemsQuietly(monthItems(), 0);
    DayBox->setItemsQuietly(numberItems(1, 31), 0);

    for (PickList* box : {YearBox, MonthBox, DayBox})
        connect(box, &PickList::userPicked, this, &PerpetualCalendarHalf::DateBoxChange);
}

void PerpetualCalendarHalf::create(CreationStep step, const LocalDateTime& now)
{
    if (step == CreationStep::FillLists) {
        YearBox->setNumbersQuietly(PerpetualFirstYear, PerpetualLastYear, 4);
    } else if (step == CreationStep::SelectStart) {
        const int year = std::clamp(now.year, PerpetualFirstYear, PerpetualLastYear);
        YearBox->selectQuietly(year - PerpetualFirstYear);
        MonthBox->selectQuietly(0);
        DayBox->selectQuietly(0);
        showWeekday();
    }
}

void PerpetualCalendarHalf::DateBoxChange()
{
    guarded(errors, [this] { showWeekday(); });
}

void PerpetualCalendarHalf::showWeekday()
{
    // The boxes are read by position: year "1000" is item 0, January and the 1st are item 0.
    WeekdayLabel->setText(weekdayNameOf(PerpetualFirstYear + YearBox->currentIndex(), MonthBox->currentIndex() + 1,
                                        DayBox->currentIndex() + 1));
}
