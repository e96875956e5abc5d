// The perpetual calendar's half-page. Its sentence is set in five lines so that it keeps inside the
// half in our page font: each box opens a line between apostrophes, as the sentence reads.
#include "almanac/PerpetualCalendarHalf.h"

#include "almanac/MonthNames.h"
#include "almanac/PerpetualCalendar.h"
#include "common/ErrorReporter.h"
#include "common/LocalDateTime.h"
#include "ui/Page.h"
#include "ui/PickList.h"

#include <algorithm>

namespace {

constexpr int Left = 364;
// Text lines; a box stands 4 pixels above the text of its line and is as high as its drop-down picture.
constexpr int FirstLine = 80, YearLine = 109, MonthLine = 140, DayLine = 171, WeekdayLine = 202;
constexpr int BoxRise = 4, BoxHeight = 31;
// Wide enough for the widest item beside the drop-down picture: "9999", "Szeptember", "31".
constexpr int YearBoxWidth = 84, MonthBoxWidth = 156, DayBoxWidth = 56;
constexpr int VisibleItems = 12;

QStringList numberTexts(int first, int last, int width)
{
    QStringList texts;
    texts.reserve(last - first + 1);
    for (int n = first; n <= last; ++n)
        texts << QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0'));
    return texts;
}

// A line that opens with an apostrophe, then the box, then the rest of the line's text.
PickList* boxLine(Page& page, int y, int boxWidth, const QString& name, const QString& after)
{
    TextLabel* apostrophe = page.label({Left, y}, QStringLiteral("'"));
    const int boxX = apostrophe->x() + apostrophe->width();
    auto* box = new PickList(&page, QRect(boxX, y - BoxRise, boxWidth, BoxHeight), VisibleItems);
    box->setObjectName(name);
    box->attachDropDown({boxX + boxWidth - 21, y - BoxRise});
    page.label({boxX + boxWidth, y}, after);
    return box;
}

} // namespace

PerpetualCalendarHalf::PerpetualCalendarHalf(Page& page, ErrorReporter& errorReporter)
    : QObject(&page)
    , errors(errorReporter)
{
    page.centredHeading(508, 32, QStringLiteral("Ö"), QStringLiteral("röknaptár"));

    LabelChain* opening = page.chain();
    opening->at({Left, FirstLine}, QStringLiteral("A"), TextStyle::DropCap);
    opening->next(QStringLiteral("(z) Úr"));
    YearBox = boxLine(page, YearLine, YearBoxWidth, QStringLiteral("YearBox"), QStringLiteral("'. esztendejének,"));
    MonthBox = boxLine(page, MonthLine, MonthBoxWidth, QStringLiteral("MonthBox"), QStringLiteral("' havának,"));
    DayBox = boxLine(page, DayLine, DayBoxWidth, QStringLiteral("DayBox"), QStringLiteral("'. napja a Gregorián"));
    LabelChain* closing = page.chain();
    closing->at({Left, WeekdayLine}, QStringLiteral("naptár"));
    closing->next(QStringLiteral("szerint:"), TextStyle::Body, 6);
    WeekdayLabel = closing->next(QString(), TextStyle::Value, 6);
    WeekdayLabel->setObjectName(QStringLiteral("WeekdayLabel"));

    QStringList months;
    for (int month = 1; month <= 12; ++month)
        months << plainMonthName(month);
    MonthBox->setItemsQuietly(months, 0);
    DayBox->setItemsQuietly(numberTexts(1, 31, 2), 0);

    for (PickList* box : {YearBox, MonthBox, DayBox})
        connect(box, &PickList::userPicked, this, &PerpetualCalendarHalf::DateBoxChange);
}

void PerpetualCalendarHalf::fillYearBox()
{
    YearBox->setItemsQuietly(numberTexts(PerpetualFirstYear, PerpetualLastYear, 4));
}

void PerpetualCalendarHalf::selectStart(const LocalDateTime& now)
{
    const int year = std::clamp(now.year, PerpetualFirstYear, PerpetualLastYear);
    YearBox->selectQuietly(year - PerpetualFirstYear);
    MonthBox->selectQuietly(0);
    DayBox->selectQuietly(0);
    showWeekday();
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
