// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/backgroundpicture.h"

BackgroundPicture::BackgroundPicture(const QString &path, const QSize &size)
    : m_image(std::async(std::launch::async, [path, size] {
        const QImage image(path);
        return image.isNull() ? image
                              : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }))
{
}

// A picture nobody took is still waited for: the worker must not outlive what it reads.
BackgroundPicture::~BackgroundPicture() = default;

QPixmap BackgroundPicture::take()
{
    return m_image.valid() ? QPixmap::fromImage(m_image.get()) : QPixmap();
}
