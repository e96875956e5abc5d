// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Qt's dialogs and menus in the book's look, also when the desktop's theme is dark: parchment behind them,
// black ink, framed maroon buttons with gilt letters, the page font.
#include "memoir/PictureDialog.h"
#include "ui/BookLook.h"
#include "ui/Style.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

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
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QImage shown = window->grab().toImage();
        const QRgb corner = shown.pixel(3, shown.height() - 4);
        QVERIFY2(isParchment(corner), qPrintable(name(corner)));
        if (auto* menu = qobject_cast<QMenu*>(window.get())) {
            QCOMPARE(menu->font().family(), Style::pageFont().family());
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
};

QTEST_MAIN(TestBookLook)
#include "tst_booklook.moc"
