// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// What the program asks of the desktop session: which window system to run on, whether a
// notification-area host listens, who moves a borderless window, where per-user sockets live.
// One implementation per platform, chosen by the build, and a do-nothing one for the rest.
#pragma once

#include <QString>

#include <functional>

class QObject;

namespace Desktop {

// Called before the application object exists. Returns true when it picked a window system for this
// process only; releaseWindowSystemChoice() then takes the choice back once the application runs, so
// programs started later inherit the session's own setting.
bool chooseWindowSystem();
void releaseWindowSystemChoice();

// True when a StatusNotifierItem host listens, so a single click on the tray icon arrives as one.
bool trayHostPresent();

// The notification area the session offers at this moment: a StatusNotifierItem host registered with the
// StatusNotifierWatcher, else an XEmbed tray manager on X11, else none. Panels come and go during a
// session (started after the program at login, restarted), so this is asked again and again.
enum class Tray { None, StatusNotifierHost, XEmbed };
Tray trayPresent();

// Calls `changed` whenever the answer of trayPresent may have changed: the StatusNotifierWatcher comes or
// goes on the session bus, a host registers with it or leaves it, or on X11 an XEmbed tray manager
// announces itself. Nothing is polled, so a session without a notification area costs nothing. The watch
// ends with `context`.
void watchTrayAnnouncements(QObject* context, std::function<void()> changed);

// True when the window system may keep the cover behind the active window when it is shown (native
// Wayland, where a client cannot raise itself); alerts then go out as desktop notifications too.
bool coverMayStayBehind();

// True when the window system does not let a client move its own window; a drag is then handed to
// the compositor.
bool compositorMovesWindows();

// True when the window system cuts a window to its mask (X11). There a window that comes back over another
// translucent one is drawn opaque: an X server without a compositing manager does not compose a translucent
// window mapped again over another translucent one, and its screen keeps showing the lower window.
bool windowsAreCutToTheirMask();

// A folder only this user can reach, for the sockets that tie the copies of the program together;
// empty when there is none.
QString privateRuntimeFolder();

// The one line said when no window system can be reached: that no graphical display was found and
// what to set so that one is.
QString noDisplayText();

} // namespace Desktop
