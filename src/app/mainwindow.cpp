// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow.h"

#include "buildconfig.h"
#include "ui_mainwindow.h"

#include "app/backgroundpicture.h"
#include "app/configflows.h"
#include "app/devicepresence.h"
#include "app/languageswitcher.h"
#include "app/pagenavigation.h"
#include "app/trayicon.h"
#include "app/windowaccessibility.h"
#include "app/windowfront.h"
#include "device/cmaincontrol.h"
#include "device/usermessage.h"
#include "model/headsetmodel.h"
#include "pages/app_led.h"
#include "pages/effectpage.h"
#include "pages/equlizerpage.h"
#include "pages/microphonespeakerpage.h"
#include "pages/pageaccessibility.h"
#include "pages/soundsurround.h"
#include "settings/configfile.h"
#include "settings/languages.h"
#include "ui/afterfirstpaint.h"
#include "ui/appstyle.h"
#include "ui/resizewindow.h"
#include "ui/userdialogs.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QUrl>
#include <QWindow>

namespace {

// The window's size before scaling, scaled: what the background picture is stretched to.
QSize backgroundSize(const QWidget *window)
{
    const float f = resizeWindow::scaleFactor();
    return QSize(static_cast<int>(static_cast<float>(window->width()) * f),
                 static_cast<int>(static_cast<float>(window->height()) * f));
}

} // namespace

MainWindow::MainWindow(QWidget *parent, UsbWatcher *usbWatcher, HeadsetModel *model,
                       AudioEndpoints *audio, DevicePresence *presence)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
    , m_model(model)
    , m_dragOffset(0, 0)
{
    ui->setupUi(this);
    // Decoded on a worker while everything else is built; in place before the window shows.
    BackgroundPicture background(QStringLiteral(":/resources/background.png"),
                                 backgroundSize(this));
    connectFormSlots();
    // Searching the icon theme takes as long as building a page: the built-in icon until the
    // window is up.
    setWindowIcon(QIcon(QStringLiteral(":/resources/ZYR.ico")));
    runAfterFirstPaint(
        this, [this] { setWindowIcon(QIcon::fromTheme(QStringLiteral(HC_APP_ID), windowIcon())); });
    for (QPushButton *button :
         {ui->equlizerPageButton, ui->effectPageButton, ui->microphonePageButton,
          ui->surroundSoundButton, ui->saveConfigButton, ui->selectConfigButton, ui->aboutButton,
          ui->led_Button}) {
        button->setStyleSheet(QLatin1String(AppStyle::NavigationButton));
    }
    ui->stackedWidget->setStyleSheet(QLatin1String(AppStyle::TransparentStack));
    for (QWidget *label :
         {static_cast<QWidget *>(ui->logoPicture), static_cast<QWidget *>(ui->languageText),
          static_cast<QWidget *>(ui->statusbar)}) {
        label->setStyleSheet(QLatin1String(AppStyle::WhiteText));
    }
    ui->languageButton->setStyleSheet(QLatin1String(AppStyle::TransparentButton));
    // The window has a fixed size; a grip in its corner would promise otherwise.
    ui->statusbar->setSizeGripEnabled(false);

    CMainControl::getInstance()->startMsgTask();
    CMainControl::getInstance()->m_deviceConnected = false;

    setupTrayIcon();

    ui->logoPicture->setPixmap(QPixmap(QStringLiteral(":/resources/1.png")));
    ui->logoPicture->setScaledContents(true);
    ui->minimumButton->setStyleSheet(tr("border-image:url(:/resources/minimize.jpg);"));
    ui->closeButton->setStyleSheet(tr("border-image:url(:/resources/close.png);"));
    setDeviceStatusPicture(false);

    setupLanguageMenu();
    buildPages(audio);

    // Device presence: the start-up scan now, changes once the window is up.
    m_usbWatcher = usbWatcher ? usbWatcher : UsbWatcher::create(this);
    m_presence = presence ? presence : new DevicePresence(CMainControl::getInstance(), this);
    connect(m_presence, &DevicePresence::statusPictureChanged, this,
            &MainWindow::setDeviceStatusPicture);
    connect(m_presence, &DevicePresence::statusPictureChanged, m_model.get(),
            &HeadsetModel::refreshConnected);
    // An open that failed or worked again, the queue worker's included (queued to this
    // thread): Connected says whether messages reach the headset.
    connect(CMainControl::getInstance(), &CMainControl::lastOpenWorkedChanged, m_model.get(),
            &HeadsetModel::refreshConnected);
    QStringList paths;
    QString scanError;
    m_usbWatcher->scanUsbDevices(paths, scanError);
    m_presence->applyScan(paths);

    loadDefaultSetting();

    // The separator after the last page button would lead nowhere.
    ui->line_8->hide();

    setUIlanguage();
    resizeAllUI();
    setFixedSize(width(), height());
    setupBackground(background.take());

    connect(m_usbWatcher, &UsbWatcher::deviceChanged, m_presence, &DevicePresence::handleChange);
    if (!m_usbWatcher->startMonitoring()) {
        qDebug() << "USB device watch not started: plugging the headset in or out goes unnoticed";
    }

    PageAccessibility::install(m_equalizerPage);
    PageAccessibility::install(m_effectPage);
    PageAccessibility::install(m_microphonePage);
    PageAccessibility::install(m_surroundPage);
    PageAccessibility::install(m_ledDialog);
    const auto tab = [this](QWidget *page, Page id) {
        return WindowAccessibility::PageTab {page, PageAccessibility::tabOrder(page),
                                             [this, id] { showPage(id); }};
    };
    // In the order of the page buttons.
    WindowAccessibility::install(
        this,
        {tab(m_surroundPage, Page::Surround), tab(m_effectPage, Page::Effect),
         tab(m_microphonePage, Page::Microphone), tab(m_equalizerPage, Page::Equalizer),
         tab(m_ledDialog, Page::Lighting)},
        m_presence);
    setFocus(Qt::OtherFocusReason);
}

