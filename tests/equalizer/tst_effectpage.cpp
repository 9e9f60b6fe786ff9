// SPDX-License-Identifier: GPL-3.0-or-later
// The effect page: each environment button shows its picture and sends its curve, checked
// on the wire of the virtual headset; what is saved and loaded, and that loading is silent.

#include "common/pagehost.h"
#include "equalizerwire.h"

#include "device/cmaincontrol.h"
#include "device/usermessage.h"
#include "pages/effectpage.h"
#include "pages/equlizerpage.h"
#include "settings/configfile.h"
#include "settings/configsave.h"
#include "ui/appstyle.h"
#include "virtual-headset/virtualheadset.h"

#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

using EqualizerWire::frames;
using EqualizerWire::Gains;
using EqualizerWire::wireOf;

namespace {

// The order matches the rows below: index 2 is outdoor, which several tests click first, and index
// 4 is the button checked as built.
const char *const Buttons[5] = {"theaterEffectButton", "bathRoomEffectButton",
                                "outdoorEffectButton", "livingRoomEffectButton", "noEffectButton"};

// Pictures are compared as images, pixel by pixel, not as pixmap objects.
QImage imageOf(const QString &resource)
{
    return QPixmap(resource).toImage();
}

} // namespace

// Drives a real effectPage inside a PageHost. Clicks reach the virtual headset preloaded under the
// program, and wireOf turns what arrived into framed hex lines to compare with curves written from
// the documented bytes.
class tst_EffectPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void form_data();
    void form();
    void environment_data();
    void environment();
    void outdoorExample();
    void clickAgainSendsAgain();
    void headsetMissing_data();
    void headsetMissing();
    void clickWhileWorkerHoldsHeadset();
    void pressedButtons();
    void save_data();
    void save();
    void load_data();
    void load();
    void equalizerLeavesChoice();
    void retranslateKeepsPicture();

private:
    // A missing button stops the whole run at once instead of crashing later on a null pointer.
    QPushButton *button(const QString &name) const
    {
        auto *b = m_page->findChild<QPushButton *>(name);
        if (!b) {
            qFatal("no button %s", qPrintable(name));
        }
        return b;
    }
    QImage picture() const
    {
        return m_page->findChild<QLabel *>(QStringLiteral("effectPicture"))
            ->pixmap(Qt::ReturnByValue)
            .toImage();
    }
    // Names of all checked buttons are joined together, so two checked buttons give a string that
    // matches no single expected name, and no checked button gives an empty string.
    QString checkedButton() const
    {
        QString checked;
        for (const char *name : Buttons) {
            if (button(QLatin1String(name))->isChecked()) {
                checked += QLatin1String(name);
            }
        }
        return checked;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    // The texts of the message boxes shown so far; init clears the list, so each test sees only
    // its own boxes.
    QStringList shownBoxes() const { return m_host->boxes.shown(); }

    // The host owns the page; m_page only borrows it and is reset together with it.
    std::unique_ptr<TestSupport::PageHost<effectPage>> m_host;
    effectPage *m_page = nullptr;
};

void tst_EffectPage::initTestCase()
{
    // Loads the resources that hold the environment pictures compared below.
    Q_INIT_RESOURCE(resources);
}

void tst_EffectPage::cleanupTestCase()
{
    // Stops the queue worker before the application goes away.
    CMainControl::getInstance()->stopMsgTask();
}

void tst_EffectPage::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // A fresh page and host for every test function and data row, so no checked button or picture
    // carries over from one row to the next.
    m_host = std::make_unique<TestSupport::PageHost<effectPage>>(
        TestSupport::PageHost<effectPage>::Flag::Down);
    m_page = m_host->page();
    QVERIFY(m_host->exposed());
    m_host->boxes.clear();
}

void tst_EffectPage::cleanup()
{
    // The worker traces to the test's message handler, which must not meet the next data
    // row being set up on the main thread.
    m_host.reset(); // stops the worker
    m_page = nullptr;
}

