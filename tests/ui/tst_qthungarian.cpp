// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Qt's own texts in the program's dialogs and menus come from Qt's Hungarian catalogue: the picture dialog,
// the Browse dialog and the text boxes' menus. The expected texts are read from the catalogue itself. The
// dialogs' file sizes and dates are Hungarian too, under the tests' C locale.
#include "memoir/PictureDialog.h"
#include "tasks/BrowseDialog.h"
#include "ui/QtCatalogue.h"
#include "ui/TransparentTextBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTreeView>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct Source {
    const char* context;
    const char* text;
};

// The catalogue's text for a source text, with Qt's shortcut marks; the source itself where it has none.
class Catalogue {
public:
    Catalogue()
    {
        loaded = translator.load(QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath(u"qtbase_hu.qm"_s));
    }
    bool loaded = false;
    QString text(Source source) const
    {
        const QString translated = translator.translate(source.context, source.text);
        return translated.isEmpty() ? QString::fromUtf8(source.text) : translated;
    }

private:
    QTranslator translator;
};

QString withoutShortcut(const QString& text)
{
    return text.section(u'\t', 0, 0);
}

// What the file dialog shows: its labels, its buttons and its list's column titles.
QStringList shownTexts(const QFileDialog& dialog)
{
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    for (const QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>())
        for (const QAbstractButton* button : box->buttons())
            texts << button->text();
    if (const auto* list = dialog.findChild<QTreeView*>(u"treeView"_s))
        for (int column = 0; column < list->model()->columnCount(); ++column)
            texts << list->model()->headerData(column, Qt::Horizontal).toString();
    return texts;
}

QStringList menuTexts(QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << withoutShortcut(action->text());
    return texts;
}

} // namespace

class TestQtHungarian : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(catalogue.loaded, "Qt's Hungarian catalogue is missing (package qt6-translations-l10n)");
        QVERIFY(QtCatalogue::install());
        // The catalogue really holds Hungarian for these, so the checks below cannot pass on English.
        QCOMPARE(catalogue.text({"QPlatformTheme", "Cancel"}), u"Mégse"_s);
        QVERIFY(catalogue.text({"QFileDialog", "File &name:"}) != u"File &name:"_s);
    }

    void fileDialogs_data()
    {
        QTest::addColumn<bool>("picture");
        QTest::newRow("picture dialog") << true;
        QTest::newRow("Browse dialog") << false;
    }
    void fileDialogs()
    {
        QFETCH(bool, picture);
        QTemporaryDir folder;
        QFile small(folder.filePath(u"kicsi.jpg"_s));
        QVERIFY(small.open(QIODevice::WriteOnly) && small.write("fifteen bytes..") == 15);
        small.close();
        std::unique_ptr<QFileDialog> dialog(picture ? new PictureDialog(nullptr, small.fileName())
                                                    : BrowseDialog::create(nullptr, small.fileName()));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const QStringList shown = shownTexts(*dialog);
        const Source expected[] = {
            {"QFileDialog", "Look in:"},           {"QFileDialog", "File &name:"}, {"QFileDialog", "&Open"},
            {"QPlatformTheme", "Cancel"},          {"QFileSystemModel", "Name"},   {"QFileSystemModel", "Size"},
            {"QFileSystemModel", "Date Modified"},
        };
        for (const Source& source : expected)
            QVERIFY2(shown.contains(catalogue.text(source)),
                     qPrintable(catalogue.text(source) + u" not in: "_s + shown.join(u" | "_s)));
        // The file's size and date in the list are written the Hungarian way, whatever the locale: "15 bájt",
        // the date year first.
        const auto* list = dialog->findChild<QTreeView*>(u"treeView"_s);
        QVERIFY(list);
        QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 1);
        const QModelIndex row = list->model()->index(0, 0, list->rootIndex());
        QCOMPARE(row.data().toString(), u"kicsi.jpg"_s);
        // The file the dialog starts at is the chosen row.
        QTRY_VERIFY(list->selectionModel()->isRowSelected(0, list->rootIndex()));
        QCOMPARE(row.siblingAtColumn(1).data().toString(), u"15 bájt"_s);
        const QString year = QString::number(QFileInfo(small).lastModified().date().year());
        QVERIFY2(row.siblingAtColumn(3).data().toString().startsWith(year + u". "_s),
                 qPrintable(row.siblingAtColumn(3).data().toString()));
        // The type filter's caption, where the dialog has one; the Browse dialog lists every file.
        if (picture)
            QVERIFY(shown.contains(catalogue.text({"QFileDialog", "Files of type:"})));
    }

    // The right-click menus of a one-line text box (the task editor's) and of a multi-line one.
    void textBoxMenus()
    {
        QWidget page;
        QLineEdit line(&page);
        line.setText(u"szöveg"_s);
        line.selectAll();
        const std::unique_ptr<QMenu> lineMenu(line.createStandardContextMenu());
        const QStringList lineTexts = menuTexts(lineMenu.get());
        for (const char* source : {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"})
            QVERIFY2(lineTexts.contains(catalogue.text({"QLineEdit", source})),
                     qPrintable(catalogue.text({"QLineEdit", source}) + u" not in: "_s + lineTexts.join(u" | "_s)));

        TransparentTextBox box(&page, QRect(0, 0, 200, 100), false);
        box.setPlainText(u"szöveg"_s);
        box.selectAll();
        const std::unique_ptr<QMenu> boxMenu(box.createStandardContextMenu());
        const QStringList boxTexts = menuTexts(boxMenu.get());
        for (const char* source : {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"})
            QVERIFY2(
                boxTexts.contains(catalogue.text({"QWidgetTextControl", source})),
                qPrintable(catalogue.text({"QWidgetTextControl", source}) + u" not in: "_s + boxTexts.join(u" | "_s)));
    }

private:
    Catalogue catalogue;
};

QTEST_MAIN(TestQtHungarian)
#include "tst_qthungarian.moc"
