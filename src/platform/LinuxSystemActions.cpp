// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// System actions on a Linux desktop: logind over D-Bus for power, a detached process for
// command lines, the desktop's URL opener for links.
#include "platform/SystemActions.h"

#include "common/Logging.h"
#include "platform/CommandLine.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace {

class LinuxSystemActions final : public SystemActions {
public:
    void powerOff() override { askLogind(QStringLiteral("PowerOff"), PowerRequest::PowerOff); }
    void restart() override { askLogind(QStringLiteral("Reboot"), PowerRequest::Restart); }

    QString startCommandLine(const QString& commandLine) override
    {
        QStringList words = splitCommandLine(commandLine);
        if (words.isEmpty() || words.first().isEmpty())
            return QStringLiteral("nincs benne program");
        // The environment is the one the program received: main() took back its own window-system choice
        // before anything could fire, and the user's own Qt settings belong to the started program too.
        QProcess process;
        process.setProgram(words.takeFirst());
        process.setArguments(words);
        if (process.startDetached())
            return {};
        return process.errorString();
    }

    void openLink(const QString& target, LinkWindow) override
    {
        // The desktop chooses the window; the mail link's blank in the subject is encoded by QUrl
        // as the opener requires.
        QDesktopServices::openUrl(QUrl(target));
    }

private:
    void askLogind(const QString& method, PowerRequest request)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"),
                                                           QStringLiteral("/org/freedesktop/login1"),
                                                           QStringLiteral("org.freedesktop.login1.Manager"), method);
        call << false; // interactive: no authentication prompt
        // Without a bus there is no call whose answer could come: a watcher of it would never finish.
        const QDBusConnection bus = QDBusConnection::systemBus();
        if (!bus.isConnected()) {
            const QDBusError error = bus.lastError();
            refused(request, error.isValid() && !error.message().isEmpty()
                                 ? error.message()
                                 : QStringLiteral("nincs kapcsolat a rendszerbusszal"));
            return;
        }
        const QDBusPendingCall pending = bus.asyncCall(call);
        if (pending.isFinished() && pending.isError()) {
            const QDBusError error = pending.error();
            refused(request, error.message().isEmpty() ? error.name() : error.message());
            return;
        }
        // The answer can take long (polkit, a missing logind's time-out): it is taken when it comes.
        auto* watcher = new QDBusPendingCallWatcher(pending, &answers);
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
