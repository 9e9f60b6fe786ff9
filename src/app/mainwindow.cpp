#include "app/mainwindow.h"

#include "buildconfig.h"
#include "ui_mainwindow.h"

#include "pages/app_led.h"
#include "ui/afterfirstpaint.h"
#include "ui/appstyle.h"
#include "device/cmaincontrol.h"
#include "app/devicepresence.h"
#include "pages/effectpage.h"
#include "pages/equlizerpage.h"
#include "pages/microphonespeakerpage.h"
#include "ui/resizewindow.h"
#include "pages/soundsurround.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QSignalMapper>
#include <QUrl>


MainWindow::MainWindow(QWidget *parent, UsbWatcher *usbWatcher)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
    , m_dragOffset(0, 0)
{
    ui->setupUi(this);
    for (QPushButton *button : {ui->equlizerPageButton, ui->effectPageButton,
                                ui->microphonePageButton, ui->surroundSoundButton,
                                ui->saveConfigButton, ui->selectConfigButton, ui->aboutButton,
                                ui->led_Button}) {
        button->setStyleSheet(QLatin1String(AppStyle::NavigationButton));
    }
    ui->stackedWidget->setStyleSheet(QLatin1String(AppStyle::TransparentStack));
    for (QWidget *label : {static_cast<QWidget *>(ui->logoPicture),
                           static_cast<QWidget *>(ui->languageText),
                           static_cast<QWidget *>(ui->statusbar)}) {
        label->setStyleSheet(QLatin1String(AppStyle::WhiteText));
    }
    ui->languageButton->setStyleSheet(QLatin1String(AppStyle::TransparentButton));
    // The window has a fixed size; a grip in its corner would promise otherwise.
    ui->statusbar->setSizeGripEnabled(false);

    CMainControl::getInstance()->startMsgTask();
    CMainControl::getInstance()->m_deviceConnected = false;

    setupTrayIcon();
    setupBackground();

    ui->logoPicture->setPixmap(QPixmap(QStringLiteral(":/resources/1.png")));
    ui->logoPicture->setScaledContents(true);
    ui->minimumButton->setStyleSheet(tr("border-image:url(:/resources/minimize.jpg);"));
    ui->closeButton->setStyleSheet(tr("border-image:url(:/resources/close.png);"));
    setDeviceStatusPicture(false);

    setupLanguageMenu();
    buildPages();

    // Device presence: the start-up scan now, changes once the window is up.
    m_usbWatcher = usbWatcher ? usbWatcher : UsbWatcher::create(this);
    m_presence = new DevicePresence(CMainControl::getInstance(), this);
    connect(m_presence, &DevicePresence::statusPictureChanged, this,
            &MainWindow::setDeviceStatusPicture);
    QStringList paths;
    QString scanError;
    m_usbWatcher->scanUsbDevices(paths, scanError);
    m_presence->applyScan(paths);

    loadDefaultSetting();

    ui->led_Button->hide();
    ui->line_8->hide();

    setUIlanguage();
    resizeAllUI();
    setFixedSize(width(), height());

    connect(m_usbWatcher, &UsbWatcher::deviceChanged, m_presence, &DevicePresence::handleChange);
    if (!m_usbWatcher->startMonitoring()) {
        qDebug() << "RegisterDeviceNotification unsuccess ";
    }

    setFocus(Qt::OtherFocusReason);
}

MainWindow::~MainWindow()
{
    delete ui;
}

void MainWindow::setupTrayIcon()
{
    m_trayIcon = new QSystemTrayIcon(QIcon(QStringLiteral(":/resources/ZYR.ico")), this);
    m_trayIcon->setToolTip(QStringLiteral("My helper"));
    m_trayIcon->setVisible(true);
    // Looking up the balloon's icon in the icon theme is the slowest step of start-up; the
    // balloon follows once the window has painted.
    runAfterFirstPaint(this, [tray = m_trayIcon] {
        tray->showMessage(QStringLiteral("ZYR Message"), QStringLiteral("ZYR"),
                          QSystemTrayIcon::Information, 3000);
    });
    rebuildTrayMenu(false);
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &MainWindow::iconActivated);
}

