// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QDialog;
class QWidget;

// Keys that move around the window never act: they move the focus, and only Space or Enter
// presses the button that has it.
namespace KeyboardNavigation {

// Every button below `root`: the arrow keys move the focus within a button's exclusive group
// (its auto-exclusive siblings) without pressing anything, Enter and Return press the focused
// button like Space, and every button of a group stays a Tab stop of its own.
void installOnButtons(QWidget *root);

// A page that lives inside the window: Escape, and Enter or Return that no control took,
// neither hide it nor press a button for it.
void keepPageOpen(QDialog *page);

// The next (or previous) widget after `from` in its window's Tab cycle that takes the focus
// by Tab now; `from` itself when there is none.
QWidget *nextTabStop(QWidget *from, bool forward);

} // namespace KeyboardNavigation
