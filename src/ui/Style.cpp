// The page font (embedded at build time) and the colours of the book.
#include "ui/Style.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPalette>
#include <QWidget>

namespace {
QString pageFamily;
}

namespace Style {

bool loadPageFonts()
{
    // Only the regular face is embedded: the packaged bold face lacks the accented letters, so drop caps
    // such as "Ü" and "É" would come from another font. Drop caps are emboldened from the regular face.
    const int regular = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/EBGaramond12-Regular.otf"));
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

void applyListBoxStyle(QWidget* box)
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

} // namespace Style
