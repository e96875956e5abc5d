// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// virand-almanac: prints the almanac pages of now or of a given local date and time, a date's weekday
// by the perpetual calendar, or a year's movable feasts.
#include "AlmanacTool.h"

#include <QString>
#include <QStringList>

#include <cstdio>

static void write(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const SystemClock clock;
    const ToolRun run = runAlmanacTool(args, clock);
    write(stdout, run.out);
    write(stderr, run.err);
    return run.exitCode;
}
