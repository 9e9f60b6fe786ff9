/*
 * Sends every information box through one function. On the GUI thread it calls the installed hook,
 * or shows the modal box when no hook is set. From any other thread it queues that same call onto
 * the application's thread. Without an application object nothing is shown.
 */
#include "usermessage.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QThread>

namespace UserMessage {
namespace {

Hook &hook()
{
    static Hook h;
    return h;
}

void showOnGuiThread(const QString &title, const QString &text)
{
    if (hook()) {
        hook()(title, text);
        return;
    }
    QMessageBox::information(nullptr, title, text, QMessageBox::Ok);
}

} // namespace

void information(const QString &title, const QString &text)
{
    QCoreApplication *app = QCoreApplication::instance();
    // With no application object there is no GUI thread to show the box on, so the message is
    // dropped.
    if (!app) {
        return;
    }
    if (QThread::currentThread() == app->thread()) {
        showOnGuiThread(title, text);
        return;
    }
    // The worker does not wait for the answer; it only needs the user told.
    QMetaObject::invokeMethod(app, [title, text] { showOnGuiThread(title, text); },
                              Qt::QueuedConnection);
}

void setHook(Hook h)
{
    hook() = std::move(h);
}

} // namespace UserMessage
