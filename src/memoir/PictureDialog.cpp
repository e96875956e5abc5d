// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The open-picture dialog with its preview.
#include "memoir/PictureDialog.h"

#include "memoir/FittedPicture.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>

std::optional<QString> PictureDialog::nextFileName;

namespace {

// One entry for every type the album loads, then one entry per type.
QStringList pictureFilters()
{
    return {QStringLiteral("Minden kép (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf)"),
            QStringLiteral("JPEG kép (*.jpg *.jpeg)"),
            QStringLiteral("Bitkép (*.bmp)"),
            QStringLiteral("Ikon (*.ico)"),
            QStringLiteral("Bővített metafájl (*.emf)"),
            QStringLiteral("Metafájl (*.wmf)")};
}

constexpr QSize PreviewSize{200, 150};

} // namespace

PictureDialog::PictureDialog(QWidget* parent, const QString& startFile)
    : QFileDialog(parent, QStringLiteral("Kép beillesztése"))
    , shownPreview(nullptr)
{
    setObjectName(QStringLiteral("PictureDialog"));
    // The system's own dialog has no room for our preview.
    setOption(QFileDialog::DontUseNativeDialog);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    setNameFilters(pictureFilters());
    // The type goes by the extension with letter case ignored, so "PHOTO.JPG" is listed too.
    setFilter(filter() & ~QDir::CaseSensitive);
    if (!startFile.isEmpty()) {
        const QFileInfo start(startFile);
        setDirectory(start.absolutePath());
        selectFile(start.fileName());
    }

    shownPreview = new FittedPicture(this, QRect(QPoint(), PreviewSize));
    shownPreview->setObjectName(QStringLiteral("PicturePreview"));
    shownPreview->setFixedSize(PreviewSize);
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(shownPreview, 1, grid->columnCount(), grid->rowCount() - 1, 1, Qt::AlignTop);

    connect(this, &QFileDialog::currentChanged, this, &PictureDialog::showPreview);
}

void PictureDialog::showPreview(const QString& path)
{
    shownPreview->setPicture(QImage());
    previewLoad.cancel();
    previewLoad.disconnect(this);
    if (QFileInfo(path).isFile()) {
        connect(&previewLoad, &QFutureWatcherBase::finished, this, [this] {
            const LoadedPicture loaded = previewLoad.result();
            // A file that cannot be loaded shows no preview; choosing it reports why.
            if (loaded.ok())
                shownPreview->setPicture(loaded.picture, loaded.ownSize);
        });
        previewLoad.setFuture(loadPictureAsync(path));
    }
}

QString PictureDialog::pickPicture(QWidget* parent, const QString& startFile)
{
    if (nextFileName) {
        QString answer = *std::exchange(nextFileName, std::nullopt);
        return answer;
    }
    const QString workingDirectory = QDir::currentPath();
    PictureDialog dialog(parent, startFile);
    const bool picked = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    // The data file is found in the working directory: whatever the dialog did, it stays where it was.
    QDir::setCurrent(workingDirectory);
    return picked ? QDir::toNativeSeparators(QFileInfo(dialog.selectedFiles().first()).absoluteFilePath()) : QString();
}

void PictureDialog::setNextFileName(const QString& fileName)
{
    nextFileName = fileName;
}
