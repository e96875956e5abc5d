// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// libFuzzer target: any bytes as the data file. The reader must neither crash nor contradict itself: every
// listed entry's key finds an entry with that key at or before it, values lie inside their lines, and an
// empty edit writes the file back byte for byte (in each encoding a byte-order mark can name).
#include "store/FileText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const FileText text(bytes);
    const IniText& ini = text.ini();
    const QByteArray& body = ini.bytes();

    // Section names to look for: whatever stands between a "[" and the next "]" or line end.
    for (qsizetype open = body.indexOf('['); open >= 0; open = body.indexOf('[', open + 1)) {
        qsizetype close = open + 1;
        while (close < body.size() && body[close] != ']' && body[close] != '\n' && body[close] != '\r')
            ++close;
        const QByteArrayView name = QByteArrayView(body).sliced(open + 1, close - open - 1).trimmed();
        const int section = ini.findSection(name);
        if (section < 0)
            continue;
        // Three rounds: the first lookups go line by line, later ones through the index.
        for (int round = 0; round < 3; ++round) {
            for (const int entry : ini.listedEntries(section)) {
                const int first = ini.findEntry(section, ini.key(entry));
                check(first >= 0 && first <= entry);
                check(ini.findEntry(section, ini.key(first)) == first);
                const QByteArrayView raw = ini.rawValue(entry);
                const QByteArrayView value = ini.value(entry);
                check(value.data() >= raw.data() && value.data() + value.size() <= raw.data() + raw.size());
                check(!raw.contains('\n') && !raw.contains('\r'));
                check(text.decode(ini.key(entry)).size() <= ini.key(entry).size());
            }
        }
    }
    if (const auto again = text.fileBytes({0, 0, {}}))
        check(*again == bytes);
    return 0;
}
