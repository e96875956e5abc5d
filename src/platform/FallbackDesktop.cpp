// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The desktop session where the program has no platform layer yet: Qt's own choices, no tray host
// check, the program moves its own windows, and no private runtime folder (so no single-copy guard).
#include "platform/Desktop.h"

namespace Desktop {

bool chooseWindowSystem()
{
    return false;
}

void releaseWindowSystemChoice() {}

bool trayHostPresent()
{
    return false;
}

Tray trayPresent()
{
    return Tray::None;
}

// Without a tray to find there is nothing to announce.
void watchTrayAnnouncements(QObject*, std::function<void()>) {}

bool coverMayStayBehind()
{
    return false;
}

bool compositorMovesWindows()
{
    return false;
}

bool windowsAreCutToTheirMask()
{
    return false;
}

QString privateRuntimeFolder()
{
    return {};
}

QString noDisplayText()
{
    return QStringLiteral("virand: nem található grafikus kijelző");
}

} // namespace Desktop
