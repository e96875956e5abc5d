// The main almanac page.
#include "almanac/MainAlmanacPage.h"

#include "almanac/PageLineLabels.h"

#include <QWidget>

MainAlmanacPage::MainAlmanacPage(QWidget& bookSurface)
    : QObject(&bookSurface)
    , shown(mainPagePlaceholders(QString()))
    , lines(new PageLineLabels(bookSurface, mainPageLines(shown), this))
{
}

void MainAlmanacPage::setAddressee(const QString& addressee)
{
    shown.addressee = addressee;
    lines->show(mainPageLines(shown));
}

void MainAlmanacPage::render(const DayModel& model)
{
    shown = mainPageValues(model, shown.addressee);
    lines->show(mainPageLines(shown));
}
