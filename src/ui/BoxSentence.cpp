// Sentences with boxes.
#include "ui/BoxSentence.h"

#include "ui/TextLabel.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

BoxSentence* openSentenceBefore(QWidget& surface)
{
    // The last text written on the surface must be a part of the previous row's sentence.
    const QObjectList& children = surface.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (const auto* label = qobject_cast<const TextLabel*>(*it))
            return qobject_cast<BoxSentence*>(label->sentence());
    }
    return nullptr;
}

} // namespace

BoxSentence::BoxSentence(QWidget& surface)
    : QObject(&surface)
{
    if (BoxSentence* previous = openSentenceBefore(surface)) {
        const QString text = previous->readSentence();
        if (!text.isEmpty() && !text.endsWith(QLatin1Char('.')) && !text.endsWith(QLatin1Char(':')) &&
            !text.endsWith(QLatin1Char('!'))) {
            BoxSentence* last = previous;
            while (last->goesOn)
                last = last->goesOn;
            last->goesOn = this;
            continuing = true;
        }
    }
}

void BoxSentence::add(QWidget* part)
{
    parts.push_back(part);
    if (auto* label = qobject_cast<TextLabel*>(part))
        label->setSentence(this);
}

QString BoxSentence::readRow() const
{
    QString row;
    bool afterCap = false;
    for (const QWidget* part : parts) {
        QString piece;
        bool cap = false;
        if (const auto* label = qobject_cast<const TextLabel*>(part)) {
            piece = label->text();
            piece.remove(QLatin1Char('\''));
            cap = label->textStyle() == TextStyle::DropCap;
        } else if (const auto* list = qobject_cast<const QComboBox*>(part)) {
            piece = list->currentText();
        } else if (const auto* line = qobject_cast<const QLineEdit*>(part)) {
            piece = line->text();
        }
        piece = piece.trimmed();
        if (piece.isEmpty())
            continue;
        const bool punctuation = QStringLiteral(".,;:!?").contains(piece.at(0));
        if (!row.isEmpty() && !afterCap && !punctuation)
            row += QLatin1Char(' ');
        row += piece;
        afterCap = cap;
    }
    return row;
}

QString BoxSentence::readSentence() const
{
    QString sentence;
    for (const BoxSentence* s = this; s; s = s->goesOn) {
        const QString row = s->readRow();
        if (row.isEmpty())
            continue;
        if (sentence.endsWith(QLatin1Char('-')) && row.at(0).isLower())
            sentence.chop(1);
        else if (!sentence.isEmpty())
            sentence += QLatin1Char(' ');
        sentence += row;
    }
    return sentence;
}

QList<QWidget*> BoxSentence::sentenceWidgets() const
{
    QList<QWidget*> all;
    for (const BoxSentence* s = this; s; s = s->goesOn)
        all.append(QList<QWidget*>(s->parts.begin(), s->parts.end()));
    return all;
}
