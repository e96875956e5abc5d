// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The program's pictures by name, with their sizes: what the painters and the cache both go by.
#pragma once

#include <QSize>

enum class Picture {
    Cover,                // 380 x 530, closed book; alpha outside its outline
    Book,                 // 741 x 537, open book; alpha outside its outline
    PageSpread,           // 680 x 486, two parchment pages laid over the open book
    AlertPage,            // 312 x 429, parchment first page with the book's edge on the right
    NextPageButton,       // 20 x 20
    PreviousPageButton,   // 20 x 20
    ContentsButton,       // 20 x 20
    HideButton,           // 20 x 20
    CloseButton,          // 20 x 20, the alert's close picture
    DeleteButton,         // 20 x 20
    SaveSmallButton,      // 20 x 20, the diary's save picture
    ScrollUpButton,       // 20 x 20
    ScrollDownButton,     // 20 x 20
    ConfirmButton,        // 20 x 20
    CancelButton,         // 20 x 20
    SaveButton,           // 21 x 31, at the right end of a one-line text box
    BrowseButton,         // 21 x 31
    BrowseInactiveButton, // 21 x 31
    DropDown,             // 21 x 31, laid over the right end of a list box
    Ornament,             // 19 x 9, flanking a half-page heading
    SmallOrnament,        // 20 x 10
    AlertOrnament,        // 56 x 9
    WideOrnament,         // 55 x 9
    Fleuron,              // 25 x 17
    AboutInitial,         // 218 x 242, large maroon V over the faded coat of arms
    Logos,                // 301 x 114, the acknowledged sites' logos
    WritingSheet,         // 302 x 311, the diary's sheet
    AlbumPage,            // 302 x 352, album page with six drawn frames
    HelpSheet,            // 302 x 289, behind the help answer
    NotesSheet,           // 294 x 385, behind today's note
    MagnifierPage,        // 680 x 486, the magnifier's background
    HandCursor,           // 32 x 32, hot spot at the finger tip
    AppIcon,              // 256 x 256; iconImage() draws the smaller sizes
};

inline constexpr int pictureCount = static_cast<int>(Picture::AppIcon) + 1;

namespace Artwork {

// Logical size of a picture in pixels.
QSize sizeOf(Picture picture);

// A short file-name-like name of the picture ("cover", "next-page-button").
const char* nameOf(Picture picture);

} // namespace Artwork
