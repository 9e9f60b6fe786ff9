// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/busservice.h"
#include "app/commandline.h"
#include "app/devicepresence.h"
#include "app/graphicsintegration.h"
#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/singleinstance.h"
#include "app/trayicon.h"
#include "app/trayquickmenu.h"
#include "device/cmaincontrol.h"
#include "model/headsetlink.h"
#include "model/headsetmodel.h"
#include "model/profilecontroller.h"
#include "platform/autostart.h"
#include "platform/pulseaudioendpoints.h"
#include "platform/udevusbwatcher.h"
#include "settings/configlocation.h"
#include "settings/filesafety.h"
#include "ui/appstyle.h"

#include "buildconfig.h"

#include <QApplication>
#include <QDebug>
#include <QMessageBox>
#include <QStyleFactory>

#include <cstdio>

// The embedded pictures live in a static library, so they are registered by hand before
// the first widget needs one, and unregistered when static objects go at exit. (The macros
// must be expanded outside any namespace.)
static void registerResources()
{
    Q_INIT_RESOURCE(resources);
}

static void unregisterResources()
{
    Q_CLEANUP_RESOURCE(resources);
}

namespace {

struct ResourceRegistration
{
    ResourceRegistration() { registerResources(); }
    ~ResourceRegistration() { unregisterResources(); }
};

} // namespace

int main(int argc, char *argv[])
{
    // Before the application object: --help and --version need no display.
    FileSafety::ignoreFileSizeLimitSignal();
    const CommandLine::Options options = CommandLine::parse(argc, argv);
    if (options.action != CommandLine::Options::Action::Run) {
        return CommandLine::report(options);
    }
    CommandLine::installTraceRules(options.verbose);
    // Qt aborts without a display; say so plainly instead.
    {
        QStringList arguments;
        for (int i = 0; i < argc; ++i) {
            arguments << QString::fromLocal8Bit(argv[i]);
        }
        const QString problem = CommandLine::displayProblem(arguments);
        if (!problem.isEmpty()) {
            std::fputs(problem.toLocal8Bit().constData(), stderr);
            return 1;
        }
    }

    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    GraphicsIntegration::paintWithoutOpenGL();
    static ResourceRegistration resources;

    QApplication app(argc, argv);
    // The name trays show for the icon (a StatusNotifierItem's title).
    app.setApplicationName(QStringLiteral("Headset Companion"));
    app.setOrganizationName(QStringLiteral("headset-companion"));
    // Wayland carries no window icons: task switchers find ours through the desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(HC_APP_ID));

    MessageBox::install();

    SingleInstance instance;
    if (instance.anotherCopyRuns()) {
        QMessageBox::information(nullptr, QStringLiteral("Warning"),
                                 QString::fromUtf8(" 应用程序已运行！ "), QMessageBox::Ok);
        return 0;
    }

    // Start at login as set up by an older version: the entry gets today's name.
    QString autostartError;
    if (!Autostart::moveLegacyEntry(QCoreApplication::applicationFilePath(), &autostartError)) {
        qWarning().noquote() << "start at login:" << autostartError;
    }

    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    AppStyle::installFontSubstitutions();

    // The program's parts: the device link and the model over it, the sound server's
    // endpoints, the USB watcher and the presence it feeds. The window shows them; the tray,
    // the bus and the keyboard layer come with the window and reach the headset through the
    // model.
    CMainControl *control = CMainControl::getInstance();
    ControlLink link(control);
    HeadsetModel model(&link);
    PulseAudioEndpoints audio;
    auto *usbWatcher = new UdevUsbWatcher;
    auto *presence = new DevicePresence(control);

    auto *window = new MainWindow(nullptr, usbWatcher, &model, &audio, presence);
    usbWatcher->setParent(window);
    presence->setParent(window);
    window->setWindowFlags(Qt::FramelessWindowHint);
    // The single-instance lock stays the guard; the bus name is a second one, and a program
    // that cannot have it runs on without the bus.
    auto *bus = new BusService(&model, window->configFlows(), window);
    // Profiles, and the tray's quick settings, act through the model as the window does.
    auto *profiles = new ProfileController(&model, ProfileStore(), window);
    profiles->setOptionsFile(ConfigFile::defaultPath(), ConfigFile::loadPath());
    bus->setProfiles(profiles);
    auto *quickMenu = new TrayQuickMenu(&model, profiles, window, window);
    quickMenu->fill(window->trayMenu());
    QObject::connect(window->tray(), &TrayIcon::menuRebuilt, quickMenu, &TrayQuickMenu::fill);
    QObject::connect(window->devicePresence(), &DevicePresence::arrivedHeadsetOpened, profiles,
                     &ProfileController::headsetArrived);
    if (BusService::sessionBusExpected()) {
        bus->registerOn(QDBusConnection::sessionBus());
    }
    window->showAtStart(options.hidden);
    const int result = app.exec();
    delete window;
    return result;
}
