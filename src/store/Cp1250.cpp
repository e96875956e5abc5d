// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Code page 1250 conversion over our own table, so that the result does not depend on the system's converters.
#include "store/Cp1250.h"

#include <algorithm>
#include <utility>

namespace {

using Pair = std::pair<char16_t, unsigned char>;

// The table turned around: characters of the upper half, sorted, each with its byte.
const std::array<Pair, 128>& byteOfCharacter()
{
    static const std::array<Pair, 128> pairs = [] {
        std::array<Pair, 128> result{};
        for (std::size_t i = 0; i < result.size(); ++i)
            result[i] = {Cp1250UpperHalf[i], static_cast<unsigned char>(0x80 + i)};
        // Pairs compare by character first, which is the order the binary search in byteOf relies
        // on.
        std::sort(result.begin(), result.end());
        return result;
    }();
    return pairs;
}

std::optional<unsigned char> byteOf(char16_t c)
{
    if (c < 0x80)
        return static_cast<unsigned char>(c);
    const auto& pairs = byteOfCharacter();
    // Byte 0 sorts below every stored byte (0x80 and up), so the search lands on the pair of `c`
    // itself when there is one, and otherwise on a neighbour or the end.
    const auto it = std::lower_bound(pairs.begin(), pairs.end(), Pair{c, 0});
    if (it == pairs.end() || it->first != c)
        return std::nullopt;
    return it->second;
}

} // namespace

QString decodeCp1250(QByteArrayView bytes)
{
    // Each byte gives exactly one UTF-16 unit, so the loop fills the whole uninitialised string.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char b : bytes) {
        // Where char is signed, byte 0xE1 would be -31 and pass for ASCII; unsigned, it indexes
        // the table at 0x61.
        const auto u = static_cast<unsigned char>(b);
        *out++ = QChar(u < 0x80 ? char16_t(u) : Cp1250UpperHalf[u - 0x80]);
    }
    return text;
}

std::optional<QByteArray> encodeCp1250(QStringView text, char32_t* unstorable)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (const auto b = byteOf(c)) {
            *out++ = static_cast<char>(*b);
            continue;
        }
        if (unstorable) {
            // The bound is tested before the next unit is read; a surrogate without its partner is
            // reported as its own value. D83D DE00 gives U+1F600.
            const bool pair = QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate();
            *unstorable = pair ? QChar::surrogateToUcs4(c, text[i + 1].unicode()) : char32_t(c);
        }
        return std::nullopt;
    }
    return bytes;
}

const std::array<unsigned char, 256>& cp1250Fold()
{
    static const std::array<unsigned char, 256> fold = [] {
        std::array<unsigned char, 256> result{};
        for (std::size_t b = 0; b < result.size(); ++b) {
            result[b] = static_cast<unsigned char>(b);
            const char16_t c = b < 0x80 ? char16_t(b) : Cp1250UpperHalf[b - 0x80];
            const char32_t lower = QChar::toLower(char32_t(c));
            // A lower-case form that has no byte in the code page leaves the byte mapped to
            // itself. The range test keeps the cast to char16_t from cutting a larger character
            // down to an unrelated one.
            if (lower != c && lower <= 0xFFFF)
                if (const auto folded = byteOf(static_cast<char16_t>(lower)))
                    result[b] = *folded;
        }
        return result;
    }();
    return fold;
}
