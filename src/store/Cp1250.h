// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Conversion between the data file's code page 1250 bytes and text, and the code page's letter-case folding.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The characters of bytes 0x80..0xFF; bytes below 0x80 are ASCII.
extern const std::array<char16_t, 128> Cp1250UpperHalf;

QString decodeCp1250(QByteArrayView bytes);

// The bytes of `text`, or nothing when a character has no byte in the code page; that character is then
// stored in *unstorable (a whole character, also when it takes two UTF-16 units).
std::optional<QByteArray> encodeCp1250(QStringView text, char32_t* unstorable = nullptr);

// Byte by byte the letter that a letter stands for when letter case is ignored (its lower-case form, for
// the accented letters of the code page too); every other byte maps to itself.
const std::array<unsigned char, 256>& cp1250Fold();
