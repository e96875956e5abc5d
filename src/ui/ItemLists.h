// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The items of the book's date and time boxes.
#pragma once

#include <QStringList>

// "Január" .. "December": entry 0 is January.
QStringList monthItems();
// first..last in decimal with leading zeros to `digits` places: days "01".."31", hours "00".."23",
// minutes "00".."59", years "1000".."9999".
QStringList numberItems(int first, int last, int digits = 2);
