// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// System actions on a Linux desktop: logind over D-Bus for power, a detached process for
// command lines, the desktop's URL opener for links.
#include "platform/SystemActions.h"

#include "common/Logging.h"
#include "tasks/CommandLine.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QProcess>
#include <QProcessEnvironment>
#include <QUrl>

namespace {

class LinuxSystemActions final : public SystemActions {
public:
    void powerOff() override { askLogind(QStringLiteral("PowerOff"), PowerRequest::PowerOff); }
    void restart() override { askLogind(QStringLiteral("Reboot"), PowerRequest::Restart); }

    bool startCommandLine(const QString& commandLine) override
    {
        QStringList words = splitCommandLine(commandLine);
        if (words.isEmpty() || words.first().isEmpty())
            return false;
        QProcess process;
        process.setProgram(words.takeFirst());
        process.setArguments(words);
        process.setProcessEnvironment(handedDownEnvironment());
        return process.startDetached();
    }

    void openLink(const QString& target, LinkWindow) override
    {
        // The desktop chooses the window; the mail link's blank in the subject is encoded by QUrl
        // as the opener requires.
        QDesktopServices::openUrl(QUrl(target));
    }

private:
    // The program may run on a window system it chose for itself (X11 under Wayland, offscreen in
    // tests); a started program picks its own from the session instead.
    static QProcessEnvironment handedDownEnvironment()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& name : environment.keys()) {
            if (name.startsWith(QLatin1String("QT_QPA_")))
                environment.remove(name);
        }
        return environment;
    }

    void askLogind(const QString& method, PowerRequest request)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"),
                                                           QStringLiteral("/org/freedesktop/login1"),
                                                           QStringLiteral("org.freedesktop.login1.Manager"), method);
        call << false; // interactive: no authentication prompt
        // The answer can take long (polkit, a missing logind's time-out): it is taken when it comes.
        auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(call), &answers);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &answers,
                         [this, method, request](QDBusPendingCallWatcher* answer) {
                             answer->deleteLater();
                             if (!answer->isError())
                                 return;
                             const QDBusError error = answer->error();
                             // Without a system bus the error says so ("Not connected to D-Bus server").
                             qCWarning(lcTasks) << "logind refused" << method << error.name() << error.message();
                             refused(request, error.message().isEmpty() ? error.name() : error.message());
                         });
    }

    // Parent of the watchers of unanswered requests; an answer after the end of the program is not taken.
    QObject answers;
};

} // namespace

std::unique_ptr<SystemActions> createPlatformSystemActions()
{
    return std::make_unique<LinuxSystemActions>();
}
