// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/pagemodel.h"
#include "pages/pageoperation.h"
#include "platform/usbwatcher.h"

#include <QMainWindow>
#include <QPoint>
#include <QSystemTrayIcon>

#include <memory>

class QAction;
class QMenu;
class PageNavigation;
class ConfigFlows;
class AudioEndpoints;
class DevicePresence;
class HeadsetModel;
class TrayIcon;
class WindowFront;
class equlizerPage;
class microphoneSpeakerPage;
class effectPage;
class soundSurround;
class app_led;

namespace Languages {
struct Language;
}

namespace Ui {
class MainWindow;
}

// The program's only window: frameless, fixed in size, with a page stack, the page buttons,
// the connection picture, the language menu and a tray icon. Its constructor wires the whole
// program together.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // `usbWatcher` is the source of device presence; null takes the platform's own.
    // `model` is the headset model the pages show and call (see PageModel for none); while
    // the window lives, the model's operations go through its pages. `audio` is what the
    // volume page sets (null: the platform's shared instance) and `presence` keeps the
    // connection flag (null: one of the window's own on CMainControl::getInstance()).
    // main() builds them all; the tests pass what they need.
    explicit MainWindow(QWidget *parent = nullptr, UsbWatcher *usbWatcher = nullptr,
                        HeadsetModel *model = nullptr, AudioEndpoints *audio = nullptr,
                        DevicePresence *presence = nullptr);
    ~MainWindow() override;

    QString m_strLanguage;

    equlizerPage *equalizerPage() const { return m_equalizerPage; }
    microphoneSpeakerPage *microphonePage() const { return m_microphonePage; }
    effectPage *effectsPage() const { return m_effectPage; }
    soundSurround *surroundPage() const { return m_surroundPage; }
    app_led *ledDialog() const { return m_ledDialog; }
    QSystemTrayIcon *trayIcon() const;
    QMenu *trayMenu() const;
    TrayIcon *tray() const { return m_tray; }
    DevicePresence *devicePresence() const { return m_presence; }
    HeadsetModel *model() const { return m_model.get(); }
    ConfigFlows *configFlows() const { return m_configFlows.get(); }
    bool buttonPressed() const { return m_buttonPressed; }

    // Shows the window, or with `hidden` leaves it in the tray (minimized without a tray).
    void showAtStart(bool hidden);

    // Exactly what a click on the page's button does: the button toggles as a click toggles
    // it, the buttons of its row in the navigation table are unchecked, the page is shown and
    // its on-enter action runs.
    using Page = ::Page;
    void showPage(Page page);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

public slots:
    void loadDefaultSetting();
    void on_closeButton_clicked();
    void iconActivated(QSystemTrayIcon::ActivationReason reason);
    void changeLanguage(QString strLanguage);
    void chooseKoreanLanguage();
    void chooseJanpanLanguage();
    void chooseFrenchLanguage();
    void chooseGermanLanguage();
    void choosePortugueseLanguage();
    void chooseItalianLanguage();
    void chooseSpainLanguage();
    void chooseArabicLanguage();
    void on_cnLanguageButton_clicked();
    void setUIlanguage();
    void on_enLanguageButton_clicked();
    void on_equlizerPageButton_clicked();
    void on_effectPageButton_clicked();
    void on_microphonePageButton_clicked();
    void on_surroundSoundButton_clicked();
    void on_saveConfigButton_clicked();
    void on_selectConfigButton_clicked();
    void slotButton(QString s);
    void resizeAllUI();
    void on_minimumButton_clicked();
    void setupLanguageMenu();
    void on_aboutButton_clicked();
    void getHardwareVersion(QString &strVersion);
    void on_effectPageButton_pressed();
    void on_equlizerPageButton_pressed();
    void on_microphonePageButton_pressed();
    void on_surroundSoundButton_pressed();
    void on_saveConfigButton_pressed();
    void on_selectConfigButton_pressed();
    void on_aboutButton_pressed();
    void on_led_Button_clicked();
    void on_led_Button_pressed();

    void setDeviceStatusPicture(bool connected);

private:
    void connectFormSlots();
    void setupTrayIcon();
    void setupBackground(const QPixmap &picture);
    void buildPages(AudioEndpoints *audio);
    void clearControlPressed();
    void buildNavigation();
    void switchLanguage(const Languages::Language &language);

    Ui::MainWindow *ui;
    PageModel m_model;
    std::unique_ptr<WindowFront> m_front;
    QPoint m_dragOffset;
    bool m_compositorMoves = false; // this drag was handed to the compositor
    bool m_buttonPressed = false;
    equlizerPage *m_equalizerPage = nullptr;
    microphoneSpeakerPage *m_microphonePage = nullptr;
    effectPage *m_effectPage = nullptr;
    soundSurround *m_surroundPage = nullptr;
    app_led *m_ledDialog = nullptr;
    TrayIcon *m_tray = nullptr;
    std::unique_ptr<ConfigFlows> m_configFlows;
    std::unique_ptr<PageNavigation> m_navigation;
    QMenu *m_languageMenu = nullptr;
    UsbWatcher *m_usbWatcher = nullptr;
    DevicePresence *m_presence = nullptr;
};
