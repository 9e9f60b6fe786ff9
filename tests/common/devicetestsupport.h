// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared by every suite that goes through the device link. Link `hc_test_support` (it brings
// hc_device, hc_shell and the virtual headset) and include this header.
//
//   TestSupport::BoxRecorder boxes;          // records "Info" boxes instead of showing them
//   TestSupport::resetDeviceLink();          // worker stopped, queue empty, headset unplugged
//   VirtualHeadset::attach();                // a headset, product 0x4000, marker path
//   CMainControl::getInstance()->startMsgTask();
//   ... act ...
//   QVERIFY(VirtualHeadset::waitForReports(3, 5000));
//   QTRY_COMPARE(boxes.texts(), QStringList{"device is not connected.."});
//
// Boxes asked for on the queue worker reach the GUI thread through the event loop, so wait
// for them with QTRY_* or boxes.waitFor(), which process events. Lock the queue with
// ThreadSync::Locker (not QMutexLocker) so that ThreadSanitizer builds see the lock.

#include "common/devicelink.h"
#include "device/cmaincontrol.h"
#include "device/threadsync.h"
#include "device/usermessage.h"
#include "virtual-headset/virtualheadset.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QTest>

#include <mutex>

namespace TestSupport {

// While it lives, every user message is recorded (on the GUI thread, like the real box)
// instead of opening a modal box.
class BoxRecorder
{
public:
    BoxRecorder()
    {
        UserMessage::setMessageHook([this](const UserMessage::Message &message) {
            m_titles << message.title;
            m_texts << message.text;
            m_details << message.detail;
        });
    }
    ~BoxRecorder() { UserMessage::setHook({}); }
    BoxRecorder(const BoxRecorder &) = delete;
    BoxRecorder &operator=(const BoxRecorder &) = delete;

    QStringList titles() const { return m_titles; }
    QStringList texts() const { return m_texts; }
    QStringList details() const { return m_details; }
    // Each box as "title: text", in the order they came.
    QStringList shown() const
    {
        QStringList boxes;
        for (int i = 0; i < m_texts.size(); ++i) {
            boxes << m_titles.at(i) + QStringLiteral(": ") + m_texts.at(i);
        }
        return boxes;
    }
    void clear()
    {
        m_titles.clear();
        m_texts.clear();
        m_details.clear();
    }
    // Processes events until `count` boxes arrived; false after `timeoutMs`.
    bool waitFor(int count, int timeoutMs = 5000)
    {
        QElapsedTimer timer;
        timer.start();
        while (m_texts.size() < count && timer.elapsed() < timeoutMs) {
            QTest::qWait(10);
        }
        return m_texts.size() >= count;
    }

private:
    QStringList m_titles;
    QStringList m_texts;
    QStringList m_details;
};

// While it lives, every message of the Qt debug stream (from any thread) is recorded instead
// of printed, so a test can look for a trace such as "reading time out..".
class TraceRecorder
{
public:
    TraceRecorder() { m_previous = qInstallMessageHandler(&TraceRecorder::record); }
    ~TraceRecorder()
    {
        qInstallMessageHandler(m_previous);
        std::lock_guard<std::mutex> lock(mutex());
        lines().clear();
    }
    TraceRecorder(const TraceRecorder &) = delete;
    TraceRecorder &operator=(const TraceRecorder &) = delete;

    // Every recorded message of this type that contains `text`.
    static QStringList matching(const QString &text, QtMsgType type = QtDebugMsg)
    {
        std::lock_guard<std::mutex> lock(mutex());
        QStringList found;
        for (const auto &line : lines()) {
            if (line.first == type && line.second.contains(text)) {
                found << line.second;
            }
        }
        return found;
    }

private:
    static void record(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        std::lock_guard<std::mutex> lock(mutex());
        lines().append({type, message});
    }
    // A std::mutex: ThreadSanitizer sees through it, unlike QMutex (see threadsync.h).
    static std::mutex &mutex()
    {
        static std::mutex m;
        return m;
    }
    static QList<QPair<QtMsgType, QString>> &lines()
    {
        static QList<QPair<QtMsgType, QString>> l;
        return l;
    }
    QtMessageHandler m_previous = nullptr;
};

// A fresh device link: the worker stopped (and with it the queue emptied), no handle held,
// no product ID learnt, the connection flag false, and the virtual headset reset (nothing
// attached, normal modes, no reports). Start the worker again with startMsgTask() when the
// test needs it.
inline void resetDeviceLink()
{
    CMainControl *control = CMainControl::getInstance();
    control->stopMsgTask();
    control->clearQueue();
    control->m_hidDevice.resetForTesting();
    setHeadsetConnected(false);
    VirtualHeadset::reset();
}

} // namespace TestSupport
