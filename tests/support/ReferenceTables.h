// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Reference values the tests compare with, written out here once rather than taken from the code under test.
#pragma once

#include <QStringList>

namespace Reference {

// The plain month names, January first.
inline const QStringList Months = {QStringLiteral("Január"),  QStringLiteral("Február"),   QStringLiteral("Március"),
                                   QStringLiteral("Április"), QStringLiteral("Május"),     QStringLiteral("Június"),
                                   QStringLiteral("Július"),  QStringLiteral("Augusztus"), QStringLiteral("Szeptember"),
                                   QStringLiteral("Október"), QStringLiteral("November"),  QStringLiteral("December")};

// The month abbreviations of the data file's keys, January first.
inline const QStringList MonthAbbreviations = {QStringLiteral("Jan."), QStringLiteral("Feb."), QStringLiteral("Már."),
                                               QStringLiteral("Ápr."), QStringLiteral("Máj."), QStringLiteral("Jún."),
                                               QStringLiteral("Júl."), QStringLiteral("Aug."), QStringLiteral("Sze."),
                                               QStringLiteral("Okt."), QStringLiteral("Nov."), QStringLiteral("Dec.")};

// Weekday names by QDate's numbering less one: Monday is 0.
inline const QStringList WeekdaysFromMonday = {
    QStringLiteral("Hétfő"),  QStringLiteral("Kedd"),    QStringLiteral("Szerda"),  QStringLiteral("Csütörtök"),
    QStringLiteral("Péntek"), QStringLiteral("Szombat"), QStringLiteral("Vasárnap")};

// The eleven value lines of the movable feasts page for a few years, one string per line, in page order:
// Shrove Tuesday and Ash Wednesday, the first Sunday of Lent, Palm Sunday, the Holy Thursday to Saturday
// (two lines), Easter Sunday and Monday, Ascension, Pentecost, Trinity Sunday, Corpus Christi (both on the
// Sunday, as the page gives them) and the Sacred Heart. Easter dates from published Easter tables.
// clang-format off
inline const QStringList Feasts2013 = {
    QStringLiteral("Február 12., Február 13."), QStringLiteral("Február 17."), QStringLiteral("Március 24."),
    QStringLiteral("Március 28., Március 29.,"), QStringLiteral("Március 30."), QStringLiteral("Március 31., Április 1."),
    QStringLiteral("Május 12."), QStringLiteral("Május 19."), QStringLiteral("Május 26."), QStringLiteral("Június 2."),
    QStringLiteral("Június 7.")};
inline const QStringList Feasts2016 = {
    QStringLiteral("Február 9., Február 10."), QStringLiteral("Február 14."), QStringLiteral("Március 20."),
    QStringLiteral("Március 24., Március 25.,"), QStringLiteral("Március 26."), QStringLiteral("Március 27., Március 28."),
    QStringLiteral("Május 8."), QStringLiteral("Május 15."), QStringLiteral("Május 22."), QStringLiteral("Május 29."),
    QStringLiteral("Június 3.")};
inline const QStringList Feasts2017 = {
    QStringLiteral("Február 28., Március 1."), QStringLiteral("Március 5."), QStringLiteral("Április 9."),
    QStringLiteral("Április 13., Április 14.,"), QStringLiteral("Április 15."), QStringLiteral("Április 16., Április 17."),
    QStringLiteral("Május 28."), QStringLiteral("Június 4."), QStringLiteral("Június 11."), QStringLiteral("Június 18."),
    QStringLiteral("Június 23.")};
// clang-format on

} // namespace Reference
