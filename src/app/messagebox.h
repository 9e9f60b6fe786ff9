#pragma once

// The receiver of user messages: shows each as an information box without parent, with the
// message's title, its text and an OK button. A message whose title and text match a box
// still open is not shown again, and closing a box never ends the program, even while the
// main window is hidden in the tray.
namespace MessageBox {

void install();

} // namespace MessageBox
