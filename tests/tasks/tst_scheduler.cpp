// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The scheduler's tick over simulated days and years with a fixed clock: which task fires when, once, in the
// order of the kinds; what it tells the alert, the system and the task editor; the 30-second timers.
#include "AppFixture.h"
#include "PageDriver.h"
#include "common/Alerts.h"
#include "store/DataFile.h"
#include "store/Keys.h"
#include "tasks/Scheduler.h"
#include "tasks/TaskEditor.h"
#include "tasks/TaskEditorHooks.h"
#include "ui/BookPart.h"
#include "ui/PickList.h"
#include "ui/PictureButton.h"
#include "ui/TextLabel.h"
#include "ui/TransparentTextBox.h"

#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>
#include <QTime>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QStringList Sections = {u"Kikapcsolás"_s, u"Újraindítás"_s, u"Üzenet"_s, u"Futtatás"_s};

// Everything the tick does, in the order it happens, one line each.
using Log = QStringList;

QString stamp(const LocalDateTime& t)
{
    return u"%1-%2-%3 %4:%5:%6"_s.arg(t.year)
        .arg(t.month, 2, 10, QLatin1Char('0'))
        .arg(t.day, 2, 10, QLatin1Char('0'))
        .arg(t.hour, 2, 10, QLatin1Char('0'))
        .arg(t.minute, 2, 10, QLatin1Char('0'))
        .arg(t.second, 2, 10, QLatin1Char('0'));
}

class RecordingAlerts final : public Alerts {
public:
    explicit RecordingAlerts(Log& events)
        : log(events)
    {
    }
    void ShowAlert(const QString& title, const QString& text) override { log << u"alert "_s + title + u' ' + text; }
    void showCountdown(std::optional<int> secondsLeft) override { countdown = secondsLeft; }
    // The alert's "Mégsem".
    void pressStop() { stopRequested(); }
    Log& log;
    std::optional<int> countdown;
};

class RecordingEditor final : public TaskEditorHooks {
public:
    explicit RecordingEditor(Log& events)
        : log(events)
    {
    }
    void resetDateBoxes() override { log << u"editor reset"_s; }
    TaskKind chosenKind() const override { return chosen; }
    void showDefaultText(TaskKind kind) override { log << u"editor text %1"_s.arg(static_cast<int>(kind)); }
    void loadList(TaskKind kind) override { log << u"editor list %1"_s.arg(static_cast<int>(kind)); }
    TaskKind chosen = TaskKind::Shutdown;
    Log& log;
};

// Today's note's share of the tick, which comes before any task.
class NotePart final : public BookPart {
public:
    explicit NotePart(Log& events)
        : log(events)
    {
    }
    void schedulerTick(const LocalDateTime&) override { ++ticks; }
    int ticks = 0;
    Log& log;
};

// A run task's start and a power request as the log shows them.
class LoggingSystem final : public SystemActions {
public:
    explicit LoggingSystem(Log& events)
        : log(events)
    {
    }
    void powerOff() override { log << u"power off"_s; }
    void restart() override { log << u"restart"_s; }
    QString startCommandLine(const QString& commandLine) override
    {
        log << u"run "_s + commandLine;
        return failure;
    }
    void openLink(const QString&, LinkWindow) override {}
    Log& log;
    QString failure; // why every command line fails to start; empty: they start
};

struct Bench {
    Bench()
        : alerts(log)
        , editor(log)
        , note(log)
        , system(log)
        , file(dir.filePath(u"Virand.dat"_s))
        , scheduler(clock, errors, alerts, nullptr)
    {
        scheduler.addTickPart(&note);
        scheduler.carryOutTasks(file, editor, system);
    }
    // Ticks at the given reading and logs, with its time, whatever the tick did.
    void tickAt(const LocalDateTime& t)
    {
        const qsizetype before = log.size();
        const int notes = note.ticks;
        scheduler.tick(t);
        QVERIFY(note.ticks == notes + 1);
        for (qsizetype i = before; i < log.size(); ++i)
            log[i] = stamp(t) + u' ' + log[i];
    }
    // Every listed second of every minute of the day.
    void simulateDay(QDate day, const QList<int>& seconds)
    {
        for (int minuteOfDay = 0; minuteOfDay < 24 * 60; ++minuteOfDay) {
            for (int second : seconds)
                tickAt({day.year(), day.month(), day.day(), minuteOfDay / 60, minuteOfDay % 60, second});
        }
    }
    void store(int kind, const QString& key, const QString& text) { file.WriteString(Sections[kind], key, text); }

