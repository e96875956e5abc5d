// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Turns an entry of a built-in text table into a QString.
#pragma once

#include <QString>

#include <string_view>

inline QString tableText(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}
