// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The local socket is a Unix-domain stream socket; every handle is non-blocking and closed on exec, and no
// write raises SIGPIPE when the other side has gone.
#include "platform/LocalChannel.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Fills `address` with `path`; false when the path does not fit the address.
bool socketAddress(const QByteArray& path, sockaddr_un* address)
{
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    if (path.isEmpty() || path.size() >= qsizetype(sizeof address->sun_path))
        return false;
    std::memcpy(address->sun_path, path.constData(), size_t(path.size()));
    return true;
}

// Waits until `fd` is ready for `events` or its other side has gone; false when the deadline passed first.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline)
{
    while (true) {
        pollfd entry{fd, events, 0};
        const qint64 left = deadline.remainingTime();
        const int ready = ::poll(&entry, 1, left < 0 ? -1 : int(std::min<qint64>(left, INT_MAX)));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

// A line up to and with its line end at the start of `buffer`; empty while none has come.
QByteArray firstLine(const QByteArray& buffer)
{
    const qsizetype end = buffer.indexOf('\n');
    return end >= 0 && end < LocalLineLimit ? buffer.left(end + 1) : QByteArray();
}

// One connected peer of the listener.
class Peer final : public QObject {
public:
    Peer(int fd, QObject* parent)
        : QObject(parent)
        , handle(fd)
        , notifier(fd, QSocketNotifier::Read)
    {
        patience.setSingleShot(true);
        patience.start(LocalPeerPatienceMs);
    }
    ~Peer() override
    {
        notifier.setEnabled(false);
        ::close(handle);
    }

    const int handle;
    QSocketNotifier notifier;
    QTimer patience;
    QByteArray received;
};

class UnixListener final : public LocalListener {
public:
    UnixListener(int fd, QByteArray path, Answer answerer)
        : handle(fd)
        , name(std::move(path))
        , answer(std::move(answerer))
        , notifier(fd, QSocketNotifier::Read)
    {
        connect(&notifier, &QSocketNotifier::activated, this, &UnixListener::accept);
    }
    ~UnixListener() override
    {
        notifier.setEnabled(false);
        ::close(handle);
        ::unlink(name.constData());
    }

private:
    void accept()
    {
        while (true) {
            const int fd = ::accept4(handle, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                if (errno == EINTR || errno == ECONNABORTED)
                    continue;
                if (errno != EAGAIN && errno != EWOULDBLOCK) {
                    // Out of handles or memory: the peer stays queued. Look again in a while rather than spin on
                    // a socket that stays readable.
                    notifier.setEnabled(false);
                    QTimer::singleShot(1000, this, [this] { notifier.setEnabled(true); });
                }
                return;
            }
            auto* peer = new Peer(fd, this);
            connect(&peer->notifier, &QSocketNotifier::activated, this, [this, peer] { read(peer); });
            connect(&peer->patience, &QTimer::timeout, this, [this, peer] { drop(peer); });
        }
    }

    // Takes what the peer has sent so far, without waiting for more.
    void read(Peer* peer)
    {
        char buffer[LocalLineLimit];
        while (true) {
            const ssize_t got = ::recv(peer->handle, buffer, sizeof buffer, 0);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return;
            if (got <= 0)
                return drop(peer); // gone, or failed, before a full line
            peer->received.append(buffer, got);
            const QByteArray request = firstLine(peer->received);
            if (!request.isEmpty())
                return reply(peer, request);
            if (peer->received.size() >= LocalLineLimit)
                return drop(peer);
        }
    }

    void reply(Peer* peer, const QByteArray& request)
    {
        // Nothing more of this peer is read, whatever the answer does meanwhile.
        peer->notifier.setEnabled(false);
        peer->patience.stop();
        const QByteArray line = answer ? answer(request).left(LocalLineLimit) : QByteArray();
        // The line is short and the peer's socket has taken nothing from us yet, so it goes at once; a peer
        // that cannot take it gets what went.
        for (qsizetype sent = 0; sent < line.size();) {
            const ssize_t put =
                ::send(peer->handle, line.constData() + sent, size_t(line.size() - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                break;
            sent += put;
        }
        drop(peer);
    }

    void drop(Peer* peer)
    {
        peer->notifier.setEnabled(false);
        peer->patience.stop();
        peer->deleteLater();
    }

    const int handle;
    const QByteArray name;
    const Answer answer;
    QSocketNotifier notifier;
};

} // namespace

std::unique_ptr<LocalListener> LocalListener::listen(const QString& path, Answer answer, QString& error)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address;
    if (!socketAddress(name, &address)) {
        error = QStringLiteral("the socket's name %1 is %2 bytes long, longer than the system's %3")
                    .arg(path)
                    .arg(name.size())
                    .arg(sizeof address.sun_path - 1);
        return nullptr;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = QStringLiteral("cannot make a socket: %1").arg(qt_error_string(errno));
        return nullptr;
    }
    // A socket file left behind by a copy that crashed.
    ::unlink(name.constData());
    // The socket is made with the process's file mode mask and then kept to the user, before anyone may
    // connect; the folder it is in is the user's alone meanwhile.
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (bound && ::chmod(name.constData(), S_IRUSR | S_IWUSR) == 0 && ::listen(fd, SOMAXCONN) == 0)
        return std::make_unique<UnixListener>(fd, name, std::move(answer));
    error = QStringLiteral("cannot listen on %1: %2").arg(path, qt_error_string(errno));
    ::close(fd);
    if (bound)
        ::unlink(name.constData());
    return nullptr;
}

QByteArray askLocal(const QString& path, const QByteArray& request, QDeadlineTimer deadline)
{
    sockaddr_un address;
    if (!socketAddress(QFile::encodeName(path), &address))
        return {};
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return {};
    const auto answer = [&]() -> QByteArray {
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            // A full queue of waiting peers (EAGAIN) counts as nobody listening: the caller asks again.
            if (errno != EINPROGRESS && errno != EINTR)
                return {};
            int failure = 0;
            socklen_t size = sizeof failure;
            if (!waitFor(fd, POLLOUT, deadline) || ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &failure, &size) != 0 ||
                failure != 0)
                return {};
        }
        for (qsizetype sent = 0; sent < request.size();) {
            const ssize_t put = ::send(fd, request.constData() + sent, size_t(request.size() - sent), MSG_NOSIGNAL);
            if (put >= 0)
                sent += put;
            else if (errno == EAGAIN || errno == EWOULDBLOCK) {
                if (!waitFor(fd, POLLOUT, deadline))
                    return {};
            } else if (errno != EINTR)
                return {};
        }
        QByteArray received;
        char buffer[LocalLineLimit];
        while (true) {
            const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
            if (got > 0) {
                received.append(buffer, got);
                const QByteArray line = firstLine(received);
                if (!line.isEmpty())
                    return line;
                if (received.size() >= LocalLineLimit)
                    return {};
            } else if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
                return {};
            else if (errno != EINTR && !waitFor(fd, POLLIN, deadline))
                return {};
        }
    }();
    ::close(fd);
    return answer;
}
