// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The diary: the left half of the diary page, one text per calendar date, saved, loaded and deleted
// together with the photo album's pictures of that date.
#pragma once

#include "editing/BoxDate.h"
#include "store/DataFile.h"
#include "ui/BookPart.h"

#include <QObject>
#include <QString>

#include <optional>

class DiaryTextEdit;
class ErrorReporter;
class Page;
class PhotoAlbum;
class PickList;
class PictureButton;
class QTimer;
class TextLabel;

// What the text box shows for a date without an entry; ten blanks between the two sentences.
extern const QString DiaryPrompt;

class Diary : public QObject, public BookPart {
    Q_OBJECT
public:
    // Builds both halves of `page`: the diary on the left, the photo album on the right.
    Diary(Page& page, DataFile dataFile, ErrorReporter& errors);

    // Creation step: the year list, today's date in the boxes, today's entry, today's pictures.
    void create(CreationStep step, const LocalDateTime& now) override;

    // Shows the selected date's text and pictures; run by each of the three date boxes.
    void LoadDiaryDay();

    PickList* DiaryYearBox;
    PickList* DiaryMonthBox;
    PickList* DiaryDayBox;
    DiaryTextEdit* DiaryTextBox;
    PictureButton* ScrollDownButton;
    PictureButton* ScrollUpButton;
    TextLabel* DiaryNoticeLabel;
    PictureButton* ConfirmDeleteButton;
    PictureButton* CancelDeleteButton;
    PictureButton* DiaryDeleteButton;
    PictureButton* DiarySaveButton;
    QTimer* NoticeTimer;
    PhotoAlbum* album;

protected:
    // Escape on the page closes the magnifier, or else answers the delete question as its cancel picture does.
    // The page's first showing loads the start-up day's pictures.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DiarySaveButtonClick();
    void DiaryDeleteButtonClick();
    void ConfirmDeleteButtonClick();
    void CancelDeleteButtonClick();
    void NoticeTimerTick();

    // The date the three boxes show.
    BoxDate selectedDate() const;
    void showNotice(int left, const QString& text);
    // A running timer keeps its first start: the notice goes two seconds after the first save.
    void startNoticeTimer();
    // The box's text as it is stored: one line.
    QString shownText() const;

    DataFile file;
    ErrorReporter& errors;
    // The day whose pictures the page loads when it is first shown; none once they are loaded.
    std::optional<BoxDate> startDay;
};
