// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The embedded page font shows lining figures: every digit stands on the baseline as tall as a capital,
// so "0" cannot be read as "o" nor "1" as "ı" in the day boxes and page numbers.
#include "ui/Style.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

struct Ink {
    int top = -1;
    int bottom = -1;
    int height() const { return top < 0 ? 0 : bottom - top + 1; }
};

// The rows that hold clearly inked pixels when the text is drawn in the page font. The faint edge of
// antialiasing is left out, so that the slight overshoot of round letters does not count as height.
Ink inkOf(const QString& text)
{
    QImage image(80, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(Style::pageFont());
    painter.setPen(Qt::black);
    painter.drawText(QPoint(20, 40), text);
    painter.end();

    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) >= 128) {
                if (ink.top < 0)
                    ink.top = y;
                ink.bottom = y;
                break;
            }
        }
    }
    return ink;
}

} // namespace

class TestPageFont : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Without the embedded font the page falls back to a serif whose figures are lining anyway.
        QVERIFY(Style::loadPageFonts());
    }

    // Lining figures share the capitals' baseline and height. Old-style ones do not: "0", "1" and "2"
    // are as short as "o", and "3", "4", "5", "7" and "9" hang below the baseline.
    void digitsStandLikeCapitals_data()
    {
        QTest::addColumn<QString>("digit");
        for (char digit = '0'; digit <= '9'; ++digit)
            QTest::addRow("%c", digit) << QString(QLatin1Char(digit));
    }
    void digitsStandLikeCapitals()
    {
        QFETCH(QString, digit);
        const Ink capital = inkOf(QStringLiteral("H"));
        const Ink figure = inkOf(digit);
        QVERIFY(capital.height() > 0);
        const QByteArray shown = "rows " + QByteArray::number(figure.top) + "-" + QByteArray::number(figure.bottom) +
                                 ", \"H\" rows " + QByteArray::number(capital.top) + "-" +
                                 QByteArray::number(capital.bottom);
        // Within two rows: the pointed top of "4" and the flat one of "7" fall a little short of the cap height.
        QVERIFY2(qAbs(figure.top - capital.top) <= 2, shown.constData());
        QVERIFY2(qAbs(figure.bottom - capital.bottom) <= 2, shown.constData());
    }

    void zeroIsTallerThanLetterO()
    {
        const int zero = inkOf(QStringLiteral("0")).height();
        const int letter = inkOf(QStringLiteral("o")).height();
        // Capitals stand about five pixels taller than small letters at the page's size.
        QVERIFY2(zero >= letter + 3, qPrintable(QStringLiteral("\"0\" %1 rows, \"o\" %2 rows").arg(zero).arg(letter)));
    }
};

QTEST_MAIN(TestPageFont)
#include "tst_pagefont.moc"
