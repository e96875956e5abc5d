// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The cover window.
#include "app/TForm1.h"

#include "app/AlertNotifier.h"
#include "app/IconFile.h"
#include "app/TrayWatch.h"
#include "common/WorkDir.h"
#include "platform/Desktop.h"
#include "ui/LabelChain.h"
#include "ui/PictureButton.h"
#include "ui/TransparentTextBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

namespace {

const QString Title = QStringLiteral("Virandol III.");

// The alert panel's parchment page.
class AlertPage final : public QWidget {
public:
    explicit AlertPage(QWidget* parent)
        : QWidget(parent)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, Artwork::pixmap(Picture::AlertPage));
    }
};

} // namespace

TForm1::TForm1(AppContext& appContext, std::function<void()> quitApplication, std::function<Desktop::Tray()> trayProbe)
    : SkinnedWindow(Picture::Cover, QSize(380, 524))
    , CoverTimer(new QTimer(this))
    , TrayMenu(new QMenu(this))
    , trayWatch(new TrayWatch(std::move(trayProbe), this))
    , alertNotifier(new AlertNotifier(this))
    , context(appContext)
    , quit(std::move(quitApplication))
{
    setObjectName(QStringLiteral("Form1"));
    // The cover comes back over the open book as the alert: where the outline is cut by the mask anyway, it
    // is drawn opaque, so that the X server shows it over the translucent book.
    if (Desktop::windowsAreCutToTheirMask())
        setAttribute(Qt::WA_TranslucentBackground, false);
    setWindowTitle(Title);
    if (!quit)
        quit = [] { QCoreApplication::quit(); };
    CoverTimer->setObjectName(QStringLiteral("CoverTimer"));
    CoverTimer->setInterval(3000);
    connect(CoverTimer, &QTimer::timeout, this, &TForm1::CoverTimerTick);
    connect(trayWatch, &TrayWatch::changed, this, &TForm1::trayChanged);
    // A click on the notification brings the alert back, also after it was closed.
    connect(alertNotifier, &AlertNotifier::opened, this, [this] {
        AlertPanel->show();
        showInPlace();
    });
    buildTrayMenu();
    buildAlertPanel();
    FormCreate();
}

TForm1::~TForm1()
{
    if (TrayIcon)
        TrayIcon->hide();
}

bool TForm1::trayAvailable()
{
    trayWatch->check();
    return trayWatch->current() != Desktop::Tray::None;
}

void TForm1::trayChanged(Desktop::Tray tray)
{
    // A tray that goes keeps the icon: Qt puts it back when the panel returns. Meanwhile the book is
    // minimised instead of hidden (trayAvailable).
    if (tray == Desktop::Tray::None || TrayIcon)
        return;
    TrayIcon = new QSystemTrayIcon(this);
    TrayIcon->setObjectName(QStringLiteral("TrayIcon"));
    connect(TrayIcon, &QSystemTrayIcon::activated, this, &TForm1::TrayIconActivated);
    trayHostActivates = tray == Desktop::Tray::StatusNotifierHost;
    TrayIcon->setIcon(icon);
    TrayIcon->setToolTip(Title);
    // The menu is set before the icon shows: hosts that draw the menu themselves read it once.
    TrayIcon->setContextMenu(TrayMenu);
    TrayIcon->show();
}

void TForm1::buildTrayMenu()
{
    TrayMenu->setObjectName(QStringLiteral("TrayMenu"));
    QAction* open = TrayMenu->addAction(QStringLiteral("Virandol"));
    QFont bold = open->font();
    bold.setBold(true);
    open->setFont(bold);
    TrayMenu->setDefaultAction(open);
    TrayMenu->addSeparator();
    QAction* contents = TrayMenu->addAction(QStringLiteral("Tartalomjegyzék"));
    TrayMenu->addSeparator();
    QAction* close = TrayMenu->addAction(QStringLiteral("Virandol bezárása"));
    connect(open, &QAction::triggered, this, &TForm1::openBookAtMainPage);
    connect(contents, &QAction::triggered, this, &TForm1::openBookAtContents);
    connect(close, &QAction::triggered, this, &TForm1::QuitProgram);
}

