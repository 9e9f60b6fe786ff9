// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One page on the device link of the virtual headset, the way the page suites need it. Link
// `hc_test_support` and the page libraries.
//
//   TestSupport::PageHost<equlizerPage> host;      // headset attached, connected, worker on
//   QVERIFY(host.exposed());
//   host.page()->setBand(3, 5);
//   QCOMPARE(Wire::received(), QStringList{...});
//   QVERIFY(host.boxes.texts().isEmpty());
//
// The page sits on a black host the size of the main window's stack, as it does there.

#include "common/devicetestsupport.h"
#include "common/wire.h"

#include <QTest>
#include <QWidget>

#include <memory>
#include <utility>

namespace TestSupport {

// The device link from scratch (see resetDeviceLink), the virtual headset plugged in, the
// connection flag as `connected`, and the worker running.
inline void attachHeadset(bool connected = true)
{
    resetDeviceLink();
    VirtualHeadset::attach();
    setHeadsetConnected(connected);
    CMainControl::getInstance()->startMsgTask();
}

template<class Page> class PageHost
{
public:
    // `args` follow the parent in the page's constructor (its CMainControl, its endpoints).
    template<class... Args>
    explicit PageHost(Args &&...args)
        : m_host(new QWidget)
    {
        attachHeadset();
        m_host->setStyleSheet(QStringLiteral("background: black;"));
        m_host->resize(1111, 522);
        m_page = new Page(m_host.get(), std::forward<Args>(args)...);
        m_page->setParent(m_host.get(), Qt::Widget);
        m_host->show();
    }
    ~PageHost()
    {
        // The worker traces to whatever message handler the test installs; it stops before
        // the next case sets one up.
        CMainControl::getInstance()->stopMsgTask();
    }
    PageHost(const PageHost &) = delete;
    PageHost &operator=(const PageHost &) = delete;

    bool exposed() { return QTest::qWaitForWindowExposed(m_host.get()); }
    Page *page() const { return m_page; }
    QWidget *host() const { return m_host.get(); }

    // The page's widget of that name; the test stops when there is none.
    template<class Widget> Widget *child(const char *name) const
    {
        auto *widget = m_page->template findChild<Widget *>(QLatin1String(name));
        if (!widget) {
            qFatal("no widget %s", name);
        }
        return widget;
    }

    BoxRecorder boxes;

private:
    std::unique_ptr<QWidget> m_host;
    Page *m_page = nullptr;
};

} // namespace TestSupport
