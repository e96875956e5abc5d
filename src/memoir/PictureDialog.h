// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The album's open-picture dialog: our own file dialog with a preview of the picked file, filtered to the
// picture types the album loads.
#pragma once

#include <QFileDialog>
#include <QFutureWatcher>

#include "memoir/PictureLoader.h"

class FittedPicture;

class PictureDialog : public QFileDialog {
    Q_OBJECT
public:
    // Starts at `startFile`: in its folder, with its name selected.
    PictureDialog(QWidget* parent, const QString& startFile);

    // The picked file's full path, or empty when the user cancelled. The working directory is the same
    // afterwards. A test answer waiting in ui/DialogAnswers.h is the answer instead, and no dialog opens.
    static QString pickPicture(QWidget* parent, const QString& startFile);

    FittedPicture* preview() const { return shownPreview; }

private:
    void showPreview(const QString& path);

    FittedPicture* shownPreview;
    QFutureWatcher<LoadedPicture> previewLoad;
};
