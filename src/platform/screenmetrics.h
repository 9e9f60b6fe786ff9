// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The primary screen's size in device-independent (logical) pixels, behind a seam: tests set
// the width to lay the program out as it would be on a narrower screen.
namespace ScreenMetrics {

int primaryWidth();
int primaryHeight();

// A width > 0 replaces the screen's own until cleared with 0.
void setWidthOverride(int width);

} // namespace ScreenMetrics
