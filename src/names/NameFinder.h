// The name-day finder: the left half of the name-day and notes page.
#pragma once

#include <QObject>

class Page;
class PickList;
class TextLabel;
struct NameEntry;

class NameFinder : public QObject {
    Q_OBJECT
public:
    // Builds the heading, the sentence around the name box, and the three headed value lines.
    explicit NameFinder(Page& page);

    // Creation step: the box selects its first name, quietly, and the lines show that name's values.
    void selectFirstName();

    // The reaction to the user's pick in the name box: shows the values of the picked name.
    void NameBoxChange();

    PickList* NameBox;
    TextLabel* OriginLabel;
    TextLabel* MeaningLabel;
    TextLabel* NameDaysLabel;

private:
    void showEntry(const NameEntry& entry);
};
