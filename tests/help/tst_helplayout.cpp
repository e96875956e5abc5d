// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The hand-made layout of the help answers, checked with Qt's own text layout in the page font at the
// answer box's size: hyphen breaks at line ends, step 2 on a line of its own, the whole answer inside the box.
#include "help/HelpTopics.h"

#include <QFontDatabase>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

// The answer box: a frameless, transparent, read-only text box with no document margin and no scroll bar,
// wrapping at its width, in the page font.
constexpr int answerBoxWidth = 302;
constexpr int answerBoxHeight = 289;
constexpr int pageFontPixelSize = 21;

static QString toQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

class TestHelpLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(VIRAND_PAGE_FONT_FILE));
        QVERIFY2(id >= 0, "cannot load the page font " VIRAND_PAGE_FONT_FILE);
        family = QFontDatabase::applicationFontFamilies(id).value(0);
        QVERIFY(!family.isEmpty());
    }

    void answerLayout_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QFont::HintingPreference>("hinting");
        // A desktop set to full hinting rounds the glyph advances, which moves line ends; the layout must hold
        // whatever hinting the page font ends up with.
        const std::pair<const char*, QFont::HintingPreference> hintings[] = {
            {"default hinting", QFont::PreferDefaultHinting},
            {"vertical hinting", QFont::PreferVerticalHinting},
            {"full hinting", QFont::PreferFullHinting},
        };
        for (const auto& [name, hinting] : hintings) {
            for (int i = 0; i < static_cast<int>(HelpTopics.size()); ++i)
                QTest::addRow("topic %d, %s", i + 1, name) << i << hinting;
        }
    }

    void answerLayout()
    {
        QFETCH(int, index);
        QFETCH(QFont::HintingPreference, hinting);
        QFont font(family);
        font.setPixelSize(pageFontPixelSize);
        font.setHintingPreference(hinting);

        const QString answer = toQString(HelpTopics.at(static_cast<std::size_t>(index)).Answer);
        QTextDocument document;
        document.setDefaultFont(font);
        document.setDocumentMargin(0);
        document.setTextWidth(answerBoxWidth);
        document.setPlainText(answer);
        const qreal height = document.size().height();
        const QTextLayout* layout = document.firstBlock().layout();
        QVERIFY(layout->lineCount() > 0);

        QList<int> lineStarts;
        QStringList lines;
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lineStarts << line.textStart();
            lines << answer.mid(line.textStart(), line.textLength());
        }
        const QByteArray shown = ("\n|" + lines.join(QStringLiteral("|\n|")) + "|").toUtf8();

        // The box wraps at blanks only; a break inside a word (after a hyphen) is not in the hand layout.
        for (int i = 0; i + 1 < lines.size(); ++i)
            QVERIFY2(lines.at(i).endsWith(QLatin1Char(' ')),
                     qPrintable("line " + QString::number(i + 1) + " breaks inside a word:" + shown));

        for (qsizetype at = answer.indexOf(QLatin1String("- ")); at >= 0;
             at = answer.indexOf(QLatin1String("- "), at + 2)) {
            QVERIFY2(lineStarts.contains(at + 2),
                     qPrintable("hyphen break \"" + answer.mid(qMax(at - 8, qsizetype(0)), 12) +
                                "\" is not at a line end:" + shown));
        }

        if (const qsizetype step2 = answer.indexOf(QLatin1String("2, ")); step2 >= 0)
            QVERIFY2(lineStarts.contains(step2), qPrintable("\"2, \" does not begin a line:" + shown));

        QVERIFY2(height <= answerBoxHeight,
                 qPrintable(QString::number(layout->lineCount()) + " lines are " + QString::number(height) +
                            " pixels high, more than the box:" + shown));
    }

private:
    QString family;
};

QTEST_MAIN(TestHelpLayout)
#include "tst_helplayout.moc"
