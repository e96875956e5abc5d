// The cover window: the closed book shown at start-up, owner of the notification-area icon and its
// menu, and later the window in which due tasks are announced.
#pragma once

#include "app/AppContext.h"
#include "common/Alerts.h"
#include "ui/SkinnedWindow.h"

#include <QIcon>
#include <QSystemTrayIcon>

#include <functional>
#include <optional>

class PictureButton;
class QMenu;
class QTimer;
class TForm2;
class TextLabel;
class TransparentTextBox;

class TForm1 : public SkinnedWindow, public Alerts {
    Q_OBJECT
public:
    // Runs the creation step: icon, notification-area icon, title, cover timer, hand cursor.
    // quitApplication ends the event loop; tests replace it.
    explicit TForm1(AppContext& context, std::function<void()> quitApplication = {});
    ~TForm1() override;

    void setBook(TForm2* bookWindow) { book = bookWindow; }

    // Brings the cover to the front, above the book, with the alert panel showing title and text as plain
    // text from its start.
    void ShowAlert(const QString& title, const QString& text) override;
    // The line of seconds left under the alert's text, and the "Mégsem" picture beside the close picture.
    void showCountdown(std::optional<int> secondsLeft) override;
    // Removes the notification-area icon first, handles waiting events, then ends the program.
    void QuitProgram();
    // What the notification-area icon's mouse events do.
    void TrayIconActivated(QSystemTrayIcon::ActivationReason reason);
    // The cover timer's tick: hide the cover, stop the timer, open the book.
    void CoverTimerTick();

    // True when the desktop's tray host delivers activations instead of double clicks
    // (StatusNotifierItem hosts); then a left click opens the book.
    void setTrayHostActivates(bool activates) { trayHostActivates = activates; }

    QIcon applicationIcon() const { return icon; }

    QTimer* CoverTimer;
    QMenu* TrayMenu;
    QSystemTrayIcon* TrayIcon;
    QWidget* AlertPanel;
    TextLabel* AlertTitleLabel;
    TransparentTextBox* AlertTextBox;
    PictureButton* AlertCloseButton;
    // Shown while a shutdown or restart waits: stops it and closes the alert.
    PictureButton* AlertStopButton;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void buildAlertPanel();
    void buildTrayMenu();
    void showAlertText();
    void AlertStopButtonClick();

    AppContext& context;
    std::function<void()> quit;
    TForm2* book = nullptr;
    QIcon icon;
    bool trayHostActivates = false;
    bool quitting = false;
    QString alertText;
    std::optional<int> countdown;
};
