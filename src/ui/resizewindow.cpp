// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/resizewindow.h"

#include "platform/screenmetrics.h"

#include <QDebug>
#include <QFont>
#include <QPixmap>
#include <QVariant>
#include <QWidget>

namespace {

// Width the forms were laid out for. At this width or above, nothing is scaled.
constexpr int DesignWidth = 1920;

// Scaled integers are truncated, never rounded: the layout was tuned that way and a
// rounded pixel would make neighbouring controls overlap by one.
int scaled(float f, int v)
{
    // With a screen 1366 wide, f = 1366 / 1920 ≈ 0.7115; a 100-pixel width becomes 71.15,
    // truncated to 71.
    return static_cast<int>(f * static_cast<float>(v));
}

void scaleChild(QWidget *child, float f)
{
    // Geometry is in the parent's coordinates, so position and size shrink by the same factor.
    const QRect g = child->geometry();
    child->move(scaled(f, g.x()), scaled(f, g.y()));
    child->resize(scaled(f, g.width()), scaled(f, g.height()));

    const QVariant font = child->property("font");
    // Read through the generic property so any widget type works. A font set in pixels reports a
    // point size of -1 and is left as it is.
    if (font.isValid() && font.canConvert<QFont>()) {
        QFont scaledFont = font.value<QFont>();
        if (scaledFont.pointSizeF() > 0) {
            scaledFont.setPointSizeF(scaledFont.pointSizeF() * f);
            child->setProperty("font", scaledFont);
        }
    }

    // Only widgets with a non-null pixmap property are scaled. The picture is stretched to the
    // truncated size without smoothing.
    const QVariant picture = child->property("pixmap");
    if (picture.isValid() && picture.canConvert<QPixmap>()) {
        const QPixmap pixmap = picture.value<QPixmap>();
        if (!pixmap.isNull()) {
            child->setProperty("pixmap",
                               pixmap.scaled(scaled(f, pixmap.width()), scaled(f, pixmap.height()),
                                             Qt::IgnoreAspectRatio, Qt::FastTransformation));
        }
    }
}

} // namespace

float resizeWindow::scaleFactor()
{
    const int width = ScreenMetrics::primaryWidth();
    if (width >= DesignWidth) {
        return 1.0f;
    }
    // For example, a width of 1366 gives 1366 / 1920 ≈ 0.7115.
    return static_cast<float>(width) / static_cast<float>(DesignWidth);
}

void resizeWindow::resizeUI(QWidget *widget)
{
    if (!widget) {
        return;
    }
    const int w = ScreenMetrics::primaryWidth();
    const int h = ScreenMetrics::primaryHeight();
    qDebug() << "resizeUI " << w << h;
    // This early return also leaves the widget's own size untouched.
    if (w >= DesignWidth) {
        return;
    }
    const float f = static_cast<float>(w) / static_cast<float>(DesignWidth);

    // Only direct children; grandchildren keep their size unless their own parent is passed in.
    for (QObject *object : widget->children()) {
        if (QWidget *child = qobject_cast<QWidget *>(object)) {
            scaleChild(child, f);
        }
    }
    const QRect g = widget->geometry();
    // Only the widget's size shrinks; its position stays where it was.
    widget->resize(scaled(f, g.width()), scaled(f, g.height()));
}
