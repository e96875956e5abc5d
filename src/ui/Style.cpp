// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The page font (embedded at build time) and the colours of the book.
#include "ui/Style.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QResource>
#include <QWidget>

namespace {
QString pageFamily;
}

namespace Style {

bool loadPageFonts()
{
    // Only the regular face is embedded: the packaged bold face lacks the accented letters, so drop caps
    // such as "Ü" and "É" would come from another font. Drop caps are emboldened from the regular face.
    // Handed over as the program's own bytes, which the font engine reads in place: loaded from the
    // resource's path, the font would be copied onto the heap once more.
    const QResource resource(QStringLiteral(":/fonts/EBGaramond12-Regular.otf"));
    const QByteArray bytes =
        resource.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size()))
            : resource.uncompressedData();
    const int regular = QFontDatabase::addApplicationFontFromData(bytes);
    if (regular < 0)
        return false;
    const QStringList families = QFontDatabase::applicationFontFamilies(regular);
    if (!families.isEmpty())
        pageFamily = families.first();
    return !pageFamily.isEmpty();
}

QFont pageFont()
{
    QFont font(pageFamily.isEmpty() ? QStringLiteral("serif") : pageFamily);
    font.setPixelSize(FontPixelSize);
    font.setKerning(true);
    // Unrounded advances whatever the desktop's hinting setting, so hand-laid text wraps where it was laid.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

int textWidth(const QString& text, bool dropCap)
{
    return QFontMetrics(pageFont()).horizontalAdvance(text) + (dropCap ? DropCapExtraWidth : 0);
}

namespace {

// The style of every pick-list, one for all: the application's, but the open list is a list of
// maxVisibleItems rows, where some styles give a list without typing a menu-like popup that ignores that
// count. The box paints its own face (PickList::paintEvent).
class ListBoxStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        // The list's own border is its frame.
        if (hint == SH_ComboBox_Popup || hint == SH_ComboBox_PopupFrameStyle)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

QStyle* listBoxStyle()
{
    static QPointer<ListBoxStyle> style;
    if (!style) {
        style = new ListBoxStyle;
        style->setParent(qApp);
    }
    return style;
}

void applyBoxPalette(QWidget* box)
{
    box->setFont(pageFont());
    QPalette palette = box->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
        palette.setColor(role, Cream);
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(role, Navy);
    palette.setColor(QPalette::Highlight, Navy);
    palette.setColor(QPalette::HighlightedText, Cream);
    box->setPalette(palette);
    box->setAutoFillBackground(true);
}

} // namespace

void applyListBoxStyle(QComboBox* box)
{
    // The style comes before the font and palette: while the style wants the menu-like popup, each of their
    // changes polishes a throwaway menu for its colours.
    box->setStyle(listBoxStyle());
    applyBoxPalette(box);
    box->view()->setFont(pageFont());
}

void applyTextBoxStyle(QLineEdit* box, int coveredRight)
{
    applyBoxPalette(box);
    // The box paints its one-pixel border itself (LineBox); the text stands two pixels in from it.
    box->setFrame(false);
    box->setTextMargins(1 + 2, 1, 1 + coveredRight, 1);
}

} // namespace Style
