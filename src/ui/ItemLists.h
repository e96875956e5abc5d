// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The items of the book's number boxes (the month boxes' items stand beside the month names).
#pragma once

#include <QStringList>

// first..last in decimal with leading zeros to `digits` places: days "01".."31", hours "00".."23",
// minutes "00".."59", years "1000".."9999".
QStringList numberItems(int first, int last, int digits = 2);
