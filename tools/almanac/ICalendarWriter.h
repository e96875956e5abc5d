// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// An iCalendar (RFC 5545) file of all-day events, written line by line as the format wants it.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>

// One all-day event. A yearly one recurs every year from its date on; where a year lacks the date
// (29 February) that year is skipped, as the format's recurrence rules say.
struct CalendarEvent {
    QString uid; // the same for the same event in every export, so a second import updates it
    QDate date;
    QString summary;
    QString category;
    bool yearly = false;
};

class ICalendarWriter {
public:
    // `stamp` is the DTSTAMP of every event; only its UTC reading is written.
    explicit ICalendarWriter(const QDateTime& stamp);

    void addEvent(const CalendarEvent& event);
    // The whole file, UTF-8 with CR LF line ends. The writer is done after this.
    QByteArray finish();

private:
    void contentLine(QStringView line);

    QString stampText;
    QByteArray out;
};

// A TEXT value: backslash, semicolon and comma escaped, a line break (CR LF, LF or CR) written as "\n".
// Other control characters, which no TEXT value may hold, are left out; so is half of a surrogate pair.
QString escapedText(QStringView text);
// A content line as UTF-8, folded so that no physical line is longer than 75 octets, each ending in CR LF.
// A fold never splits the octets of one character.
QByteArray foldedLine(QStringView line);