void tst_EffectPage::form_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("caption");

    // The y values rise by 63 from 58: each button is 61 high, so there is a 2-pixel gap between
    // buttons.
    QTest::newRow("theater") << Buttons[0] << 58 << QString::fromUtf8("戏院");
    QTest::newRow("bathroom") << Buttons[1] << 121 << QString::fromUtf8("浴室");
    QTest::newRow("outdoor") << Buttons[2] << 184 << QString::fromUtf8("户外");
    QTest::newRow("living room") << Buttons[3] << 247 << QString::fromUtf8("客厅");
    QTest::newRow("no effect") << Buttons[4] << 310 << QString::fromUtf8("无音效");
}

void tst_EffectPage::form()
{
    QFETCH(QString, name);
    QFETCH(int, y);
    QFETCH(QString, caption);

    QCOMPARE(m_page->objectName(), QStringLiteral("effectPage"));
    QCOMPARE(m_page->size(), QSize(1111, 522));
    QCOMPARE(m_page->windowOpacity(), 1.0);
    QCOMPARE(m_page->styleSheet(), QString());

    QPushButton *b = button(name);
    QCOMPARE(b->geometry(), QRect(10, y, 241, 61));
    QCOMPARE(b->text(), caption);
    QVERIFY(b->isCheckable());
    QVERIFY(b->autoExclusive());
    QVERIFY(b->isFlat());
    QVERIFY(!b->autoRepeat());
    // Only the no-effect button starts checked.
    QCOMPARE(b->isChecked(), name == QLatin1String("noEffectButton"));
    QCOMPARE(b->iconSize(), QSize(32, 32));
    QVERIFY(b->icon().isNull());
    QCOMPARE(b->font().family(), QStringLiteral("SimSun-ExtB"));
    QCOMPARE(b->font().pointSize(), 16);
    QCOMPARE(b->styleSheet(), QString::fromLatin1(AppStyle::ActionButton));

    auto *label = m_page->findChild<QLabel *>(QStringLiteral("effectPicture"));
    QVERIFY(label);
    QCOMPARE(label->geometry(), QRect(260, 0, 851, 511));
    QCOMPARE(label->text(), QString());
    QVERIFY(label->hasScaledContents());
    QCOMPARE(picture(), imageOf(QStringLiteral(":/resources/noEffect.jpg")));
}

void tst_EffectPage::environment_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Gains>("gains");
    QTest::addColumn<QString>("resource");

    // Gains {} is all zeros, so the no-effect row expects exactly the flat message.
    QTest::newRow("theater") << Buttons[0] << Gains {8, 8, 8, 8, 8, 8, 0, 0, 0, 0}
                             << ":/resources/theater.jpg";
    QTest::newRow("bathroom") << Buttons[1]
                              << Gains {-12, -12, -12, -12, -12, -12, -12, -12, -12, -12}
                              << ":/resources/bathroom.jpg";
    QTest::newRow("outdoor") << Buttons[2] << Gains {-6, 0, -4, -6, 0, 7, 12, 10, 12, 12}
                             << ":/resources/outdoor.jpg";
    QTest::newRow("living room") << Buttons[3] << Gains {7, 7, 7, 7, 7, 7, 7, 7, 7, 7}
                                 << ":/resources/livingroom.jpg";
    QTest::newRow("no effect") << Buttons[4] << Gains {} << ":/resources/noEffect.jpg";
}

void tst_EffectPage::environment()
{
    QFETCH(QString, name);
    QFETCH(Gains, gains);
    QFETCH(QString, resource);

    // The flag does not matter: the page opens the headset itself on every click.
    QVERIFY(!CMainControl::getInstance()->m_deviceConnected);
    const QStringList wire = wireOf([&] { QTest::mouseClick(button(name), Qt::LeftButton); });
    QCOMPARE(wire, frames(gains));
    QCOMPARE(checkedButton(), name);
    // Guards against a missing resource, since two null images would compare equal.
    QVERIFY(!imageOf(resource).isNull());
    QCOMPARE(picture(), imageOf(resource));
    QCOMPARE(shownBoxes(), QStringList());
    QVERIFY(CMainControl::getInstance()->m_deviceConnected);
}