MainWindow::~MainWindow()
{
    // The model may outlive the window; its operations no longer have pages to go through.
    if (m_model->front() == m_front.get()) {
        m_model->setFront(nullptr);
    }
    delete ui;
}

// The form's buttons reach their on_<button>_<signal> slots through these connections rather
// than by name: connecting by name warns about the two language slots, which have no button
// in the form (the language menu calls them).
void MainWindow::connectFormSlots()
{
    connect(ui->closeButton, &QPushButton::clicked, this, &MainWindow::on_closeButton_clicked);
    connect(ui->minimumButton, &QPushButton::clicked, this, &MainWindow::on_minimumButton_clicked);
    const struct
    {
        QPushButton *button;
        void (MainWindow::*clicked)();
        void (MainWindow::*pressed)();
    } pageButtons[] = {
        {ui->equlizerPageButton, &MainWindow::on_equlizerPageButton_clicked,
         &MainWindow::on_equlizerPageButton_pressed},
        {ui->effectPageButton, &MainWindow::on_effectPageButton_clicked,
         &MainWindow::on_effectPageButton_pressed},
        {ui->microphonePageButton, &MainWindow::on_microphonePageButton_clicked,
         &MainWindow::on_microphonePageButton_pressed},
        {ui->surroundSoundButton, &MainWindow::on_surroundSoundButton_clicked,
         &MainWindow::on_surroundSoundButton_pressed},
        {ui->saveConfigButton, &MainWindow::on_saveConfigButton_clicked,
         &MainWindow::on_saveConfigButton_pressed},
        {ui->selectConfigButton, &MainWindow::on_selectConfigButton_clicked,
         &MainWindow::on_selectConfigButton_pressed},
        {ui->aboutButton, &MainWindow::on_aboutButton_clicked, &MainWindow::on_aboutButton_pressed},
        {ui->led_Button, &MainWindow::on_led_Button_clicked, &MainWindow::on_led_Button_pressed},
    };
    for (const auto &entry : pageButtons) {
        connect(entry.button, &QPushButton::clicked, this, entry.clicked);
        connect(entry.button, &QPushButton::pressed, this, entry.pressed);
    }
}

void MainWindow::setupTrayIcon()
{
    m_tray = new TrayIcon(this);
    connect(m_tray, &TrayIcon::activated, this, &MainWindow::iconActivated);
}

void MainWindow::setupBackground(const QPixmap &picture)
{
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, QBrush(picture));
    setPalette(pal);
}

