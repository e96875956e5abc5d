// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The cover window: the closed book shown at start-up, owner of the notification-area icon and its
// menu, and later the window in which due tasks are announced.
#pragma once

#include "app/AppContext.h"
#include "common/Alerts.h"
#include "platform/Desktop.h"
#include "ui/SkinnedWindow.h"

#include <QIcon>
#include <QPointer>
#include <QSystemTrayIcon>

#include <functional>
#include <optional>

class AlertNotifier;
class PictureButton;
class QMenu;
class QTimer;
class TextLabel;
class TransparentTextBox;
class TrayWatch;

class TForm1 : public SkinnedWindow, public Alerts {
    Q_OBJECT
public:
    // Runs the creation step: icon, notification-area icon, title, cover timer, hand cursor.
    // quitApplication ends the event loop; tests replace it. trayProbe tells which notification area the
    // session offers (Desktop::trayPresent when empty); tests give their own.
    explicit TForm1(AppContext& context, std::function<void()> quitApplication = {},
                    std::function<Desktop::Tray()> trayProbe = {});
    ~TForm1() override;

    // The book is built while the cover shows and is announced here once complete; a cover timer that ran
    // out before that hands over now. The cover reaches the book through its signals only.
    void bookReady(QWidget* bookWindow);

    // Brings the cover to the front, above the book, with the alert panel showing title and text as plain
    // text from its start.
    void ShowAlert(const QString& title, const QString& text) override;
    // The line of seconds left under the alert's text, and the "Mégsem" picture beside the close picture.
    void showCountdown(std::optional<int> secondsLeft) override;
    // Removes the notification-area icon first, handles waiting events, then ends the program.
    void QuitProgram();
    // What the notification-area icon's mouse events do.
    void TrayIconActivated(QSystemTrayIcon::ActivationReason reason);
    // The cover timer's tick: hide the cover, stop the timer, open the book; without a book yet, the
    // cover stays until the book is ready.
    void CoverTimerTick();

    // True when the desktop's tray host delivers activations instead of double clicks
    // (StatusNotifierItem hosts); then a left click opens the book.
    void setTrayHostActivates(bool activates) { trayHostActivates = activates; }
    // Whether a notification area shows the icon now, so that a hidden book can be brought back. Asks the
    // session at once: a panel restarted a moment ago may not have announced itself to the watch yet.
    bool trayAvailable();

    QIcon applicationIcon() const { return icon; }

    QTimer* CoverTimer;
    QMenu* TrayMenu;
    // Made when a notification area is there (at start-up or later): Qt settles for good, when the first
    // icon is made, whether icons go to a StatusNotifierItem host, so none is made before one can show.
    QSystemTrayIcon* TrayIcon = nullptr;
    TrayWatch* trayWatch;
    AlertNotifier* alertNotifier;
    QWidget* AlertPanel;
    TextLabel* AlertTitleLabel;
    TransparentTextBox* AlertTextBox;
    PictureButton* AlertCloseButton;
    // Shown while a shutdown or restart waits: stops it and closes the alert.
    PictureButton* AlertStopButton;

signals:
    // The cover's three seconds are over and it has gone: the book opens at whatever page it is at.
    void coverTimeOver();
    // The notification-area icon and its menu ask for the book.
    void openBookAtMainPage();
    void openBookAtContents();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the alert panel as its close picture does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    void buildAlertPanel();
    void buildTrayMenu();
    void trayChanged(Desktop::Tray tray);
    void showAlertText();
    void AlertStopButtonClick();

    AppContext& context;
    std::function<void()> quit;
    // The book once it is ready (an alert is raised above it when it shows); it may go before the cover.
    QPointer<QWidget> book;
    QIcon icon;
    bool trayHostActivates = false;
    bool handOverWhenBookIsReady = false;
    bool quitting = false;
    QString alertText;
    std::optional<int> countdown;
};
