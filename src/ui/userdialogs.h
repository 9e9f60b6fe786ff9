// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

#include <functional>

class QWidget;

// The standard pickers, behind a seam so that tests can answer them instead of a person.
namespace UserDialogs {

// The colour picker, modal and without parent. A cancelled picker gives `initial` back,
// which callers then use like a picked colour.
QColor getColor(const QColor &initial);

// The open-file dialog; an empty string when cancelled.
QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                        const QString &filter);

using ColorHook = std::function<QColor(const QColor &initial)>;
using FileHook
    = std::function<QString(const QString &caption, const QString &dir, const QString &filter)>;
void setColorHook(ColorHook hook);
void setFileHook(FileHook hook);

} // namespace UserDialogs
