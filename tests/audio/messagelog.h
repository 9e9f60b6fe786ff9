// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects what the code under test writes to the debug stream while it exists, so a test can
// look for a trace without knowing how many there are or in which order they come.
class MessageLog
{
public:
    MessageLog()
    {
        instance() = this;
        m_previous = qInstallMessageHandler(&MessageLog::handle);
    }

    ~MessageLog()
    {
        qInstallMessageHandler(m_previous);
        instance() = nullptr;
    }

    MessageLog(const MessageLog &) = delete;
    MessageLog &operator=(const MessageLog &) = delete;

    QStringList warnings() const
    {
        QMutexLocker lock(&m_mutex);
        return m_warnings;
    }

    QStringList debug() const
    {
        QMutexLocker lock(&m_mutex);
        return m_debug;
    }

    bool hasWarning(const QString &part) const { return !warnings().filter(part).isEmpty(); }

    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_warnings.clear();
        m_debug.clear();
    }

private:
    static MessageLog *&instance()
    {
        static MessageLog *log = nullptr;
        return log;
    }

    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        MessageLog *log = instance();
        if (!log) {
            return;
        }
        {
            QMutexLocker lock(&log->m_mutex);
            (type == QtDebugMsg ? log->m_debug : log->m_warnings) << text;
        }
        if (log->m_previous) {
            log->m_previous(type, context, text); // still shown in the test's output
        }
    }

    mutable QMutex m_mutex;
    QStringList m_warnings;
    QStringList m_debug;
    QtMessageHandler m_previous = nullptr;
};
