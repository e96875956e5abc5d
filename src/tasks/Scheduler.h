// The scheduler: the book's one-second tick that shows today's note and carries out due tasks, and the
// timers that follow a fired shutdown or restart.
#pragma once

#include "common/LocalDateTime.h"

#include <QObject>

#include <vector>

class Alerts;
class BookPart;
class Clock;
class ErrorReporter;
class QTimer;

class Scheduler : public QObject {
    Q_OBJECT
public:
    // The timers are made stopped; the book window's creation step starts SchedulerTimer.
    Scheduler(Clock& clock, ErrorReporter& errors, Alerts& alerts, QObject* parent);

    // A part whose share of the tick runs in every tick, in the order the parts were added: today's note
    // comes first.
    void addTickPart(BookPart* part);

    // SchedulerTimer's tick: one clock reading for the whole tick.
    void SchedulerTimerTick();
    // The tick for a given reading; tests call it with any date and time.
    void tick(const LocalDateTime& now);

    QTimer* SchedulerTimer;
    QTimer* ShutdownTimer;
    QTimer* RestartTimer;

private:
    Clock& clock;
    ErrorReporter& errors;
    Alerts& alerts;
    std::vector<BookPart*> tickParts;
};
