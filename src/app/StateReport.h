// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// A report of what the program shows, for scripts that drive the real program from outside.
#pragma once

#include <QObject>
#include <QString>

// With VIRAND_REPORT_STATE=1 in the environment, prints one line on stderr whenever the program's
// windows or the page seen change: "state cover=shown book=hidden page=Form2 cover-window=ID
// book-window=0" (a window is shown, minimized or hidden; the page is the highest visible page panel,
// or the book window itself for the main page; a shown window's id in the window system, else 0).
// The first paint of any window is reported once as "painted NAME". Off, it does nothing.
class StateReport final : public QObject {
public:
    // Starts reporting when the environment asks for it; the report lives as long as the application.
    static void installWhenAsked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    StateReport();
    void report();

    bool pending = false;
    bool painted = false;
    QString last;
};
