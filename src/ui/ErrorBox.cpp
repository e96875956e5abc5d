// The error box.
#include "ui/ErrorBox.h"

#include <QMessageBox>

void ErrorBox::report(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Virandol III."), withFullStop(text), QMessageBox::Ok);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}
