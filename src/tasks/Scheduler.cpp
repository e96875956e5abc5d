// The scheduler's tick and timers.
#include "tasks/Scheduler.h"

#include "common/Alerts.h"
#include "common/Clock.h"
#include "common/ErrorReporter.h"
#include "ui/BookPart.h"

#include <QTimer>

namespace {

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
}

void Scheduler::addTickPart(BookPart* part)
{
    tickParts.push_back(part);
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
    });
}
