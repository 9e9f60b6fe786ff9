#pragma once

#include <QString>

#include <functional>

// Every box the user sees goes through here, so that tests can record the boxes
// instead of blocking on a modal dialog, and so that code on the queue worker can
// ask for a box without touching widgets off the GUI thread.
namespace UserMessage {

// An information box without parent: the given title, the text and an OK button.
// On the GUI thread it is modal and returns when closed; from any other thread the
// box is handed to the GUI thread and the call returns at once.
void information(const QString &title, const QString &text);

// Tests install a hook that receives every box instead of showing it. The hook runs
// on the GUI thread, like the box would. An empty hook restores the real box.
using Hook = std::function<void(const QString &title, const QString &text)>;
void setHook(Hook hook);

} // namespace UserMessage
