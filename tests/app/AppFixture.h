// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Both windows of the program built in a temporary working directory, with a fixed clock, a
// recording error reporter, recording system actions and a quit that only counts.
#pragma once

#include "TestSupport.h"
#include "app/CoverAndBook.h"
#include "app/TForm1.h"
#include "app/TForm2.h"
#include "common/Clock.h"

#include <memory>

// Writes a valid Windows icon file.
void writeIconFile(const QString& path);

struct AppFixture {
    // `actions` stands in for the recording system actions when given (the real platform layer, say).
    explicit AppFixture(LocalDateTime now = {2013, 5, 5, 14, 5, 0}, bool withIcon = true,
                        SystemActions* actions = nullptr);
    ~AppFixture();

    ScopedWorkDir dir;
    FixedClock clock;
    RecordingReporter errors;
    FakeSystemActions system;
    AppContext context;
    int quits = 0;
    // The notification area the windows see: there from the start unless a test says otherwise.
    Desktop::Tray tray = Desktop::Tray::StatusNotifierHost;
    std::function<Desktop::Tray()> trayProbe()
    {
        return [this] { return tray; };
    }
    std::unique_ptr<TForm1> cover;
    std::unique_ptr<TForm2> book;
};
