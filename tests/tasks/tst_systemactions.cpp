// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The system actions of fired tasks, end to end with the program's real platform layer: shutdown and restart
// asked of a stand-in logind on a private system bus started here (never the machine's own), a refusal said
// once, and run tasks started as real programs with their arguments and without our window-system choice.
#include "ScopedSettings.h"
#include "TestSupport.h"
#include "common/Alerts.h"
#include "common/Clock.h"
#include "platform/Desktop.h"
#include "platform/SystemActions.h"
#include "store/DataFile.h"
#include "tasks/Scheduler.h"
#include "tasks/TaskEditorHooks.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QString Logind = u"org.freedesktop.login1"_s;
const QString LogindPath = u"/org/freedesktop/login1"_s;

class NoAlerts final : public Alerts {
public:
    void ShowAlert(const QString& title, const QString&) override { titles << title; }
    void showCountdown(std::optional<int> secondsLeft) override { countdown = secondsLeft; }
    // The alert's "Mégsem".
    void pressStop() { stopRequested(); }
    QStringList titles;
    std::optional<int> countdown;
};

class NoEditor final : public TaskEditorHooks {
public:
    void resetDateBoxes() override {}
    TaskKind chosenKind() const override { return TaskKind::Shutdown; }
    void showDefaultText(TaskKind) override {}
    void loadList(TaskKind) override {}
};

// The program's scheduler with the real system actions, over a data file of its own.
struct Program {
    Program()
        : system(createPlatformSystemActions())
        , file(dir.filePath(u"Virand.dat"_s))
        , scheduler(clock, errors, alerts, nullptr)
    {
        scheduler.carryOutTasks(file, editor, *system);
    }
    // Stores a task for the next minute from 14:30 on 5 May on and ticks in that minute; it is gone at once.
    void fire(int kind, const QString& text)
    {
        const QStringList sections = {u"Kikapcsolás"_s, u"Újraindítás"_s, u"Üzenet"_s, u"Futtatás"_s};
        const int minute = 30 + fired++;
        const QString key = u"Máj. 05. - 14:%1"_s.arg(minute);
        file.WriteString(sections[kind], key, text);
        scheduler.tick({2013, 5, 5, 14, minute, 0});
        QVERIFY(!file.ValueExists(sections[kind], key));
    }

    QTemporaryDir dir;
    FixedClock clock;
    RecordingReporter errors;
    NoAlerts alerts;
    NoEditor editor;
    std::unique_ptr<SystemActions> system;
    DataFile file;
    Scheduler scheduler;
    int fired = 0;
};

// A script in a folder whose name has a blank: it writes its arguments, one a line, then every QT_QPA_
// variable it sees, into "ran here.txt" beside its folder (written whole, then renamed).
struct Probe {
    Probe()
    {
        QDir(dir.path()).mkpath(u"my tools"_s);
        QFile file(script);
        if (file.open(QIODevice::WriteOnly))
            file.write("#!/bin/sh\nout=\"$(dirname \"$0\")/../ran here.txt\"\n"
                       "{ for a in \"$@\"; do printf '%s\\n' \"$a\"; done; echo --; env | grep '^QT_QPA_' | sort; } "
                       "> \"$out.part\"\nmv \"$out.part\" \"$out\"\n");
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QStringList lines() const
    {
        QFile result(out);
        return result.open(QIODevice::ReadOnly) ? QString::fromUtf8(result.readAll()).split(u'\n') : QStringList();
    }
    QStringList arguments() const { return lines().mid(0, lines().indexOf(u"--"_s)); }
    QStringList environment() const
    {
        const QStringList all = lines();
        return all.mid(all.indexOf(u"--"_s) + 1).filter(u"="_s);
    }

    QTemporaryDir dir;
    QString folder = dir.filePath(u"my tools"_s);
    QString script = dir.filePath(u"my tools/virand-probe"_s);
    QString out = dir.filePath(u"ran here.txt"_s);
};

} // namespace

