#include "app/trayicon.h"

#include "ui/afterfirstpaint.h"

#include "device/usermessage.h"
#include "platform/autostart.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QIcon>
#include <QMenu>
#include <QWidget>

TrayIcon::TrayIcon(QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_icon(new QSystemTrayIcon(QIcon(QStringLiteral(":/resources/ZYR.ico")), this))
{
    m_icon->setToolTip(QStringLiteral("My helper"));
    m_icon->setVisible(true);
    // Looking up the balloon's icon in the icon theme is the slowest step of start-up; the
    // balloon follows once the window has painted.
    runAfterFirstPaint(window, [icon = m_icon] {
        icon->showMessage(QStringLiteral("ZYR Message"), QStringLiteral("ZYR"),
                          QSystemTrayIcon::Information, 3000);
    });
    rebuildMenu(false);
    connect(m_icon, &QSystemTrayIcon::activated, this, &TrayIcon::activated);
}

void TrayIcon::rebuildMenu(bool chinese)
{
    QMenu *oldMenu = m_menu;
    const QList<QAction *> oldActions{m_minimizeAction, m_restoreAction, m_startAtLoginAction,
                                      m_quitAction};

    m_minimizeAction = new QAction(chinese ? QString::fromUtf8("最小化") : QStringLiteral("MinWin"), this);
    connect(m_minimizeAction, &QAction::triggered, this, &TrayIcon::hideWindow);
    m_restoreAction = new QAction(chinese ? QString::fromUtf8("恢复界面") : QStringLiteral("restore"), this);
    connect(m_restoreAction, &QAction::triggered, m_window, &QWidget::showNormal);
    m_startAtLoginAction = new QAction(tr("登录时启动"), this);
    m_startAtLoginAction->setCheckable(true);
    connect(m_startAtLoginAction, &QAction::triggered, this, &TrayIcon::setStartAtLogin);
    m_quitAction = new QAction(chinese ? QString::fromUtf8("退出程序") : QStringLiteral("exit"), this);
    connect(m_quitAction, &QAction::triggered, qApp, &QCoreApplication::quit);

    m_menu = new QMenu(m_window);
    m_menu->addAction(m_minimizeAction);
    m_menu->addAction(m_restoreAction);
    m_menu->addSeparator();
    m_menu->addAction(m_startAtLoginAction);
    m_menu->addSeparator();
    m_menu->addAction(m_quitAction);
    m_icon->setContextMenu(m_menu);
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
}

void TrayIcon::hideWindow()
{
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        m_window->hide();
        m_icon->setVisible(true);
    } else {
        m_window->showMinimized();
    }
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
