// The main almanac page on the book window's own surface: the sixteen sentences of the present moment.
#pragma once

#include "almanac/AlmanacPageText.h"

#include <QObject>

class PageLineLabels;
class QWidget;

class MainAlmanacPage : public QObject {
    Q_OBJECT
public:
    // Lays the sentences on the book window's surface, their values showing the placeholder words
    // and no addressee yet.
    explicit MainAlmanacPage(QWidget& bookSurface);

    // The greeting's addressee, put in once when the book window is made; the ticks keep it.
    void setAddressee(const QString& addressee);

    // Shows the values of the moment.
    void render(const DayModel& model);

private:
    MainPageValues shown;
    PageLineLabels* lines;
};
