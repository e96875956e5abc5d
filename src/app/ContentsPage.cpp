// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The table of contents.
#include "app/ContentsPage.h"

#include "app/Links.h"
#include "ui/Page.h"
#include "ui/Style.h"

#include <QFontMetrics>

namespace {
constexpr int LeftStart = 41, LeftEnd = 300, RightStart = 378, RightEnd = 638;
constexpr int LeftCentre = 175, RightCentre = 508;
} // namespace

ContentsPage::ContentsPage(Page& contentsPage)
    : QObject(&contentsPage)
    , page(contentsPage)
{
    page.centredHeading(LeftCentre, 32, QStringLiteral("T"), QStringLiteral("artalomjegyzék"));
    page.centredHeading(RightCentre, 32, QStringLiteral("T"), QStringLiteral("artalomjegyzék"));

    auto show = [this](int number) { return [this, number] { emit pageRequested(number); }; };
    struct Row {
        int y;
        QString first, title, last;
        std::function<void()> click;
    };

    chapter(LeftStart, 80, QStringLiteral("I."), {QStringLiteral("Bevezető")});
    chapter(LeftStart, 168, QStringLiteral("II."),
            {QStringLiteral("„"), QStringLiteral("Ma-nap-ság"), QStringLiteral("”")});
    chapter(LeftStart, 232, QStringLiteral("III."), {QStringLiteral("Információk,"), QStringLiteral("Testreszabás")});
    chapter(RightStart, 80, QStringLiteral("IV."), {QStringLiteral("Emlékeim")});
    chapter(RightStart, 168, QStringLiteral("V."), {QStringLiteral("Befejező")});

    const std::vector<Row> left = {
        {104, "1", QStringLiteral("Előszó"), "1", show(2)},
        {128, "2", QStringLiteral("Köszönet"), "2", show(2)},
        {192, "3", QStringLiteral("Kalendárium"), "6", [this] { emit contentsClosed(); }},
        {256, "7", QStringLiteral("Névnap kereső"), "7", show(3)},
        {280, "8", QStringLiteral("Feljegyzés szerkesztő"), "8", show(3)},
        {304, "9", QStringLiteral("Feladat szerkesztő"), "9", show(7)},
        {328, "10", QStringLiteral("Öröknaptár"), "10", show(7)},
        {352, "11", QStringLiteral("\"Ballagő idő\""), "12", show(9)},
    };
    const std::vector<Row> right = {
        {104, "13", QStringLiteral("Emlékirat"), "13", show(8)},
        {128, "14", QStringLiteral("Fotóalbum"), "14", show(8)},
        {192, "15", QStringLiteral("Vendégkönyv"), "16",
         [this] { emit linkRequested(guestbookAddress(), LinkWindow::Maximised); }},
        {216, "17", QStringLiteral("Súgó"), "17", show(5)},
        {264, "19", QStringLiteral("Névjegy"), "20", show(4)},
    };
    for (const Row& row : left)
        connect(addEntry(LeftStart, LeftEnd, row.y, row.first, row.title, row.last), &TextLabel::clicked, this,
                row.click);
    for (const Row& row : right)
        connect(addEntry(RightStart, RightEnd, row.y, row.first, row.title, row.last), &TextLabel::clicked, this,
                row.click);
}

void ContentsPage::chapter(int left, int y, const QString& numeral, const QStringList& words)
{
    // A chapter line: the roman numeral, then each word of the title with a drop cap; quote marks
    // stand on their own.
    LabelChain* line = page.chain();
    line->at({left, y}, numeral);
    int gap = 6;
    bool afterWord = false;
    for (const QString& word : words) {
        if (!word.at(0).isLetter()) {
            // An opening mark keeps the gap before it and touches its word; a closing one touches the word.
            line->next(word, TextStyle::Body, afterWord ? 0 : gap);
            gap = 0;
            afterWord = false;
            continue;
        }
        afterWord = true;
        line->next(word.left(1), TextStyle::DropCap, gap);
        line->next(word.mid(1));
        gap = 6;
    }
}

TextLabel* ContentsPage::addEntry(int left, int right, int y, const QString& first, const QString& title,
                                  const QString& last)
{
    // The dot runs fill the row from the left edge to the right edge of the half, half on each side
    // of the title.
    const QFontMetrics body(Style::pageFont());
    const int dot = body.horizontalAdvance(QLatin1Char('.'));
    const int room = right - left - body.horizontalAdvance(title);
    const int leftDots = std::max(1, (room / 2 - body.horizontalAdvance(first)) / dot);

    LabelChain* row = page.chain();
    row->at({left, y}, first + QString(leftDots, QLatin1Char('.')));
    TextLabel* entry = row->next(title, TextStyle::Contents);
    // As many dots as end the row within one dot of the half's right edge.
    const int end = entry->x() + entry->width();
    int rightDots = std::max(1, (right - end - body.horizontalAdvance(last)) / dot + 1);
    while (rightDots > 1 && end + body.horizontalAdvance(QString(rightDots, QLatin1Char('.')) + last) > right)
        --rightDots;
    row->next(QString(rightDots, QLatin1Char('.')) + last);
    entry->setObjectName(title);
    entry->setClickable(true);
    return entry;
}

TextLabel* ContentsPage::entry(const QString& title) const
{
    return page.findChild<TextLabel*>(title);
}
