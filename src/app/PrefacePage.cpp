// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The preface (left half) and the acknowledgements (right half). The foreword is set line by line
// and hyphenated by hand, so every line ends where the page shows it.
#include "app/PrefacePage.h"

#include "ui/Page.h"
#include "ui/Style.h"

#include <QFontMetrics>

namespace {

struct Line {
    const char16_t* dropCap; // empty where the line does not open a paragraph
    const char16_t* text;
};

// The foreword: three paragraphs, each opened by a drop cap.
constexpr Line Foreword[] = {
    {u"M", u"i végre vagyon az ember élete?"},     {u"", u"Sokan s sokszor feltették már e kér-"},
    {u"", u"dést, s ki-ki másképpen felelt reá."}, {u"É", u"n úgy vélem, az élet értelme ab-"},
    {u"", u"ban rejlik, hogy elérjük a célokat,"}, {u"", u"miket magunk elé tűzünk."},
    {u"E", u"zért ragadtam tollat az Úr 2003."},   {u"", u"esztendejében, hogy olyan kalen-"},
    {u"", u"dáriumot alkossak, mely formájá-"},    {u"", u"ban és tartalmában is túlszárnyal-"},
    {u"", u"ja társait. Íme hát a mű, melyet"},    {u"", u"nyájas Olvasóm kezében tart:"},
};

QString text(const char16_t* s)
{
    return QString::fromUtf16(s);
}

} // namespace

PrefacePage::PrefacePage(Page& page)
    : QObject(&page)
{
    page.centredHeading(175, 32, QStringLiteral("E"), QStringLiteral("lőszó"));
    int y = 80;
    for (const Line& line : Foreword) {
        LabelChain* row = page.chain();
        if (*line.dropCap) {
            row->at({23, y}, text(line.dropCap), TextStyle::DropCap);
            row->next(text(line.text));
        } else {
            row->at({23, y}, text(line.text));
        }
        y += 24;
    }
    // The book's full title, centred over two lines.
    const QFontMetrics body(Style::pageFont());
    const QString rest = QStringLiteral("irandol:");
    LabelChain* name = page.chain();
    const int nameWidth = Style::textWidth(QStringLiteral("V"), true) + Style::textWidth(rest);
    name->at({175 - nameWidth / 2, y}, QStringLiteral("V"), TextStyle::DropCap);
    name->next(rest);
    y += 24;
    const QString title = QStringLiteral("„Az antik kalendárium...”");
    page.label({175 - body.horizontalAdvance(title) / 2, y}, title, TextStyle::Value);

    page.centredHeading(508, 32, QStringLiteral("K"), QStringLiteral("öszönet"));
    page.label({363, 80}, QStringLiteral("Hálás köszönettel tartozom az alább"));
    page.label({363, 104}, QStringLiteral("látható honlapok gazdáinak,"));
    page.picture(Picture::Logos, {360, 131});
    page.label({363, 252}, QStringLiteral("amiért segítettek megismertetni"));
    LabelChain* thanks = page.chain();
    thanks->at({363, 276}, QStringLiteral("a "));
    thanks->next(QStringLiteral("V"), TextStyle::DropCap);
    thanks->next(QStringLiteral("irandol programot a világgal."));
    page.picture(Picture::Fleuron, {501, 312});
    LabelChain* special = page.chain();
    special->at({440, 336}, QStringLiteral("K"), TextStyle::DropCap);
    special->next(QStringLiteral("ülön köszönet"));
    page.label({363, 368}, QStringLiteral("Türelméért és biztatásáért hálával"));
    LabelChain* dedication = page.chain();
    dedication->at({363, 392}, QStringLiteral("tartozom kedvesemnek, "));
    dedication->next(QStringLiteral("Kingának"), TextStyle::Value);
    dedication->next(QStringLiteral("."));
}
