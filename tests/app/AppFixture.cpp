// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The two windows under test.
#include "AppFixture.h"

#include "ui/Style.h"
#include "ui/art/Artwork.h"

#include <QImageWriter>

// Writes the icon file, builds the cover and then the book over it, and joins the two once both
// exist.
void writeIconFile(const QString& path)
{
    QImageWriter writer(path, "ico");
    writer.write(Artwork::paint(Picture::AppIcon).scaled(32, 32));
}

AppFixture::AppFixture(LocalDateTime now, bool withIcon, SystemActions* actions)
    : clock(now)
    , context{clock, errors, actions ? *actions : system}
{
    Style::loadPageFonts();
    // The file must be there before the cover is built, which reports a missing icon.
    if (withIcon)
        writeIconFile(dir.filePath(QStringLiteral("Virand.ico")));
    cover = std::make_unique<TForm1>(
        context, [this] { ++quits; }, trayProbe());
    book = std::make_unique<TForm2>(context, *cover);
    connectCoverAndBook(*cover, *book);
}

AppFixture::~AppFixture()
{
    // The book was given a reference to the cover, so it goes first.
    book.reset();
    cover.reset();
}
