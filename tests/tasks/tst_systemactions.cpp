// The system actions of fired tasks, end to end with the program's real platform layer: shutdown and restart
// asked of a stand-in logind on a private system bus started here (never the machine's own), a refusal said
// once, and run tasks started as real programs with their arguments and without our window-system choice.
#include "TestSupport.h"
#include "common/Alerts.h"
#include "common/Clock.h"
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

} // namespace

class TestSystemActions : public QObject {
    Q_OBJECT
private slots:
    // A private bus of our own with a stand-in logind on it, made the system bus of this process before
    // anything here opens a system bus. Without it every test fails: none may fall through to the real one.
    void initTestCase()
    {
        QVERIFY(busDir.isValid());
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
    void init() { startLogind(); }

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

    // A run task starts the stored command line as a program of its own: quoted words with blanks, a quotation
    // mark doubled inside quotes, plain words, a bare name found on the search path; none of our Qt platform
    // variables reach it. A missing program shows nothing, and its task is gone all the same.
    void runTaskStartsTheProgram_data()
    {
        QTest::addColumn<bool>("bareName");
        QTest::newRow("path with blanks, quoted") << false;
        QTest::newRow("bare name on the search path") << true;
    }
    void runTaskStartsTheProgram()
    {
        QFETCH(bool, bareName);
        QTemporaryDir scripts;
        QVERIFY(QDir(scripts.path()).mkpath(u"my tools"_s));
        const QString script = scripts.filePath(u"my tools/virand-probe"_s);
        const QString out = scripts.filePath(u"ran here.txt"_s);
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The arguments one a line, then every QT_QPA_ variable it sees; written whole, then renamed.
        file.write("#!/bin/sh\nout=\"$1\"; shift\n"
                   "{ for a in \"$@\"; do printf '%s\\n' \"$a\"; done; env | grep '^QT_QPA_' ; } > \"$out.part\"\n"
                   "mv \"$out.part\" \"$out\"\n");
        file.close();
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(scripts.filePath(u"my tools"_s)) + ':' + path);
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const bool hadTheme = qEnvironmentVariableIsSet("QT_QPA_PLATFORMTHEME");
        const QByteArray theme = qgetenv("QT_QPA_PLATFORMTHEME");
        qputenv("QT_QPA_PLATFORMTHEME", "none");
        const QString program = bareName ? u"virand-probe"_s : u"\""_s + script + u'"';
        Program running;
        running.fire(3, program + u" \""_s + out + u"\" plain \"two words\" \"say \"\"hi\"\"\" --x=\"a b\"c"_s);
        qputenv("PATH", path);
        hadTheme ? qputenv("QT_QPA_PLATFORMTHEME", theme) : qunsetenv("QT_QPA_PLATFORMTHEME");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 10000);
        QFile result(out);
        QVERIFY(result.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(result.readAll()).split(u'\n', Qt::SkipEmptyParts),
                 (QStringList{u"plain"_s, u"two words"_s, u"say \"hi\""_s, u"--x=a bc"_s}));
        QVERIFY(qEnvironmentVariableIsSet("QT_QPA_PLATFORM")); // ours, still, and only ours

        running.fire(3, scripts.filePath(u"no such program"_s) + u" a"_s);
        QCOMPARE(running.errors.errors, QStringList());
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

    QTemporaryDir busDir;
    QProcess bus;
    QProcess logind;
    QString address;
};

QTEST_GUILESS_MAIN(TestSystemActions)
#include "tst_systemactions.moc"