class TestSystemActions : public QObject {
    Q_OBJECT
private slots:
    // A private bus of our own with a stand-in logind on it, made the system bus of this process before
    // anything here opens a system bus. Without it every test fails: none may fall through to the real one.
    void initTestCase()
    {
        QVERIFY(busDir.isValid());
        if (withoutBus) {
            qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + QFile::encodeName(busDir.filePath(u"no bus"_s)));
            QVERIFY(!QDBusConnection::systemBus().isConnected());
            return;
        }
        const QString daemon = QStandardPaths::findExecutable(u"dbus-daemon"_s);
        QVERIFY2(!daemon.isEmpty(), "dbus-daemon is missing (package dbus)");
        QFile config(busDir.filePath(u"bus.conf"_s));
        QVERIFY(config.open(QIODevice::WriteOnly));
        // Anyone on it may own any name and call anything: it holds only this test and its stand-in.
        const QString socket = busDir.filePath(u"system_bus_socket"_s);
        config.write(u"<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                     u" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                     u"<busconfig>\n"
                     u"  <type>system</type>\n"
                     u"  <listen>unix:path=%1</listen>\n"
                     u"  <auth>EXTERNAL</auth>\n"
                     u"  <policy context=\"default\">\n"
                     u"    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                     u"    <allow eavesdrop=\"true\"/>\n"
                     u"    <allow own=\"*\"/>\n"
                     u"  </policy>\n"
                     u"</busconfig>\n"_s.arg(socket)
                         .toUtf8());
        config.close();
        bus.setProgram(daemon);
        bus.setArguments({u"--config-file="_s + config.fileName(), u"--nofork"_s, u"--print-address=1"_s});
        bus.start();
        QVERIFY2(bus.waitForStarted(10000), qPrintable(bus.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(bus.canReadLine(), 10000);
        address = QString::fromUtf8(bus.readLine()).trimmed();
        QVERIFY2(address.startsWith(u"unix:path="_s + busDir.path()), qPrintable(address));
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", address.toUtf8());

        // The process's system bus must be ours: the daemon behind it is the one started here.
        const QDBusConnection systemBus = QDBusConnection::systemBus();
        QVERIFY2(systemBus.isConnected(), qPrintable(systemBus.lastError().message()));
        const QDBusReply<uint> daemonPid = systemBus.interface()->servicePid(u"org.freedesktop.DBus"_s);
        QVERIFY2(daemonPid.isValid(), qPrintable(daemonPid.error().message()));
        QCOMPARE(qint64(daemonPid.value()), bus.processId());
    }

    // A fresh stand-in for every case: its methods as the template has them and an empty call log.
    void init()
    {
        if (withoutBus != (QTest::currentTestFunction() == QByteArrayView("noBusIsARefusal")))
            QSKIP("runs only in the other test process");
        if (!withoutBus)
            startLogind();
    }

    void cleanupTestCase()
    {
        for (QProcess* process : {&logind, &bus}) {
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
        }
    }

    // 30 seconds after a fired shutdown or restart, the timer's tick asks logind exactly once, without
    // authentication prompt; before the timer runs out nothing is asked.
    void powerRequestsReachLogind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("title");
        QTest::newRow("shutdown") << 0 << u"PowerOff False"_s << u"A számítógép kikapcsolása..."_s;
        QTest::newRow("restart") << 1 << u"Reboot False"_s << u"A számítógép újraindítása..."_s;
    }
    void powerRequestsReachLogind()
    {
        QFETCH(int, kind);
        QFETCH(QString, call);
        QFETCH(QString, title);
        Program program;
        program.fire(kind, u"Figyelem"_s);
        QCOMPARE(program.alerts.titles, QStringList{title});
        QTimer* timer = kind == 0 ? program.scheduler.ShutdownTimer : program.scheduler.RestartTimer;
        QVERIFY(timer->isActive());
        QTest::qWait(200);
        QCOMPARE(powerCalls(), QStringList());

        kind == 0 ? program.scheduler.ShutdownTimerTick() : program.scheduler.RestartTimerTick();
        QVERIFY(!timer->isActive());
        QTRY_COMPARE_WITH_TIMEOUT(powerCalls(), QStringList{call}, 10000);
        QTest::qWait(200); // the answer has come: no refusal is reported
        QCOMPARE(powerCalls(), QStringList{call});
        QCOMPARE(program.errors.errors, QStringList());
    }

