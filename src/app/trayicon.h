#pragma once

#include <QObject>
#include <QSystemTrayIcon>

class QAction;
class QMenu;
class QWidget;

// The tray icon and its menu ("MinWin", "restore", "exit"), rebuilt in Chinese or English
// when the language changes. Hiding the window goes through here too, because without a
// tray a hidden window could never be brought back.
class TrayIcon : public QObject
{
    Q_OBJECT

public:
    // `window` is what the menu hides and restores.
    explicit TrayIcon(QWidget *window);

    QSystemTrayIcon *icon() const { return m_icon; }
    QMenu *menu() const { return m_menu; }

    void rebuildMenu(bool chinese);
    // Hides the window to the tray, or minimizes it where no tray exists.
    void hideWindow();

signals:
    void activated(QSystemTrayIcon::ActivationReason reason);

private:
    QWidget *m_window;
    QSystemTrayIcon *m_icon;
    QMenu *m_menu = nullptr;
    QAction *m_minimizeAction = nullptr;
    QAction *m_restoreAction = nullptr;
    QAction *m_quitAction = nullptr;
};
