// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/screenmetrics.h"

#include <QGuiApplication>
#include <QScreen>

#include <atomic>

namespace ScreenMetrics {
namespace {

std::atomic<int> widthOverride {0};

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
    // Device-independent pixels, the unit the window is laid out in: with desktop scaling
    // (a device pixel ratio of 1.5 or 2) a 1920-pixel-wide screen holds only 1280 or 960 of
    // them, and a layout sized for its physical width would run off the screen.
    if (QScreen *screen = primary()) {
        return screen->geometry().width();
    }
    return 1920;
}

int primaryHeight()
{
    if (QScreen *screen = primary()) {
        return screen->geometry().height();
    }
    return 1080;
}

void setWidthOverride(int width)
{
    widthOverride.store(width);
}

} // namespace ScreenMetrics
