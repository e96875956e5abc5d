// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// A local socket between copies of the program run by one user: a later copy asks one line, the running
// copy answers one line.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// The longest line either side takes; a longer one ends the connection.
constexpr qsizetype LocalLineLimit = 256;

// A peer that has not sent a full line this long after connecting is let go.
constexpr int LocalPeerPatienceMs = 5000;

// The listening side. It never waits on a peer: it reads what has come as it comes, so a peer that connects
// and says nothing holds up nothing.
class LocalListener : public QObject {
public:
    // Given each request line (with its line end), gives the answer line to send back, or nothing to close
    // the connection without an answer.
    using Answer = std::function<QByteArray(const QByteArray& request)>;

    ~LocalListener() override = default;

    // Listens on the socket `path`, which only this user may reach, replacing any socket file left there: call
    // it only while holding the lock that keeps other copies from listening on the same path. Gives nothing,
    // and says why in `error`, when it cannot listen.
    static std::unique_ptr<LocalListener> listen(const QString& path, Answer answer, QString& error);

protected:
    LocalListener() = default;
};

// The asking side: connects to `path`, sends `request` and waits until `deadline` for the answer line. Gives
// the line with its line end, or nothing when nobody listens there or no full line came in time.
QByteArray askLocal(const QString& path, const QByteArray& request, QDeadlineTimer deadline);
