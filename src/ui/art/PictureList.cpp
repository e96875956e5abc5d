// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The table of pictures' sizes and names.
#include "ui/art/PictureList.h"

namespace Artwork {

// Sizes are logical, before any device pixel ratio: makeCanvas turns 21 x 31 at ratio 1.5 into 32
// x 47 device pixels. The enum's comments in the header repeat these numbers, so change both
// together.
QSize sizeOf(Picture picture)
{
    // There is no default case, so compilers that check switches over enums can warn when a new
    // picture has no size here.
    switch (picture) {
    case Picture::Cover:
        return {380, 530};
    case Picture::Book:
        return {741, 537};
    case Picture::PageSpread:
        return {680, 486};
    case Picture::AlertPage:
        return {312, 429};
    // These eleven share one size by falling through. SaveSmallButton belongs here, while
    // SaveButton is in the taller group below.
    case Picture::NextPageButton:
    case Picture::PreviousPageButton:
    case Picture::ContentsButton:
    case Picture::HideButton:
    case Picture::CloseButton:
    case Picture::DeleteButton:
    case Picture::SaveSmallButton:
    case Picture::ScrollUpButton:
    case Picture::ScrollDownButton:
    case Picture::ConfirmButton:
    case Picture::CancelButton:
        return {20, 20};
    case Picture::SaveButton:
    case Picture::BrowseButton:
    case Picture::BrowseInactiveButton:
    case Picture::DropDown:
        return {21, 31};
    case Picture::Ornament:
        return {19, 9};
    case Picture::SmallOrnament:
        return {20, 10};
    // One pixel wider than WideOrnament, so the two cannot share a case.
    case Picture::AlertOrnament:
        return {56, 9};
    case Picture::WideOrnament:
        return {55, 9};
    case Picture::Fleuron:
        return {25, 17};
    case Picture::AboutInitial:
        return {218, 242};
    case Picture::Logos:
        return {301, 114};
    case Picture::WritingSheet:
        return {302, 311};
    case Picture::AlbumPage:
        return {302, 352};
    case Picture::HelpSheet:
        return {302, 289};
    case Picture::NotesSheet:
        return {294, 385};
    case Picture::MagnifierPage:
        // The same size as PageSpread; a change to one does not carry over to the other.
        return {680, 486};
    case Picture::HandCursor:
        return {32, 32};
    // AppIcon has to stay the last enumerator, because pictureCount is its value plus one; new
    // pictures go before it.
    case Picture::AppIcon:
        return {256, 256};
    }
    // Reached only by a value outside the enum. The result is a default QSize, -1 x -1, which
    // isValid() reports as false.
    return {};
}

// Returns a string literal, which lives as long as the program and must not be freed. The names
// are all different, so one can stand for its picture; a new one must not repeat an existing name.
const char* nameOf(Picture picture)
{
    // Like sizeOf, this has no default case, so a new picture needs an entry in both switches.
    switch (picture) {
    case Picture::Cover:
        return "cover";
    case Picture::Book:
        return "book";
    case Picture::PageSpread:
        return "page-spread";
    case Picture::AlertPage:
        return "alert-page";
    case Picture::NextPageButton:
        return "next-page-button";
    case Picture::PreviousPageButton:
        return "previous-page-button";
    case Picture::ContentsButton:
        return "contents-button";
    case Picture::HideButton:
        return "hide-button";
    case Picture::CloseButton:
        return "close-button";
    case Picture::DeleteButton:
        return "delete-button";
    case Picture::SaveSmallButton:
        return "save-small-button";
    case Picture::ScrollUpButton:
        return "scroll-up-button";
    case Picture::ScrollDownButton:
        return "scroll-down-button";
    case Picture::ConfirmButton:
        return "confirm-button";
    case Picture::CancelButton:
        return "cancel-button";
    case Picture::SaveButton:
        return "save-button";
    case Picture::BrowseButton:
        return "browse-button";
    case Picture::BrowseInactiveButton:
        return "browse-inactive-button";
    case Picture::DropDown:
        return "drop-down";
    case Picture::Ornament:
        return "ornament";
    case Picture::SmallOrnament:
        return "small-ornament";
    case Picture::AlertOrnament:
        return "alert-ornament";
    case Picture::WideOrnament:
        return "wide-ornament";
    case Picture::Fleuron:
        return "fleuron";
    case Picture::AboutInitial:
        return "about-initial";
    case Picture::Logos:
        return "logos";
    case Picture::WritingSheet:
        return "writing-sheet";
    case Picture::AlbumPage:
        return "album-page";
    case Picture::HelpSheet:
        return "help-sheet";
    case Picture::NotesSheet:
        return "notes-sheet";
    case Picture::MagnifierPage:
        return "magnifier-page";
    case Picture::HandCursor:
        return "hand-cursor";
    case Picture::AppIcon:
        return "app-icon";
    }
    // A value outside the enum gets an empty string rather than a null pointer, so the result can
    // always be read as text.
    return "";
}

} // namespace Artwork
