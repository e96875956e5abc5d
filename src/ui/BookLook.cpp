// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The book's look for Qt's dialogs and menus.
#include "ui/BookLook.h"

#include "ui/Style.h"
#include "ui/art/Palette.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMenu>
#include <QWidget>

namespace {

QString rgb(QRgb colour)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(qRed(colour)).arg(qGreen(colour)).arg(qBlue(colour));
}

constexpr QRgb Ink = qRgb(0, 0, 0);
constexpr QRgb FadedInk = qRgb(150, 130, 110);
constexpr QRgb ParchmentLight = qRgb(248, 241, 220);
constexpr QRgb ParchmentEdge = qRgb(224, 206, 166);
// The leather label of the book's picture buttons, lit from the top, and its worn grey when inactive.
constexpr QRgb LabelLight = qRgb(156, 44, 30);
constexpr QRgb Label = qRgb(110, 22, 14);
constexpr QRgb LabelDeep = qRgb(72, 12, 8);
constexpr QRgb InactiveLabel = qRgb(130, 120, 112);
constexpr QRgb InactiveRim = qRgb(176, 168, 154);
constexpr QRgb InactiveSign = qRgb(214, 208, 198);

// The sheet with its colour names put in.
QString inColour(QString sheet)
{
    const std::pair<const char*, QRgb> colours[] = {
        {"PARCHMENT_LIGHT", ParchmentLight},
        {"PARCHMENT_EDGE", ParchmentEdge},
        {"PARCHMENT", Palette::parchment},
        {"INACTIVE_LABEL", InactiveLabel},
        {"INACTIVE_RIM", InactiveRim},
        {"INACTIVE_SIGN", InactiveSign},
        {"LABEL_LIGHT", LabelLight},
        {"LABEL_DEEP", LabelDeep},
        {"LABEL", Label},
        {"GOLD_LIGHT", Palette::goldLight},
        {"GOLD", Palette::gold},
        {"FADED_INK", FadedInk},
        {"INK", Ink},
        {"CREAM", Palette::cream},
        {"NAVY", Palette::navy},
        {"MAROON", Palette::maroon},
        {"SEPIA", Palette::sepia},
    };
    // Longer names first, so PARCHMENT does not eat the start of PARCHMENT_LIGHT.
    for (const auto& [name, colour] : colours)
        sheet.replace(QLatin1String(name), rgb(colour));
    return sheet;
}

// The sheet of a menu alone.
QString menuSheet()
{
    return inColour(QStringLiteral(R"(
QMenu {
    font-family: "%1"; font-size: %2px; color: INK;
    background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 PARCHMENT_LIGHT, stop:1 PARCHMENT);
    border: 1px solid SEPIA; padding: 4px 0;
}
QMenu::item { padding: 3px 28px 3px 20px; background: transparent; }
QMenu::item:selected { background: NAVY; color: CREAM; }
QMenu::item:disabled { color: FADED_INK; background: transparent; }
QMenu::separator { height: 1px; background: SEPIA; margin: 4px 10px; }
)")
                        .arg(Style::pageFont().family())
                        .arg(BookLook::MenuFontPixelSize));
}

// The sheet of a tooltip alone.
QString toolTipSheet()
{
    return inColour(QStringLiteral(R"(
QToolTip { background: CREAM; color: INK; border: 1px solid SEPIA; padding: 2px; }
)"));
}

// Dresses Qt's dialogs, menus, tooltips and free popups (a completer's list) in the sheet as each is first
// polished, before it is measured and shown. The sheet goes onto that window alone and reaches its children
// from there. On the whole application it would put every one of the book's widgets through the style sheet
// machinery, several megabytes for a book that needs none of it. An open list of the book's boxes is a child
// of its box, whose own sheet gives it its scroll bar.
class WindowDresser final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt gives a tooltip a sheet of its own as it places it, which restyles it: dress it again then,
        // before Qt measures it.
        const QEvent::Type type = event->type();
        if ((type == QEvent::Polish || type == QEvent::StyleChange) && watched->isWidgetType()) {
            auto* window = static_cast<QWidget*>(watched);
            if (auto* menu = qobject_cast<QMenu*>(window); menu && menu->isWindow())
                dressWhenShown(menu);
            else if (const QString* sheet = sheetOf(window))
                dress(window, *sheet);
        }
        return false;
    }

