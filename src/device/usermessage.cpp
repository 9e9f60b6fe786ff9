// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/usermessage.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

namespace UserMessage {
namespace {

// Both are set and read on the GUI thread only.
Receiver &receiver()
{
    static Receiver r;
    return r;
}

Receiver &hook()
{
    static Receiver h;
    return h;
}

void deliver(const Message &message)
{
    if (hook()) {
        hook()(message);
    } else if (receiver()) {
        receiver()(message);
    }
}

} // namespace

void information(const QString &title, const QString &text, const QString &detail)
{
    const Message message {title, text, detail};
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        return;
    }
    if (QThread::currentThread() == app->thread()) {
        deliver(message);
        return;
    }
    // The worker does not wait for the answer; it only needs the user told.
    QMetaObject::invokeMethod(
        app, [message] { deliver(message); }, Qt::QueuedConnection);
}

void setReceiver(Receiver r)
{
    receiver() = std::move(r);
}

void setHook(Hook h)
{
    if (!h) {
        hook() = nullptr;
        return;
    }
    hook() = [h = std::move(h)](const Message &message) { h(message.title, message.text); };
}

void setMessageHook(Receiver h)
{
    hook() = std::move(h);
}

} // namespace UserMessage
