// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/messagebox.h"

#include "device/usermessage.h"

#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPair>
#include <QPointer>
#include <QSlider>
#include <QTextEdit>
#include <QVector>

namespace {

using BoxKey = QPair<QString, QString>; // title, text

// The boxes open right now (nested: each one's event loop runs inside the one before).
QVector<BoxKey> &openBoxes()
{
    static QVector<BoxKey> boxes;
    return boxes;
}

// Boxes the user answered since their last action. A repeat that no action asked for (the
// rotation's next report to a headset that cannot be opened, every 3 s) would otherwise be
// back seconds after every answer; the user's next press, key or wheel turn asks again.
QVector<BoxKey> &answeredBoxes()
{
    static QVector<BoxKey> boxes;
    return boxes;
}

class UserActionWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
            if (event->spontaneous()) {
                answeredBoxes().clear();
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

// A modal box takes the mouse, so the release of a button that held a slider goes to the box
// and the slider never hears of it: it would go on stepping once the box closed, each step
// raising the next box. Posted, so it arrives after whatever raised the box (a slider's own
// press handler, say) has returned and set up its repeat.
void letGoOfSliders()
{
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        if (auto *slider = qobject_cast<QSlider *>(widget)) {
            QCoreApplication::postEvent(slider,
                                        new QMouseEvent(QEvent::MouseButtonRelease, QPointF(),
                                                        Qt::LeftButton, Qt::NoButton,
                                                        Qt::NoModifier));
        }
    }
}

void show(const UserMessage::Message &message)
{
    const BoxKey key(message.title, message.text);
    // A repeat of a box still open says nothing new; stacking them is how a held slider or
    // a timer buried the window under dozens of boxes.
    if (openBoxes().contains(key) || answeredBoxes().contains(key)) {
        return;
    }
    openBoxes().append(key);
    {
        QMessageBox box(QMessageBox::Information, message.title, message.text, QMessageBox::Ok);
        // What a box says can be copied: an address to open by hand, an error to look up.
        box.setTextInteractionFlags(Qt::TextSelectableByMouse);
        if (!message.detail.isEmpty()) {
            box.setDetailedText(message.detail);
            // The details hold commands to copy into a terminal: wide enough that they stay
            // on one line each.
            if (auto *details = box.findChild<QTextEdit *>()) {
                details->setMinimumWidth(details->fontMetrics().averageCharWidth() * 76);
                details->setLineWrapMode(QTextEdit::WidgetWidth);
            }
        }
        // Without a parent the box counts as a main window to Qt: closing it while the
        // program sits hidden in the tray would end the program.
        box.setAttribute(Qt::WA_QuitOnClose, false);
        box.exec();
    }
    openBoxes().removeOne(key);
    answeredBoxes().append(key);
    letGoOfSliders();
}

} // namespace

namespace MessageBox {

void install()
{
    static QPointer<UserActionWatch> watch;
    if (!watch) {
        watch = new UserActionWatch(qApp);
        qApp->installEventFilter(watch);
    }
    UserMessage::setReceiver(&show);
}

} // namespace MessageBox
