// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The open-picture dialog with its preview.
#include "memoir/PictureDialog.h"

#include "common/OwnTexts.h"
#include "memoir/FittedPicture.h"
#include "ui/DialogAnswers.h"
#include "ui/HungarianFileList.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>

namespace {

constexpr QSize PreviewSize{200, 150};
// Room for the folders beside the list, the list's name, size and date columns, and the preview.
constexpr QSize DialogSize{900, 540};
constexpr int FolderListWidth = 140;

} // namespace

PictureDialog::PictureDialog(QWidget* parent, const QString& startFile)
    : QFileDialog(parent, QStringLiteral("Kép beillesztése"))
    , shownPreview(nullptr)
{
    setObjectName(QStringLiteral("PictureDialog"));
    // The system's own dialog has no room for our preview.
    setOption(QFileDialog::DontUseNativeDialog);
    // Before the start file is chosen: a new list forgets the chosen row.
    HungarianFileList::showIn(*this);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    setNameFilters(OwnTexts::pictureFilters());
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

    // The list with each file's name, size and date side by side, never scrolled sideways; the type column
    // goes, since the type filter and the name's extension tell it.
    setViewMode(QFileDialog::Detail);
    if (auto* list = findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = list->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        header->hideSection(2);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    if (auto* splitter = findChild<QSplitter*>(QStringLiteral("splitter")))
        splitter->setSizes({FolderListWidth, DialogSize.width()});
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    resize(screen ? DialogSize.boundedTo(screen->availableGeometry().size() * 9 / 10) : DialogSize);

    connect(this, &QFileDialog::currentChanged, this, &PictureDialog::showPreview);
    // The picture the dialog starts at is previewed at once, not only once another file is chosen.
    if (!startFile.isEmpty())
        showPreview(startFile);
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
    if (const std::optional<QString> answer = DialogAnswers::take(startFile))
        return *answer;
    const QString workingDirectory = QDir::currentPath();
    PictureDialog dialog(parent, startFile);
    const bool picked = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    // The data file is found in the working directory: whatever the dialog did, it stays where it was.
    QDir::setCurrent(workingDirectory);
    return picked ? QDir::toNativeSeparators(QFileInfo(dialog.selectedFiles().first()).absoluteFilePath()) : QString();
}