void TForm1::buildAlertPanel()
{
    AlertPanel = new AlertPage(this);
    AlertPanel->setObjectName(QStringLiteral("AlertPanel"));
    AlertPanel->setAccessibleName(QStringLiteral("Funkció"));
    AlertPanel->setGeometry(52, 81, 312, 429);
    auto* heading = new LabelChain(AlertPanel);
    heading->at({20, 24}, QStringLiteral("V"), TextStyle::DropCap);
    heading->at({35, 24}, QStringLiteral("irandol -"));
    AlertTitleLabel = new TextLabel(QStringLiteral("Funkció"), TextStyle::Body, AlertPanel);
    AlertTitleLabel->setObjectName(QStringLiteral("AlertTitleLabel"));
    AlertTitleLabel->place({20, 48});
    placeDecoration(Picture::AlertOrnament, AlertPanel, {124, 88});
    AlertTextBox = new TransparentTextBox(AlertPanel, QRect(16, 114, 273, 263), true);
    AlertTextBox->setObjectName(QStringLiteral("AlertTextBox"));
    AlertCloseButton = new PictureButton(Picture::CloseButton, QStringLiteral("Bezár"), AlertPanel);
    AlertCloseButton->setObjectName(QStringLiteral("AlertCloseButton"));
    AlertCloseButton->move(275, 389);
    connect(AlertCloseButton, &PictureButton::clicked, this, &QWidget::hide);
    AlertStopButton = new PictureButton(Picture::CancelButton, QStringLiteral("Mégsem"), AlertPanel);
    AlertStopButton->setObjectName(QStringLiteral("AlertStopButton"));
    AlertStopButton->move(251, 389);
    AlertStopButton->hide();
    connect(AlertStopButton, &PictureButton::clicked, this, &TForm1::AlertStopButtonClick);
    AlertPanel->hide();
}

void TForm1::FormCreate()
{
    // A missing or broken icon file is reported, then the built-in icon stands in, so the cover
    // still goes and the book can be reached.
    if (context.builtInIcon ||
        !guarded(context.errors, [this] { icon = loadIconFile(workingDirectoryFile(QStringLiteral("Virand.ico"))); }))
        icon = Artwork::builtInIcon();
    QApplication::setWindowIcon(icon);
    setWindowIcon(icon);
    trayChanged(trayWatch->current());
    QApplication::setApplicationDisplayName(Title);
    CoverTimer->start();
    AlertCloseButton->setCursor(Artwork::handCursor());
    AlertStopButton->setCursor(Artwork::handCursor());
}

void TForm1::ShowAlert(const QString& title, const QString& text)
{
    AlertPanel->show();
    AlertTitleLabel->setText(title);
    alertText = text;
    showAlertText();
    AlertTextBox->verticalScrollBar()->setValue(0);
    AlertPanel->setAccessibleName(title);
    AlertTextBox->setAccessibleName(title);
    showInPlace();
    // Both windows are kept above the others; which of them is on top is ours to say.
    if (book && book->isVisible())
        raise();
    if (Desktop::coverMayStayBehind())
        alertNotifier->notify(title, text);
    // Enter or Space closes the alert at once; a mouse user sees nothing of this focus.
    AlertCloseButton->setFocus(Qt::OtherFocusReason);
}

void TForm1::showCountdown(std::optional<int> secondsLeft)
{
    if (countdown == secondsLeft)
        return;
    countdown = secondsLeft;
    AlertStopButton->setVisible(countdown.has_value());
    // The user may have scrolled the text: the changing last line leaves it where it is.
    const int scrolled = AlertTextBox->verticalScrollBar()->value();
    showAlertText();
    AlertTextBox->verticalScrollBar()->setValue(scrolled);
}

// A stored text is plain: what looks like markup in it is shown as typed.
void TForm1::showAlertText()
{
    QString shown = alertText;
    if (countdown)
        shown += QStringLiteral("\nMég %1 másodperc.").arg(*countdown);
    AlertTextBox->setPlainText(shown);
}

void TForm1::AlertStopButtonClick()
{
    stopRequested();
    hide();
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !AlertPanel->isHidden()) {
        event->accept();
        AlertCloseButton->click();
        return;
    }
    SkinnedWindow::keyPressEvent(event);
}

void TForm1::bookReady(QWidget* bookWindow)
{
    book = bookWindow;
    if (book && handOverWhenBookIsReady)
        CoverTimerTick();
}

void TForm1::CoverTimerTick()
{
    CoverTimer->stop();
    handOverWhenBookIsReady = !book;
    if (!book)
        return;
    hide();
    emit coverTimeOver();
}

void TForm1::TrayIconActivated(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::DoubleClick:
        emit openBookAtMainPage();
        break;
    case QSystemTrayIcon::Trigger:
        // An XEmbed tray reports every single click as Trigger, which the book ignores; a
        // StatusNotifierItem host reports its activation (a left click) that way and has no double click.
        if (trayHostActivates)
            emit openBookAtMainPage();
        break;
    default:
        // The right button's press opens the menu at the cursor (the tray does it with the context
        // menu set above); releases, moves and middle clicks do nothing.
        break;
    }
}

void TForm1::QuitProgram()
{
    if (quitting)
        return;
    quitting = true;
    if (TrayIcon)
        TrayIcon->hide();
    QCoreApplication::processEvents();
    quit();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    event->accept();
    QuitProgram();
}
