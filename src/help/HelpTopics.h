// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The help page's built-in questions and answers.
#pragma once

#include <QStringView>

#include <array>
#include <string_view>

// One question of the help page and its answer.
//
// An answer is one paragraph that carries its own layout for the answer box (302 pixels wide, page font):
// a word that a line ends inside is written "first- rest", so the box wraps at that blank, and step 1 of a
// two-step answer ends in a run of blanks that pushes "2, " to the start of a new line.
struct HelpTopic {
    std::u16string_view Topic;  // the question, exactly as the topic box lists it
    std::u16string_view Answer; // one paragraph, no line breaks
};

// The 19 topics in the order of the topic box's list.
extern const std::array<HelpTopic, 19> HelpTopics;

// The topic whose question equals `topic` exactly (case-sensitive, whole text), or nullptr.
const HelpTopic* findHelpTopic(QStringView topic);
