#include "app/messagebox.h"

#include "device/usermessage.h"

#include <QMessageBox>

namespace MessageBox {

void install()
{
    UserMessage::setReceiver([](const QString &title, const QString &text) {
        QMessageBox::information(nullptr, title, text, QMessageBox::Ok);
    });
}

} // namespace MessageBox