void MainWindow::rebuildTrayMenu(bool chinese)
{
    QMenu *oldMenu = m_trayMenu;
    const QList<QAction *> oldActions{m_minimizeAction, m_restoreAction, m_quitAction};

    m_minimizeAction = new QAction(chinese ? QString::fromUtf8("最小化") : QStringLiteral("MinWin"), this);
    connect(m_minimizeAction, &QAction::triggered, this, &MainWindow::hideToTray);
    m_restoreAction = new QAction(chinese ? QString::fromUtf8("恢复界面") : QStringLiteral("restore"), this);
    connect(m_restoreAction, &QAction::triggered, this, &QWidget::showNormal);
    m_quitAction = new QAction(chinese ? QString::fromUtf8("退出程序") : QStringLiteral("exit"), this);
    connect(m_quitAction, &QAction::triggered, qApp, &QCoreApplication::quit);

    m_trayMenu = new QMenu(this);
    m_trayMenu->addAction(m_minimizeAction);
    m_trayMenu->addAction(m_restoreAction);
    m_trayMenu->addSeparator();
    m_trayMenu->addAction(m_quitAction);
    m_trayIcon->setContextMenu(m_trayMenu);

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

void MainWindow::setupBackground()
{
    const QImage image(QStringLiteral(":/resources/background.png"));
    const float f = resizeWindow::scaleFactor();
    const int w = static_cast<int>(static_cast<float>(width()) * f);
    const int h = static_cast<int>(static_cast<float>(height()) * f);
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window,
                 QBrush(QPixmap::fromImage(
                     image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))));
    setPalette(pal);
}

void MainWindow::buildPages()
{
    m_equalizerPage = new equlizerPage(this);
    m_microphonePage = new microphoneSpeakerPage(this);
    m_effectPage = new effectPage(this);
    m_surroundPage = new soundSurround(this);
    m_ledDialog = new app_led(this);

    ui->stackedWidget->addWidget(m_equalizerPage);
    ui->stackedWidget->addWidget(m_surroundPage);
    ui->stackedWidget->addWidget(m_microphonePage);
    ui->stackedWidget->addWidget(m_effectPage);
    // The lighting dialog joins the stack too, so that its button (hidden for now) can show it.
    ui->stackedWidget->addWidget(m_ledDialog);
    ui->stackedWidget->setCurrentWidget(m_equalizerPage);
    qDebug() << "ui->stackedWidget->currentIndex() = " << ui->stackedWidget->currentIndex();

    m_buttonPressed = false;
    clearControlPressed();
}

void MainWindow::clearControlPressed()
{
    m_effectPage->m_controlPressed = false;
    m_equalizerPage->m_controlPressed = false;
    m_microphonePage->m_controlPressed = false;
    m_surroundPage->m_controlPressed = false;
    m_ledDialog->m_controlPressed = false;
}

void MainWindow::setDeviceStatusPicture(bool connected)
{
    ui->deviceStatusPicture->setPixmap(QPixmap(connected ? QStringLiteral(":/resources/enConnect.jpg")
                                                         : QStringLiteral(":/resources/enDisconnect.jpg")));
    ui->deviceStatusPicture->setScaledContents(true);
}

void MainWindow::uncheckPageButtons(std::initializer_list<QWidget *> buttons)
{
    for (QWidget *button : buttons) {
        static_cast<QPushButton *>(button)->setChecked(false);
    }
}

void MainWindow::on_equlizerPageButton_clicked()
{
    uncheckPageButtons({ui->effectPageButton, ui->microphonePageButton, ui->surroundSoundButton,
                        ui->saveConfigButton, ui->selectConfigButton});
    ui->stackedWidget->setCurrentWidget(m_equalizerPage);
    m_surroundPage->closeRotationTimer();
}

void MainWindow::on_effectPageButton_clicked()
{
    uncheckPageButtons({ui->equlizerPageButton, ui->microphonePageButton, ui->surroundSoundButton,
                        ui->saveConfigButton, ui->selectConfigButton});
    ui->stackedWidget->setCurrentWidget(m_effectPage);
    m_surroundPage->closeRotationTimer();
    m_buttonPressed = true;
}

void MainWindow::on_microphonePageButton_clicked()
{
    uncheckPageButtons({ui->effectPageButton, ui->equlizerPageButton, ui->surroundSoundButton,
                        ui->saveConfigButton, ui->selectConfigButton});
    ui->stackedWidget->setCurrentWidget(m_microphonePage);
    m_surroundPage->closeRotationTimer();
}

