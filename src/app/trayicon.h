// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSystemTrayIcon>

class QAction;
class QDBusServiceWatcher;
class QMenu;
class QTimer;
class QWidget;

// The tray icon and its menu ("MinWin", "restore", "start at login", "exit"), rebuilt in
// Chinese or English when the language changes; "start at login" speaks every language.
// Hiding the window goes through here too, because without a tray a hidden window could
// never be brought back.
//
// Two kinds of tray exist: the StatusNotifierItem trays on the session bus (KDE, GNOME with
// the AppIndicator extension, waybar, ...), which send one "activate" for a click, and the
// older XEmbed trays on X11, which tell a single click from a double click. Qt decides once
// per process which kind its tray icon talks to, when it first looks. So while no tray of
// either kind is there (at login the program may start before the panel), the icon is not
// made yet: the watcher's name appearing on the bus, or an XEmbed tray appearing on the
// screen, makes it then.
class TrayIcon : public QObject
{
    Q_OBJECT

public:
    // `window` is what the menu hides and restores.
    explicit TrayIcon(QWidget *window);

    // Null while the icon waits for a tray to appear.
    QSystemTrayIcon *icon() const { return m_icon; }
    QMenu *menu() const { return m_menu; }
    // The icon is a StatusNotifierItem: a single click ("activate") shows the window.
    bool isStatusNotifierItem() const { return m_statusNotifierItem; }

    // Call while the language's translator is installed: the start-at-login caption goes
    // through it.
    void rebuildMenu(bool chinese);
    // Hides the window to the tray, or minimizes it where no tray exists.
    void hideWindow();
    // Leaves the window hidden at start (--hidden). Without a tray the window is kept
    // unmapped for `grace` milliseconds while a tray may still appear, then shown minimized
    // so that it stays reachable.
    void startHidden(int grace = 10000);

    // Writes or removes the autostart entry; a failure is told in a box.
    void setStartAtLogin(bool enabled);

signals:
    void activated(QSystemTrayIcon::ActivationReason reason);
    // The icon was made, at start or when a tray appeared later.
    void iconCreated();
    // The menu was built afresh (a language switch); its four items are all it holds.
    void menuRebuilt(QMenu *menu);

private slots:
    // Makes the icon once a tray is there.
    void lookForTray();

private:
    enum class Tray { None, StatusNotifier, XEmbed, Unknown };
    Tray trayPresent() const;
    void foundTray(Tray tray);
    void createIcon(Tray tray);
    void onActivated(QSystemTrayIcon::ActivationReason reason);
    void showStartAtLoginState();

    QWidget *m_window;
    QSystemTrayIcon *m_icon = nullptr;
    bool m_statusNotifierItem = false;
    bool m_waitingAtStart = false;
    // A look for the tray waits for its answer from the bus.
    bool m_lookingUp = false;
    QDBusServiceWatcher *m_watcher = nullptr;
    QTimer *m_lookAgain = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_minimizeAction = nullptr;
    QAction *m_restoreAction = nullptr;
    QAction *m_startAtLoginAction = nullptr;
    QAction *m_quitAction = nullptr;
};
