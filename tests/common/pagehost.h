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
// The page sits on a black host the size of the main window's stack, as it does there, and
// shows and calls a model on the suites' device link (devicelink.h), handed to it as main()
// hands the program's model to every page.

#include "common/devicelink.h"
#include "common/devicetestsupport.h"
#include "common/wire.h"
#include "model/headsetmodel.h"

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
    enum class Flag { Up, Down }; // the connection flag as the case starts

    // `args` follow the parent in the page's constructor (its endpoints); the model comes last.
    template<class... Args>
    explicit PageHost(Args &&...args)
        : PageHost(Flag::Up, std::forward<Args>(args)...)
    {
    }
    // The same with the connection flag down from the start: the headset is plugged in, but
    // the program has not seen it yet.
    template<class... Args>
    explicit PageHost(Flag flag, Args &&...args)
        : m_host(new QWidget)
    {
        attachHeadset(flag == Flag::Up);
        // Made once the headset stands as the case starts, as the program makes it at start-up.
        m_model = std::make_unique<HeadsetModel>(&deviceLink());
        m_host->setStyleSheet(QStringLiteral("background: black;"));
        m_host->resize(1111, 522);
        m_page = new Page(m_host.get(), std::forward<Args>(args)..., m_model.get());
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
    HeadsetModel *model() const { return m_model.get(); }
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
    std::unique_ptr<HeadsetModel> m_model; // outlives the page
    std::unique_ptr<QWidget> m_host;
    Page *m_page = nullptr;
};

} // namespace TestSupport