void MainWindow::on_surroundSoundButton_clicked()
{
    uncheckPageButtons({ui->effectPageButton, ui->microphonePageButton, ui->equlizerPageButton,
                        ui->saveConfigButton, ui->selectConfigButton, ui->aboutButton});
    ui->stackedWidget->setCurrentWidget(m_surroundPage);
    m_surroundPage->startRotationTimer();
}

void MainWindow::on_led_Button_clicked()
{
    uncheckPageButtons({ui->effectPageButton, ui->equlizerPageButton, ui->surroundSoundButton,
                        ui->saveConfigButton, ui->selectConfigButton, ui->microphonePageButton});
    ui->stackedWidget->setCurrentWidget(m_ledDialog);
    m_surroundPage->closeRotationTimer();
}

void MainWindow::hideToTray()
{
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        hide();
        m_trayIcon->setVisible(true);
    } else {
        showMinimized();
    }
}

void MainWindow::on_closeButton_clicked()
{
    hideToTray();
}

void MainWindow::on_minimumButton_clicked()
{
    showMinimized();
}

void MainWindow::on_aboutButton_clicked()
{
    ui->selectConfigButton->setChecked(false);
    ui->saveConfigButton->setChecked(false);
    QDesktopServices::openUrl(QUrl(QStringLiteral(HC_ABOUT_URL), QUrl::TolerantMode));
}

void MainWindow::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::DoubleClick) {
        show();
    }
}

void MainWindow::on_effectPageButton_pressed() { m_buttonPressed = true; }
void MainWindow::on_equlizerPageButton_pressed() { m_buttonPressed = true; }
void MainWindow::on_microphonePageButton_pressed() { m_buttonPressed = true; }
void MainWindow::on_surroundSoundButton_pressed() { m_buttonPressed = true; }
void MainWindow::on_saveConfigButton_pressed() { m_buttonPressed = true; }
void MainWindow::on_selectConfigButton_pressed() { m_buttonPressed = true; }
void MainWindow::on_aboutButton_pressed() { m_buttonPressed = true; }
void MainWindow::on_led_Button_pressed() { m_buttonPressed = true; }

void MainWindow::getHardwareVersion(QString &strVersion)
{
    strVersion = m_presence->hardwareVersion(strVersion);
}

void MainWindow::slotButton(QString s)
{
    qDebug() << s;
}

void MainWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    m_microphonePage->resetMicrophoneDial();
    update();
    m_dragOffset = event->globalPos() - frameGeometry().topLeft();
    event->accept();
}

void MainWindow::mouseMoveEvent(QMouseEvent *event)
{
    const bool blocked = m_buttonPressed || m_equalizerPage->m_controlPressed
                         || m_effectPage->m_controlPressed || m_microphonePage->m_controlPressed
                         || m_surroundPage->m_controlPressed || m_ledDialog->m_controlPressed;
    if ((event->buttons() & Qt::LeftButton) && !blocked) {
        move(event->globalPos() - m_dragOffset);
        event->accept();
    }
}

void MainWindow::mouseReleaseEvent(QMouseEvent *)
{
    m_buttonPressed = false;
    clearControlPressed();
}

void MainWindow::resizeAllUI()
{
    auto *mapper = new QSignalMapper(this);
    for (QObject *child : children()) {
        if (qstrcmp(child->metaObject()->className(), "QWidget") != 0) {
            continue;
        }
        auto *central = static_cast<QWidget *>(child);
        resizeWindow::resizeUI(central);
        for (QObject *grandChild : central->children()) {
            qDebug() << grandChild->metaObject()->className();
            if (auto *button = qobject_cast<QPushButton *>(grandChild)) {
                mapper->setMapping(button, button->text());
                connect(button, &QPushButton::clicked, mapper,
                        static_cast<void (QSignalMapper::*)()>(&QSignalMapper::map));
            }
        }
    }
    connect(mapper, &QSignalMapper::mappedString, this, &MainWindow::slotButton);

    resizeWindow::resizeUI(m_equalizerPage);
    resizeWindow::resizeUI(m_microphonePage);
    resizeWindow::resizeUI(m_effectPage);
    resizeWindow::resizeUI(m_surroundPage);
    // The lighting dialog lives in the stack like the other pages, so it shrinks like them.
    resizeWindow::resizeUI(m_ledDialog);
    resizeWindow::resizeUI(this);
}
