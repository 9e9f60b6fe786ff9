#pragma once

#include <QObject>
#include <QSystemTrayIcon>

class QAction;
class QMenu;
class QWidget;

// The tray icon and its menu ("MinWin", "restore", "start at login", "exit"), rebuilt in
// Chinese or English when the language changes; "start at login" speaks every language.
// Hiding the window goes through here too, because without a tray a hidden window could
// never be brought back.
class TrayIcon : public QObject
{
    Q_OBJECT

public:
    // `window` is what the menu hides and restores.
    explicit TrayIcon(QWidget *window);

    QSystemTrayIcon *icon() const { return m_icon; }
    QMenu *menu() const { return m_menu; }

    // Call while the language's translator is installed: the start-at-login caption goes
    // through it.
    void rebuildMenu(bool chinese);
    // Hides the window to the tray, or minimizes it where no tray exists.
    void hideWindow();

    // Writes or removes the autostart entry; a failure is told in a box.
    void setStartAtLogin(bool enabled);

signals:
    void activated(QSystemTrayIcon::ActivationReason reason);

private:
    void showStartAtLoginState();

    QWidget *m_window;
    QSystemTrayIcon *m_icon;
    QMenu *m_menu = nullptr;
    QAction *m_minimizeAction = nullptr;
    QAction *m_restoreAction = nullptr;
    QAction *m_startAtLoginAction = nullptr;
    QAction *m_quitAction = nullptr;
};
