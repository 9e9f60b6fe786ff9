#include "platform/screenmetrics.h"

#include <QGuiApplication>
#include <QScreen>

#include <atomic>

namespace ScreenMetrics {
namespace {

std::atomic<int> widthOverride{0};

QScreen *primary()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance())
               ? QGuiApplication::primaryScreen()
               : nullptr;
}

} // namespace

int primaryWidth()
{
    if (const int w = widthOverride.load(); w > 0) {
        return w;
    }
    // Physical pixels, as the layout was designed in pixels of a 1920-wide screen; with
    // high-DPI scaling on, Qt's logical width would hide a shrunken desktop.
    if (QScreen *screen = primary()) {
        return qRound(screen->geometry().width() * screen->devicePixelRatio());
    }
    return 1920;
}

int primaryHeight()
{
    if (QScreen *screen = primary()) {
        return qRound(screen->geometry().height() * screen->devicePixelRatio());
    }
    return 1080;
}

void setWidthOverride(int width)
{
    widthOverride.store(width);
}

} // namespace ScreenMetrics
