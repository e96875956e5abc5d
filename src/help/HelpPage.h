// The help page: a question picked from the list shows its answer below it.
#pragma once

#include <QObject>

class Page;
class PickList;
class TransparentTextBox;

class HelpPage : public QObject {
    Q_OBJECT
public:
    explicit HelpPage(Page& page);

    // The reaction to the user's pick in the topic box.
    void TopicBoxChange();

    PickList* TopicBox;
    TransparentTextBox* AnswerBox;
};
