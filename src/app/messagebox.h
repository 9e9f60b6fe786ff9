#pragma once

// The receiver of user messages: shows each as an information box without parent, with the
// message's title, its text and an OK button.
namespace MessageBox {

void install();

} // namespace MessageBox
