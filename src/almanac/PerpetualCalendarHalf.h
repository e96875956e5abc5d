// The perpetual calendar: the right half of the task page, naming the weekday of a picked date.
#pragma once

#include <QObject>

class ErrorReporter;
class Page;
class PickList;
class TextLabel;
struct LocalDateTime;

class PerpetualCalendarHalf : public QObject {
    Q_OBJECT
public:
    PerpetualCalendarHalf(Page& page, ErrorReporter& errors);

    // Creation step: the years "1000" .. "9999".
    void fillYearBox();
    // Creation step: 1 January of the clock's year (kept within the calendar's years) and its weekday.
    void selectStart(const LocalDateTime& now);

    PickList* YearBox;
    PickList* MonthBox;
    PickList* DayBox;
    TextLabel* WeekdayLabel;

private:
    // The one reaction of all three boxes: the weekday of what they show.
    void DateBoxChange();
    void showWeekday();

    ErrorReporter& errors;
};