void MainWindow::buildPages(AudioEndpoints *audio)
{
    HeadsetModel *model = m_model.get();
    m_equalizerPage = new equlizerPage(this, model);
    m_microphonePage = new microphoneSpeakerPage(this, audio, model);
    m_effectPage = new effectPage(this, model);
    m_surroundPage = new soundSurround(this, model);
    m_ledDialog = new app_led(this, model);
    m_front = std::make_unique<WindowFront>(m_equalizerPage, m_effectPage, m_surroundPage,
                                            m_ledDialog, m_microphonePage);
    model->setFront(m_front.get());

    ui->stackedWidget->addWidget(m_equalizerPage);
    ui->stackedWidget->addWidget(m_surroundPage);
    ui->stackedWidget->addWidget(m_microphonePage);
    ui->stackedWidget->addWidget(m_effectPage);
    // The lighting dialog joins the stack too, so that its button (hidden for now) can show it.
    ui->stackedWidget->addWidget(m_ledDialog);
    ui->stackedWidget->setCurrentWidget(m_equalizerPage);
    m_configFlows = std::make_unique<ConfigFlows>(m_equalizerPage, m_effectPage, m_surroundPage);
    buildNavigation();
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
    ui->deviceStatusPicture->setPixmap(
        QPixmap(connected ? QStringLiteral(":/resources/enConnect.jpg")
                          : QStringLiteral(":/resources/enDisconnect.jpg")));
    ui->deviceStatusPicture->setScaledContents(true);
}

void MainWindow::buildNavigation()
{
    QPushButton *const equalizer = ui->equlizerPageButton;
    QPushButton *const effect = ui->effectPageButton;
    QPushButton *const microphone = ui->microphonePageButton;
    QPushButton *const surround = ui->surroundSoundButton;
    QPushButton *const save = ui->saveConfigButton;
    QPushButton *const select = ui->selectConfigButton;
    QPushButton *const about = ui->aboutButton;
    QPushButton *const led = ui->led_Button;
    soundSurround *const stage = m_surroundPage;
    const auto leaveSurround = [stage] { stage->closeRotationTimer(); };
    // Only the surround button unchecks About; a click on the effect button also keeps the
    // window still until the next release on it.
    m_navigation = std::make_unique<PageNavigation>(
        ui->stackedWidget,
        std::vector<PageNavigation::Row> {
            {Page::Equalizer,
             equalizer,
             m_equalizerPage,
             {effect, microphone, surround, save, select, led},
             leaveSurround},
            {Page::Effect,
             effect,
             m_effectPage,
             {equalizer, microphone, surround, save, select, led},
             [this, stage] {
                 stage->closeRotationTimer();
                 m_buttonPressed = true;
             }},
            {Page::Microphone,
             microphone,
             m_microphonePage,
             {effect, equalizer, surround, save, select, led},
             leaveSurround},
            {Page::Surround,
             surround,
             m_surroundPage,
             {effect, microphone, equalizer, save, select, about, led},
             [stage] { stage->startRotationTimer(); }},
            {Page::Lighting,
             led,
             m_ledDialog,
             {effect, equalizer, surround, save, select, microphone},
             leaveSurround},
        });
}

void MainWindow::showPage(Page page)
{
    m_navigation->show(page);
}

void MainWindow::on_equlizerPageButton_clicked()
{
    m_navigation->clicked(Page::Equalizer);
}
void MainWindow::on_effectPageButton_clicked()
{
    m_navigation->clicked(Page::Effect);
}
void MainWindow::on_microphonePageButton_clicked()
{
    m_navigation->clicked(Page::Microphone);
}
void MainWindow::on_surroundSoundButton_clicked()
{
    m_navigation->clicked(Page::Surround);
}
void MainWindow::on_led_Button_clicked()
{
    m_navigation->clicked(Page::Lighting);
}

void MainWindow::on_closeButton_clicked()
{
    m_tray->hideWindow();
}

void MainWindow::on_minimumButton_clicked()
{
    showMinimized();
}

void MainWindow::showAtStart(bool hidden)
{
    if (hidden) {
        m_tray->startHidden();
    } else {
        show();
    }
}

void MainWindow::on_aboutButton_clicked()
{
    ui->selectConfigButton->setChecked(false);
    ui->saveConfigButton->setChecked(false);
    const QUrl page(QStringLiteral(HC_ABOUT_URL), QUrl::TolerantMode);
    if (!QDesktopServices::openUrl(page)) {
        // No browser to be found: the address, to copy into one by hand.
        UserMessage::information(
            QStringLiteral("Info"),
            tr("No web browser could be started to open the home page:\n%1").arg(page.toString()));
    }
}

void MainWindow::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::DoubleClick) {
        show();
    }
}

