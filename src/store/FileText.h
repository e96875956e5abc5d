// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The data file's bytes as INI text in the encoding the file was written in, and the file's bytes after an edit,
// written back in that same encoding.
#pragma once

#include "store/IniText.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

// A file that starts with a byte-order mark is UTF-8, UTF-16LE or UTF-16BE, as the mark says (a text editor
// saves files so); any other file is code page 1250. UTF-16 text is searched as UTF-8 and turned back into
// UTF-16 when written, which gives every untouched byte back as it was.
class FileText {
public:
    enum class Encoding { Cp1250, Utf8, Utf16Le, Utf16Be };

    explicit FileText(QByteArray fileBytes = {});

    Encoding encoding() const { return textEncoding; }
    // The text after the mark: code page 1250 or UTF-8 bytes.
    const IniText& ini() const { return text; }

    // A name or value as the bytes of ini(); nothing when the encoding has no bytes for one of its characters,
    // which is then stored in *unstorable.
    std::optional<QByteArray> encode(QStringView s, char32_t* unstorable = nullptr) const;
    QString decode(QByteArrayView bytes) const;

    // The whole file with the splice of ini() made, mark and encoding kept. Nothing when the file cannot be
    // written back as it was read (UTF-16 with an odd byte or a lone surrogate), as that would change bytes
    // the edit did not touch.
    std::optional<QByteArray> fileBytes(const IniText::Splice& splice) const;

private:
    Encoding textEncoding = Encoding::Cp1250;
    bool writable = true;
    IniText text;
};
