// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Every text the program adds of its own, in one place, so that whoever words them anew finds them all: the
// messages its error box shows and the names in its picture dialog. They are Hungarian, in the book's plain
// register. The texts the program has always given (the pages' wording, the loaders' and the data file's
// fixed texts such as "Unable to write to %s", "Cannot open file "%s". %s", "Metafile is not valid") are not
// among them: they stand where they are used.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace OwnTexts {

// A character that the data file cannot hold, and its place in the text (1 for the first character).
struct Unstorable {
    char32_t character;
    qsizetype place;
};

// Saving the diary: the characters of its text that the data file cannot hold, all of them with their places.
QString diaryCharactersUnstorable(const QList<Unstorable>& characters);
// Saving the diary: a frame's picture whose file name the data file cannot hold (`name` shown on one line).
QString picturePathLineBreak(int frame, const QString& name);
QString picturePathCharactersUnstorable(int frame, const QString& name, const QList<Unstorable>& characters);
// Saving a task or a note whose date boxes a hand-edited line left empty.
QString taskMinuteNotChosen();
QString noteDayNotChosen();

// Why the data file refused a write; each follows "Unable to write to <file>: ".
QString lineBreakUnstorable();
QString sectionNameRefused(const QString& section);
QString keyRefused(const QString& key);
QString characterUnstorable(char32_t character);
QString notRegularFile(const QString& fileName);
QString damagedUtf16Text();
QString keepsChanging();

// A picture too large for the memory left.
QString outOfMemory();

// A run task's program did not start; `reason` is the system's own text.
QString programNotStarted(const QString& commandLine, const QString& reason);

// The system refused to power the computer off or to restart it; `reason` is the system's own text.
QString powerOffRefused(const QString& reason);
QString restartRefused(const QString& reason);

// The picture dialog's type filter: one entry for every type the album loads, then one entry per type.
QStringList pictureFilters();

} // namespace OwnTexts
