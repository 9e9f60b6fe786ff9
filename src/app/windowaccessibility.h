// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class MainWindow;
class QWidget;

// The main window for the keyboard and for screen readers: every control of the window and
// of its pages named and in one Tab cycle in screen order, the page buttons told as page
// tabs, the connection state as text, the shortcuts, and the focus mark.
namespace WindowAccessibility {

void install(MainWindow *window);

// The window's own controls in Tab order, before the page's.
QList<QWidget *> tabOrder(MainWindow *window);

} // namespace WindowAccessibility
