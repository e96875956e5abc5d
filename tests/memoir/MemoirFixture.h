// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The diary page as the user sees it, for the diary and album tests: the book open at the diary, its
// controls, the data file, and helpers for picking dates and restarting the program.
#pragma once

#include "AppFixture.h"
#include "PageDriver.h"
#include "memoir/Diary.h"
#include "memoir/DiaryTextEdit.h"
#include "memoir/PhotoAlbum.h"
#include "memoir/PhotoFrame.h"
#include "store/DataFile.h"

#include <QImage>
#include <QString>

struct MemoirFixture {
    explicit MemoirFixture(LocalDateTime now = {2013, 5, 5, 14, 5, 0});

    // The program started again in the same directory, as after a quit: the creation step runs afresh.
    void restart(bool turnToDiary = true);
    // Picks a date in the three boxes as the user does, each box a pick of its own (each loads the day).
    void pickDate(const QString& year, int month, const QString& day);
    // Waits until the album has shown every picture it is decoding.
    bool settled() const;
    // A click on a frame with the dialog answering `path` (empty: cancelled).
    void insert(int frame, const QString& path);
    PhotoFrame* frame(int number) const { return diary->album->frames[std::size_t(number - 1)]; }
    void click(QWidget* widget) const;
    // A picture file of the given size in the working directory's picture folder.
    QString picture(const QString& name, QSize size, QColor colour = Qt::darkGreen) const;

    AppFixture app;
    Diary* diary = nullptr;
    DataFile file;
};
