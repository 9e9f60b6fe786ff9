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

Hook &hook()
{
    static Hook h;
    return h;
}

void deliver(const QString &title, const QString &text)
{
    if (hook()) {
        hook()(title, text);
    } else if (receiver()) {
        receiver()(title, text);
    }
}

} // namespace

void information(const QString &title, const QString &text)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        return;
    }
    if (QThread::currentThread() == app->thread()) {
        deliver(title, text);
        return;
    }
    // The worker does not wait for the answer; it only needs the user told.
    QMetaObject::invokeMethod(app, [title, text] { deliver(title, text); }, Qt::QueuedConnection);
}

void setReceiver(Receiver r)
{
    receiver() = std::move(r);
}

void setHook(Hook h)
{
    hook() = std::move(h);
}

} // namespace UserMessage
