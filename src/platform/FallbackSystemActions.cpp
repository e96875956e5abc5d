// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// System actions where the program has no platform layer yet: nothing reaches the machine, command
// lines are reported as not started; links still go to Qt's URL opener, which works everywhere.
#include "platform/SystemActions.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

class FallbackSystemActions final : public SystemActions {
public:
    void powerOff() override {}
    void restart() override {}
    QString startCommandLine(const QString&) override
    {
        return QStringLiteral("ezen a rendszeren a program nem indít el más programot");
    }
    void openLink(const QString& target, LinkWindow) override { QDesktopServices::openUrl(QUrl(target)); }
};

} // namespace

std::unique_ptr<SystemActions> createPlatformSystemActions()
{
    return std::make_unique<FallbackSystemActions>();
}
