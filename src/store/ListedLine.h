// Taking apart a line of the note and task lists ("Már. 05.=text", "Már. 05. - 14:30=text").
#pragma once

#include <QString>
#include <QStringView>

// Fields by character position, counted from 1: month letters 1-3, day 6-7, hour 12-13 and minute 15-16 of a
// task line. The key is the text before the first "=", the value the text after it (the whole line and an
// empty value when there is no "=").
struct ListedLine {
    int month = 0; // 1..12; 0 when the first three characters name no month
    int day = 0;
    int hour = 0;
    int minute = 0;
    QString key;
    QString value;
};

// The month whose abbreviation starts with the line's first three characters (letter case ignored), 1..12;
// 0 when none does, and the caller leaves its month as it was.
int listedMonth(QStringView line);
// The number in the two characters at `position` (from 1; fewer when the line ends sooner), which may have
// blanks before it and a sign. Throws AppError "'<the characters>' is not a valid integer value" otherwise.
// The number is not checked against any range.
int listedNumber(QStringView line, int position);

// A note line; throws like listedNumber when the day is not a number.
ListedLine parseNoteLine(QStringView line);
// A task line; throws like listedNumber at the first of day, hour and minute that is not a number.
ListedLine parseTaskLine(QStringView line);