void tst_EffectPage::outdoorExample()
{
    // The documented outdoor message, byte for byte.
    const QByteArray outdoor = QByteArray::fromHex("212602000400"
                                                   "002007D0FA"
                                                   "004007D000"
                                                   "007D07D0FC"
                                                   "00FA07D0FA"
                                                   "01F407D000"
                                                   "000000000000000000"
                                                   "212602050900"
                                                   "03E807D007"
                                                   "07D007D00C"
                                                   "0FA007D00A"
                                                   "1F4007D00C"
                                                   "3E8007D00C"
                                                   "000000000000000000"
                                                   "3106020101020201");
    const QStringList wire
        = wireOf([this] { QTest::mouseClick(button(QLatin1String(Buttons[2])), Qt::LeftButton); });
    QCOMPARE(wire, frames(outdoor));
}

void tst_EffectPage::clickAgainSendsAgain()
{
    // The first click happens outside wireOf, so living room is already checked when the two
    // recorded clicks arrive; each click still sends the full curve, giving two copies.
    QTest::mouseClick(button(QLatin1String(Buttons[3])), Qt::LeftButton);
    const QStringList wire = wireOf([this] {
        QTest::mouseClick(button(QLatin1String(Buttons[3])), Qt::LeftButton);
        QTest::mouseClick(button(QLatin1String(Buttons[3])), Qt::LeftButton);
    });
    QStringList expected = frames(Gains {7, 7, 7, 7, 7, 7, 7, 7, 7, 7});
    expected += expected;
    QCOMPARE(wire, expected);
    QCOMPARE(checkedButton(), QLatin1String(Buttons[3]));
}

void tst_EffectPage::headsetMissing_data()
{
    QTest::addColumn<bool>("attached");
    QTest::addColumn<QString>("box");

    QTest::newRow("no headset") << false << "Info: device is not connected..";
    QTest::newRow("headset refuses to open") << true << "Info: open device fail..";
}

void tst_EffectPage::headsetMissing()
{
    QFETCH(bool, attached);
    QFETCH(QString, box);

    // Set up inside the callback so that everything happens while the worker is stopped and its
    // queue is being watched.
    const QStringList wire = wireOf([&] {
        VirtualHeadset::reset();
        if (attached) {
            VirtualHeadset::attach();
            VirtualHeadset::setOpenMode(VirtualHeadset::OpenMode::Refuse);
        }
        QTest::mouseClick(button(QLatin1String(Buttons[1])), Qt::LeftButton);
        // Back to a working headset, so that the check of the wire itself can run.
        VirtualHeadset::reset();
        VirtualHeadset::attach();
    });
    QCOMPARE(wire, QStringList());
    QCOMPARE(shownBoxes(), QStringList {box});
    // The choice stays on screen.
    QCOMPARE(checkedButton(), QLatin1String(Buttons[1]));
    QCOMPARE(picture(), imageOf(QStringLiteral(":/resources/bathroom.jpg")));
}

