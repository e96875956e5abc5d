// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// An editor's list of stored lines: the list box, its delete button, the sentence that counts the lines.
#pragma once

#include "editing/SectionEditor.h"

#include <QString>

#include <functional>

class Page;
class PickList;
class PictureButton;
class TextLabel;

// Where the list row and its count sentence stand, and what they are called. The sentence reads
// "A <boxWord> <count><unit>" and "vagyon." on the line below it.
struct EditorListLook {
    int top; // the list row's text line
    int boxLeft;
    int boxWidth;
    int deleteLeft;
    int sentenceLeft;
    int sentenceTop;
    int boxWordLeft;
    int countLeft;
    QString boxWord;
    QString unit;
    QString boxName;
    QString boxAccessibleName;
    QString deleteName;
    QString deleteHint;
    QString countName;
};

// The list shows one section's lines in the user's order, none picked, and the count shows how many; every
// change goes through the section editor and shows the lines it read again.
class EditorList {
public:
    // deleteKey: the editor's rule for the key the delete button removes, asked once a line is picked.
    EditorList(DataFile file, std::function<QString()> deleteKey);

    // Builds the row and the sentence on `page`; an editor calls it where the list stands in its order of
    // controls.
    void place(Page& page, const EditorListLook& look);

    PickList* box() const { return list; }
    PictureButton* deleteButton() const { return deleter; }
    TextLabel* countLabel() const { return count; }

    // Lists `section`'s lines; `quotes` as SectionEditor::listedLines, kept for the list's later changes.
    void load(QStringView section, ValueQuotes quotes = ValueQuotes::Removed);
    // Stores the value and lists `section`. A refused write throws AppError and leaves the list as it was.
    void save(QStringView section, QStringView key, QStringView value, ValueQuotes quotes = ValueQuotes::Removed);
    // Removes the key the editor's rule gives from the listed section and lists it again; an empty key removes
    // nothing. False, with nothing changed, when no line is picked.
    bool removePicked();
    // A stored value of any section; empty when there is none.
    QString value(QStringView section, QStringView key) const { return editor.value(section, key); }

private:
    void show(const QStringList& lines);

    SectionEditor editor;
    std::function<QString()> deleteKey;
    QString listedSection;
    ValueQuotes listedQuotes = ValueQuotes::Removed;
    PickList* list = nullptr;
    PictureButton* deleter = nullptr;
    TextLabel* count = nullptr;
};
