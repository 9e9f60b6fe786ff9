#include "app/messagebox.h"

#include "device/usermessage.h"

#include <QMessageBox>

namespace MessageBox {

void install()
{
    UserMessage::setReceiver([](const UserMessage::Message &message) {
        if (message.detail.isEmpty()) {
            QMessageBox::information(nullptr, message.title, message.text, QMessageBox::Ok);
            return;
        }
        QMessageBox box(QMessageBox::Information, message.title, message.text, QMessageBox::Ok);
        box.setDetailedText(message.detail);
        box.exec();
    });
}

} // namespace MessageBox
