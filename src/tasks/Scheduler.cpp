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

#include <QDateTime>
#include <QTimer>

#include <algorithm>
#include <utility>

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

// The reading as a count of seconds, for the distance between two readings.
qint64 secondsOf(const LocalDateTime& t)
{
    return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second), Qt::UTC).toSecsSinceEpoch();
}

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
    alerts.setStopHandler([this] { stopPowerTimers(); });
}

Scheduler::~Scheduler()
{
    alerts.setStopHandler({});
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
        // Today's note and the four kinds of task are read from one look at the file.
        const DataFile::OneLook oneLook;
        for (BookPart* part : tickParts)
            part->schedulerTick(now);
        if (ShutdownTimer->isActive() || RestartTimer->isActive())
            countDown(now);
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
        undeleted.clear();
    }
    const QString key = taskKey(now.month, now.day, now.hour, now.minute);
    for (int position = 0; position < TaskKindCount; ++position) {
        const auto kind = static_cast<TaskKind>(position);
        const QString section = taskSectionName(kind);
        if (std::find(undeleted.begin(), undeleted.end(), StoredTask{section, key}) != undeleted.end())
            continue;
        // An empty text reads as no task: it never fires and stays in the file. A run task's command line is
        // taken as stored: its quotation marks group the words of a path with blanks.
        const QString text = tasks->file.ReadString(section, key, taskTextQuotes(kind));
        if (text.isEmpty())
            continue;
        QString notStarted;
        if (kind == TaskKind::Run)
            notStarted = tasks->system.startCommandLine(text);
        else
            alerts.ShowAlert(tableText(AlertTitles[static_cast<std::size_t>(position)]), text);
        tasks->file.DeleteKey(section, key);
        // A refused delete leaves the task in the file; it fires once in its minute all the same.
        if (tasks->file.ValueExists(section, key))
            undeleted.push_back({section, key});
        switch (kind) {
        case TaskKind::Shutdown:
            startPowerTimer(ShutdownTimer, now);
            break;
        case TaskKind::Restart:
            startPowerTimer(RestartTimer, now);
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
        // Said after the task is gone: the error box waits for the user while the ticks go on.
        if (!notStarted.isEmpty()) {
            qCWarning(lcTasks, "the run task \"%s\" did not start: %s", qUtf8Printable(text),
                      qUtf8Printable(notStarted));
            errors.report(OwnTexts::programNotStarted(text, notStarted));
        }
        return;
    }
}

void Scheduler::startPowerTimer(QTimer* timer, const LocalDateTime& now)
{
    // A second task of the kind fired while the first one's 30 seconds run does not start them again.
    if (timer->isActive())
        return;
    timer->start();
    (timer == ShutdownTimer ? shutdownAt : restartAt) = secondsOf(now) + timer->interval() / 1000;
    countDown(now);
}

void Scheduler::countDown(const LocalDateTime& now)
{
    const qint64 seconds = secondsOf(now);
    for (auto [timer, at] : {std::pair{ShutdownTimer, shutdownAt}, std::pair{RestartTimer, restartAt}}) {
        // A reading far past the end is a clock that jumped (a change of summer time, a set clock): then the
        // timer's own 30 seconds decide.
        if (timer->isActive() && seconds >= at && seconds - at < 60)
            timer == ShutdownTimer ? ShutdownTimerTick() : RestartTimerTick();
    }
    std::optional<int> left;
    for (auto [timer, at] : {std::pair{ShutdownTimer, shutdownAt}, std::pair{RestartTimer, restartAt}}) {
        if (timer->isActive()) {
            const int secondsLeft = int(std::clamp<qint64>(at - seconds, 0, timer->interval() / 1000));
            left = left ? std::min(*left, secondsLeft) : secondsLeft;
        }
    }
    alerts.showCountdown(left);
}

void Scheduler::ShutdownTimerTick()
{
    // Stopped before the system is asked: a refusal is said at once, and its error box must not find the
    // timer still running.
    ShutdownTimer->stop();
    ExitSystem(EWX_SHUTDOWN + EWX_FORCE);
    if (!RestartTimer->isActive())
        alerts.showCountdown(std::nullopt);
}

void Scheduler::RestartTimerTick()
{
    RestartTimer->stop();
    ExitSystem(EWX_REBOOT + EWX_FORCE);
    if (!ShutdownTimer->isActive())
        alerts.showCountdown(std::nullopt);
}

void Scheduler::stopPowerTimers()
{
    ShutdownTimer->stop();
    RestartTimer->stop();
    alerts.showCountdown(std::nullopt);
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
