// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The note editor: the right half of the name-day and notes page, and today's note on the second almanac page.
#pragma once

#include "editing/EditorList.h"
#include "ui/BookPart.h"

#include <QObject>

class ErrorReporter;
class QLineEdit;
class TransparentTextBox;

// A note is a month, a day and one line of text, kept in the data file under its note key. The editor holds
// nothing of its own: what its list shows is read again from the file after every change.
class NoteEditor : public QObject, public BookPart {
    Q_OBJECT
public:
    // Builds the half-page's controls on `page`; today's note goes into `todayNotesBox`.
    NoteEditor(Page& page, TransparentTextBox& todayNotesBox, DataFile dataFile, ErrorReporter& errors);

    // Creation step: the stored notes and their count.
    void create(CreationStep step, const LocalDateTime& now) override;
    // The scheduler's tick: today's note.
    void schedulerTick(const LocalDateTime& now) override { ShowTodaysNote(now); }

    // The stored notes into NotesBox, sorted, and their count; at start-up and after every save and delete.
    void reloadList();
    // Today's note, when it has a text, replaces what TodayNotesBox shows.
    void ShowTodaysNote(const LocalDateTime& now);

    PickList* NoteMonthBox;
    PickList* NoteDayBox;
    QLineEdit* NoteTextBox;
    PictureButton* NoteSaveButton;
    PickList* NotesBox;
    PictureButton* NoteDeleteButton;
    TextLabel* NoteCountLabel;

private:
    // The reactions, each to the user's own choice only.
    void NoteSaveButtonClick();
    void NotesBoxChange();
    void NoteDeleteButtonClick();

    void resetBoxes();
    // The key of the date the two boxes show; empty when the day box shows no day.
    QString shownKey() const;

    TransparentTextBox& TodayNotesBox;
    // Today's key, made again only when the day changes: the note is looked up every second.
    int keyMonth = 0;
    int keyDay = 0;
    QString todayKey;
    EditorList notes;
    ErrorReporter& errors;
};
