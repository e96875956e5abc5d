// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// What the program asks of the desktop session: which window system to run on, whether a
// notification-area host listens, who moves a borderless window, where per-user sockets live.
// One implementation per platform, chosen by the build, and a do-nothing one for the rest.
#pragma once

#include <QString>

namespace Desktop {

// Called before the application object exists. Returns true when it picked a window system for this
// process only; releaseWindowSystemChoice() then takes the choice back once the application runs, so
// programs started later inherit the session's own setting.
bool chooseWindowSystem();
void releaseWindowSystemChoice();

// True when a StatusNotifierItem host listens, so a single click on the tray icon arrives as one.
bool trayHostPresent();

// True when the window system does not let a client move its own window; a drag is then handed to
// the compositor.
bool compositorMovesWindows();

// A folder only this user can reach, for the sockets that tie the copies of the program together;
// empty when there is none.
QString privateRuntimeFolder();

// The one line said when no window system can be reached: that no graphical display was found and
// what to set so that one is.
QString noDisplayText();

} // namespace Desktop
