// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The shared layout check.
#include "LayoutCheck.h"

#include "ui/Page.h"
#include "ui/PickList.h"
#include "ui/PictureButton.h"
#include "ui/TextLabel.h"

#include <QFontInfo>
#include <QLineEdit>

#include <algorithm>

// Checks laid-out pages by geometry and reports problems as text instead of failing a test itself.
// coverOf() supplies the rectangles that layoutProblems() compares with the page halves and with
// each other, and describe() words the findings. rowText() rebuilds a printed row from its
// separate labels, while crossedRules() compares a text box with lines found in the pixels of a
// painted sheet. Nothing here changes the widgets.
QRect coverOf(const QWidget* w)
{
    if (auto* label = qobject_cast<const TextLabel*>(w))
        return label->lineRect().adjusted(0, 0, 0, -2);
    return w->geometry();
}

// Prints the rectangle from coverOf(), so the numbers in a message are the ones the checks
// compared.
QString describe(const QWidget* w)
{
    const QRect r = coverOf(w);
    const auto* label = qobject_cast<const TextLabel*>(w);
    const QString what = label ? label->text() : w->objectName();
    return QStringLiteral("'%1' at %2,%3 size %4x%5").arg(what).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

namespace {

bool isBox(const QWidget* w)
{
    // A picture button that lets the mouse through does not count as a box, and so
    // layoutProblems() leaves it out.
    return qobject_cast<const PickList*>(w) || qobject_cast<const QLineEdit*>(w) ||
           (qobject_cast<const PictureButton*>(w) && !w->testAttribute(Qt::WA_TransparentForMouseEvents));
}

// A picture that belongs on another control: a box's drop-down picture, a button over a text box's end.
bool belongsOn(const QWidget* picture, const QWidget* other)
{
    if (!qobject_cast<const PictureButton*>(picture))
        return false;
    if (picture->objectName() == other->objectName() + QStringLiteral("DropDown"))
        return true;
    // The picture must share the text box's top and start inside it, but may end beyond it: for a
    // box at x 100 and 50 wide, a start from 101 to 149 counts.
    return qobject_cast<const QLineEdit*>(other) && picture->y() == other->y() && picture->x() > other->x() &&
           picture->x() < other->x() + other->width();
}

} // namespace

QStringList layoutProblems(const QWidget& page)
{
    QList<const QWidget*> parts;
    for (const QWidget* w : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // isHidden() asks about the child itself, so a page that is not on screen can still be
        // checked.
        if (w->isHidden())
            continue;
        const auto* label = qobject_cast<const TextLabel*>(w);
        if ((label && !label->text().isEmpty()) || isBox(w))
            parts << w;
    }
    QStringList problems;
    if (parts.isEmpty())
        problems << QStringLiteral("nothing on the page");
    for (const QWidget* w : parts) {
        // QFontInfo tells the font really used, not the one asked for, so a fallback is noticed.
        // The loop stops at the first such label, as a missing font would otherwise be reported
        // for every text.
        const QString family = QFontInfo(w->font()).family();
        if (qobject_cast<const TextLabel*>(w) && !family.startsWith(QLatin1String("EB Garamond"))) {
            problems << describe(w) + QStringLiteral(" is set in ") + family;
            break;
        }
    }
    for (const QWidget* w : parts) {
        const QRect r = coverOf(w);
        // The page's own picture buttons sit at the bottom right of the right half, on the page's edge.
        const bool navigation = w->objectName() == QLatin1String("HideButton") ||
                                w->objectName() == QLatin1String("ContentsButton") ||
                                w->objectName() == QLatin1String("PreviousPageButton");
        // The whole rectangle must fit in one half, so a part lying across the middle fails both
        // tests.
        if (!navigation && !Page::LeftHalf.contains(r) && !Page::RightHalf.contains(r))
            problems << describe(w) + QStringLiteral(" leaves its half");
    }
    for (int i = 0; i < parts.size(); ++i) {
        for (int j = i + 1; j < parts.size(); ++j) {
            const QWidget* a = parts[i];
            const QWidget* b = parts[j];
            // belongsOn() works in one direction only, and either part of the pair may be the
            // picture.
            if (belongsOn(a, b) || belongsOn(b, a))
                continue;
            // Texts may touch (a word after its drop cap); a box keeps a pixel from its neighbours.
            const int room = isBox(a) || isBox(b) ? 1 : 0;
            // With room 1, a box covering x 10 to 29 is widened to 9 to 30, so a neighbour
            // starting at 30 is reported and one at 31 is not.
            if (coverOf(a).adjusted(-room, 0, room, 0).intersects(coverOf(b)))
                problems << describe(a) + (room ? QStringLiteral(" touches ") : QStringLiteral(" overlaps ")) +
                                describe(b);
        }
    }
    return problems;
}

QString rowText(const QWidget& page, int y, const QRect& half)
{
    QList<const TextLabel*> labels;
    for (const TextLabel* label : page.findChildren<TextLabel*>()) {
        if (label->anchor().y() == y && half.contains(label->anchor()) && label->isVisibleTo(&page))
            labels << label;
    }
    // findChildren() follows the object tree, not the places on the page, so the labels are sorted
    // by x before joining.
    std::sort(labels.begin(), labels.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    QString text;
    int end = -1;
    for (const TextLabel* label : labels) {
        // A label at x 10 and 20 wide sets end to 30: a next label at 30 or 31 is joined directly,
        // one at 32 gets a blank before it.
        if (end >= 0 && label->x() > end + 1)
            text += u' ';
        text += label->text();
        end = label->x() + label->width();
    }
    return text;
}

QString crossedRules(const QWidget& textBox, Picture picture)
{
    const QWidget* sheetWidget = nullptr;
    for (const QWidget* w : textBox.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w != &textBox && w->size() == Artwork::sizeOf(picture))
            sheetWidget = w;
    }
    if (!sheetWidget)
        return QStringLiteral("%1 lies on no sheet picture").arg(textBox.objectName());
    const QImage sheet = Artwork::paint(picture);
    // Both widgets have the same parent, so taking away the sheet's position gives the box in the
    // picture's own pixels.
    const QRect text = textBox.geometry().translated(-sheetWidget->pos());
    // A rule pixel is clearly redder than the paper of the sheet's middle.
    const QColor paper = sheet.pixelColor(sheet.width() / 2, sheet.height() / 2);
    const auto isRule = [&](int x, int y) {
        const QColor c = sheet.pixelColor(x, y);
        // The paper's own tint is taken off first: with paper at red 240, green 230 and a pixel at
        // red 200, green 170, the excess is 30 - 10 = 20, which counts as a rule. Mostly
        // transparent pixels never count.
        return (c.red() - c.green()) - (paper.red() - paper.green()) > 12 && c.alpha() > 200;
    };
    // The start values lie outside the picture, so a side where no rule is found is recognised
    // after the scans. Each scan runs from the edge inwards along a middle line for 20 pixels, and
    // a later hit replaces an earlier one, which leaves the innermost rule.
    int left = -1, right = sheet.width(), top = -1, bottom = sheet.height();
    for (int x = 0; x < 20; ++x)
        if (isRule(x, sheet.height() / 2))
            left = x;
    for (int x = sheet.width() - 1; x >= sheet.width() - 20; --x)
        if (isRule(x, sheet.height() / 2))
            right = x;
    for (int y = 0; y < 20; ++y)
        if (isRule(sheet.width() / 2, y))
            top = y;
    for (int y = sheet.height() - 1; y >= sheet.height() - 20; --y)
        if (isRule(sheet.width() / 2, y))
            bottom = y;
    if (left < 0 || top < 0 || right >= sheet.width() || bottom >= sheet.height())
        return QStringLiteral("no rules found on the sheet");
    // With rules at x 8 and 190, the text may cover x 11 to 187 at most.
    if (text.left() > left + 2 && text.top() > top + 2 && text.right() < right - 2 && text.bottom() < bottom - 2)
        return {};
    return QStringLiteral("%1: text %2,%3 to %4,%5 crosses the rules %6,%7 to %8,%9")
        .arg(textBox.objectName())
        .arg(text.left())
        .arg(text.top())
        .arg(text.right())
        .arg(text.bottom())
        .arg(left)
        .arg(top)
        .arg(right)
        .arg(bottom);
}
