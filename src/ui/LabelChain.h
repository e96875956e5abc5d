// A sentence made of several labels in one row: each part after the first starts at the previous
// part's right edge plus a gap; the chain re-places its parts whenever one of their texts changes.
#pragma once

#include "ui/SentenceText.h"
#include "ui/TextLabel.h"

#include <QObject>
#include <QPoint>

#include <optional>
#include <vector>

class LabelChain : public QObject, public SentenceText {
    Q_OBJECT
public:
    explicit LabelChain(QWidget* parent);

    // A part at a fixed place. On the same row as the previous part it never starts left of that
    // part's right edge plus minimumGap, so a drop cap wider than the room left for it pushes its word
    // right (minimumGap: a blank's width where the part is a word of its own).
    TextLabel* at(QPoint position, const QString& text, TextStyle style = TextStyle::Body, int minimumGap = 0);
    // A part that follows the previous one after a gap of 0, 6 or 8 pixels.
    TextLabel* next(const QString& text, TextStyle style = TextStyle::Body, int gap = 0);

    void place();
    const std::vector<TextLabel*>& labels() const { return parts; }
    // The labels of the chain in reading order as text, joined as the page shows them: directly where
    // parts touch, by one blank where a gap lies between them, each row on its own line.
    QStringList readRows() const;

    // This chain goes on with the sentence that `previous` begins; a reader reads them as one text.
    void continues(LabelChain* previous);
    bool isContinuation() const override { return continuing; }
    LabelChain* continuation() const { return goesOn; }
    // The whole sentence as a reader reads it: the rows of this chain and of the chains that go on with it,
    // a word broken with a hyphen at a row's end joined again.
    QString readSentence() const override;
    QList<QWidget*> sentenceWidgets() const override;

private:
    struct Placement {
        std::optional<QPoint> fixed;
        int gap = 0; // chained parts: the gap; fixed parts: the least room after the previous part
    };
    TextLabel* add(const QString& text, TextStyle style, Placement placement);
    void goOnFromTheLineBefore(const QString& firstText, TextStyle style);

    QWidget* surface;
    LabelChain* goesOn = nullptr;
    bool continuing = false;
    std::vector<TextLabel*> parts;
    std::vector<Placement> placements;
};