    // A refused request is said once with the system's reason; nothing else changes and the ticks go on.
    void refusalIsSaidOnce_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("error");
        QTest::newRow("shutdown") << 0 << u"PowerOff"_s
                                  << u"A számítógép kikapcsolását a rendszer elutasította: Nem engedélyezett"_s;
        QTest::newRow("restart") << 1 << u"Reboot"_s
                                 << u"A számítógép újraindítását a rendszer elutasította: Nem engedélyezett"_s;
    }
    void refusalIsSaidOnce()
    {
        QFETCH(int, kind);
        QFETCH(QString, method);
        QFETCH(QString, error);
        refuse(method, u"Nem engedélyezett"_s);
        Program program;
        program.fire(kind, u"Figyelem"_s);
        kind == 0 ? program.scheduler.ShutdownTimerTick() : program.scheduler.RestartTimerTick();
        QTRY_COMPARE_WITH_TIMEOUT(program.errors.errors, QStringList{error}, 10000);
        program.fire(2, u"Utána"_s); // the program goes on
        QTest::qWait(300);
        QCOMPARE(program.errors.errors, QStringList{error});
        QCOMPARE(powerCalls().size(), 1);
        QVERIFY(!program.scheduler.ShutdownTimer->isActive() && !program.scheduler.RestartTimer->isActive());
    }

    // The countdown of a fired shutdown against the stand-in: after "Mégsem" nothing is asked, ever; without
    // it exactly one request, at the first tick 30 seconds on.
    void stopBeforeThePowerGoes_data()
    {
        QTest::addColumn<bool>("stop");
        QTest::newRow("Mégsem after 10 seconds") << true;
        QTest::newRow("left to run out") << false;
    }
    void stopBeforeThePowerGoes()
    {
        QFETCH(bool, stop);
        Program program;
        program.fire(0, u"Figyelem"_s); // at 14:30:00
        for (int second = 1; second < 45; ++second) {
            program.scheduler.tick({2013, 5, 5, 14, 30, second});
            if (stop && second == 10)
                program.alerts.pressStop();
            if (!stop && second == 29) {
                QTest::qWait(200);
                QCOMPARE(powerCalls(), QStringList());
                QCOMPARE(program.alerts.countdown, 1);
            }
        }
        if (stop) {
            QTest::qWait(500);
            QCOMPARE(powerCalls(), QStringList());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(powerCalls(), QStringList{u"PowerOff False"_s}, 10000);
            QTest::qWait(300);
            QCOMPARE(powerCalls(), QStringList{u"PowerOff False"_s});
        }
        QCOMPARE(program.alerts.countdown, std::nullopt);
        QCOMPARE(program.errors.errors, QStringList());
    }

    // Without any system bus the request has nowhere to go: that is a refusal, said at once and once. Run as
    // its own test process, whose system bus address leads nowhere.
    void noBusIsARefusal_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("error");
        QTest::newRow("shutdown") << 0 << u"A számítógép kikapcsolását a rendszer elutasította: "_s;
        QTest::newRow("restart") << 1 << u"A számítógép újraindítását a rendszer elutasította: "_s;
    }
    void noBusIsARefusal()
    {
        QFETCH(int, kind);
        QFETCH(QString, error);
        Program program;
        program.fire(kind, u"Figyelem"_s);
        kind == 0 ? program.scheduler.ShutdownTimerTick() : program.scheduler.RestartTimerTick();
        QCOMPARE(program.errors.errors.size(), 1);
        QVERIFY2(program.errors.errors.first().startsWith(error), qPrintable(program.errors.errors.first()));
        QVERIFY(program.errors.errors.first().size() > error.size()); // with a reason
        QTest::qWait(300);
        QCOMPARE(program.errors.errors.size(), 1);
    }

    // A run task starts the stored command line as a program of its own. Its quotation marks group the words,
    // as stored: a quoted path alone with the blank Browse leaves after it, quoted arguments, a quotation mark
    // doubled inside quotes; single quotation marks are ordinary characters; a bare name is found on the
    // search path.
    void runTaskStartsTheProgram_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("arguments");
        // clang-format off
        QTest::newRow("quoted path alone, a blank after it")
            << u"\"%1\" "_s << QStringList();
        QTest::newRow("quoted path, quoted arguments")
            << u"\"%1\" alpha \"beta gamma\""_s << QStringList{u"alpha"_s, u"beta gamma"_s};
        QTest::newRow("blanks around the whole line")
            << u"  \"%1\" \"alpha\"  "_s << QStringList{u"alpha"_s};
        QTest::newRow("quotes inside words, doubled quotes")
            << u"\"%1\" plain \"two words\" \"say \"\"hi\"\"\" --x=\"a b\"c"_s
            << QStringList{u"plain"_s, u"two words"_s, u"say \"hi\""_s, u"--x=a bc"_s};
        QTest::newRow("single quotes are ordinary")
            << u"\"%1\" 'alpha beta'"_s << QStringList{u"'alpha"_s, u"beta'"_s};
        QTest::newRow("bare name on the search path")
            << u"virand-probe \"two words\""_s << QStringList{u"two words"_s};
        // clang-format on
    }
    void runTaskStartsTheProgram()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, arguments);
        const Probe probe;
        Program running;
        {
            ScopedEnvironment environment;
            environment.set("PATH", QFile::encodeName(probe.folder) + ':' + qgetenv("PATH"));
            running.fire(3, stored.contains(u"%1"_s) ? stored.arg(probe.script) : stored);
        }
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(probe.out), 10000);
        QCOMPARE(probe.arguments(), arguments);
        QCOMPARE(running.errors.errors, QStringList());
    }

    // The started program gets the environment the program received, the user's own Qt settings with it, less
    // the window system the program chose for itself.
    void runTaskEnvironment()
    {
        const Probe probe;
        const QStringList names = {u"QT_QPA_PLATFORM"_s, u"QT_QPA_PLATFORMTHEME"_s, u"WAYLAND_DISPLAY"_s, u"DISPLAY"_s};
        QList<std::optional<QByteArray>> saved;
        for (const QString& name : names)
            saved << (qEnvironmentVariableIsSet(qPrintable(name)) ? std::optional(qgetenv(qPrintable(name)))
                                                                  : std::nullopt);
        qunsetenv("QT_QPA_PLATFORM");
        qputenv("QT_QPA_PLATFORMTHEME", "gtk3");
        qputenv("WAYLAND_DISPLAY", "wayland-virand-test");
        qputenv("DISPLAY", ":99");
        // As main() does: a choice for this process only, taken back once the application runs.
        QVERIFY(Desktop::chooseWindowSystem());
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb"));
        Desktop::releaseWindowSystemChoice();
        Program running;
        running.fire(3, u"\"%1\""_s.arg(probe.script));
        for (qsizetype i = 0; i < names.size(); ++i)
            saved[i] ? qputenv(qPrintable(names[i]), *saved[i]) : qunsetenv(qPrintable(names[i]));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(probe.out), 10000);
        QCOMPARE(probe.environment(), QStringList{u"QT_QPA_PLATFORMTHEME=gtk3"_s});
    }

    // A program that cannot start is said once, with the command line and the system's reason; its task is
    // gone all the same.
    void runTaskThatCannotStart()
    {
        QTemporaryDir scripts;
        const QString missing = u"\"%1\" a"_s.arg(scripts.filePath(u"no such program"_s));
        // The tasks' warnings are off unless asked for; this test asks, and stops asking when it ends.
        struct TaskWarningsOn {
            TaskWarningsOn() { QLoggingCategory::setFilterRules(u"virand.tasks.warning=true"_s); }
            ~TaskWarningsOn() { QLoggingCategory::setFilterRules(QString()); }
        } warningsOn;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^the run task .* did not start: .+"_s));
        Program running;
        running.fire(3, missing);
        QCOMPARE(running.errors.errors.size(), 1);
        const QString prefix = u"A(z) „%1” program nem indítható el: "_s.arg(missing);
        QVERIFY2(running.errors.errors.first().startsWith(prefix), qPrintable(running.errors.errors.first()));
        QVERIFY(running.errors.errors.first().size() > prefix.size());
    }