private:
    static void dress(QWidget* window, const QString& sheet)
    {
        if (!window->styleSheet().startsWith(sheet))
            window->setStyleSheet(sheet + window->styleSheet());
    }

    // A menu is polished with the window it belongs to, the book's frames' menus at start-up, and may never
    // open: it is dressed as it is about to show, before Qt measures it.
    void dressWhenShown(QMenu* menu)
    {
        static const char* const watched = "_virand_dressed_when_shown";
        if (menu->property(watched).toBool())
            return;
        menu->setProperty(watched, true);
        connect(menu, &QMenu::aboutToShow, menu, [this, menu] { dress(menu, *made(menus, &menuSheet)); });
    }

    // A tooltip takes only its own part of the sheet: each window parses the sheet it is given.
    const QString* sheetOf(const QWidget* widget)
    {
        if (!widget->isWindow())
            return nullptr;
        const Qt::WindowType type = widget->windowType();
        if (qobject_cast<const QDialog*>(widget))
            return made(dialogs, &BookLook::styleSheet);
        if (type == Qt::ToolTip)
            return made(tips, &toolTipSheet);
        if (type == Qt::Popup && widget->parentWidget() == nullptr)
            return made(popups, [] { return BookLook::scrollBarSheet(); });
        return nullptr;
    }

    template <typename Make> static const QString* made(QString& sheet, Make make)
    {
        if (sheet.isEmpty())
            sheet = make();
        return &sheet;
    }

    QString dialogs;
    QString menus;
    QString tips;
    QString popups;
};

} // namespace

