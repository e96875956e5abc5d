// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Byte-order marks and the conversions to and from UTF-16; code page 1250 files pass through untouched.
#include "store/FileText.h"

#include "store/Cp1250.h"

#include <QtEndian>

namespace {

// The constructor matches these marks once, which fixes the encoding. From then on the text is
// held without its mark, as code page 1250 or UTF-8 bytes, and edits use offsets into that text.
// Writing puts the mark back in front and, for UTF-16, converts the spliced text.
constexpr QByteArrayView utf8Mark = "\xEF\xBB\xBF";
constexpr QByteArrayView utf16LeMark = "\xFF\xFE";
constexpr QByteArrayView utf16BeMark = "\xFE\xFF";

bool isUtf16(FileText::Encoding encoding)
{
    return encoding == FileText::Encoding::Utf16Le || encoding == FileText::Encoding::Utf16Be;
}

QByteArrayView markOf(FileText::Encoding encoding)
{
    switch (encoding) {
    case FileText::Encoding::Utf8:
        return utf8Mark;
    case FileText::Encoding::Utf16Le:
        return utf16LeMark;
    case FileText::Encoding::Utf16Be:
        return utf16BeMark;
    case FileText::Encoding::Cp1250:
        break;
    }
    return {};
}

// Halving the size rounds down and the loop stops when no full pair is left, so 5 bytes give 2
// units and the fifth is dropped. The constructor notes such a file as not writable.
QString fromUtf16(QByteArrayView bytes, bool bigEndian)
{
    QString s(bytes.size() / 2, Qt::Uninitialized);
    QChar* out = s.data();
    const auto* p = reinterpret_cast<const uchar*>(bytes.data());
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        *out++ = QChar(bigEndian ? qFromBigEndian<char16_t>(p + i) : qFromLittleEndian<char16_t>(p + i));
    return s;
}

QByteArray toUtf16(QStringView s, bool bigEndian)
{
    QByteArray bytes(s.size() * 2, Qt::Uninitialized);
    auto* p = reinterpret_cast<uchar*>(bytes.data());
    for (const QChar c : s) {
        if (bigEndian)
            qToBigEndian<char16_t>(c.unicode(), p);
        else
            qToLittleEndian<char16_t>(c.unicode(), p);
        p += 2;
    }
    return bytes;
}

} // namespace

FileText::FileText(QByteArray fileBytes)
{
    if (fileBytes.startsWith(utf8Mark))
        textEncoding = Encoding::Utf8;
    else if (fileBytes.startsWith(utf16LeMark))
        textEncoding = Encoding::Utf16Le;
    else if (fileBytes.startsWith(utf16BeMark))
        textEncoding = Encoding::Utf16Be;
    // The bytes are moved in unconverted, so this branch must return before the code below takes a
    // view of them.
    if (textEncoding == Encoding::Cp1250) {
        text = IniText(std::move(fileBytes));
        return;
    }
    const QByteArrayView body = QByteArrayView(fileBytes).sliced(markOf(textEncoding).size());
    if (!isUtf16(textEncoding)) {
        text = IniText(body.toByteArray(), IniText::Folding::Utf8);
        return;
    }
    const QString unicode = fromUtf16(body, textEncoding == Encoding::Utf16Be);
    QByteArray utf8 = unicode.toUtf8();
    // A lone surrogate does not survive the trip through UTF-8, and an odd last byte is already
    // gone from the string, so either one rules out writing.
    writable = body.size() % 2 == 0 && QString::fromUtf8(utf8) == unicode;
    text = IniText(std::move(utf8), IniText::Folding::Utf8);
}

// The result matches the held text, not the file: a UTF-16 file gets UTF-8 here too, and
// fileBytes() converts it later.
std::optional<QByteArray> FileText::encode(QStringView s, char32_t* unstorable) const
{
    if (textEncoding == Encoding::Cp1250)
        return encodeCp1250(s, unstorable);
    return s.toUtf8();
}

QString FileText::decode(QByteArrayView bytes) const
{
    return textEncoding == Encoding::Cp1250 ? decodeCp1250(bytes) : QString::fromUtf8(bytes);
}

// The splice must come from the current ini(), as its offsets are used unchecked. Replacing bytes
// 10 to 12 of a 20-byte text with 3 bytes gives 21, plus the mark.
std::optional<QByteArray> FileText::fileBytes(const IniText::Splice& splice) const
{
    if (!writable)
        return std::nullopt;
    const QByteArray& old = text.bytes();
    QByteArray bytes;
    bytes.reserve(markOf(textEncoding).size() + old.size() - (splice.to - splice.from) + splice.insert.size());
    bytes.append(markOf(textEncoding));
    bytes.append(old.constData(), splice.from);
    bytes.append(splice.insert);
    bytes.append(old.constData() + splice.to, old.size() - splice.to);
    if (!isUtf16(textEncoding))
        return bytes;
    const qsizetype mark = markOf(textEncoding).size();
    // The mark is already in its final bytes and is not UTF-8 in a UTF-16 file, so it is set aside
    // while the rest is converted.
    return bytes.first(mark) + toUtf16(QString::fromUtf8(bytes.sliced(mark)), textEncoding == Encoding::Utf16Be);
}