    ScopedWorkDir dir;
    Log log;
    FixedClock clock;
    RecordingReporter errors;
    RecordingAlerts alerts;
    RecordingEditor editor;
    NotePart note;
    LoggingSystem system;
    DataFile file;
    Scheduler scheduler;
};

struct StoredTask {
    int kind;
    QString key;
    QString text;
};

} // namespace

Q_DECLARE_METATYPE(QList<StoredTask>)

class TestScheduler : public QObject {
    Q_OBJECT
private slots:
    // A day of ticks at seconds 0, 1, 2, 3, 30 and 59 of every minute of 5 May 2013: each task fires at the
    // first tick of its minute, several due in one minute fire on successive ticks in the order shutdown,
    // restart, message, run, and each key is gone from the file when it has fired. A shutdown or restart is
    // asked of the system at the first tick 30 seconds or more after its alert.
    void aDayOfTicks_data()
    {
        QTest::addColumn<QList<StoredTask>>("tasks");
        QTest::addColumn<QStringList>("fired");
        const QString day = u"2013-05-05 "_s;
        // clang-format off
        QTest::newRow("each kind in its own minute")
            << QList<StoredTask>{{0, u"Máj. 05. - 23:59"_s, u"Jó éjt"_s}, {1, u"Máj. 05. - 00:00"_s, u"Újra"_s},
                                 {2, u"Máj. 05. - 14:30"_s, u"Anyák napja"_s}, {3, u"Máj. 05. - 08:15"_s, u"xclock -digital"_s}}
            << QStringList{day + u"00:00:00 alert A számítógép újraindítása... Újra"_s,
                           day + u"00:00:30 restart"_s,
                           day + u"08:15:00 run xclock -digital"_s,
                           day + u"08:15:00 editor reset"_s,
                           day + u"14:30:00 alert Felhasználói üzenet... Anyák napja"_s,
                           day + u"14:30:00 editor reset"_s,
                           day + u"23:59:00 alert A számítógép kikapcsolása... Jó éjt"_s,
                           day + u"23:59:30 power off"_s};
        QTest::newRow("four kinds in one minute, stored in reverse")
            << QList<StoredTask>{{3, u"Máj. 05. - 14:30"_s, u"prog"_s}, {2, u"Máj. 05. - 14:30"_s, u"üzenet"_s},
                                 {1, u"Máj. 05. - 14:30"_s, u"újra"_s}, {0, u"Máj. 05. - 14:30"_s, u"ki"_s}}
            << QStringList{day + u"14:30:00 alert A számítógép kikapcsolása... ki"_s,
                           day + u"14:30:01 alert A számítógép újraindítása... újra"_s,
                           day + u"14:30:02 alert Felhasználói üzenet... üzenet"_s,
                           day + u"14:30:02 editor reset"_s,
                           day + u"14:30:03 run prog"_s,
                           day + u"14:30:03 editor reset"_s,
                           day + u"14:30:30 power off"_s,
                           day + u"14:30:59 restart"_s};
        QTest::newRow("message and run at 14:30")
            << QList<StoredTask>{{2, u"Máj. 05. - 14:30"_s, u"üzenet"_s}, {3, u"Máj. 05. - 14:30"_s, u"prog"_s}}
            << QStringList{day + u"14:30:00 alert Felhasználói üzenet... üzenet"_s, day + u"14:30:00 editor reset"_s,
                           day + u"14:30:01 run prog"_s, day + u"14:30:01 editor reset"_s};
        QTest::newRow("other days and empty texts never fire")
            << QList<StoredTask>{{2, u"Máj. 06. - 14:30"_s, u"holnap"_s}, {2, u"Jún. 05. - 14:30"_s, u"jövő hónap"_s},
                                 {2, u"Máj. 05. - 10:00"_s, QString()}, {0, u"Máj. 05. - 11:00"_s, u"\"\""_s},
                                 {3, u"Máj. 05. - 12:00"_s, u"   "_s}}
            << QStringList();
        QTest::newRow("a key in another spelling of the file")
            << QList<StoredTask>{{2, u"máj. 05. - 09:00"_s, u"kisbetűs"_s}}
            << QStringList{day + u"09:00:00 alert Felhasználói üzenet... kisbetűs"_s, day + u"09:00:00 editor reset"_s};
        // clang-format on
    }
    void aDayOfTicks()
    {
        QFETCH(QList<StoredTask>, tasks);
        QFETCH(QStringList, fired);
        Bench b;
        for (const StoredTask& task : tasks)
            b.store(task.kind, task.key, task.text);
        b.simulateDay(QDate(2013, 5, 5), {0, 1, 2, 3, 30, 59});
        QCOMPARE(b.log, fired);
        // What fired is gone from the file; what did not fire stays.
        for (const StoredTask& task : tasks) {
            const bool due = task.key.startsWith(u"Máj. 05."_s, Qt::CaseInsensitive);
            const bool hasText = !task.text.trimmed().isEmpty() && task.text != u"\"\""_s;
            QCOMPARE(b.file.ValueExists(Sections[task.kind], task.key), !(due && hasText));
        }
        QCOMPARE(b.errors.errors, QStringList());
    }

