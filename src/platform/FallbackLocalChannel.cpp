// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The local socket is Qt's, where the program has no socket layer of the system's own.
#include "platform/LocalChannel.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <algorithm>
#include <climits>

namespace {

// What is left of `deadline` for Qt's waits: -1 for ever, at least 1 ms otherwise.
int waitMs(const QDeadlineTimer& deadline)
{
    const qint64 left = deadline.remainingTime();
    // An expired deadline (0) becomes 1, and a time beyond INT_MAX is cut to fit Qt's int.
    return left < 0 ? -1 : int(std::clamp<qint64>(left, 1, INT_MAX));
}

class QtListener final : public LocalListener {
public:
    explicit QtListener(Answer answerer)
        : answer(std::move(answerer))
    {
        // Set before listen(), which creates the socket with these rights.
        server.setSocketOptions(QLocalServer::UserAccessOption);
        connect(&server, &QLocalServer::newConnection, this, &QtListener::accept);
    }

    QLocalServer server;

private:
    void accept()
    {
        // One signal can stand for several waiting connections, so the queue is emptied.
        while (QLocalSocket* socket = server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            // Cuts off a peer with no whole line waiting when the time is up. The socket is the
            // timer's context, so deleting it earlier cancels the call.
            QTimer::singleShot(LocalPeerPatienceMs, socket, [socket] {
                if (!socket->canReadLine())
                    socket->abort();
            });
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (!socket->canReadLine()) {
                    // The newline counts towards the limit, so this many bytes without one already
                    // make the line too long; aborting bounds what a peer can make us buffer.
                    if (socket->bytesAvailable() >= LocalLineLimit)
                        socket->abort();
                    return;
                }
                const QByteArray request = socket->readLine();
                if (request.size() <= LocalLineLimit) {
                    socket->write(answer ? answer(request).left(LocalLineLimit) : QByteArray());
                    socket->flush();
                }
                // Closes only after the pending answer is written; an overlong request gets no
                // answer.
                socket->disconnectFromServer();
            });
        }
    }

    const Answer answer;
};

} // namespace

std::unique_ptr<LocalListener> LocalListener::listen(const QString& path, Answer answer, QString& error)
{
    auto listener = std::make_unique<QtListener>(std::move(answer));
    // A socket left behind by a copy that crashed.
    QLocalServer::removeServer(path);
    if (listener->server.listen(path))
        return listener;
    error = listener->server.errorString();
    return nullptr;
}

QByteArray askLocal(const QString& path, const QByteArray& request, QDeadlineTimer deadline)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(waitMs(deadline)))
        return {};
    socket.write(request);
    // The deadline needs its own test because waitMs never gives 0: without it, a peer sending
    // piecemeal could prolong the wait. A failed wait, as when the peer hangs up, ends the loop
    // too.
    while (!socket.canReadLine() && socket.bytesAvailable() < LocalLineLimit && !deadline.hasExpired() &&
           socket.waitForReadyRead(waitMs(deadline)))
        ;
    if (!socket.canReadLine())
        return {};
    const QByteArray line = socket.readLine();
    return line.size() <= LocalLineLimit ? line : QByteArray();
}
