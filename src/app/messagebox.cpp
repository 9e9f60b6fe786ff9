#include "app/messagebox.h"

#include "device/usermessage.h"

#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPair>
#include <QSlider>
#include <QVector>

namespace {

using BoxKey = QPair<QString, QString>;   // title, text

// The boxes open right now (nested: each one's event loop runs inside the one before).
QVector<BoxKey> &openBoxes()
{
    static QVector<BoxKey> boxes;
    return boxes;
}

// A modal box takes the mouse, so the release of a button that held a slider goes to the box
// and the slider never hears of it: it would go on stepping once the box closed, each step
// raising the next box. Posted, so it arrives after whatever raised the box (a slider's own
// press handler, say) has returned and set up its repeat.
void letGoOfSliders()
{
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        if (auto *slider = qobject_cast<QSlider *>(widget)) {
            QCoreApplication::postEvent(
                slider, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(), Qt::LeftButton,
                                        Qt::NoButton, Qt::NoModifier));
        }
    }
}

void show(const UserMessage::Message &message)
{
    const BoxKey key(message.title, message.text);
    // A repeat of a box still open says nothing new; stacking them is how a held slider or
    // a timer buried the window under dozens of boxes.
    if (openBoxes().contains(key)) {
        return;
    }
    openBoxes().append(key);
    {
        QMessageBox box(QMessageBox::Information, message.title, message.text, QMessageBox::Ok);
        if (!message.detail.isEmpty()) {
            box.setDetailedText(message.detail);
        }
        // Without a parent the box counts as a main window to Qt: closing it while the
        // program sits hidden in the tray would end the program.
        box.setAttribute(Qt::WA_QuitOnClose, false);
        box.exec();
    }
    openBoxes().removeOne(key);
    letGoOfSliders();
}

} // namespace

namespace MessageBox {

void install()
{
    UserMessage::setReceiver(&show);
}

} // namespace MessageBox
