// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// One running copy of the program per data folder.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class InstanceLock;
class LocalListener;

// The copy that runs on a folder holds a lock in the user's private runtime folder, named from a hash
// of the folder's canonical path, and listens on a local socket beside it. A later start on the same
// folder finds the lock taken, asks the running copy over the socket to open its book, and ends. The
// system lets the lock go when its holder dies, however it dies, so a crashed copy stops nobody; its
// left-over socket is replaced.
class SingleInstance final : public QObject {
public:
    enum class Claim {
        Running,    // this copy runs on the folder
        HandedOver, // another copy runs on it and was asked to open its book
        Unguarded,  // there is no private runtime folder: the copy runs without the guard
        NoAnswer,   // another copy holds the folder but did not answer
    };

    // `runtimeFolder` is where the lock and socket live (Desktop::privateRuntimeFolder()).
    SingleInstance(const QString& dataFolder, const QString& runtimeFolder);
    ~SingleInstance() override;

    Claim claim();
    // Run in the running copy whenever a later start hands over to it.
    void onOpenRequest(std::function<void()> open);

private:
    QByteArray answer(const QByteArray& request);

    QString folder;
    std::unique_ptr<InstanceLock> lock;
    std::function<void()> openRequest;
    std::unique_ptr<LocalListener> listener; // closes before the lock goes
};
