#include "ui/appstyle.h"
#include "app/commandline.h"
#include "app/graphicsintegration.h"
#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/singleinstance.h"

#include <QApplication>
#include <QMessageBox>
#include <QStyleFactory>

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
    const CommandLine::Options options = CommandLine::parse(argc, argv);
    if (options.action != CommandLine::Options::Action::Run) {
        return CommandLine::report(options);
    }
    CommandLine::installTraceRules(options.verbose);

    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    GraphicsIntegration::paintWithoutOpenGL();
    static ResourceRegistration resources;

    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("headset-companion"));
    app.setOrganizationName(QStringLiteral("headset-companion"));
    // Wayland carries no window icons: task switchers find ours through the desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("headset-companion"));

    MessageBox::install();

    SingleInstance instance;
    if (instance.anotherCopyRuns()) {
        QMessageBox::information(nullptr, QStringLiteral("Warning"),
                                 QString::fromUtf8(" 应用程序已运行！ "), QMessageBox::Ok);
        return 0;
    }

    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    AppStyle::installFontSubstitutions();

    auto *window = new MainWindow(nullptr);
    window->setWindowFlags(Qt::FramelessWindowHint);
    window->showAtStart(options.hidden);
    const int result = app.exec();
    delete window;
    return result;
}
