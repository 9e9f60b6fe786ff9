// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/trayicon.h"

#include "ui/afterfirstpaint.h"

#include "device/usermessage.h"
#include "platform/autostart.h"

#include "buildconfig.h"

#include <QAction>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QDebug>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

const char WatcherService[] = "org.kde.StatusNotifierWatcher";
const char WatcherPath[] = "/StatusNotifierWatcher";
// How often to look for an XEmbed tray while none is there (it announces itself only on the
// screen, not on the bus).
const int LookAgainInterval = 1000;
// How long a look for the tray waits for the bus before it gives up until the next one.
const int LookUpTimeout = 900;

// A StatusNotifierItem tray is there when the watcher runs and a host (the panel's tray) has
// registered with it; that is what Qt asks before it makes its icon a StatusNotifierItem.
bool statusNotifierHostPresent(const QDBusConnection &bus)
{
    if (!bus.interface()->isServiceRegistered(QLatin1String(WatcherService))) {
        return false;
    }
    QDBusMessage get = QDBusMessage::createMethodCall(
        QLatin1String(WatcherService), QLatin1String(WatcherPath),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QLatin1String(WatcherService) << QStringLiteral("IsStatusNotifierHostRegistered");
    const QDBusMessage reply = bus.call(get, QDBus::Block, 1000);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
        && reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

// An XEmbed tray owns the selection _NET_SYSTEM_TRAY_S<screen> of the X display.
bool xembedTrayPresent()
{
    int screen = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screen);
    bool present = false;
    if (!xcb_connection_has_error(connection)) {
        const QByteArray name = "_NET_SYSTEM_TRAY_S" + QByteArray::number(screen);
        xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 1, name.size(), name.constData()), nullptr);
        if (atom && atom->atom != XCB_ATOM_NONE) {
            xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
                connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
            present = owner && owner->owner != XCB_WINDOW_NONE;
            std::free(owner);
        }
        std::free(atom);
    }
    xcb_disconnect(connection);
    return present;
}

} // namespace

TrayIcon::TrayIcon(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    rebuildMenu(false);
    const Tray tray = trayPresent();
    if (tray != Tray::None) {
        createIcon(tray);
    } else {
        // Qt would settle on "no StatusNotifierItem tray" for good if asked now; so wait.
        qDebug() << "no system tray yet; the tray icon follows when one appears";
        m_watcher
            = new QDBusServiceWatcher(QLatin1String(WatcherService), QDBusConnection::sessionBus(),
                                      QDBusServiceWatcher::WatchForRegistration, this);
        connect(m_watcher, &QDBusServiceWatcher::serviceRegistered, this, &TrayIcon::lookForTray);
        QDBusConnection::sessionBus().connect(
            QLatin1String(WatcherService), QLatin1String(WatcherPath),
            QLatin1String(WatcherService), QStringLiteral("StatusNotifierHostRegistered"), this,
            SLOT(lookForTray()));
        m_lookAgain = new QTimer(this);
        m_lookAgain->setInterval(LookAgainInterval);
        connect(m_lookAgain, &QTimer::timeout, this, &TrayIcon::lookForTray);
        m_lookAgain->start();
    }
    // Looking up the balloon's icon in the icon theme is the slowest step of start-up; the
    // balloon follows once the window has painted.
    runAfterFirstPaint(window, [this] {
        if (m_icon) {
            m_icon->showMessage(QStringLiteral("ZYR Message"), QStringLiteral("ZYR"),
                                QSystemTrayIcon::Information, 3000);
        }
    });
}

TrayIcon::Tray TrayIcon::trayPresent() const
{
    // Only a desktop session can grow a tray later; elsewhere (offscreen, no session bus)
    // the icon is made at once, as Qt sees fit.
    const QString platform = QGuiApplication::platformName();
    const bool x11 = platform == QLatin1String("xcb");
    if (!x11 && !platform.startsWith(QLatin1String("wayland"))) {
        return Tray::Unknown;
    }
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return Tray::Unknown;
    }
    if (statusNotifierHostPresent(bus)) {
        return Tray::StatusNotifier;
    }
    if (x11 && xembedTrayPresent()) {
        return Tray::XEmbed;
    }
    return Tray::None;
}

void TrayIcon::lookForTray()
{
    if (m_icon || m_lookingUp) {
        return;
    }
    // Asked every second while no tray is there: never a blocking bus call on the window's
    // thread, whose event loop would wait for the bus for as long as it takes to answer.
    const QString platform = QGuiApplication::platformName();
    const bool x11 = platform == QLatin1String("xcb");
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        if (x11 && xembedTrayPresent()) {
            foundTray(Tray::XEmbed);
        }
        return;
    }
    QDBusMessage get = QDBusMessage::createMethodCall(
        QLatin1String(WatcherService), QLatin1String(WatcherPath),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QLatin1String(WatcherService) << QStringLiteral("IsStatusNotifierHostRegistered");
    get.setAutoStartService(false);
    m_lookingUp = true;
    auto *pending = new QDBusPendingCallWatcher(bus.asyncCall(get, LookUpTimeout), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this, x11](QDBusPendingCallWatcher *call) {
                call->deleteLater();
                m_lookingUp = false;
                if (m_icon) {
                    return;
                }
                const QDBusMessage reply = call->reply();
                if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
                    && reply.arguments().constFirst().value<QDBusVariant>().variant().toBool()) {
                    foundTray(Tray::StatusNotifier);
                } else if (x11 && xembedTrayPresent()) {
                    foundTray(Tray::XEmbed);
                }
            });
}

