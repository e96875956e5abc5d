// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The scheduler's tick and timers.
#include "tasks/Scheduler.h"

#include "common/Alerts.h"
#include "common/Clock.h"
#include "common/ErrorReporter.h"
#include "common/Logging.h"
#include "common/OwnTexts.h"
#include "common/TableText.h"
#include "platform/SystemActions.h"
#include "store/Keys.h"
#include "store/Sections.h"
#include "tasks/TaskEditorHooks.h"
#include "ui/BookPart.h"

#include <QTimer>

#include <array>
#include <string_view>

namespace {

// The alert's title for each kind, in the order of TaskKind; a run task shows no alert.
constexpr std::array<std::u16string_view, TaskKindCount> AlertTitles = {
    u"A számítógép kikapcsolása...",
    u"A számítógép újraindítása...",
    u"Felhasználói üzenet...",
    u"",
};

QTimer* makeTimer(QObject* owner, const char* name, int interval)
{
    auto* timer = new QTimer(owner);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(interval);
    return timer;
}

} // namespace

Scheduler::Scheduler(Clock& schedulerClock, ErrorReporter& errorReporter, Alerts& alertPanel, QObject* parent)
    : QObject(parent)
    , SchedulerTimer(makeTimer(this, "SchedulerTimer", 1000))
    , ShutdownTimer(makeTimer(this, "ShutdownTimer", 30000))
    , RestartTimer(makeTimer(this, "RestartTimer", 30000))
    , clock(schedulerClock)
    , errors(errorReporter)
    , alerts(alertPanel)
{
    setObjectName(QStringLiteral("Scheduler"));
    connect(SchedulerTimer, &QTimer::timeout, this, &Scheduler::SchedulerTimerTick);
    connect(ShutdownTimer, &QTimer::timeout, this, &Scheduler::ShutdownTimerTick);
    connect(RestartTimer, &QTimer::timeout, this, &Scheduler::RestartTimerTick);
}

Scheduler::~Scheduler()
{
    if (tasks)
        tasks->system.setRefusalHandler({});
}

void Scheduler::addTickPart(BookPart* part)
{
    tickParts.push_back(part);
}

void Scheduler::carryOutTasks(DataFile file, TaskEditorHooks& editor, SystemActions& system)
{
    tasks.emplace(Tasks{std::move(file), editor, system});
    system.setRefusalHandler([this](PowerRequest request, const QString& reason) {
        // The user was told the computer goes off; that it stays on is said once, and the program goes on.
        errors.report(request == PowerRequest::PowerOff ? OwnTexts::powerOffRefused(reason)
                                                        : OwnTexts::restartRefused(reason));
    });
}

void Scheduler::SchedulerTimerTick()
{
    tick(clock.now());
}

void Scheduler::tick(const LocalDateTime& now)
{
    guarded(errors, [&] {
        for (BookPart* part : tickParts)
            part->schedulerTick(now);
        if (tasks)
            carryOutDueTask(now);
    });
}

void Scheduler::carryOutDueTask(const LocalDateTime& now)
{
    LocalDateTime minute = now;
    minute.second = 0;
    if (minute != firedMinute) {
        firedMinute = minute;
        firedKinds = 0;
    }
    const QString key = taskKey(now.month, now.day, now.hour, now.minute);
    for (int position = 0; position < TaskKindCount; ++position) {
        const auto kind = static_cast<TaskKind>(position);
        const unsigned bit = 1u << position;
        if (firedKinds & bit)
            continue;
        const QString section = taskSectionName(kind);
        // An empty text reads as no task: it never fires and stays in the file.
        const QString text = tasks->file.ReadString(section, key);
        if (text.isEmpty())
            continue;
        firedKinds |= bit;
        if (kind == TaskKind::Run) {
            // A program that cannot start shows nothing; the log says so.
            if (!tasks->system.startCommandLine(text))
                qCWarning(lcTasks) << "the task's program cannot start:" << text;
        } else {
            alerts.ShowAlert(tableText(AlertTitles[static_cast<std::size_t>(position)]), text);
        }
        tasks->file.DeleteKey(section, key);
        switch (kind) {
        case TaskKind::Shutdown:
            ShutdownTimer->start();
            break;
        case TaskKind::Restart:
            RestartTimer->start();
            break;
        case TaskKind::Message:
        case TaskKind::Run:
            tasks->editor.resetDateBoxes();
            if (tasks->editor.chosenKind() == kind) {
                tasks->editor.showDefaultText(kind);
                tasks->editor.loadList(kind);
            }
            break;
        }
        return;
    }
}

void Scheduler::ShutdownTimerTick()
{
    ExitSystem(EWX_SHUTDOWN + EWX_FORCE);
    ShutdownTimer->stop();
}

void Scheduler::RestartTimerTick()
{
    ExitSystem(EWX_REBOOT + EWX_FORCE);
    RestartTimer->stop();
}

void Scheduler::ExitSystem(int flags)
{
    // The system's power requests are always forced: it closes the other programs without asking them.
    if (!tasks)
        return;
    if (flags & EWX_REBOOT)
        tasks->system.restart();
    else if (flags & EWX_SHUTDOWN)
        tasks->system.powerOff();
}
