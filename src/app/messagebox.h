// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The receiver of user messages: shows each as an information box without parent, with the
// message's title, its text and an OK button. A message whose title and text match a box
// still open, or one answered since the user last pressed a button or key, is not shown
// again; closing a box never ends the program, even while the main window is hidden in the
// tray. Install once the application exists.
namespace MessageBox {

void install();

} // namespace MessageBox
