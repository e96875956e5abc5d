// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The program's logging categories: silent on a terminal by default, every level turned on by a rule.
#include "common/Logging.h"

#include <QTest>

// Looks up each category by its name and checks which levels are on, first without filter rules
// and then with a wildcard rule. The rules belong to the whole process, so each row sets the state
// it needs and clears it at the end.
class TestLogging : public QObject {
    Q_OBJECT

private slots:
    void categories_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("app") << QStringLiteral("virand.app");
        QTest::newRow("store") << QStringLiteral("virand.store");
        QTest::newRow("tasks") << QStringLiteral("virand.tasks");
        QTest::newRow("pictures") << QStringLiteral("virand.pictures");
    }

    void categories()
    {
        QFETCH(QString, name);
        // A name that matches none of the first three falls to lcPictures; the name check below
        // catches a wrong pairing.
        const QLoggingCategory& category = name == u"virand.app"     ? lcApp()
                                           : name == u"virand.store" ? lcStore()
                                           : name == u"virand.tasks" ? lcTasks()
                                                                     : lcPictures();
        QCOMPARE(QString::fromLatin1(category.categoryName()), name);

        QLoggingCategory::setFilterRules(QString());
        QVERIFY(!category.isDebugEnabled());
        QVERIFY(!category.isInfoEnabled());
        // Warnings are off too, so a category has to be declared with a threshold above Qt's usual
        // one, which lets warnings through.
        QVERIFY(!category.isWarningEnabled());

        // As QT_LOGGING_RULES="virand.*=true" asks.
        QLoggingCategory::setFilterRules(QStringLiteral("virand.*=true"));
        QVERIFY(category.isDebugEnabled());
        QVERIFY(category.isInfoEnabled());
        QVERIFY(category.isWarningEnabled());
        QLoggingCategory::setFilterRules(QString());
    }
};

QTEST_GUILESS_MAIN(TestLogging)
#include "tst_logging.moc"
