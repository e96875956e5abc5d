// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The local socket between copies of the program: a later copy's question is answered, and a peer that
// misbehaves holds up neither the listener nor the copies asking after it.
#include "platform/LocalChannel.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <future>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// Asks in a thread of its own, as a later copy does from its own process, while the test's event loop answers.
std::future<QByteArray> ask(const QString& path, const QByteArray& request)
{
    return std::async(std::launch::async, [path, request] { return askLocal(path, request, QDeadlineTimer(60000)); });
}

// The answer to a request asked from another thread while this one's event loop answers, long before the
// asker's own deadline; a marker when none came in time.
QByteArray answered(const QString& path, const QByteArray& request)
{
    std::future<QByteArray> asked = ask(path, request);
    if (!QTest::qWaitFor([&] { return asked.wait_for(0s) == std::future_status::ready; }, 30000))
        return "(no answer in 30 s)";
    return asked.get();
}

// A peer made by hand, bound or connected to `path`; -1 when that failed.
int rawSocket(const QString& path, bool bind)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return -1;
    memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const auto* at = reinterpret_cast<const sockaddr*>(&address);
    if (fd >= 0 && (bind ? ::bind(fd, at, sizeof address) : ::connect(fd, at, sizeof address)) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

// True once the other side has closed the connection.
bool closedByOtherSide(int fd)
{
    char byte;
    return ::recv(fd, &byte, 1, MSG_DONTWAIT) == 0;
}

} // namespace

class TestLocalChannel : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QList<QByteArray> requests; // as the listener's answer saw them
    std::unique_ptr<LocalListener> listener;

    // Listens on `path`, answering "open" with "ok" and anything else with nothing.
    bool listen(const QString& path)
    {
        QString error;
        listener = LocalListener::listen(
            path,
            [this](const QByteArray& request) {
                requests << request;
                return request == "open\n" ? QByteArray("ok\n") : QByteArray();
            },
            error);
        if (!listener)
            qWarning("cannot listen: %s", qPrintable(error));
        return bool(listener);
    }

private slots:
    void init()
    {
        requests.clear();
        listener.reset();
    }

    void answers_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QList<QByteArray>>("seen");
        QTest::addColumn<QByteArray>("answer");
        const QList<QByteArray> open{"open\n"};
        QTest::newRow("asked") << QByteArray("open\n") << open << QByteArray("ok\n");
        QTest::newRow("not answered") << QByteArray("other\n") << QList<QByteArray>{"other\n"} << QByteArray();
        QTest::newRow("the first line only") << QByteArray("open\nopen\n") << open << QByteArray("ok\n");
        // The asker's writes fail once the listener has let it go: an error, not SIGPIPE.
        QTest::newRow("over the limit") << QByteArray(4 << 20, 'x').append('\n') << QList<QByteArray>() << QByteArray();
    }
    void answers()
    {
        QFETCH(QByteArray, request);
        QFETCH(QList<QByteArray>, seen);
        QFETCH(QByteArray, answer);
        const QString path = dir.filePath(QStringLiteral("socket"));
        QVERIFY(listen(path));
        QCOMPARE(answered(path, request), answer);
        QCOMPARE(requests, seen);
        // The listener goes on answering.
        QCOMPARE(answered(path, "open\n"), QByteArray("ok\n"));
    }

    // Peers that connected before a later copy asks, and say nothing or too little, hold it up neither
    // while they stay nor after; those that stay are let go after a while.
    void misbehavingPeers_data()
    {
        QTest::addColumn<QByteArray>("said");
        QTest::addColumn<bool>("gone");
        QTest::newRow("silent") << QByteArray() << false;
        QTest::newRow("half a line") << QByteArray("ope") << false;
        QTest::newRow("gone at once") << QByteArray() << true;
        QTest::newRow("half a line, then gone") << QByteArray("ope") << true;
    }
    void misbehavingPeers()
    {
        QFETCH(QByteArray, said);
        QFETCH(bool, gone);
        const QString path = dir.filePath(QStringLiteral("socket"));
        QVERIFY(listen(path));
        std::vector<int> peers;
        for (int i = 0; i < 3; ++i) {
            const int peer = rawSocket(path, false);
            QVERIFY(peer >= 0);
            QCOMPARE(::send(peer, said.constData(), size_t(said.size()), MSG_NOSIGNAL), ssize_t(said.size()));
            if (gone)
                ::close(peer);
            else
                peers.push_back(peer);
        }
        QCOMPARE(answered(path, "open\n"), QByteArray("ok\n"));
        for (const int peer : peers) {
            QTRY_VERIFY_WITH_TIMEOUT(closedByOtherSide(peer), 30000);
            ::close(peer);
        }
        QCOMPARE(requests, QList<QByteArray>{"open\n"});
    }

    // A copy that crashed left its socket file, with nobody listening: the next copy listens in its place, on
    // a socket only the user may reach.
    void leftOverSocket()
    {
        const QString path = dir.filePath(QStringLiteral("socket"));
        const int crashed = rawSocket(path, true);
        QVERIFY(crashed >= 0);
        QVERIFY(::listen(crashed, 1) == 0);
        ::close(crashed);
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(askLocal(path, "open\n", QDeadlineTimer(60000)), QByteArray());
        QVERIFY(listen(path));
        QCOMPARE(QFile::permissions(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        QCOMPARE(answered(path, "open\n"), QByteArray("ok\n"));
    }

    // The system takes socket names up to a limit: one over it is refused with the reason, and asking there
    // gives no answer.
    void pathLength_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("listens");
        QTest::newRow("longest") << int(sizeof sockaddr_un::sun_path) - 1 << true;
        QTest::newRow("one byte too long") << int(sizeof sockaddr_un::sun_path) << false;
        QTest::newRow("far too long") << 300 << false;
    }
    void pathLength()
    {
        QFETCH(int, length);
        QFETCH(bool, listens);
        const QString folder = dir.path() + u'/';
        QVERIFY(folder.size() < length);
        const QString path = folder + QString(length - folder.size(), u'l');
        QString error;
        listener = LocalListener::listen(
            path, [](const QByteArray&) { return QByteArray("ok\n"); }, error);
        QCOMPARE(bool(listener), listens);
        if (!listens) {
            QVERIFY2(error.contains(u"longer than the system's 107"), qPrintable(error));
            QCOMPARE(askLocal(path, "open\n", QDeadlineTimer(60000)), QByteArray());
            return;
        }
        QCOMPARE(answered(path, "open\n"), QByteArray("ok\n"));
    }
};

QTEST_GUILESS_MAIN(TestLocalChannel)
#include "tst_localchannel.moc"
