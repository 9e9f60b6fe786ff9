// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <future>

// The window's background picture, stretched to the window. Decoding and smoothing it is the
// largest single piece of work before the first paint, and needs nothing from the GUI thread:
// it runs on a worker from construction on, beside the building of the pages, and the GUI
// thread only picks the result up.
class BackgroundPicture
{
public:
    BackgroundPicture(const QString &path, const QSize &size);
    ~BackgroundPicture();
    BackgroundPicture(const BackgroundPicture &) = delete;
    BackgroundPicture &operator=(const BackgroundPicture &) = delete;

    // Waits for the worker if it is not done yet. Call once, on the GUI thread (a pixmap
    // belongs there). A picture that cannot be read gives a null pixmap.
    QPixmap take();

private:
    std::future<QImage> m_image;
};
