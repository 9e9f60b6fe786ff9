// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

// The forms are laid out for a screen 1920 logical pixels wide; narrower screens (and
// scaled desktops, whose logical width is smaller) shrink the interface by one factor,
// once, at start-up.
class resizeWindow : public QObject
{
    Q_OBJECT

public:
    resizeWindow() = delete;

    // Primary screen width / 1920, at most 1; read afresh on every call.
    static float scaleFactor();

    // Scales the widget's direct child widgets (place, size, font, picture) and the
    // widget's own size. Grandchildren are left to their own parents' pass.
    static void resizeUI(QWidget *widget);
};
