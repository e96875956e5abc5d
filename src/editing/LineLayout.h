// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// How a listed line of an editor's list is laid out, and taking one apart by character positions.
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <vector>

// A number field of a listed line: its two characters start at `position` (counted from 1), and the box
// it selects lists the numbers first..last, first being its entry 0.
struct NumberField {
    int position;
    int first;
    int last;
};

// A listed line is its key, "=" and its text; every character of the key has its place, so the fields are
// read by position: month letters 1-3, then the number fields, the key from character 1, the text after it.
struct LineLayout {
    std::vector<NumberField> numbers;
    int keyLength;
    int textFrom;
};

// "Már. 05.=text": day 6-7, text from 10.
extern const LineLayout NoteLineLayout;
// "Már. 05. - 14:30=text": day 6-7, hour 12-13, minute 15-16, key 1-16, text from 18.
extern const LineLayout TaskLineLayout;

// A listed line taken apart. The fields are read in layout order and reading stops at the first number
// field that is not a number: an editor applies what was read, then reports `error` and goes no further.
struct LineFields {
    // 1..12 when characters 1-3 are a month's abbreviation's first three letters (letter case ignored);
    // 0 when they are not, and the month box stays as it was.
    int month = 0;
    // For each number field read, in layout order, the entry of its box: the number minus the field's first,
    // or -1 when the number is outside first..last (the box then shows no entry).
    QList<int> entries;
    // The conversion error of the first field that is not a number ("'x5' is not a valid integer value");
    // empty when every field was read.
    QString error;
    QString key;  // characters 1..keyLength
    QString text; // characters textFrom.. to the end
};

LineFields takeApart(QStringView line, const LineLayout& layout);
