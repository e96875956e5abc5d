// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The page driver itself: an action on a control the user cannot reach fails the test instead of
// doing nothing, so that a "nothing changes" test cannot pass through a misspelled name.
#include "PageDriver.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A root that is never shown, as the pages are in most tests: a button and a text box, the same two
// hidden, and a button on a hidden part of the root.
struct Controls {
    Controls()
    {
        button.setObjectName(QStringLiteral("Button"));
        box.setObjectName(QStringLiteral("Box"));
        hiddenButton.setObjectName(QStringLiteral("HiddenButton"));
        hiddenButton.hide();
        hiddenBox.setObjectName(QStringLiteral("HiddenBox"));
        hiddenBox.hide();
        hiddenPart.hide();
        onHiddenPart.setObjectName(QStringLiteral("OnHiddenPart"));
        for (QPushButton* b : {&button, &hiddenButton, &onHiddenPart})
            QObject::connect(b, &QPushButton::clicked, [this] { ++clicks; });
    }
    QWidget root;
    QPushButton button{&root};
    QLineEdit box{&root};
    QPushButton hiddenButton{&root};
    QLineEdit hiddenBox{&root};
    QWidget hiddenPart{&root};
    QPushButton onHiddenPart{&hiddenPart};
    int clicks = 0;
};

} // namespace

class TestPageDriver : public QObject {
    Q_OBJECT
private slots:
    void reachableControls()
    {
        Controls c;
        const PageDriver driver(c.root);
        driver.click(QStringLiteral("Button"));
        QCOMPARE(c.clicks, 1);
        driver.type(QStringLiteral("Box"), QStringLiteral("Ádám"));
        QCOMPARE(c.box.text(), QStringLiteral("Ádám"));
    }

    void unreachableControlsFail_data()
    {
        QTest::addColumn<bool>("typing");
        QTest::addColumn<QString>("name");
        // clang-format off
        QTest::newRow("click, misspelled")          << false << QStringLiteral("Buton");
        QTest::newRow("click, hidden")              << false << QStringLiteral("HiddenButton");
        QTest::newRow("click, on a hidden part")    << false << QStringLiteral("OnHiddenPart");
        QTest::newRow("type, misspelled")           << true  << QStringLiteral("Bx");
        QTest::newRow("type, hidden")               << true  << QStringLiteral("HiddenBox");
        QTest::newRow("type, not a text box")       << true  << QStringLiteral("Button");
        // clang-format on
    }
    void unreachableControlsFail()
    {
        QFETCH(bool, typing);
        QFETCH(QString, name);
        Controls c;
        const PageDriver driver(c.root);
        QEXPECT_FAIL("", "the driver fails the test on a control the user cannot reach", Continue);
        if (typing)
            driver.type(name, QStringLiteral("x"));
        else
            driver.click(name);
        // Had the action not failed, this check would be the expected failure's unexpected pass.
        QVERIFY(true);
        QCOMPARE(c.clicks, 0);
        QCOMPARE(c.hiddenBox.text(), QString());
    }
};

QTEST_MAIN(TestPageDriver)
#include "tst_pagedriver.moc"
