// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Qt's dialogs and menus in the book's look, also when the desktop's theme is dark: parchment behind them,
// black ink, framed maroon buttons with gilt letters, the page font.
#include "memoir/PictureDialog.h"
#include "ui/BookLook.h"
#include "ui/PickList.h"
#include "ui/Style.h"
#include "ui/art/Palette.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QToolTip>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A dark desktop theme's colours, as a dark GTK theme hands them to Qt.
QPalette darkPalette()
{
    QPalette dark;
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase})
        dark.setColor(role, QColor(40, 40, 44));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(238, 238, 236));
    return dark;
}

bool isParchment(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) > 180 && qBlue(pixel) > 140 && qRed(pixel) >= qBlue(pixel);
}

bool isNavy(QRgb pixel)
{
    return qBlue(pixel) > 90 && qBlue(pixel) > 2 * qRed(pixel) && qBlue(pixel) > 2 * qGreen(pixel);
}

bool isLeather(QRgb pixel)
{
    return qRed(pixel) > 60 && qRed(pixel) > 2 * qGreen(pixel) && qRed(pixel) > 2 * qBlue(pixel);
}

QString name(QRgb pixel)
{
    return QColor(pixel).name();
}

} // namespace

class TestBookLook : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(Style::loadPageFonts());
        QApplication::setPalette(darkPalette());
        BookLook::install();
    }

    // The background of the error box, a frame's menu and the picture dialog, near a corner.
    void parchmentBehind_data()
    {
        QTest::addColumn<std::function<QWidget*()>>("make");
        QTest::newRow("error box") << std::function<QWidget*()>([] {
            return new QMessageBox(QMessageBox::Critical, u"Virandol III."_s, u"Metafile is not valid."_s,
                                   QMessageBox::Ok);
        });
        QTest::newRow("menu") << std::function<QWidget*()>([] {
            auto* menu = new QMenu;
            menu->addAction(u"Kép beillesztése"_s);
            menu->addAction(u"Kép nagyítása"_s)->setEnabled(false);
            return menu;
        });
        QTest::newRow("picture dialog") << std::function<QWidget*()>([] { return new PictureDialog(nullptr, {}); });
    }
    void parchmentBehind()
    {
        QFETCH(std::function<QWidget*()>, make);
        const std::unique_ptr<QWidget> window(make());
        // Menus open as the program opens them.
        if (auto* menu = qobject_cast<QMenu*>(window.get()))
            menu->popup(QPoint(100, 100));
        else
            window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QImage shown = window->grab().toImage();
        const QRgb corner = shown.pixel(3, shown.height() - 4);
        QVERIFY2(isParchment(corner), qPrintable(name(corner)));
        if (auto* menu = qobject_cast<QMenu*>(window.get())) {
            QCOMPARE(menu->font().family(), Style::pageFont().family());
            // Measured in its look: the menu's items in the page font fit in it.
            QVERIFY(menu->width() >= menu->sizeHint().width() && menu->height() >= menu->sizeHint().height());
            QVERIFY(menu->palette().color(QPalette::Active, QPalette::WindowText).lightness() < 60);
        }
    }

    // The dialogs' buttons: maroon leather inside a gilt frame, the page font.
    void framedButtons()
    {
        QMessageBox box(QMessageBox::Critical, u"Virandol III."_s, u"Metafile is not valid."_s, QMessageBox::Ok);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto* ok = qobject_cast<QPushButton*>(box.button(QMessageBox::Ok));
        QVERIFY(ok);
        QCOMPARE(ok->font().family(), Style::pageFont().family());
        const QImage shown = ok->grab().toImage();
        const QRgb inside = shown.pixel(5, shown.height() / 2);
        QVERIFY2(isLeather(inside), qPrintable(name(inside)));
        const QRgb rim = shown.pixel(shown.width() / 2, 0);
        QVERIFY2(qRed(rim) > 150 && qGreen(rim) > 100 && qBlue(rim) < 120, qPrintable(name(rim)));
    }

    // Windows Qt makes by itself wear the look too. A tooltip: cream inside a sepia rim.
    void tooltip()
    {
        QWidget owner;
        owner.resize(120, 60);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QToolTip::showText(owner.mapToGlobal(QPoint(20, 20)), u"Bezárás"_s, &owner);
        QWidget* tip = nullptr;
        QTRY_VERIFY(tip = tooltipWindow());
        // Measured in its look: the rim and padding fit around the text.
        QVERIFY(tip->width() >= tip->sizeHint().width() && tip->height() >= tip->sizeHint().height());
        const QImage shown = tip->grab().toImage();
        const QRgb rim = shown.pixel(0, shown.height() / 2);
        QCOMPARE(name(rim), name(Palette::sepia));
        const QRgb inside = shown.pixel(1, shown.height() / 2);
        QCOMPARE(name(inside), name(Palette::cream));
        QToolTip::hideText();
    }

    // An open list of the book's boxes: a cream scroll bar ruled navy on its left, with a leather handle.
    void openListScrollBar()
    {
        QWidget page;
        page.resize(200, 100);
        PickList box(&page, QRect(10, 10, 120, 26), 6);
        for (int day = 1; day <= 31; ++day)
            box.addItem(QString::number(day));
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.showPopup();
        QScrollBar* bar = box.view()->verticalScrollBar();
        QTRY_VERIFY(bar->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(box.view()->window()));
        const QImage shown = bar->grab().toImage();
        const QRgb rule = shown.pixel(0, shown.height() / 2);
        QVERIFY2(isNavy(rule), qPrintable(name(rule)));
        const QRgb handle = shown.pixel(shown.width() / 2, 8);
        QVERIFY2(isLeather(handle), qPrintable(name(handle)));
        const QRgb groove = shown.pixel(shown.width() / 2, shown.height() - 3);
        QCOMPARE(name(groove), name(Palette::cream));
        box.hidePopup();
    }

    // The book's own windows stay out of the sheet, which would cost every one of their widgets its rules.
    void bookWindowsKeepThePlainStyle()
    {
        QWidget window;
        auto* label = new QLabel(u"Kalendárium"_s, &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.style()->inherits("QStyleSheetStyle"));
        QVERIFY(!label->style()->inherits("QStyleSheetStyle"));
    }

private:
    static QWidget* tooltipWindow()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->windowType() == Qt::ToolTip && window->isVisible())
                return window;
        return nullptr;
    }
};

QTEST_MAIN(TestBookLook)
#include "tst_booklook.moc"
