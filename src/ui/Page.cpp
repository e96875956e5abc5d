// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Pages of the book.
#include "ui/Page.h"

#include "ui/BoxSentence.h"
#include "ui/Style.h"

#include <QFontMetrics>
#include <QPainter>

Page::Page(const QString& name, QWidget* parent, Picture backgroundPicture)
    : QWidget(parent)
    , background(backgroundPicture)
{
    setObjectName(name);
    resize(PageSize);
    hide();
}

QWidget* Page::picture(Picture shown, QPoint position)
{
    return placeDecoration(shown, this, position);
}

TextLabel* Page::label(QPoint position, const QString& text, TextStyle style)
{
    // A text written at once is a row of a sentence, perhaps going on with the one before it; a value filled
    // in later stands alone.
    BoxSentence* sentence = text.isEmpty() ? nullptr : new BoxSentence(*this);
    auto* l = new TextLabel(text, style, this);
    l->place(position);
    if (sentence)
        sentence->add(l);
    return l;
}

LabelChain* Page::chain()
{
    return new LabelChain(this);
}

LabelChain* Page::heading(QPoint position, const QString& dropCap, const QString& rest, int leftOrnamentX,
                          int rightOrnamentX)
{
    LabelChain* line = chain();
    line->at(position, dropCap, TextStyle::DropCap);
    line->next(rest);
    line->close();
    if (leftOrnamentX >= 0)
        picture(Picture::Ornament, {leftOrnamentX, position.y() + 8});
    if (rightOrnamentX >= 0)
        picture(Picture::Ornament, {rightOrnamentX, position.y() + 8});
    return line;
}

LabelChain* Page::centredHeading(int centreX, int y, const QString& dropCap, const QString& rest)
{
    const int width = Style::textWidth(dropCap, true) + Style::textWidth(rest);
    const int left = centreX - width / 2;
    const int ornament = Artwork::sizeOf(Picture::Ornament).width();
    return heading({left, y}, dropCap, rest, left - 6 - ornament, left + width + 6);
}

PictureButton* Page::button(Picture shown, const QString& toolTip, QPoint position, const QString& name)
{
    auto* b = new PictureButton(shown, toolTip, this);
    b->move(position);
    b->setObjectName(name);
    return b;
}

void Page::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (background == Picture::PageSpread) {
        // The part of the book's picture where the pages lie: the spread with no second copy of it kept.
        const QPixmap book = Artwork::pixmap(Picture::Book);
        const qreal dpr = book.devicePixelRatio();
        const QRectF spread(QPointF(Artwork::SpreadInBook) * dpr, QSizeF(Artwork::sizeOf(Picture::PageSpread)) * dpr);
        painter.drawPixmap(QRectF(QPointF(0, 0), QSizeF(Artwork::sizeOf(Picture::PageSpread))), book, spread);
        return;
    }
    painter.drawPixmap(0, 0, Artwork::pixmap(background));
}