void tst_EffectPage::clickWhileWorkerHoldsHeadset()
{
    // The worker is parked inside a write of the theater curve, holding the device as it does
    // across every reply wait. A click that waited for it would wait as long as the headset
    // takes; a guard lets the worker go after a while, so such a click fails here instead of
    // hanging the suite.
    VirtualHeadset::clearReports();
    // Held writes stop in the virtual headset until released; the first curve's write is parked
    // there before the second click.
    VirtualHeadset::holdWrites(true);
    QTest::mouseClick(button(QLatin1String(Buttons[0])), Qt::LeftButton);
    QVERIFY(VirtualHeadset::waitForHeldWrite(5000));

    std::mutex mutex;
    std::condition_variable done;
    bool clicked = false;
    bool guardReleased = false;
    // The guard waits up to 20 s for the main thread to report that the click returned; if that
    // never happens, it releases the writes so the click can finish and the test can fail instead
    // of hanging.
    std::thread guard([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (!done.wait_for(lock, std::chrono::seconds(20), [&] { return clicked; })) {
            guardReleased = true;
            VirtualHeadset::holdWrites(false);
        }
    });
    QTest::mouseClick(button(QLatin1String(Buttons[2])), Qt::LeftButton);
    bool returnedWhileHeld = false;
    {
        std::lock_guard<std::mutex> lock(mutex);
        clicked = true;
        // Read under the same lock that the guard uses to set guardReleased, so only a click that
        // came back before any release counts.
        returnedWhileHeld = !guardReleased;
    }
    done.notify_all();
    guard.join();
    // Released in both cases: if the click came back, the guard only stopped waiting.
    VirtualHeadset::holdWrites(false);
    QVERIFY2(returnedWhileHeld, "the click waited for the worker's write");

    // Both curves still go out, in the order clicked, and nobody was told of a failure.
    QVERIFY(VirtualHeadset::waitForReports(6, 5000));
    QStringList wire;
    for (const VirtualHeadset::Report &report : VirtualHeadset::reports()) {
        wire << Wire::hexOf(report.bytes);
    }
    QCOMPARE(wire,
             frames(Gains {8, 8, 8, 8, 8, 8, 0, 0, 0, 0})
                 + frames(Gains {-6, 0, -4, -6, 0, 7, 12, 10, 12, 12}));
    QCOMPARE(shownBoxes(), QStringList());
    QCOMPARE(checkedButton(), QLatin1String(Buttons[2]));
}

void tst_EffectPage::pressedButtons()
{
    for (const char *name : Buttons) {
        // Cleared before each press, so every button must set the flag again on its own press.
        m_page->m_controlPressed = false;
        QTest::mousePress(button(QLatin1String(name)), Qt::LeftButton);
        QVERIFY2(m_page->m_controlPressed, name);
        QTest::mouseRelease(button(QLatin1String(name)), Qt::LeftButton);
    }
}

void tst_EffectPage::save_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");

    // No button is touched in this row, so the page as built must save noEffect.
    QTest::newRow("as built") << QString() << "noEffect";
    QTest::newRow("theater") << Buttons[0] << "theaterEffect";
    QTest::newRow("bathroom") << Buttons[1] << "bathRoom";
    QTest::newRow("outdoor") << Buttons[2] << "outdoorEffect";
    QTest::newRow("living room") << Buttons[3] << "livingRoom";
    QTest::newRow("no effect") << Buttons[4] << "noEffect";
}

void tst_EffectPage::save()
{
    QFETCH(QString, name);
    QFETCH(QString, value);

    if (!name.isEmpty()) {
        button(name)->setChecked(true);
    }
    const QString path = m_dir->filePath(QStringLiteral("effect.ini"));
    {
        // Scoped so that the settings object is gone before the file is read back as plain INI.
        const std::unique_ptr<QSettings> settings(ConfigFile::open(path));
        m_page->saveSettings(settings.get());
        QVERIFY(ConfigFile::commit(settings.get()));
    }
    {
        QSettings plain(path, QSettings::IniFormat);
        QCOMPARE(plain.allKeys(), QStringList {"Effect/currentEffect"});
        QCOMPARE(plain.value(QStringLiteral("Effect/currentEffect")).toString(), value);
    }

    // And back, into a page that starts elsewhere.
    effectPage other;
    other.findChild<QPushButton *>(QStringLiteral("theaterEffectButton"))->setChecked(true);
    if (value == QLatin1String("theaterEffect")) {
        other.findChild<QPushButton *>(QStringLiteral("noEffectButton"))->setChecked(true);
    }
    const std::unique_ptr<QSettings> settings(ConfigFile::open(path));
    other.loadSettings(settings.get());
    QString checked;
    for (const char *b : Buttons) {
        if (other.findChild<QPushButton *>(QLatin1String(b))->isChecked()) {
            checked = QLatin1String(b);
        }
    }
    // The as-built row saved noEffect, which loads back to the no-effect button.
    QCOMPARE(checked, name.isEmpty() ? QLatin1String(Buttons[4]) : name);
}

