// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include <functional>

class DevicePresence;
class QWidget;

// The main window for the keyboard and for screen readers: every control of the window and
// of its pages in one Tab cycle in screen order, the page buttons told as page tabs, the
// connection state as text, the shortcuts, and the focus mark. It knows the window by its
// form's widgets; the pages reach it as widgets, from whoever builds them.
namespace WindowAccessibility {

// One page of the window, in the order of the page buttons from the left.
struct PageTab
{
    QWidget *page; // what the stack shows for its button
    QList<QWidget *> controls; // its controls in Tab order
    std::function<void()> show; // what a click on its button does
};

void install(QWidget *window, const QList<PageTab> &pages, DevicePresence *presence);

// The window's own controls in Tab order, before the page's.
QList<QWidget *> tabOrder(QWidget *window);

} // namespace WindowAccessibility
