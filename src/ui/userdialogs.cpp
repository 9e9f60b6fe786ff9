// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/userdialogs.h"

#include <QColorDialog>
#include <QFileDialog>

namespace UserDialogs {
namespace {

ColorHook &colorHook()
{
    static ColorHook h;
    return h;
}

FileHook &fileHook()
{
    static FileHook h;
    return h;
}

} // namespace

QColor getColor(const QColor &initial)
{
    if (colorHook()) {
        return colorHook()(initial);
    }
    const QColor picked = QColorDialog::getColor(initial, nullptr);
    // QColorDialog reports a cancel as an invalid colour; the program treats it as the initial one.
    return picked.isValid() ? picked : initial;
}

QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                        const QString &filter)
{
    if (fileHook()) {
        return fileHook()(caption, dir, filter);
    }
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

void setColorHook(ColorHook hook)
{
    colorHook() = std::move(hook);
}

void setFileHook(FileHook hook)
{
    fileHook() = std::move(hook);
}

} // namespace UserDialogs
