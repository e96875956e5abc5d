// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Typing in the diary's writing box with a long entry: the cost of one typed key (the key, the layout and the
// repaint it causes) and of one blink of the cursor, for entries of 10 KB and 1 MB, the cursor at the end of
// the text and in its middle. Prints milliseconds (medians) and the ratio of the 1 MB costs to the 10 KB ones.
#include "memoir/DiaryTextEdit.h"
#include "ui/Style.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTextCursor>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Keys = 60;

QString entryOf(qsizetype size)
{
    QString text;
    text.reserve(size + 64);
    for (int i = 0; text.size() < size; ++i)
        text += QStringLiteral("%1. Ma reggel esett az eső, délután kisütött a nap; ").arg(i);
    return text;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Cost {
    double keyMs, blinkMs;
};

Cost typingCost(qsizetype size, bool middle)
{
    QWidget page;
    page.resize(680, 486);
    auto* box = new DiaryTextEdit(&page, QRect(32, 125, 278, 289), QStringLiteral("prompt"));
    box->setPlainText(entryOf(size));
    page.show();
    box->setFocus();
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(middle ? int(box->document()->characterCount() / 2) : box->document()->characterCount() - 1);
    box->setTextCursor(cursor);
    box->ensureCursorVisible();
    QApplication::processEvents();
    box->viewport()->repaint();

    std::vector<double> keys;
    QElapsedTimer timer;
    for (int i = 0; i < Keys; ++i) {
        const QString letter(QChar(u'a' + i % 26));
        timer.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A + i % 26, Qt::NoModifier, letter);
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A + i % 26, Qt::NoModifier, letter);
        QApplication::sendEvent(box, &release);
        QApplication::processEvents();
        box->viewport()->repaint();
        keys.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    // A blink repaints the cursor's rectangle.
    std::vector<double> blinks;
    for (int i = 0; i < Keys; ++i) {
        timer.start();
        box->viewport()->repaint(box->cursorRect().adjusted(-1, -1, 1, 1));
        blinks.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return {median(keys), median(blinks)};
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Style::loadPageFonts();
    std::printf("diary box, %d keys typed one at a time, each with its layout and repaint; medians\n", Keys);
    for (const bool middle : {false, true}) {
        const Cost small = typingCost(10 * 1024, middle);
        const Cost large = typingCost(1024 * 1024, middle);
        const char* where = middle ? "middle" : "end";
        std::printf("cursor at the %-6s  10 KB: key %7.2f ms, blink %6.3f ms    1 MB: key %7.2f ms, blink %6.3f ms\n",
                    where, small.keyMs, small.blinkMs, large.keyMs, large.blinkMs);
        std::printf("cursor at the %-6s  1 MB / 10 KB: key %.1fx, blink %.1fx (goal: about 1x)\n", where,
                    large.keyMs / std::max(0.001, small.keyMs), large.blinkMs / std::max(0.001, small.blinkMs));
    }
    return 0;
}
