// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Writing an iCalendar file: escaped TEXT values and lines folded by octets.
#include "ICalendarWriter.h"

namespace {

// Lines longer than this many octets, CR LF not counted, are folded.
constexpr qsizetype FoldLimit = 75;

QString dateText(QDate date)
{
    return date.toString(QStringLiteral("yyyyMMdd"));
}

} // namespace

ICalendarWriter::ICalendarWriter(const QDateTime& stamp)
    : stampText(stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")))
{
    contentLine(u"BEGIN:VCALENDAR");
    contentLine(u"VERSION:2.0");
    contentLine(u"PRODID:-//Virand//virand-almanac//HU");
    contentLine(u"CALSCALE:GREGORIAN");
    // The name a calendar program gives a calendar made from this file.
    contentLine(u"X-WR-CALNAME:Virandol III.");
}

void ICalendarWriter::addEvent(const CalendarEvent& event)
{
    contentLine(u"BEGIN:VEVENT");
    contentLine(QStringLiteral("UID:") + escapedText(event.uid));
    contentLine(QStringLiteral("DTSTAMP:") + stampText);
    contentLine(QStringLiteral("DTSTART;VALUE=DATE:") + dateText(event.date));
    // Without DTEND an all-day event lasts its one day; the day after 31 December 9999 has no form in
    // the format's four-digit years, so that day goes without one.
    if (const QDate end = event.date.addDays(1); end.year() <= 9999)
        contentLine(QStringLiteral("DTEND;VALUE=DATE:") + dateText(end));
    if (event.yearly)
        contentLine(u"RRULE:FREQ=YEARLY");
    contentLine(QStringLiteral("SUMMARY:") + escapedText(event.summary));
    if (!event.category.isEmpty())
        contentLine(QStringLiteral("CATEGORIES:") + escapedText(event.category));
    // A name day or a note does not make the user busy.
    contentLine(u"TRANSP:TRANSPARENT");
    contentLine(u"END:VEVENT");
}

QByteArray ICalendarWriter::finish()
{
    contentLine(u"END:VCALENDAR");
    return std::move(out);
}

void ICalendarWriter::contentLine(QStringView line)
{
    out += foldedLine(line);
}

QString escapedText(QStringView text)
{
    QString escaped;
    escaped.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\' || c == u';' || c == u',') {
            escaped += u'\\';
            escaped += c;
        } else if (c == u'\r' || c == u'\n') {
            escaped += QLatin1String("\\n");
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            escaped += c;
            escaped += text[++i];
        } else if (c.isSurrogate() || (c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0x7f) {
            continue;
        } else {
            escaped += c;
        }
    }
    return escaped;
}

QByteArray foldedLine(QStringView line)
{
    const QByteArray utf8 = line.toUtf8();
    QByteArray folded;
    folded.reserve(utf8.size() + utf8.size() / FoldLimit * 3 + 2);
    qsizetype physicalStart = 0;
    qsizetype i = 0;
    while (i < utf8.size()) {
        // A character is its lead octet and the continuation octets (10xxxxxx) after it.
        qsizetype end = i + 1;
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
            ++end;
        if (folded.size() - physicalStart + (end - i) > FoldLimit) {
            folded += "\r\n ";
            physicalStart = folded.size() - 1; // the blank that opens the next physical line counts
        }
        folded.append(utf8.constData() + i, end - i);
        i = end;
    }
    folded += "\r\n";
    return folded;
}
