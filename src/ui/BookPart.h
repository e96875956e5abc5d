// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// What a page or half-page contributes to the book window beyond its controls.
#pragma once

#include "common/LocalDateTime.h"

struct DayModel;

// The steps of the book window's creation step that parts take a share in, in their binding order (the whole
// step, numbered, is in docs/CONTRACT.md). The book runs each step for every part, in the order the parts were
// registered, before it goes on to the next step.
enum class CreationStep {
    FillLists,    // long item lists that are filled once (the year boxes)
    SelectStart,  // the boxes' start entries, selected quietly; what they show follows
    Greeting,     // the main page's addressee; the scheduler starts after this step
    LoadNotes,    // the stored notes and their count
    LoadTasks,    // the stored tasks of the first kind and their count
    LoadDiary,    // the diary's prompt, then today's entry
    LoadPictures, // today's album pictures
};

class BookPart {
public:
    virtual ~BookPart() = default;

    // The part's share of one creation step; `now` is the step's one clock reading.
    virtual void create(CreationStep step, const LocalDateTime& now)
    {
        static_cast<void>(step);
        static_cast<void>(now);
    }
    // The part's share of the almanac's one-second tick: the values of the moment.
    virtual void almanacTick(const DayModel& model) { static_cast<void>(model); }
    // The part's share of the scheduler's tick, for parts that take part in it.
    virtual void schedulerTick(const LocalDateTime& now) { static_cast<void>(now); }
};