private:
    void startLogind()
    {
        if (logind.state() != QProcess::NotRunning) {
            logind.terminate();
            logind.waitForFinished(5000);
            QTRY_VERIFY_WITH_TIMEOUT(!QDBusConnection::systemBus().interface()->isServiceRegistered(Logind).value(),
                                     10000);
        }
        QFile::remove(logPath());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"DBUS_SYSTEM_BUS_ADDRESS"_s, address);
        logind.setProcessEnvironment(environment);
        logind.setProgram(u"/usr/bin/python3"_s);
        logind.setArguments({u"-m"_s, u"dbusmock"_s, u"--system"_s, u"-t"_s, u"logind"_s, u"-l"_s, logPath()});
        logind.start();
        QVERIFY2(logind.waitForStarted(10000), qPrintable(logind.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(QDBusConnection::systemBus().interface()->isServiceRegistered(Logind).value(), 15000);
    }

    // Makes the stand-in refuse a method with a reason, as polkit refuses a request.
    void refuse(const QString& method, const QString& reason)
    {
        QDBusMessage add =
            QDBusMessage::createMethodCall(Logind, LogindPath, u"org.freedesktop.DBus.Mock"_s, u"AddMethod"_s);
        add << u"org.freedesktop.login1.Manager"_s << method << u"b"_s << QString()
            << u"raise dbus.exceptions.DBusException('%1', name='org.freedesktop.DBus.Error.AccessDenied')"_s.arg(
                   reason);
        const QDBusMessage reply = QDBusConnection::systemBus().call(add);
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
    }

    QString logPath() const { return busDir.filePath(u"logind.log"_s); }

    // The power calls the stand-in received, as "PowerOff False".
    QStringList powerCalls() const
    {
        QFile log(logPath());
        if (!log.open(QIODevice::ReadOnly))
            return {};
        QStringList calls;
        static const QRegularExpression call(u"^[0-9.]+ ((PowerOff|Reboot) \\S+)$"_s);
        for (const QByteArray& line : log.readAll().split('\n')) {
            const QRegularExpressionMatch match = call.match(QString::fromUtf8(line));
            if (match.hasMatch())
                calls << match.captured(1);
        }
        return calls;
    }

    // Set for the run of this test without a system bus.
    const bool withoutBus = qEnvironmentVariableIsSet("VIRAND_TEST_WITHOUT_SYSTEM_BUS");
    QTemporaryDir busDir;
    QProcess bus;
    QProcess logind;
    QString address;
};

QTEST_GUILESS_MAIN(TestSystemActions)
#include "tst_systemactions.moc"
