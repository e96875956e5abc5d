// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Keeps to one running copy of the program per data folder.
#pragma once

#include <QString>

#include <memory>

class InstanceLock {
public:
    virtual ~InstanceLock() = default;

    // Takes the lock of `folder` at once, or gives nothing when another copy holds it. Where the system
    // offers no locking there, the result is a lock that guards nothing.
    static std::unique_ptr<InstanceLock> acquire(const QString& folder);

protected:
    InstanceLock() = default;
};