void TrayIcon::foundTray(Tray tray)
{
    qDebug() << "a system tray appeared";
    createIcon(tray);
}

void TrayIcon::createIcon(Tray tray)
{
    m_statusNotifierItem = tray == Tray::StatusNotifier;
    if (m_lookAgain) {
        m_lookAgain->stop();
    }
    if (m_watcher) {
        m_watcher->deleteLater();
        m_watcher = nullptr;
    }
    // The theme's icon carries a name that StatusNotifierItem trays look up themselves; the
    // embedded picture stands in where the icon is not installed (a build tree).
    m_icon = new QSystemTrayIcon(
        QIcon::fromTheme(QStringLiteral(HC_APP_ID), QIcon(QStringLiteral(":/resources/ZYR.ico"))),
        this);
    m_icon->setToolTip(QStringLiteral("My helper"));
    m_icon->setContextMenu(m_menu);
    connect(m_icon, &QSystemTrayIcon::activated, this, &TrayIcon::onActivated);
    m_icon->setVisible(true);
    // A window left unmapped at start while the tray was awaited stays in the tray now.
    m_waitingAtStart = false;
    emit iconCreated();
}

void TrayIcon::onActivated(QSystemTrayIcon::ActivationReason reason)
{
    // A StatusNotifierItem tray sends "activate" for a click and has no double click.
    if (m_statusNotifierItem && reason == QSystemTrayIcon::Trigger) {
        m_window->showNormal();
        m_window->raise();
        m_window->activateWindow();
    }
    emit activated(reason);
}

void TrayIcon::rebuildMenu(bool chinese)
{
    QMenu *oldMenu = m_menu;
    const QList<QAction *> oldActions {m_minimizeAction, m_restoreAction, m_startAtLoginAction,
                                       m_quitAction};

    m_minimizeAction
        = new QAction(chinese ? QString::fromUtf8("最小化") : QStringLiteral("MinWin"), this);
    connect(m_minimizeAction, &QAction::triggered, this, &TrayIcon::hideWindow);
    m_restoreAction
        = new QAction(chinese ? QString::fromUtf8("恢复界面") : QStringLiteral("restore"), this);
    connect(m_restoreAction, &QAction::triggered, m_window, &QWidget::showNormal);
    m_startAtLoginAction = new QAction(tr("登录时启动"), this);
    m_startAtLoginAction->setCheckable(true);
    connect(m_startAtLoginAction, &QAction::triggered, this, &TrayIcon::setStartAtLogin);
    m_quitAction
        = new QAction(chinese ? QString::fromUtf8("退出程序") : QStringLiteral("exit"), this);
    connect(m_quitAction, &QAction::triggered, qApp, &QCoreApplication::quit);

    m_menu = new QMenu(m_window);
    m_menu->addAction(m_minimizeAction);
    m_menu->addAction(m_restoreAction);
    m_menu->addSeparator();
    m_menu->addAction(m_startAtLoginAction);
    m_menu->addSeparator();
    m_menu->addAction(m_quitAction);
    if (m_icon) {
        m_icon->setContextMenu(m_menu);
    }
    // The entry may have been added or removed elsewhere (the desktop's own settings).
    connect(m_menu, &QMenu::aboutToShow, this, &TrayIcon::showStartAtLoginState);
    showStartAtLoginState();

    // The old menu is out of the tray's reach now; every switch would otherwise leave one behind.
    if (oldMenu) {
        oldMenu->deleteLater();
    }
    for (QAction *action : oldActions) {
        if (action) {
            action->deleteLater();
        }
    }
    emit menuRebuilt(m_menu);
}

void TrayIcon::hideWindow()
{
    // Without an icon Qt is not asked: asking would settle its choice of tray too early.
    if (m_icon && QSystemTrayIcon::isSystemTrayAvailable()) {
        m_window->hide();
        m_icon->setVisible(true);
    } else {
        m_window->showMinimized();
    }
}

void TrayIcon::startHidden(int grace)
{
    if (m_icon) {
        hideWindow();
        return;
    }
    m_waitingAtStart = true;
    QTimer::singleShot(grace, this, [this] {
        if (m_waitingAtStart) {
            qDebug() << "still no system tray: showing the window minimized";
            m_waitingAtStart = false;
            m_window->showMinimized();
        }
    });
}

void TrayIcon::setStartAtLogin(bool enabled)
{
    QString error;
    if (!Autostart::setEnabled(enabled, QCoreApplication::applicationFilePath(), &error)) {
        qWarning().noquote() << "start at login:" << error;
        UserMessage::information(QStringLiteral("Info"), error);
    }
    showStartAtLoginState();
}

void TrayIcon::showStartAtLoginState()
{
    m_startAtLoginAction->setChecked(Autostart::isEnabled());
}
