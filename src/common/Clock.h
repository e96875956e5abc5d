// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The clock seam: every tick and dated action reads the local time once through a Clock.
#pragma once

#include "common/LocalDateTime.h"

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDateTime now() const = 0;
};

// The machine's local clock.
class SystemClock final : public Clock {
public:
    LocalDateTime now() const override;
};

// A clock that shows what it is told; tests step it by hand.
class FixedClock final : public Clock {
public:
    explicit FixedClock(LocalDateTime t = {})
        : time(t)
    {
    }
    LocalDateTime now() const override { return time; }
    void set(LocalDateTime t) { time = t; }

private:
    LocalDateTime time;
};
