// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

// Runs `work` once `window` has painted for the first time, from the event loop, so that
// work nobody needs before the window is on screen stays off the way to it. If the window
// goes away before it ever paints, `work` is dropped.
void runAfterFirstPaint(QWidget *window, std::function<void()> work);
