// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Staged start-up.
#include "app/StagedStart.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {
// A window system that has not asked for the first picture by then is not waited for any longer.
constexpr int LongestWaitForPaintMs = 500;
} // namespace

StagedStart::StagedStart(QWidget& first, std::vector<std::function<void()>> startSteps)
    : QObject(&first)
    , steps(std::move(startSteps))
{
    first.installEventFilter(this);
    QTimer::singleShot(LongestWaitForPaintMs, this, &StagedStart::begin);
}

bool StagedStart::eventFilter(QObject* watched, QEvent* event)
{
    // The paint is done when the event comes back from the filter: begin in the next turn.
    if (event->type() == QEvent::Paint)
        QTimer::singleShot(0, this, &StagedStart::begin);
    return QObject::eventFilter(watched, event);
}

void StagedStart::begin()
{
    if (begun)
        return;
    begun = true;
    parent()->removeEventFilter(this);
    runNext();
}

void StagedStart::runNext()
{
    if (next == steps.size()) {
        deleteLater();
        return;
    }
    steps[next++]();
    QTimer::singleShot(0, this, &StagedStart::runNext);
}
