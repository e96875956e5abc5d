// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The month abbreviations that begin every note, task, diary and album key.
#include "store/Keys.h"

constexpr std::array<std::u16string_view, 12> MonthAbbreviations = {
    u"Jan.", u"Feb.", u"Már.", u"Ápr.", u"Máj.", u"Jún.", u"Júl.", u"Aug.", u"Sze.", u"Okt.", u"Nov.", u"Dec.",
};
