// Label chains: sentences that reflow with their values.
#include "ui/LabelChain.h"

#include <QWidget>

#include <algorithm>

LabelChain::LabelChain(QWidget* parent)
    : QObject(parent)
    , surface(parent)
{
}

TextLabel* LabelChain::at(QPoint position, const QString& text, TextStyle style, int minimumGap)
{
    return add(text, style, {position, minimumGap});
}

TextLabel* LabelChain::next(const QString& text, TextStyle style, int gap)
{
    return add(text, style, {std::nullopt, gap});
}

TextLabel* LabelChain::add(const QString& text, TextStyle style, Placement placement)
{
    if (parts.empty())
        goOnFromTheLineBefore(text, style);
    auto* label = new TextLabel(text, style, surface);
    label->setSentence(this);
    parts.push_back(label);
    placements.push_back(placement);
    connect(label, &TextLabel::textChanged, this, &LabelChain::place);
    place();
    return label;
}

void LabelChain::place()
{
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Placement& p = placements[i];
        TextLabel* label = parts[i];
        const TextLabel* previous = i > 0 ? parts[i - 1] : nullptr;
        QPoint position;
        if (p.fixed) {
            position = *p.fixed;
            if (previous && previous->anchor().y() == position.y())
                position.setX(std::max(position.x(), previous->x() + previous->width() + p.gap));
        } else if (previous) {
            position = QPoint(previous->x() + previous->width() + p.gap, previous->anchor().y());
        }
        label->place(position);
    }
}

QStringList LabelChain::readRows() const
{
    QStringList rows;
    QString row;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const TextLabel* label = parts[i];
        const TextLabel* previous = i > 0 ? parts[i - 1] : nullptr;
        if (previous && previous->y() != label->y()) {
            rows << row;
            row.clear();
        } else if (previous && placements[i].gap > 0) {
            row += QLatin1Char(' ');
        }
        row += label->text();
    }
    if (!parts.empty())
        rows << row;
    for (QString& r : rows)
        r = r.trimmed();
    return rows;
}

void LabelChain::continues(LabelChain* previous)
{
    if (previous == this || previous->goesOn == this)
        return;
    previous->goesOn = this;
    continuing = true;
}

QString LabelChain::readSentence() const
{
    QString sentence;
    for (const LabelChain* chain = this; chain; chain = chain->goesOn) {
        for (const QString& row : chain->readRows()) {
            if (row.isEmpty())
                continue;
            if (sentence.endsWith(QLatin1Char('-')) && row.at(0).isLower())
                sentence.chop(1);
            else if (!sentence.isEmpty())
                sentence += QLatin1Char(' ');
            sentence += row;
        }
    }
    return sentence;
}

QList<QWidget*> LabelChain::sentenceWidgets() const
{
    QList<QWidget*> all;
    for (const LabelChain* chain = this; chain; chain = chain->goesOn)
        all.append(QList<QWidget*>(chain->parts.begin(), chain->parts.end()));
    return all;
}

void LabelChain::goOnFromTheLineBefore(const QString& firstText, TextStyle style)
{
    // The last text written on the surface must be the end of the chain before this one.
    LabelChain* previous = nullptr;
    const QObjectList& children = surface->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (const auto* label = qobject_cast<const TextLabel*>(*it)) {
            previous = qobject_cast<LabelChain*>(label->sentence());
            break;
        }
    }
    if (!previous || style == TextStyle::DropCap || firstText.isEmpty())
        return;
    // A sentence goes on in a line that starts with a small letter, or after a line that breaks a word or
    // ends in a comma.
    const QString before = previous->readRows().join(QLatin1Char(' '));
    if (firstText.at(0).isLower() || before.endsWith(QLatin1Char('-')) || before.endsWith(QLatin1Char(',')))
        continues(previous);
}
