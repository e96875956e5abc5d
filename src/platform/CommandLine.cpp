// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Command lines of run tasks, read the way the stored texts were written: quotation marks group words.
#include "platform/CommandLine.h"

#include <algorithm>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

} // namespace

QStringList splitCommandLine(QStringView line)
{
    QStringList words;
    QString word;
    bool inWord = false;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'"') {
            // A mark alone begins a word, so "" reaches the next blank or the end of the line as
            // an empty word instead of vanishing.
            inWord = true;
            // Tested before the closing case: in "a""b" the second mark is followed by a third, so
            // one mark is kept, the other skipped, and the word is a"b.
            if (quoted && i + 1 < line.size() && line[i + 1] == u'"') {
                word += u'"';
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (isBlank(c) && !quoted) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words << word;
    return words;
}

QString commandLineWord(const QString& path)
{
    const bool needsQuotes = std::any_of(path.begin(), path.end(), [](QChar c) { return isBlank(c) || c == u'"'; });
    if (!needsQuotes)
        return path;
    QString quoted = path;
    // Doubling comes before the outer marks are added: a"b c becomes "a""b c", which
    // splitCommandLine reads back as one word.
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}
