// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The command line of a run task: how its text reads as a program and its arguments, and how a picked
// path is written into it.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Words are separated by blanks and tabs. A double quotation mark starts or ends a quoted stretch, in which
// blanks belong to the word; inside a quoted stretch two quotation marks stand for one. A quoted stretch can
// be part of a word ("a"b → ab) and "" alone is an empty word. Backslashes are ordinary characters. An
// unclosed quotation lasts to the end of the line. The first word is the program.
QStringList splitCommandLine(QStringView line);

// A path as one word of a command line: in quotation marks (a quotation mark in it doubled) when it holds
// a blank, a tab or a quotation mark, as it is otherwise.
QString commandLineWord(const QString& path);
