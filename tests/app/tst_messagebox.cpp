// SPDX-License-Identifier: GPL-3.0-or-later
// The boxes the user really sees (the application's receiver, not a recording hook): a box
// never ends the program, an identical box is never stacked on one still open, and a held
// slider does not go on raising boxes.
#include "app/messagebox.h"
#include "app/trayicon.h"
#include "common/devicelink.h"
#include "device/cmaincontrol.h"
#include "device/usermessage.h"
#include "pages/equlizerpage.h"
#include "virtual-headset/virtualheadset.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QSlider>
#include <QStyle>
#include <QStyleFactory>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Program exit codes the tests tell apart: the loop quit by itself (0), or the test ended it
// because the program was still running.
constexpr int StillRunning = 42;

QList<QMessageBox *> visibleBoxes()
{
    QList<QMessageBox *> boxes;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible()) {
            boxes << box;
        }
    }
    return boxes;
}

// Watches the boxes as the user would see them, from inside their own event loops: how many
// were ever shown, how many were open at once, what they said; and answers the newest one
// with OK whenever `answerWhen` says so.
class BoxWatcher : public QObject
{
public:
    using Condition = std::function<bool(QMessageBox *newest)>;

    explicit BoxWatcher(Condition answerWhen)
        : m_answerWhen(std::move(answerWhen))
    {
        connect(&m_timer, &QTimer::timeout, this, &BoxWatcher::look);
        m_timer.start(5);
    }

    int shown() const { return m_shown; }
    int mostOpenAtOnce() const { return m_mostOpen; }
    QStringList texts() const { return m_texts; }
    void look()
    {
        const QList<QMessageBox *> boxes = visibleBoxes();
        m_mostOpen = qMax(m_mostOpen, boxes.size());
        for (QMessageBox *box : boxes) {
            if (!m_seen.contains(box)) {
                // Boxes live on the stack: the next one may well get the same address.
                m_seen.insert(box);
                connect(box, &QObject::destroyed, this, [this, box] { m_seen.remove(box); });
                ++m_shown;
                m_opened.start();
                m_texts << box->windowTitle() + QStringLiteral(": ") + box->text();
            }
        }
        QMessageBox *newest = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (newest && newest->isVisible() && m_answerWhen(newest)) {
            newest->button(QMessageBox::Ok)->click();
        }
    }
    qint64 newestOpenFor() const { return m_opened.elapsed(); }

private:
    Condition m_answerWhen;
    QTimer m_timer;
    QSet<QMessageBox *> m_seen;
    QStringList m_texts;
    int m_shown = 0;
    int m_mostOpen = 0;
    QElapsedTimer m_opened;
};

// Runs the application's own event loop (only there does Qt quit when its last window
// closes): `act` first, then, once the loop has settled, StillRunning. Returns the loop's
// exit code.
int runLoop(const std::function<void()> &act)
{
    QTimer::singleShot(0, [act] {
        act();
        // Two rounds, so that a quit Qt posted when the box closed is handled first.
        QTimer::singleShot(
            0, [] { QTimer::singleShot(0, [] { QCoreApplication::exit(StillRunning); }); });
    });
    return QCoreApplication::exec();
}

} // namespace

class tst_MessageBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void boxWhileHiddenKeepsProgram_data();
    void boxWhileHiddenKeepsProgram();
    void programStillEnds_data();
    void programStillEnds();
    void identicalBoxNotStacked_data();
    void identicalBoxNotStacked();
    void repeatAfterAnswer_data();
    void repeatAfterAnswer();
    void heldSliderRaisesOneBox();
    void textCanBeCopied_data();
    void textCanBeCopied();

private:
    std::unique_ptr<QWidget> m_window;
};

void tst_MessageBox::initTestCase()
{
    Q_INIT_RESOURCE(resources);
    // No headset anywhere: the boxes here are the ones its absence raises.
    VirtualHeadset::reset();
    MessageBox::install();
}

void tst_MessageBox::init()
{
    // The program's window: the user clicks it, then hides it in the tray.
    m_window.reset(new QWidget);
    m_window->resize(400, 300);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTest::mouseClick(m_window.get(), Qt::LeftButton);
    m_window->hide();
}

void tst_MessageBox::cleanup()
{
    for (QMessageBox *box : visibleBoxes()) {
        box->reject();
    }
    m_window.reset();
}

