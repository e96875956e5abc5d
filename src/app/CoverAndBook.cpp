// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The joints between the cover and the book.
#include "app/CoverAndBook.h"

#include "app/TForm1.h"
#include "app/TForm2.h"

void connectCoverAndBook(TForm1& cover, TForm2& book)
{
    QObject::connect(&cover, &TForm1::openBookAtMainPage, &book, &TForm2::OpenBookAtMainPage);
    QObject::connect(&cover, &TForm1::openBookAtContents, &book, &TForm2::OpenBookAtContents);
    QObject::connect(&cover, &TForm1::coverTimeOver, &book, &TForm2::OpenBookAtCoverTimer);
    QObject::connect(&book, &TForm2::quitRequested, &cover, &TForm1::QuitProgram);
    book.setTrayCheck([&cover] { return cover.trayAvailable(); });
    cover.bookReady(&book);
}
