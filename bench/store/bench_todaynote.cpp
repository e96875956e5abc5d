// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Costs of today's note box with a huge note: setting the text while its page is hidden, then turning to the
// page (showing it and painting it once), for notes of 500 KB and 5 MB, in a box that shows what fits beside
// one that lays out the whole text. Prints milliseconds (medians) and the growth of the peak memory.
#include "ui/Style.h"
#include "ui/TransparentTextBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

QString noteOf(qsizetype size)
{
    QString text;
    text.reserve(size + 64);
    for (int i = 0; text.size() < size; ++i)
        text += QStringLiteral("%1. Ma reggel esett az eső, délután kisütött a nap; ").arg(i);
    return text;
}

long peakKb()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct Cost {
    double setMs, turnMs;
};

Cost turnTo(const QString& note, TransparentTextBox::Shows shows)
{
    QWidget page;
    page.resize(700, 500);
    TransparentTextBox box(&page, QRect(363, 56, 294, 385), true, shows);
    QElapsedTimer timer;
    timer.start();
    box.setPlainText(note);
    const double setMs = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    page.show();
    QApplication::processEvents();
    const QImage painted = page.grab().toImage();
    const double turnMs = double(timer.nsecsElapsed()) / 1e6;
    return {setMs, turnMs + (painted.isNull() ? 1 : 0)};
}

double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + qsizetype(values.size() / 2), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Style::loadPageFonts();
    std::printf("today's note box: milliseconds to set the note (page hidden) and to turn to its page (median)\n");
    std::printf("%-12s %10s %10s %10s %14s\n", "box", "note", "set", "turn", "peak growth");
    for (const auto shows : {TransparentTextBox::Shows::WhatFits, TransparentTextBox::Shows::Everything}) {
        for (const qsizetype size : {qsizetype(500'000), qsizetype(5'000'000)}) {
            const QString note = noteOf(size);
            const long before = peakKb();
            const int runs = shows == TransparentTextBox::Shows::WhatFits ? 15 : 3;
            std::vector<double> set, turn;
            for (int i = 0; i < runs; ++i) {
                const Cost cost = turnTo(note, shows);
                set.push_back(cost.setMs);
                turn.push_back(cost.turnMs);
            }
            std::printf("%-12s %8lld K %10.2f %10.2f %11ld KB\n",
                        shows == TransparentTextBox::Shows::WhatFits ? "what fits" : "everything",
                        static_cast<long long>(size / 1000), median(set), median(turn), peakKb() - before);
        }
    }
    std::printf("goal: a 5 MB note shown with its page turned in well under 100 ms\n");
    return 0;
}