void MainWindow::on_effectPageButton_pressed()
{
    m_buttonPressed = true;
}
void MainWindow::on_equlizerPageButton_pressed()
{
    m_buttonPressed = true;
}
void MainWindow::on_microphonePageButton_pressed()
{
    m_buttonPressed = true;
}
void MainWindow::on_surroundSoundButton_pressed()
{
    m_buttonPressed = true;
}
void MainWindow::on_saveConfigButton_pressed()
{
    m_buttonPressed = true;
}
void MainWindow::on_selectConfigButton_pressed()
{
    m_buttonPressed = true;
}
void MainWindow::on_aboutButton_pressed()
{
    m_buttonPressed = true;
}
void MainWindow::on_led_Button_pressed()
{
    m_buttonPressed = true;
}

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
    m_compositorMoves = false;
    event->accept();
}

void MainWindow::mouseMoveEvent(QMouseEvent *event)
{
    const bool blocked = m_buttonPressed || m_equalizerPage->m_controlPressed
        || m_effectPage->m_controlPressed || m_microphonePage->m_controlPressed
        || m_surroundPage->m_controlPressed || m_ledDialog->m_controlPressed;
    if ((event->buttons() & Qt::LeftButton) && !blocked) {
        if (m_compositorMoves) {
            return;
        }
        // A Wayland client cannot place its own window, so move() does nothing there; the
        // compositor moves it for us. Elsewhere the window keeps moving itself, as it always has.
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && windowHandle()
            && windowHandle()->startSystemMove()) {
            m_compositorMoves = true;
        } else {
            move(event->globalPos() - m_dragOffset);
        }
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
    for (QObject *child : children()) {
        if (qstrcmp(child->metaObject()->className(), "QWidget") != 0) {
            continue;
        }
        auto *central = static_cast<QWidget *>(child);
        resizeWindow::resizeUI(central);
        for (QObject *grandChild : central->children()) {
            qDebug() << grandChild->metaObject()->className();
            if (auto *button = qobject_cast<QPushButton *>(grandChild)) {
                // Traced with the caption it has now, whatever language it speaks later.
                const QString caption = button->text();
                connect(button, &QPushButton::clicked, this,
                        [this, caption] { slotButton(caption); });
            }
        }
    }

    resizeWindow::resizeUI(m_equalizerPage);
    resizeWindow::resizeUI(m_microphonePage);
    resizeWindow::resizeUI(m_effectPage);
    resizeWindow::resizeUI(m_surroundPage);
    // The lighting dialog lives in the stack like the other pages, so it shrinks like them.
    resizeWindow::resizeUI(m_ledDialog);
    resizeWindow::resizeUI(this);
}

// The configuration flows: the start-up load, save and select.

void MainWindow::loadDefaultSetting()
{
    CMainControl *control = CMainControl::getInstance();
    if (!control->openDeviceWithoutWaiting(false)) {
        control->m_deviceConnected = false;
        // The pages still show config.ini, so that a save never writes their defaults over
        // it; the headset gets the settings when it first arrives.
        m_presence->setMessagesForFirstArrival(m_configFlows->loadDefaultsForLater(control));
        return;
    }
    setDeviceStatusPicture(true);
    m_configFlows->loadDefaults();
}

void MainWindow::on_saveConfigButton_clicked()
{
    ui->selectConfigButton->setChecked(false);
    ui->aboutButton->setChecked(false);
    m_configFlows->save(m_strLanguage);
}

void MainWindow::on_selectConfigButton_clicked()
{
    ui->saveConfigButton->setChecked(false);
    ui->aboutButton->setChecked(false);

    const QString fileName = UserDialogs::getOpenFileName(
        this, tr("select configuration file"), QCoreApplication::applicationDirPath(),
        tr("ini Files(*.ini)") + QLatin1String(";;") + tr("Equalizer curves (*.txt *.json)"));
    if (fileName.isEmpty()) {
        return;
    }
    // A curve goes to the equalizer; anything else is a settings file, as before.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("txt") || suffix == QLatin1String("json")) {
        if (m_equalizerPage->importCurve(fileName) == OperationResult::Sent) {
            showPage(Page::Equalizer); // where the sliders show it
        }
        return;
    }
    QString error;
    if (!m_configFlows->loadFile(fileName, &error)) {
        UserMessage::information(tr("select configuration file"), error);
    }
}

QSystemTrayIcon *MainWindow::trayIcon() const
{
    return m_tray->icon();
}

QMenu *MainWindow::trayMenu() const
{
    return m_tray->menu();
}
