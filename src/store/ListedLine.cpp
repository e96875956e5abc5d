// Listed lines are read by position, as the key grammar fixes every character of a key.
#include "store/ListedLine.h"

#include "common/AppError.h"
#include "store/Keys.h"

int listedMonth(QStringView line)
{
    const QStringView letters = line.left(3);
    for (int month = 1; month <= 12; ++month)
        if (letters.compare(monthAbbreviation(month).left(3), Qt::CaseInsensitive) == 0)
            return month;
    return 0;
}

int listedNumber(QStringView line, int position)
{
    const QStringView field = position - 1 < line.size() ? line.mid(position - 1, 2) : QStringView();
    qsizetype i = 0;
    while (i < field.size() && field[i] == u' ')
        ++i;
    const bool negative = i < field.size() && field[i] == u'-';
    if (i < field.size() && (field[i] == u'-' || field[i] == u'+'))
        ++i;
    if (i == field.size())
        throw AppError(u'\'' + field.toString() + QStringLiteral("' is not a valid integer value"));
    int number = 0;
    for (; i < field.size(); ++i) {
        const char16_t c = field[i].unicode();
        if (c < u'0' || c > u'9')
            throw AppError(u'\'' + field.toString() + QStringLiteral("' is not a valid integer value"));
        number = number * 10 + (c - u'0');
    }
    return negative ? -number : number;
}

namespace {

ListedLine splitAtEquals(QStringView line)
{
    ListedLine parts;
    const qsizetype eq = line.indexOf(u'=');
    parts.key = (eq < 0 ? line : line.left(eq)).toString();
    parts.value = eq < 0 ? QString() : line.sliced(eq + 1).toString();
    parts.month = listedMonth(line);
    return parts;
}

} // namespace

ListedLine parseNoteLine(QStringView line)
{
    ListedLine parts = splitAtEquals(line);
    parts.day = listedNumber(line, 6);
    return parts;
}

ListedLine parseTaskLine(QStringView line)
{
    ListedLine parts = splitAtEquals(line);
    parts.day = listedNumber(line, 6);
    parts.hour = listedNumber(line, 12);
    parts.minute = listedNumber(line, 15);
    return parts;
}