    // A year of days, ticked at 00:00, 12:00 (twice) and 23:59: a task fires on its date only, 29 February only
    // in a leap year, a date no month has never, and a task of a passed minute waits for the next year.
    void aYearOfDays_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QStringList>("fired");
        // clang-format off
        QTest::newRow("common year") << 2013 << QStringList{u"2013-01-01 00:00:00 message Újév"_s,
                                                            u"2013-12-31 23:59:00 message Szilveszter"_s};
        QTest::newRow("leap year")   << 2016 << QStringList{u"2016-01-01 00:00:00 message Újév"_s,
                                                            u"2016-02-29 12:00:00 message Szökőnap"_s,
                                                            u"2016-12-31 23:59:00 message Szilveszter"_s};
        QTest::newRow("century not a leap year") << 2100 << QStringList{u"2100-01-01 00:00:00 message Újév"_s,
                                                                        u"2100-12-31 23:59:00 message Szilveszter"_s};
        QTest::newRow("400th year a leap year")  << 2000 << QStringList{u"2000-01-01 00:00:00 message Újév"_s,
                                                                        u"2000-02-29 12:00:00 message Szökőnap"_s,
                                                                        u"2000-12-31 23:59:00 message Szilveszter"_s};
        // clang-format on
    }
    void aYearOfDays()
    {
        QFETCH(int, year);
        QFETCH(QStringList, fired);
        Bench b;
        b.store(2, u"Jan. 01. - 00:00"_s, u"Újév"_s);
        b.store(2, u"Feb. 29. - 12:00"_s, u"Szökőnap"_s);
        b.store(2, u"Ápr. 31. - 12:00"_s, u"Nincs ilyen nap"_s);
        b.store(2, u"Dec. 31. - 23:59"_s, u"Szilveszter"_s);
        for (QDate day(year, 1, 1); day.year() == year; day = day.addDays(1)) {
            for (const QTime time : {QTime(0, 0, 0), QTime(12, 0, 0), QTime(12, 0, 1), QTime(23, 59, 0)})
                b.tickAt({year, day.month(), day.day(), time.hour(), time.minute(), time.second()});
        }
        QStringList messages;
        for (const QString& line : b.log) {
            if (line.contains(u"Felhasználói üzenet..."_s))
                messages << line.section(u' ', 0, 1) + u" message "_s + line.section(u"... "_s, 1);
        }
        QCOMPARE(messages, fired);
        QCOMPARE(b.file.ValueExists(u"Üzenet"_s, u"Feb. 29. - 12:00"_s), !QDate::isLeapYear(year));
        QVERIFY(b.file.ValueExists(u"Üzenet"_s, u"Ápr. 31. - 12:00"_s));

        // The task of 29 February that waited fires in the next leap year.
        if (!QDate::isLeapYear(year)) {
            b.log.clear();
            const int leap = year == 2100 ? 2104 : 2016;
            b.tickAt({leap, 2, 29, 12, 0, 0});
            QCOMPARE(b.log.size(), 2);
            QVERIFY(!b.file.ValueExists(u"Üzenet"_s, u"Feb. 29. - 12:00"_s));
        }
    }

    // When a message or run task fires, the editor's four date boxes go back to their first entries; its text
    // and list change only when its kind box shows the fired kind. A shutdown or restart leaves the editor.
    void editorReset_data()
    {
        QTest::addColumn<int>("fired");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QStringList>("editor");
        // clang-format off
        QTest::newRow("message, editor on message")   << 2 << 2 << QStringList{u"editor reset"_s, u"editor text 2"_s, u"editor list 2"_s};
        QTest::newRow("message, editor on run")       << 2 << 3 << QStringList{u"editor reset"_s};
        QTest::newRow("run, editor on run")           << 3 << 3 << QStringList{u"editor reset"_s, u"editor text 3"_s, u"editor list 3"_s};
        QTest::newRow("run, editor on message")       << 3 << 2 << QStringList{u"editor reset"_s};
        QTest::newRow("shutdown, editor on shutdown") << 0 << 0 << QStringList();
        QTest::newRow("restart, editor on restart")   << 1 << 1 << QStringList();
        // clang-format on
    }
    void editorReset()
    {
        QFETCH(int, fired);
        QFETCH(int, chosen);
        QFETCH(QStringList, editor);
        Bench b;
        b.editor.chosen = static_cast<TaskKind>(chosen);
        b.store(fired, u"Okt. 23. - 10:00"_s, u"feladat"_s);
        b.tickAt({2013, 10, 23, 10, 0, 0});
        QStringList editorLines;
        for (const QString& line : b.log) {
            if (line.contains(u" editor "_s))
                editorLines << line.section(u' ', 2);
        }
        QCOMPARE(editorLines, editor);
    }

    // A fired task whose key cannot be deleted (a read-only file) fires once in its minute all the same, and
    // again when its minute comes the next year.
    void aTaskFiresOnceInItsMinuteWhenItsDeleteFails()
    {
        Bench b;
        for (int kind = 0; kind < 4; ++kind)
            b.store(kind, u"Máj. 05. - 14:30"_s, u"feladat %1"_s.arg(kind));
        QVERIFY(QFile::setPermissions(b.file.path(), QFileDevice::ReadOwner));
        for (int second = 0; second < 60; ++second)
            b.tickAt({2013, 5, 5, 14, 30, second});
        QCOMPARE(b.log.filter(u"feladat 0"_s).size(), 1);
        QCOMPARE(b.log.filter(u"feladat 1"_s).size(), 1);
        QCOMPARE(b.log.filter(u"feladat 2"_s).size(), 1);
        QCOMPARE(b.log.filter(u"run feladat 3"_s).size(), 1);
        QCOMPARE(b.log.filter(u"14:30:04"_s), QStringList());
        QCOMPARE(b.file.ReadSection(u"Futtatás"_s), QStringList{u"Máj. 05. - 14:30"_s});
        b.log.clear();
        b.tickAt({2013, 5, 5, 14, 31, 0});
        b.tickAt({2014, 5, 5, 14, 30, 0});
        QCOMPARE(b.log, QStringList{u"2014-05-05 14:30:00 alert A számítógép kikapcsolása... feladat 0"_s});
        QCOMPARE(b.errors.errors, QStringList());
    }

    // Every task that is in the file in its minute fires, also one saved (here or from outside) for the current
    // minute after another of its kind fired in it.
    void aTaskSavedForTheCurrentMinuteFiresInIt_data()
    {
        QTest::addColumn<int>("kind");
        for (int kind = 0; kind < 4; ++kind)
            QTest::newRow(qPrintable(Sections[kind])) << kind;
    }
    void aTaskSavedForTheCurrentMinuteFiresInIt()
    {
        QFETCH(int, kind);
        Bench b;
        b.store(kind, u"Máj. 05. - 14:30"_s, u"első"_s);
        b.tickAt({2013, 5, 5, 14, 30, 0});
        b.store(kind, u"Máj. 05. - 14:30"_s, u"második"_s);
        for (int second = 20; second < 60; ++second)
            b.tickAt({2013, 5, 5, 14, 30, second});
        QCOMPARE(b.log.filter(u"első"_s).size(), 1);
        QCOMPARE(b.log.filter(u"második"_s).size(), 1);
        QVERIFY(b.log.filter(u"második"_s).first().startsWith(u"2013-05-05 14:30:20 "_s));
        QVERIFY(!b.file.ValueExists(Sections[kind], u"Máj. 05. - 14:30"_s));
    }

    // A run task whose program cannot start is said once, with its command line and the system's reason, and
    // written to the log; it is gone from the file before the error box waits for the user.
    void aRunTaskThatCannotStartIsSaidOnce()
    {
        Bench b;
        b.system.failure = u"No such file or directory"_s;
        const QString line = u"\"/nincs/ilyen program\" -a"_s;
        b.store(3, u"Máj. 05. - 14:30"_s, line);
        // The tasks' warnings are off unless asked for; this test asks, and stops asking when it ends.
        struct TaskWarningsOn {
            TaskWarningsOn() { QLoggingCategory::setFilterRules(u"virand.tasks.warning=true"_s); }
            ~TaskWarningsOn() { QLoggingCategory::setFilterRules(QString()); }
        } warningsOn;
        QTest::ignoreMessage(QtWarningMsg, "the run task \"\"/nincs/ilyen program\" -a\" did not start: No "
                                           "such file or directory");
        for (int second = 0; second < 60; ++second)
            b.tickAt({2013, 5, 5, 14, 30, second});
        QCOMPARE(
            b.errors.errors,
            QStringList{u"A(z) „\"/nincs/ilyen program\" -a” program nem indítható el: No such file or directory"_s});
        QCOMPARE(b.log.filter(u"run "_s), QStringList{u"2013-05-05 14:30:00 run "_s + line});
        QVERIFY(!b.file.ValueExists(Sections[3], u"Máj. 05. - 14:30"_s));
    }

    // The 30 seconds of a fired shutdown or restart are counted by the clock's readings: the alert is told the
    // seconds left at every tick, the system is asked once at the first tick 30 seconds on, and "Mégsem" stops
    // it for good. A second task of the kind fired while it waits does not start the 30 seconds again.
    void powerCountdown_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("stopAt");
        QTest::addColumn<int>("refireAt");
        QTest::addColumn<QStringList>("requests");
        // clang-format off
        QTest::newRow("shutdown runs out")        << 0 << -1 << -1 << QStringList{u"2013-05-05 14:30:30 power off"_s};
        QTest::newRow("restart runs out")         << 1 << -1 << -1 << QStringList{u"2013-05-05 14:30:30 restart"_s};
        QTest::newRow("shutdown stopped")         << 0 << 10 << -1 << QStringList();
        QTest::newRow("restart stopped at 29")    << 1 << 29 << -1 << QStringList();
        QTest::newRow("shutdown fired again")     << 0 << -1 << 15 << QStringList{u"2013-05-05 14:30:30 power off"_s};
        QTest::newRow("restart fired again")      << 1 << -1 << 15 << QStringList{u"2013-05-05 14:30:30 restart"_s};
        // clang-format on
    }
    void powerCountdown()
    {
        QFETCH(int, kind);
        QFETCH(int, stopAt);
        QFETCH(int, refireAt);
        QFETCH(QStringList, requests);
        Bench b;
        QTimer* timer = kind == 0 ? b.scheduler.ShutdownTimer : b.scheduler.RestartTimer;
        b.store(kind, u"Máj. 05. - 14:30"_s, u"Figyelem"_s);
        QList<std::optional<int>> shown;
        for (int second = 0; second < 90; ++second) {
            if (second == refireAt)
                b.store(kind, u"Máj. 05. - 14:30"_s, u"Újra figyelem"_s);
            b.tickAt({2013, 5, 5, 14, 30 + second / 60, second % 60});
            if (second == stopAt) {
                b.alerts.pressStop();
                QVERIFY(!timer->isActive());
                QCOMPARE(b.alerts.countdown, std::nullopt);
            }
            shown << b.alerts.countdown;
        }
        QCOMPARE(b.log.filter(QRegularExpression(u"(power off|restart)$"_s)), requests);
        QCOMPARE(shown[0], 30);
        if (stopAt != 1)
            QCOMPARE(shown[1], 29);
        const int end = stopAt >= 0 ? stopAt : 30;
        QCOMPARE(shown[end - 1], 31 - end);
        for (int second = end; second < 90; ++second)
            QCOMPARE(shown[second], std::nullopt);
        QVERIFY(!timer->isActive());
        if (refireAt >= 0)
            QCOMPARE(b.log.filter(u"Újra figyelem"_s).size(), 1);
    }

    // In the book: the alert of a waiting shutdown ends with the seconds left and offers "Mégsem" beside its
    // close picture. Closing the alert leaves the shutdown waiting; "Mégsem" stops it and closes the alert.
    void theAlertOffersToStop_data()
    {
        QTest::addColumn<bool>("stop");
        QTest::newRow("left to run out") << false;
        QTest::newRow("stopped") << true;
    }
    void theAlertOffersToStop()
    {
        QFETCH(bool, stop);
        AppFixture app({2013, 5, 5, 14, 29, 59});
        DataFile(app.dir.filePath(u"Virand.dat"_s))
            .WriteString(Sections[0], u"Máj. 05. - 14:30"_s, u"Mentsd a munkád!"_s);
        auto* scheduler = app.book->findChild<Scheduler*>();
        PictureButton* stopButton = app.cover->AlertStopButton;
        const auto tickAt = [&](int second) {
            app.clock.set({2013, 5, 5, 14, 30 + second / 60, second % 60});
            app.book->SchedulerTimerTick();
        };
        QVERIFY(!stopButton->isVisibleTo(app.cover.get()));
        tickAt(0);
        QCOMPARE(app.cover->AlertTextBox->toPlainText(), u"Mentsd a munkád!\nMég 30 másodperc."_s);
        QVERIFY(stopButton->isVisibleTo(app.cover.get()));
        QCOMPARE(stopButton->toolTip(), u"Mégsem"_s);
        QCOMPARE(stopButton->x() + stopButton->width() + 4, app.cover->AlertCloseButton->x());
        QCOMPARE(stopButton->y(), app.cover->AlertCloseButton->y());
        tickAt(1);
        QCOMPARE(app.cover->AlertTextBox->toPlainText(), u"Mentsd a munkád!\nMég 29 másodperc."_s);
        QTest::mouseClick(app.cover->AlertCloseButton, Qt::LeftButton);
        QVERIFY(!app.cover->isVisible());
        QVERIFY(scheduler->ShutdownTimer->isActive());
        tickAt(2);
        QCOMPARE(app.cover->AlertTextBox->toPlainText(), u"Mentsd a munkád!\nMég 28 másodperc."_s);
        if (stop) {
            app.cover->ShowAlert(u"Felhasználói üzenet..."_s, u"Közben"_s);
            QCOMPARE(app.cover->AlertTextBox->toPlainText(), u"Közben\nMég 28 másodperc."_s);
            QTest::mouseClick(stopButton, Qt::LeftButton);
            QVERIFY(!app.cover->isVisible());
            QVERIFY(!scheduler->ShutdownTimer->isActive());
            QVERIFY(!stopButton->isVisibleTo(app.cover.get()));
            QCOMPARE(app.cover->AlertTextBox->toPlainText(), u"Közben"_s);
        }
        for (int second = 3; second < 40; ++second)
            tickAt(second);
        QCOMPARE(app.system.powerOffs, stop ? 0 : 1);
        QVERIFY(!stopButton->isVisibleTo(app.cover.get()));
        QCOMPARE(app.errors.errors, QStringList());
    }

    // A fired shutdown or restart starts its timer: 30 seconds, once; its tick asks the system and stops it.
    // Both fired in one minute run out in the order they fired.
    void powerTimers()
    {
        Bench b;
        b.store(0, u"Máj. 05. - 14:30"_s, u"ki"_s);
        b.store(1, u"Máj. 05. - 14:30"_s, u"újra"_s);
        QTimer* shutdown = b.scheduler.ShutdownTimer;
        QTimer* restart = b.scheduler.RestartTimer;
        QCOMPARE(shutdown->objectName(), u"ShutdownTimer"_s);
        QCOMPARE(restart->objectName(), u"RestartTimer"_s);
        QCOMPARE(shutdown->interval(), 30000);
        QCOMPARE(restart->interval(), 30000);
        QVERIFY(!shutdown->isActive() && !restart->isActive());
        b.tickAt({2013, 5, 5, 14, 30, 0});
        QVERIFY(shutdown->isActive() && !restart->isActive());
        b.tickAt({2013, 5, 5, 14, 30, 1});
        QVERIFY(shutdown->isActive() && restart->isActive());
        QCOMPARE(b.log.filter(u"power off"_s).size() + b.log.filter(u"restart"_s).size(), 0);

        // Driven by their own timeouts, shortened, with the event loop running.
        b.log.clear();
        shutdown->setInterval(20);
        shutdown->start();
        QTRY_VERIFY(!shutdown->isActive());
        restart->setInterval(40);
        restart->start();
        QTRY_VERIFY(!restart->isActive());
        QTest::qWait(100);
        QCOMPARE(b.log, (QStringList{u"power off"_s, u"restart"_s}));
    }

    // ExitSystem's flags: shutdown and restart, forced or not, reach the system as the one request each asks.
    void exitSystemFlags_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QStringList>("requests");
        QTest::newRow("shutdown, forced (5)") << 5 << QStringList{u"power off"_s};
        QTest::newRow("restart, forced (6)") << 6 << QStringList{u"restart"_s};
        QTest::newRow("shutdown") << 1 << QStringList{u"power off"_s};
        QTest::newRow("force alone") << 4 << QStringList();
    }
    void exitSystemFlags()
    {
        QFETCH(int, flags);
        QFETCH(QStringList, requests);
        QCOMPARE(EWX_SHUTDOWN + EWX_FORCE, 5);
        QCOMPARE(EWX_REBOOT + EWX_FORCE, 6);
        Bench b;
        b.scheduler.ExitSystem(flags);
        QCOMPARE(b.log, requests);
    }

    // A refused shutdown or restart is said once, with the system's reason; the program goes on ticking.
    void refusalIsSaid_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("error");
        QTest::newRow("shutdown") << 0
                                  << u"A számítógép kikapcsolását a rendszer elutasította: Hozzáférés megtagadva"_s;
        QTest::newRow("restart") << 1 << u"A számítógép újraindítását a rendszer elutasította: Hozzáférés megtagadva"_s;
    }
    void refusalIsSaid()
    {
        QFETCH(int, kind);
        QFETCH(QString, error);
        AppFixture app({2013, 5, 5, 14, 29, 59});
        app.system.refusal = u"Hozzáférés megtagadva"_s;
        DataFile(app.dir.filePath(u"Virand.dat"_s)).WriteString(Sections[kind], u"Máj. 05. - 14:30"_s, u"Figyelem"_s);
        auto* scheduler = app.book->findChild<Scheduler*>();
        app.clock.set({2013, 5, 5, 14, 30, 0});
        app.book->SchedulerTimerTick();
        QTimer* timer = kind == 0 ? scheduler->ShutdownTimer : scheduler->RestartTimer;
        QVERIFY(timer->isActive());
        kind == 0 ? scheduler->ShutdownTimerTick() : scheduler->RestartTimerTick();
        QVERIFY(!timer->isActive());
        QCOMPARE(app.system.powerOffs + app.system.restarts, 1);
        app.clock.set({2013, 5, 5, 14, 30, 31});
        app.book->SchedulerTimerTick();
        QCOMPARE(app.errors.errors, QStringList{error});
    }

    // A stored text that looks like markup shows as typed in the alert, in today's note and in the task list.
    void storedTextsShowAsTyped()
    {
        const QString text = u"<b>Fontos:</b> a gyógyszer &amp; <p>Anyák napja"_s;
        AppFixture app({2013, 5, 5, 14, 29, 59});
        DataFile file(app.dir.filePath(u"Virand.dat"_s));
        file.WriteString(u"Feljegyzés"_s, noteKey(5, 5), text);
        file.WriteString(u"Üzenet"_s, u"Máj. 05. - 14:30"_s, text);
        file.WriteString(u"Üzenet"_s, u"Máj. 06. - 08:00"_s, text);
        app.clock.set({2013, 5, 5, 14, 30, 0});
        app.book->SchedulerTimerTick();
        QCOMPARE(app.cover->AlertTextBox->toPlainText(), text);
        auto* todayNote = app.book->findChild<TransparentTextBox*>(u"TodayNotesBox"_s);
        QVERIFY(todayNote);
        QCOMPARE(todayNote->toPlainText(), text);
        app.book->OpenBookAtContents();
        app.book->ShowPage(app.book->page(7));
        PageDriver driver(*app.book);
        QVERIFY(driver.pickInList(u"TaskListKindBox"_s, 2));
        QCOMPARE(driver.items(u"TasksBox"_s), QStringList{u"Máj. 06. - 08:00="_s + text});
    }

    // In the book: the cover's alert shows the fired message, and the task editor, its kind box on message,
    // shows "(Új üzenet)" and the remaining message tasks; on another kind only its date boxes go back.
    void theBookAtAFiredMessage_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::newRow("editor on message") << 2;
        QTest::newRow("editor on shutdown") << 0;
    }
    void theBookAtAFiredMessage()
    {
        QFETCH(int, chosen);
        AppFixture app({2013, 5, 5, 14, 29, 0});
        DataFile file(app.dir.filePath(u"Virand.dat"_s));
        file.WriteString(u"Üzenet"_s, u"Máj. 05. - 14:30"_s, u"Anyák napja"_s);
        file.WriteString(u"Üzenet"_s, u"Máj. 06. - 08:00"_s, u"Holnap"_s);
        file.WriteString(u"Kikapcsolás"_s, u"Máj. 05. - 23:00"_s, u"Este"_s);
        app.book->OpenBookAtContents();
        app.book->ShowPage(app.book->page(7));
        PageDriver driver(*app.book);
        auto* editor = app.book->findChild<TaskEditor*>();
        QVERIFY(driver.pickByKeys(u"TaskKindBox"_s, chosen));
        QVERIFY(driver.pickByKeys(u"TaskMonthBox"_s, 6));
        QVERIFY(driver.pickByKeys(u"TaskDayBox"_s, u"12"_s));
        QVERIFY(driver.pickByKeys(u"TaskHourBox"_s, u"13"_s));
        QVERIFY(driver.pickByKeys(u"TaskMinuteBox"_s, u"14"_s));
        driver.type(u"TaskTextBox"_s, u"félig gépelt"_s);
        const QStringList listedBefore = driver.items(u"TasksBox"_s);

        app.clock.set({2013, 5, 5, 14, 30, 0});
        app.book->SchedulerTimerTick();
        QCOMPARE(app.cover->AlertTitleLabel->text(), u"Felhasználói üzenet..."_s);
        QCOMPARE(app.cover->AlertTextBox->toPlainText(), u"Anyák napja"_s);
        QVERIFY(!file.ValueExists(u"Üzenet"_s, u"Máj. 05. - 14:30"_s));
        QCOMPARE((QStringList{driver.current(u"TaskMonthBox"_s), driver.current(u"TaskDayBox"_s),
                              driver.current(u"TaskHourBox"_s), driver.current(u"TaskMinuteBox"_s)}),
                 (QStringList{u"Január"_s, u"01"_s, u"00"_s, u"00"_s}));
        if (chosen == 2) {
            QCOMPARE(editor->TaskTextBox->text(), u"(Új üzenet)"_s);
            QCOMPARE(driver.items(u"TasksBox"_s), QStringList{u"Máj. 06. - 08:00=Holnap"_s});
            QCOMPARE(driver.text(u"TaskCountLabel"_s), u"1"_s);
        } else {
            QCOMPARE(editor->TaskTextBox->text(), u"félig gépelt"_s);
            QCOMPARE(driver.items(u"TasksBox"_s), listedBefore);
        }
        QCOMPARE(app.errors.errors, QStringList());
    }
};

QTEST_MAIN(TestScheduler)
#include "tst_scheduler.moc"
