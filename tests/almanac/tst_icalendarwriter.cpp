// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The iCalendar writer's TEXT escaping and its folding of long lines by UTF-8 octets.
#include "ICalendarWriter.h"

#include <QStringDecoder>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks the two text steps of the iCalendar writer, each on its own: escaping a value and folding
// a line. Escaping is compared as a whole string. Folding is tested by undoing it: the output is
// split at its line breaks, each piece is measured, stripped of its fold mark and decoded, and the
// joined pieces must give the input back.
class TestICalendarWriter : public QObject {
    Q_OBJECT
private slots:
    // Escapes as RFC 5545 section 3.3.11 writes them.
    void escaping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        // clang-format off
        QTest::newRow("plain accents")      << u"Névnap: Ábel"_s               << u"Névnap: Ábel"_s;
        QTest::newRow("comma")              << u"Genovéva, Benjámin"_s         << u"Genovéva\\, Benjámin"_s;
        QTest::newRow("semicolon")          << u"a;b"_s                        << u"a\\;b"_s;
        QTest::newRow("backslash")          << u"C:\\Dok"_s                    << u"C:\\\\Dok"_s;
        // The input is a backslash followed by the letter n, not a line break. Only its backslash
        // is doubled, which keeps it distinct from the escape that a real break produces.
        QTest::newRow("backslash and n")    << u"\\n"_s                        << u"\\\\n"_s;
        // Two characters become four, as the backslash and the comma are each escaped once.
        // Escaping the comma first and the backslash afterwards would double the backslash just
        // added.
        QTest::newRow("backslash, comma")   << u"\\,"_s                        << u"\\\\\\,"_s;
        QTest::newRow("LF")                 << u"a\nb"_s                       << u"a\\nb"_s;
        QTest::newRow("CR LF is one break") << u"a\r\nb"_s                     << u"a\\nb"_s;
        QTest::newRow("CR alone")           << u"a\rb"_s                       << u"a\\nb"_s;
        QTest::newRow("two LF")             << u"\n\n"_s                       << u"\\n\\n"_s;
        QTest::newRow("tab stays")          << u"a\tb"_s                       << u"a\tb"_s;
        QTest::newRow("other controls out") << u"a\u0001b\u001fc\u007f"_s      << u"abc"_s;
        QTest::newRow("colon stays")        << u"Idő: 14:30"_s                 << u"Idő: 14:30"_s;
        QTest::newRow("astral pair stays")  << u"😀"_s                          << u"😀"_s;
        // The surrogate is appended as a QChar because a string literal cannot hold half a pair.
        // Only the lone half is dropped; its neighbours stay.
        QTest::newRow("lone high out")      << u"a"_s + QChar(0xd83d) + u"b"_s << u"ab"_s;
        QTest::newRow("lone low out")       << u"a"_s + QChar(0xde00)          << u"a"_s;
        QTest::newRow("empty")              << QString()                       << QString();
        // clang-format on
    }
    void escaping()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(escapedText(text), escaped);
    }

    // Physical lines counted by hand from the octets of each character (ASCII 1, "ő" 2, "€" 3, "😀" 4).
    void folding_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("physicalLines");
        // After 73 octets a two-octet character ends exactly at 75, and one more letter before it
        // pushes its end to 76.
        const QString a73(73, u'a');
        // clang-format off
        QTest::newRow("empty")                   << QString()                  << 1;
        QTest::newRow("75 octets")               << QString(75, u'a')          << 1;
        QTest::newRow("76 octets")               << QString(76, u'a')          << 2;
        QTest::newRow("150 octets")              << QString(150, u'a')         << 3; // 75 + (1 + 74) + (1 + 1)
        QTest::newRow("2-octet char ends at 75") << a73 + u"ő"_s               << 1;
        QTest::newRow("2-octet char over 75")    << a73 + u"aő"_s              << 2;
        QTest::newRow("3-octet char over 75")    << a73 + u"€"_s               << 2;
        QTest::newRow("4-octet char over 75")    << QString(72, u'a') + u"😀"_s << 2;
        QTest::newRow("4-octet char at 75")      << QString(71, u'a') + u"😀"_s << 1;
        // The first line holds 37 characters, 74 octets, because a 38th would reach 76. Each later
        // one holds its leading space and 37 characters, exactly 75 octets.
        QTest::newRow("200 two-octet chars")     << QString(200, u'ő')         << 6; // 37 + 37 + 37 + 37 + 37 + 15
        // clang-format on
    }
    void folding()
    {
        QFETCH(QString, line);
        QFETCH(int, physicalLines);
        const QByteArray folded = foldedLine(line);
        QVERIFY(folded.endsWith("\r\n"));
        // The final line break is cut off first, or the split would add an empty last piece.
        // Splitting at LF leaves the CR on every piece but the last, where it is then checked and
        // removed.
        const QList<QByteArray> lines = folded.chopped(2).split('\n');
        QCOMPARE(lines.size(), physicalLines);
        QByteArray unfolded;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QByteArray physical = lines[i];
            if (i + 1 < lines.size()) {
                QVERIFY(physical.endsWith('\r'));
                physical.chop(1);
            }
            // Measured after the CR is gone but before the leading space is taken off, so the
            // space counts towards the 75 octets and the line break does not.
            QVERIFY2(physical.size() <= 75, physical.constData());
            if (i > 0) {
                QVERIFY(physical.startsWith(' '));
                // Exactly one space belongs to the fold; any further one is part of the text and
                // has to survive.
                physical.remove(0, 1);
            }
            // Each physical line is whole UTF-8 by itself: no character is cut by a fold.
            QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            // decode() converts only when its result becomes a QString, so the explicit type
            // matters: with auto, hasError() would be read before anything was decoded.
            const QString decoded = decoder.decode(physical);
            QVERIFY2(!decoder.hasError(), physical.constData());
            QVERIFY(!decoded.contains(QChar::ReplacementCharacter));
            unfolded += physical;
        }
        QCOMPARE(QString::fromUtf8(unfolded), line);
    }
};

QTEST_GUILESS_MAIN(TestICalendarWriter)
#include "tst_icalendarwriter.moc"