void tst_MessageBox::boxWhileHiddenKeepsProgram_data()
{
    QTest::addColumn<QString>("detail");
    QTest::addColumn<bool>("fromWorker");

    QTest::newRow("plain box") << QString() << false;
    QTest::newRow("box with details")
        << CMainControl::accessDeniedHelp(QStringLiteral("/dev/hidraw3")) << false;
    QTest::newRow("box asked for by the queue worker") << QString() << true;
}

void tst_MessageBox::boxWhileHiddenKeepsProgram()
{
    QFETCH(QString, detail);
    QFETCH(bool, fromWorker);

    BoxWatcher watcher([](QMessageBox *) { return true; });
    const int code = runLoop([&] {
        if (!fromWorker) {
            UserMessage::information(QStringLiteral("Info"), QStringLiteral("open device fail.."),
                                     detail);
            return;
        }
        QThread *worker = QThread::create([&] {
            UserMessage::information(QStringLiteral("Info"), QStringLiteral("open device fail.."),
                                     detail);
        });
        worker->start();
        worker->wait();
        delete worker;
        // The box is on its way to this thread; answered inside its own loop.
        QTRY_COMPARE_WITH_TIMEOUT(watcher.shown(), 1, 5000);
        QTRY_COMPARE(visibleBoxes().size(), 0);
    });
    QCOMPARE(watcher.texts(), QStringList {QStringLiteral("Info: open device fail..")});
    QCOMPARE(code, StillRunning);
}

void tst_MessageBox::programStillEnds_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("tray menu exit") << "exit";
    // What the session manager's "die" request does to a Qt program.
    QTest::newRow("session end") << "session";
    QTest::newRow("window system closes the window") << "close";
}

void tst_MessageBox::programStillEnds()
{
    QFETCH(QString, how);

    TrayIcon tray(m_window.get());
    QAction *exitAction = nullptr;
    for (QAction *action : tray.menu()->actions()) {
        if (action->text() == QLatin1String("exit")) {
            exitAction = action;
        }
    }
    QVERIFY(exitAction);

    // With a box open where the window is hidden; closing the window needs it on screen.
    QTimer::singleShot(0, [&] {
        if (how == QLatin1String("close")) {
            m_window->show();
            QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
            m_window->close();
            return;
        }
        QTimer::singleShot(0, [&] {
            QTRY_COMPARE(visibleBoxes().size(), 1);
            if (how == QLatin1String("exit")) {
                exitAction->trigger();
            } else {
                QEvent quit(QEvent::Quit);
                QCoreApplication::sendEvent(qApp, &quit);
            }
        });
        UserMessage::information(QStringLiteral("Info"),
                                 QStringLiteral("device is not connected.."));
    });
    // Only a program that failed to end gets here.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(StillRunning); });
    guard.start(10000);
    QCOMPARE(QCoreApplication::exec(), 0);
}

void tst_MessageBox::identicalBoxNotStacked_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<int>("shown");

    const QString info = QStringLiteral("Info");
    const QString missing = QStringLiteral("device is not connected..");
    QTest::newRow("same title and text") << info << missing << QString() << 1;
    QTest::newRow("same title and text, other details")
        << info << missing << QStringLiteral("more") << 1;
    QTest::newRow("other text") << info << QStringLiteral("open device fail..") << QString() << 2;
    QTest::newRow("other title") << QStringLiteral("SaveInfo") << missing << QString() << 2;
}

void tst_MessageBox::identicalBoxNotStacked()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, detail);
    QFETCH(int, shown);

    // While the first box is open the second message comes; the boxes are answered once the
    // second call has either returned or opened its own box.
    bool asked = false;
    bool secondReturned = false;
    BoxWatcher watcher(
        [&](QMessageBox *) { return asked && (secondReturned || visibleBoxes().size() == 2); });
    QTimer::singleShot(0, [&] {
        asked = true;
        UserMessage::information(title, text, detail);
        secondReturned = true;
    });
    UserMessage::information(QStringLiteral("Info"), QStringLiteral("device is not connected.."));
    QCOMPARE(watcher.shown(), shown);
    QCOMPARE(watcher.mostOpenAtOnce(), shown);
    QVERIFY(visibleBoxes().isEmpty());
}

