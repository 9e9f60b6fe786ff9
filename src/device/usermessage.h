// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

// Every box the user sees goes through here. The device layer only posts the message; the
// application installs the receiver that shows it, so this channel needs no GUI library and
// tests can record the boxes instead of blocking on a modal dialog.
namespace UserMessage {

struct Message
{
    QString title;
    QString text;
    // What to do about it, shown below the text on request; empty for most messages.
    QString detail;
};

using Receiver = std::function<void(const Message &message)>;

// Tell the user: on the GUI thread the receiver runs at once (a modal box returns when
// closed); from any other thread the message is handed to the GUI thread and the call
// returns at once. Without a receiver the message goes nowhere.
void information(const QString &title, const QString &text, const QString &detail = QString());

// The application's receiver: shows the box. Empty removes it.
void setReceiver(Receiver receiver);

// Tests install a hook that receives every message in place of the receiver; it runs on
// the GUI thread, like the box would. An empty hook restores the receiver. The first form
// sees title and text only, the second the whole message.
using Hook = std::function<void(const QString &title, const QString &text)>;
void setHook(Hook hook);
void setMessageHook(Receiver hook);

} // namespace UserMessage
