// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The scheduler: the book's one-second tick that shows today's note and carries out due tasks, and the
// timers that follow a fired shutdown or restart.
#pragma once

#include "common/LocalDateTime.h"
#include "store/DataFile.h"

#include <QObject>

#include <optional>
#include <vector>

class Alerts;
class BookPart;
class Clock;
class ErrorReporter;
class QTimer;
class SystemActions;
class TaskEditorHooks;

// The flags ExitSystem takes, with the values they have always had.
inline constexpr int EWX_SHUTDOWN = 1;
inline constexpr int EWX_REBOOT = 2;
inline constexpr int EWX_FORCE = 4;

class Scheduler : public QObject {
    Q_OBJECT
public:
    // The timers are made stopped; the book window's creation step starts SchedulerTimer.
    Scheduler(Clock& clock, ErrorReporter& errors, Alerts& alerts, QObject* parent);
    ~Scheduler() override;

    // A part whose share of the tick runs in every tick, in the order the parts were added: today's note
    // comes first.
    void addTickPart(BookPart* part);
    // From now on every tick, after the tick parts, carries out at most one task due in its minute: the tasks
    // are read from `file`, the editor is reset when a message or run task fires, and the system shuts down,
    // restarts or starts the command line. A refused shutdown or restart is reported once.
    void carryOutTasks(DataFile file, TaskEditorHooks& editor, SystemActions& system);

    // SchedulerTimer's tick: one clock reading for the whole tick.
    void SchedulerTimerTick();
    // The tick for a given reading; tests call it with any date and time.
    void tick(const LocalDateTime& now);
    // Each runs once, 30 seconds after its task fired (by the clock's readings in the ticks, or by the timer
    // when the clock jumps), and stops its timer.
    void ShutdownTimerTick();
    void RestartTimerTick();
    // The alert's "Mégsem": stops a waiting shutdown or restart, so that nothing is asked of the system.
    void stopPowerTimers();
    // Asks the system to shut down (EWX_SHUTDOWN) or restart (EWX_REBOOT); the system's answer comes later.
    void ExitSystem(int flags);

    QTimer* SchedulerTimer;
    QTimer* ShutdownTimer;
    QTimer* RestartTimer;

private:
    struct Tasks {
        DataFile file;
        TaskEditorHooks& editor;
        SystemActions& system;
    };
    struct StoredTask {
        QString section;
        QString key;
        friend bool operator==(const StoredTask&, const StoredTask&) = default;
    };
    void carryOutDueTask(const LocalDateTime& now);
    void startPowerTimer(QTimer* timer, const LocalDateTime& now);
    void countDown(const LocalDateTime& now);

    Clock& clock;
    ErrorReporter& errors;
    Alerts& alerts;
    std::vector<BookPart*> tickParts;
    std::optional<Tasks> tasks;
    // The tasks of the minute of firedMinute that fired but could not be deleted: they do not fire again in it.
    LocalDateTime firedMinute;
    std::vector<StoredTask> undeleted;
    // When a started ShutdownTimer or RestartTimer runs out, in seconds of the clock's readings.
    qint64 shutdownAt = 0;
    qint64 restartAt = 0;
};