void tst_MessageBox::repeatAfterAnswer_data()
{
    QTest::addColumn<QString>("between");
    QTest::addColumn<int>("shown");

    // A timer that tries again after the user answered (the rotation every 3 s).
    QTest::newRow("nothing") << "" << 1;
    QTest::newRow("the program sends itself a press") << "synthetic" << 1;
    // The user acts again: that action gets its box.
    QTest::newRow("the user clicks") << "click" << 2;
    QTest::newRow("the user presses a key") << "key" << 2;
}

void tst_MessageBox::repeatAfterAnswer()
{
    QFETCH(QString, between);
    QFETCH(int, shown);

    BoxWatcher watcher([](QMessageBox *) { return true; });
    const QString text = QStringLiteral("open device fail..");
    UserMessage::information(QStringLiteral("Info"), text);
    QCOMPARE(watcher.shown(), 1);

    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    if (between == QLatin1String("click")) {
        QTest::mouseClick(m_window.get(), Qt::LeftButton);
    } else if (between == QLatin1String("key")) {
        QTest::keyClick(m_window.get(), Qt::Key_Space);
    } else if (between == QLatin1String("synthetic")) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(m_window.get(), &press);
    }
    m_window->hide();

    UserMessage::information(QStringLiteral("Info"), text);
    QCOMPARE(watcher.shown(), shown);
    // Another message was never answered: it is shown whatever happened in between.
    UserMessage::information(QStringLiteral("Info"), QStringLiteral("device is not connected.."));
    QCOMPARE(watcher.shown(), shown + 1);
}

void tst_MessageBox::heldSliderRaisesOneBox()
{
    // With the headset absent every change of an equalizer band is answered with a box. The
    // user clicks the groove once and lets go over the box; the box is answered after a while.
    TestSupport::setHeadsetConnected(false);
    QWidget host;
    host.resize(1111, 522);
    auto *page = new equlizerPage(&host);
    page->setParent(&host, Qt::Widget);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    auto *slider = page->findChild<QSlider *>(QStringLiteral("verticalSlider3"));
    QVERIFY(slider);
    QCOMPARE(slider->value(), 0);

    BoxWatcher watcher([&](QMessageBox *) { return watcher.newestOpenFor() >= 300; });
    const QPoint groove(slider->width() / 2, 5); // above the handle: towards +12 dB
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, groove);
    // Time for an auto-repeat to show itself: it starts 500 ms after the click's own step and
    // steps every 50 ms. Nothing here depends on it not coming sooner.
    QTest::qWait(1500);
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, groove);
    QTRY_VERIFY(visibleBoxes().isEmpty());

    QCOMPARE(watcher.mostOpenAtOnce(), 1);
    QCOMPARE(watcher.texts(), QStringList {QStringLiteral("Info: device is not connected..")});
    QCOMPARE(slider->value(), slider->pageStep());
}

// A box that gives an address (or an error to look up) lets the user select its text to copy,
// also in a style the user picked (-style) whose boxes are not selectable by themselves.
void tst_MessageBox::textCanBeCopied_data()
{
    QTest::addColumn<QString>("style");
    QTest::newRow("fusion") << "fusion";
    QTest::newRow("windows") << "windows";
}

void tst_MessageBox::textCanBeCopied()
{
    QFETCH(QString, style);
    const QString before = QApplication::style()->objectName();
    QApplication::setStyle(QStyleFactory::create(style));
    const auto restore
        = qScopeGuard([&] { QApplication::setStyle(QStyleFactory::create(before)); });
    const QString text = QStringLiteral("see https://example.org/where");
    QString selected;
    BoxWatcher watcher([&](QMessageBox *box) {
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        if (!label || !label->isVisible()) {
            return false;
        }
        // A drag across the whole text with the left button held.
        const int y = label->height() / 2;
        const QPoint from(1, y);
        const QPoint to(label->width() - 1, y);
        QMouseEvent press(QEvent::MouseButtonPress, from, label->mapToGlobal(from), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent move(QEvent::MouseMove, to, label->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, to, label->mapToGlobal(to), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(label, &press);
        QCoreApplication::sendEvent(label, &move);
        QCoreApplication::sendEvent(label, &release);
        selected = label->selectedText();
        return true;
    });
    UserMessage::information(QStringLiteral("Info"), text);
    QCOMPARE(watcher.shown(), 1);
    QCOMPARE(selected, text);
}

QTEST_MAIN(tst_MessageBox)
#include "tst_messagebox.moc"
