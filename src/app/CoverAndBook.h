// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Joining the cover and the book once the book is built.
#pragma once

class TForm1;
class TForm2;

// The cover's icon, menu and timer open the book, closing the book ends the program through the cover, and
// the book asks the cover whether a notification area is there. Then the cover is told that the book is
// ready, which hands over at once when the cover's time ran out first. Neither window knows the other.
void connectCoverAndBook(TForm1& cover, TForm2& book);
