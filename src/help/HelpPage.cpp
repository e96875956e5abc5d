// The help page.
#include "help/HelpPage.h"

#include "common/ErrorReporter.h"
#include "common/TableText.h"
#include "help/HelpTopics.h"
#include "ui/Page.h"
#include "ui/PickList.h"
#include "ui/TransparentTextBox.h"

HelpPage::HelpPage(Page& page, ErrorReporter& errorReporter)
    : QObject(&page)
    , errors(errorReporter)
{
    page.heading({148, 32}, QStringLiteral("S"), QStringLiteral("úgó"), 123, 196);
    LabelChain* prompt = page.chain();
    prompt->at({23, 80}, QStringLiteral("T"), TextStyle::DropCap);
    prompt->next(QStringLiteral("udni szeretném,..."));

    TopicBox = new PickList(&page, QRect(24, 108, 292, 31), 14);
    TopicBox->setObjectName(QStringLiteral("TopicBox"));
    QStringList topics;
    for (const HelpTopic& topic : HelpTopics)
        topics << tableText(topic.Topic);
    TopicBox->setItemsQuietly(topics, 0);
    TopicBox->attachDropDown({296, 108});

    LabelChain* answer = page.chain();
    answer->at({23, 160}, QStringLiteral("V"), TextStyle::DropCap);
    answer->next(QStringLiteral("álasz:"));
    AnswerBox = new TransparentTextBox(&page, QRect(21, 184, 302, 289), true);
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
