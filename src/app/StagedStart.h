// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Start-up work done in turns of the event loop once the first window is on the screen.
#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QWidget;

// Waits for `first` to be painted (or a moment at most, for a window system that paints late), then
// runs each step in a turn of the event loop of its own, in order, so that the window stays responsive
// while the rest is built. The object deletes itself after the last step.
class StagedStart final : public QObject {
public:
    StagedStart(QWidget& first, std::vector<std::function<void()>> steps);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void begin();
    void runNext();

    std::vector<std::function<void()>> steps;
    std::size_t next = 0;
    bool begun = false;
};