void tst_EffectPage::load_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("checked");

    QTest::newRow("bathRoom") << QByteArray("[Effect]\ncurrentEffect=bathRoom\n") << Buttons[1];
    QTest::newRow("theaterEffect")
        << QByteArray("[Effect]\ncurrentEffect=theaterEffect\n") << Buttons[0];
    QTest::newRow("livingRoom") << QByteArray("[Effect]\ncurrentEffect=livingRoom\n") << Buttons[3];
    // The value compares with its letter case; the group and key names do not.
    QTest::newRow("BathRoom changes nothing")
        << QByteArray("[Effect]\ncurrentEffect=BathRoom\n") << Buttons[2];
    QTest::newRow("group and key in other case")
        << QByteArray("[EFFECT]\r\nCurrentEffect=bathRoom\r\n") << Buttons[1];
    QTest::newRow("empty value") << QByteArray("[Effect]\ncurrentEffect=\n") << Buttons[2];
    QTest::newRow("no group") << QByteArray("[Equalizer]\nslider32Hz=1\n") << Buttons[2];
    QTest::newRow("unknown word") << QByteArray("[Effect]\ncurrentEffect=concertHall\n")
                                  << Buttons[2];
}

void tst_EffectPage::load()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, checked);

    // Outdoor chosen and pictured beforehand.
    QTest::mouseClick(button(QLatin1String(Buttons[2])), Qt::LeftButton);
    QTRY_COMPARE(VirtualHeadset::reportCount(), std::size_t(3));
    const QString path = m_dir->filePath(QStringLiteral("load.ini"));
    {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    // Starts at -1 so that a callback that never ran cannot pass as zero opens.
    int opens = -1;
    const QStringList wire = wireOf([&] {
        const int before = VirtualHeadset::openCalls();
        const std::unique_ptr<QSettings> settings(ConfigFile::open(path));
        m_page->loadSettings(settings.get());
        opens = VirtualHeadset::openCalls() - before;
    });
    // Loading neither opens the headset nor sends, and the picture waits for a click.
    QCOMPARE(wire, QStringList());
    QCOMPARE(opens, 0);
    QCOMPARE(checkedButton(), checked);
    QCOMPARE(picture(), imageOf(QStringLiteral(":/resources/outdoor.jpg")));
    QCOMPARE(shownBoxes(), QStringList());
}

void tst_EffectPage::equalizerLeavesChoice()
{
    // A second page on the same host; its slider sends its own curve.
    equlizerPage equalizer(m_host->host());
    QTest::mouseClick(button(QLatin1String(Buttons[3])), Qt::LeftButton);
    TestSupport::setHeadsetConnected(true);
    const QStringList wire = wireOf(
        [&] { equalizer.findChild<QSlider *>(QStringLiteral("verticalSlider2"))->setValue(-2); });
    // The equalizer sends its own sliders, and the living room stays checked.
    QCOMPARE(wire, frames(Gains {0, -2, 0, 0, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(checkedButton(), QLatin1String(Buttons[3]));
}

void tst_EffectPage::retranslateKeepsPicture()
{
    QTest::mouseClick(button(QLatin1String(Buttons[0])), Qt::LeftButton);
    // The picture, the caption and the check all survive retranslation.
    m_page->retranslate();
    QCOMPARE(picture(), imageOf(QStringLiteral(":/resources/theater.jpg")));
    QCOMPARE(button(QLatin1String(Buttons[0]))->text(), QString::fromUtf8("戏院"));
    QCOMPARE(checkedButton(), QLatin1String(Buttons[0]));
}

// The pages are widgets, so the test runs under a full application.
QTEST_MAIN(tst_EffectPage)
#include "tst_effectpage.moc"