namespace BookLook {

QPalette palette()
{
    QPalette p;
    const auto set = [&p](QPalette::ColorRole role, QRgb colour, QRgb disabled) {
        p.setColor(QPalette::Active, role, colour);
        p.setColor(QPalette::Inactive, role, colour);
        p.setColor(QPalette::Disabled, role, disabled);
    };
    set(QPalette::Window, Palette::parchment, Palette::parchment);
    set(QPalette::WindowText, Ink, FadedInk);
    set(QPalette::Base, Palette::cream, Palette::parchment);
    set(QPalette::AlternateBase, ParchmentLight, ParchmentLight);
    set(QPalette::Text, Palette::navy, FadedInk);
    set(QPalette::PlaceholderText, FadedInk, FadedInk);
    set(QPalette::Button, Label, InactiveLabel);
    set(QPalette::ButtonText, Palette::goldLight, InactiveSign);
    set(QPalette::BrightText, Palette::cream, Palette::cream);
    set(QPalette::Highlight, Palette::navy, FadedInk);
    set(QPalette::HighlightedText, Palette::cream, Palette::cream);
    set(QPalette::ToolTipBase, Palette::cream, Palette::cream);
    set(QPalette::ToolTipText, Ink, Ink);
    set(QPalette::Link, Palette::navy, FadedInk);
    set(QPalette::LinkVisited, Palette::maroon, FadedInk);
    set(QPalette::Light, Palette::goldLight, InactiveRim);
    set(QPalette::Midlight, Palette::gold, InactiveRim);
    set(QPalette::Mid, Palette::goldDeep, InactiveRim);
    set(QPalette::Dark, Palette::sepia, FadedInk);
    set(QPalette::Shadow, LabelDeep, FadedInk);
    return p;
}

QString styleSheet()
{
    const QString family = Style::pageFont().family();
    // %1 page font family, %2 dialog size; colours by name below.
    QString sheet = QStringLiteral(R"(
QFileDialog, QMessageBox {
    background: qradialgradient(cx:0.5, cy:0.42, radius:0.9, fx:0.5, fy:0.42,
                                stop:0 PARCHMENT_LIGHT, stop:0.7 PARCHMENT, stop:1 PARCHMENT_EDGE);
}
QFileDialog, QFileDialog QWidget, QMessageBox, QMessageBox QWidget {
    font-family: "%1"; font-size: %2px; color: INK;
}
QFileDialog QLabel, QMessageBox QLabel, QFileDialog QCheckBox { background: transparent; }

QFileDialog QPushButton, QMessageBox QPushButton {
    color: GOLD_LIGHT;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 LABEL_LIGHT, stop:0.6 LABEL, stop:1 LABEL_DEEP);
    border: 2px solid GOLD; border-radius: 4px;
    padding: 3px 16px; min-width: 5em; min-height: 1.3em;
}
QFileDialog QPushButton:hover, QMessageBox QPushButton:hover { border-color: GOLD_LIGHT; }
QFileDialog QPushButton:pressed, QMessageBox QPushButton:pressed {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 LABEL_DEEP, stop:1 LABEL);
}
QFileDialog QPushButton:disabled, QMessageBox QPushButton:disabled {
    color: INACTIVE_SIGN; background: INACTIVE_LABEL; border-color: INACTIVE_RIM;
}

QFileDialog QLineEdit, QFileDialog QComboBox {
    background: CREAM; color: NAVY; border: 1px solid NAVY; padding: 1px 4px;
    selection-background-color: NAVY; selection-color: CREAM;
}
QFileDialog QComboBox QAbstractItemView {
    background: CREAM; color: NAVY; border: 1px solid NAVY; outline: 0;
    selection-background-color: NAVY; selection-color: CREAM;
}
QFileDialog QAbstractItemView {
    background: CREAM; color: NAVY; border: 1px solid NAVY; outline: 0;
    alternate-background-color: PARCHMENT_LIGHT;
    selection-background-color: NAVY; selection-color: CREAM;
}
QFileDialog QHeaderView::section {
    background: PARCHMENT; color: MAROON; border: 0; border-bottom: 1px solid NAVY; border-right: 1px solid PARCHMENT_EDGE;
    padding: 2px 6px;
}
QFileDialog QToolButton { background: transparent; border: 1px solid transparent; border-radius: 3px; padding: 1px; }
QFileDialog QToolButton:hover, QFileDialog QToolButton:checked { border-color: GOLD; background: PARCHMENT_LIGHT; }

MENUS_AND_TOOLTIPS

SCROLL_BARS
)")
                        .arg(family)
                        .arg(DialogFontPixelSize);
    sheet.replace(QLatin1String("MENUS_AND_TOOLTIPS"), menuSheet() + toolTipSheet());
    sheet.replace(QLatin1String("SCROLL_BARS"), BookLook::scrollBarSheet());
    return inColour(sheet);
}

QString scrollBarSheet()
{
    return inColour(QStringLiteral(R"(
QScrollBar:vertical { background: CREAM; width: 12px; margin: 0; border-left: 1px solid NAVY; }
QScrollBar:horizontal { background: CREAM; height: 12px; margin: 0; border-top: 1px solid NAVY; }
QScrollBar::handle {
    border: 1px solid GOLD; border-radius: 3px; margin: 1px;
}
QScrollBar::handle:vertical {
    min-height: 18px;
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 LABEL_LIGHT, stop:0.6 LABEL, stop:1 LABEL_DEEP);
}
QScrollBar::handle:horizontal {
    min-width: 18px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 LABEL_LIGHT, stop:0.6 LABEL, stop:1 LABEL_DEEP);
}
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: 0; background: none; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
)"));
}

QString openListSheet()
{
    const QString cream = rgb(Palette::cream);
    const QString navy = rgb(Palette::navy);
    return QStringLiteral("QAbstractItemView { background: %1; color: %2;"
                          " selection-background-color: %2; selection-color: %1;"
                          " border: 1px solid %2; outline: 0; }"
                          "QAbstractItemView::item { min-height: %3px; }")
               .arg(cream, navy)
               .arg(Style::ListItemHeight) +
           scrollBarSheet();
}

void install()
{
    QApplication::setPalette(palette());
    qApp->installEventFilter(new WindowDresser(qApp));
}

} // namespace BookLook
