// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Our code page 1250 table against the system's converter, and the letter-case folding it gives.
#include "TestSupport.h"

#include "store/Cp1250.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

// Compares the program's own code page 1250 conversion with Qt's windows-1250 converter, which
// serves as the reference. One case decodes and encodes all 256 bytes, another checks which
// character is reported when a text cannot be stored, and the last two go through the folding
// table. The folding cases first turn their letters into bytes with encodeCp1250, so they depend
// on the encoder being right.
class TestCodePage : public QObject {
    Q_OBJECT
private slots:
    void everyByteAgreesWithTheSystem()
    {
        QStringDecoder reference("windows-1250");
        if (!reference.isValid())
            QSKIP("the system has no windows-1250 converter to compare with");
        // The index in this array is the byte itself, so position b in both decoded texts belongs
        // to byte b.
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(static_cast<char>(b));
        const QString expected = reference(all);
        const QString ours = decodeCp1250(all);
        QCOMPARE(ours.size(), 256);
        for (int b = 0; b < 256; ++b)
            QVERIFY2(ours[b] == expected[b], qPrintable(QStringLiteral("byte %1").arg(b, 2, 16)));
        // A refused encoding becomes an empty array here, which cannot equal the 256 bytes, so
        // refusal fails the comparison too.
        QCOMPARE(encodeCp1250(ours).value_or(QByteArray()), all);
    }

    void unstorableCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("unstorable");
        QTest::newRow("Cyrillic") << QStringLiteral("aЖb") << 0x0416u;
        QTest::newRow("Latin-1 letter not in the code page") << QStringLiteral("ñ") << 0x00F1u;
        // The whole code point is expected, not the first of its two surrogates, and the storable
        // "x" before it must not be reported.
        QTest::newRow("emoji, two UTF-16 units") << QStringLiteral("x😀") << 0x1F600u;
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << 0xD800u;
    }
    void unstorableCharacters()
    {
        QFETCH(QString, text);
        QFETCH(uint, unstorable);
        char32_t found = 0;
        QVERIFY(!encodeCp1250(text, &found));
        QCOMPARE(uint(found), unstorable);
    }

    void foldingIgnoresCaseOfAccentedLetters_data()
    {
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::newRow("Hungarian") << QStringLiteral("ÁÉÍÓÖŐÚÜŰ") << QStringLiteral("áéíóöőúüű");
        QTest::newRow("other Central European")
            << QStringLiteral("ŠŚŤŽŹŁĄŞŻĽŔĂĹĆÇČĘËĚÎĎĐŃŇÔŘŮÝŢ") << QStringLiteral("šśťžźłąşżľŕăĺćçčęëěîďđńňôřůýţ");
        QTest::newRow("ASCII") << QStringLiteral("AZ") << QStringLiteral("az");
    }
    void foldingIgnoresCaseOfAccentedLetters()
    {
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        const QByteArray u = encodeCp1250(upper).value();
        const QByteArray l = encodeCp1250(lower).value();
        const auto& fold = cp1250Fold();
        for (qsizetype i = 0; i < u.size(); ++i) {
            QCOMPARE(fold[static_cast<unsigned char>(u[i])], static_cast<unsigned char>(l[i]));
            // A small letter must fold to itself, or folding twice would differ from folding once.
            QCOMPARE(fold[static_cast<unsigned char>(l[i])], static_cast<unsigned char>(l[i]));
        }
    }

    void foldingKeepsEverythingElse()
    {
        const auto& fold = cp1250Fold();
        // In code page 1250 the last four bytes are ×, ÷, ß and µ. The signs × (D7) and ÷ (F7) lie
        // 0x20 apart just as letter pairs do, so a fold made by adding 0x20 over a range would
        // wrongly join them.
        for (const char c : QByteArray("0123456789.,;:=[] ()-\xD7\xF7\xDF\xB5"))
            QCOMPARE(fold[static_cast<unsigned char>(c)], static_cast<unsigned char>(c));
    }
};

QTEST_GUILESS_MAIN(TestCodePage)
#include "tst_codepage.moc"
