// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The help page.
#include "help/HelpPage.h"

#include "common/ErrorReporter.h"
#include "common/TableText.h"
#include "help/HelpTopics.h"
#include "ui/Page.h"
#include "ui/PickList.h"
#include "ui/TextRow.h"
#include "ui/TransparentTextBox.h"

HelpPage::HelpPage(Page& page, ErrorReporter& errorReporter)
    : QObject(&page)
    , errors(errorReporter)
{
    page.heading({148, 32}, QStringLiteral("S"), QStringLiteral("úgó"), 123, 196);
    LabelChain* prompt = page.chain();
    prompt->at({23, 80}, QStringLiteral("T"), TextStyle::DropCap);
    prompt->next(QStringLiteral("udni szeretném,..."));

    // Its drop-down picture reaches a pixel past the box's right end.
    TopicBox = TextRow(page, 112).pickList(24, 292, 14, QStringLiteral("TopicBox"), 272);
    TopicBox->setAccessibleName(QStringLiteral("Tudni szeretném"));
    QStringList topics;
    for (const HelpTopic& topic : HelpTopics)
        topics << tableText(topic.Topic);
    TopicBox->setItemsQuietly(topics, 0);

    LabelChain* answer = page.chain();
    answer->at({23, 160}, QStringLiteral("V"), TextStyle::DropCap);
    answer->next(QStringLiteral("álasz:"));
    AnswerBox = new TransparentTextBox(&page, QRect(21, 184, 302, 289), true);
    AnswerBox->setAccessibleName(QStringLiteral("Válasz"));
    AnswerBox->setObjectName(QStringLiteral("AnswerBox"));
    // The user cannot change the answer, nor select it into a different look.
    AnswerBox->setTextInteractionFlags(Qt::NoTextInteraction);
    AnswerBox->setFocusPolicy(Qt::NoFocus);

    // The page opens at the first question, as if it had been picked.
    showAnswer();
    connect(TopicBox, &PickList::userPicked, this, &HelpPage::TopicBoxChange);
}

void HelpPage::TopicBoxChange()
{
    guarded(errors, [this] { showAnswer(); });
}

void HelpPage::showAnswer()
{
    TopicBox->setToolTip(TopicBox->currentText());
    if (const HelpTopic* topic = findHelpTopic(TopicBox->currentText()))
        AnswerBox->setPlainText(tableText(topic->Answer));
}
