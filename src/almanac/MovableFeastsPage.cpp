// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The movable feasts page. The sentence over the feasts and the longer headings take more lines
// than a narrower font would, so the groups follow each other at a steady pitch instead of fixed rows.
#include "almanac/MovableFeastsPage.h"

#include "common/ErrorReporter.h"
#include "common/LocalDateTime.h"
#include "common/TableText.h"
#include "ui/Page.h"
#include "ui/PickList.h"
#include "ui/Style.h"
#include "ui/TextRow.h"

#include <QFontMetrics>

#include <algorithm>
#include <string_view>

namespace {

constexpr int LeftX = 23, RightX = 364;
constexpr int LeftCentre = 175, RightCentre = 508;
constexpr int TitleY = 32, FirstLine = 80;
constexpr int LineHeight = 24;
// Between the sentence and the first group, and between groups.
constexpr int GroupGap = 8;
constexpr int YearBoxWidth = 84;
constexpr int VisibleItems = 12;

// A heading line names one or two feasts, each with its drop cap.
struct HeadingLine {
    std::u16string_view first;
    std::u16string_view second;
};
struct FeastGroup {
    HeadingLine lines[2];
    int valueLines;
};

// The groups of each half in page order; their value lines follow feastDates() in the same order.
constexpr FeastGroup LeftGroups[] = {
    {{{u"Húshagyókedd,", {}}, {u"Hamvazószerda", {}}}, 1},
    {{{u"Nagyböjt első vasárnapja", {}}, {}}, 1},
    {{{u"Virágvasárnap", {}}, {}}, 1},
    {{{u"Nagycsütörtök,", u"Nagypéntek,"}, {u"Nagyszombat", {}}}, 2},
};
constexpr FeastGroup RightGroups[] = {
    {{{u"Húsvétvasárnap,", {}}, {u"Húsvéthétfő", {}}}, 1},
    {{{u"Az Úr mennybemenetele", {}}, {}}, 1},
    {{{u"Pünkösd", {}}, {}}, 1},
    {{{u"Szentháromság", {}}, {}}, 1},
    {{{u"Úrnapja", {}}, {}}, 1},
    {{{u"Jézús Szent Szíve", {}}, {}}, 1},
};

void dropCapped(LabelChain* line, const QString& word, int gap)
{
    line->next(word.left(1), TextStyle::DropCap, gap);
    line->next(word.mid(1));
}

// „Ballagó idő” centred on a half, an ornament 6 pixels away on either side.
void title(Page& page, int centreX)
{
    const QString open = QStringLiteral("„"), cap = QStringLiteral("B"), rest = QStringLiteral("allagó idő”");
    const int width = Style::textWidth(open) + Style::textWidth(cap, true) + Style::textWidth(rest);
    const int left = centreX - width / 2;
    LabelChain* line = page.chain();
    line->at({left, TitleY}, open);
    line->next(cap, TextStyle::DropCap);
    line->next(rest);
    const int ornament = Artwork::sizeOf(Picture::Ornament).width();
    page.picture(Picture::Ornament, {left - 6 - ornament, TitleY + 8});
    page.picture(Picture::Ornament, {left + width + 6, TitleY + 8});
}

} // namespace

MovableFeastsPage::MovableFeastsPage(Page& page, ErrorReporter& errorReporter)
    : QObject(&page)
    , errors(errorReporter)
{
    title(page, LeftCentre);
    title(page, RightCentre);

    // A(z) Úr '2013'. / esztendejének „mozgó” / katolikus egyházi ünnepei:
    TextRow opening(page, FirstLine);
    opening.text(LeftX, QStringLiteral("A"), TextStyle::DropCap);
    opening.next(QStringLiteral("(z) Úr '"));
    FeastYearBox = opening.pickList(84, YearBoxWidth, VisibleItems, QStringLiteral("FeastYearBox"));
    FeastYearBox->setAccessibleName(QStringLiteral("esztendő"));
    opening.text(168, QStringLiteral("'."));
    int y = FirstLine + Style::BoxHeight - 2;
    page.label({LeftX, y}, QStringLiteral("esztendejének „mozgó”"));
    y += LineHeight;
    page.label({LeftX, y}, QStringLiteral("katolikus egyházi ünnepei:"));
    y += LineHeight + GroupGap;

    int next = 0;
    auto half = [&](int x, int top, const auto& groups) {
        int row = top;
        for (const FeastGroup& group : groups) {
            for (const HeadingLine& heading : group.lines) {
                if (heading.first.empty())
                    continue;
                LabelChain* line = page.chain();
                line->at({x, row}, tableText(heading.first.substr(0, 1)), TextStyle::DropCap);
                line->next(tableText(heading.first.substr(1)));
                if (!heading.second.empty())
                    dropCapped(line, tableText(heading.second), 6);
                row += LineHeight;
            }
            for (int i = 0; i < group.valueLines; ++i) {
                TextLabel* value = page.label({x, row}, QString(), TextStyle::Value);
                value->setObjectName(QStringLiteral("FeastLine%1").arg(next + 1));
                feastLines[static_cast<std::size_t>(next++)] = value;
                row += LineHeight;
            }
            row += GroupGap;
        }
    };
    half(LeftX, y, LeftGroups);
    half(RightX, FirstLine, RightGroups);

    connect(FeastYearBox, &PickList::userPicked, this, &MovableFeastsPage::FeastYearBoxChange);
}

void MovableFeastsPage::create(CreationStep step, const LocalDateTime& now)
{
    if (step == CreationStep::FillLists) {
        FeastYearBox->setNumbersQuietly(FeastFirstYear, FeastLastYear, 4);
    } else if (step == CreationStep::SelectStart) {
        FeastYearBox->selectQuietly(std::clamp(now.year, FeastFirstYear, FeastLastYear) - FeastFirstYear);
        showFeasts();
    }
}

void MovableFeastsPage::FeastYearBoxChange()
{
    guarded(errors, [this] { showFeasts(); });
}

void MovableFeastsPage::showFeasts()
{
    const QStringList lines = feastDates(FeastFirstYear + FeastYearBox->currentIndex());
    for (std::size_t i = 0; i < feastLines.size(); ++i)
        feastLines[i]->setText(lines[static_cast<qsizetype>(i)]);
}
