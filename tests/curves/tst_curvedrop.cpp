// SPDX-License-Identifier: GPL-3.0-or-later
// A curve file dropped on the equalizer page, through real drag-and-drop events: the sliders
// show the fitted gains, the headset gets them as one whole-curve message, and a box names the
// file and the residual; a file that is no curve changes nothing and says why.
#include "equalizer/equalizerwire.h"

#include "common/devicelink.h"
#include "common/pagehost.h"
#include "device/cmaincontrol.h"
#include "model/eqexport.h"
#include "pages/equlizerpage.h"
#include "virtual-headset/virtualheadset.h"

#include <QDropEvent>
#include <QMimeData>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using EqualizerWire::Gains;

class TestCurveDrop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void drop_data();
    void drop();

private:
    Gains sliderValues() const
    {
        Gains gains {};
        for (int band = 0; band < 10; ++band) {
            gains[size_t(band)]
                = m_page->findChild<QSlider *>(QStringLiteral("verticalSlider%1").arg(band + 1))
                      ->value();
        }
        return gains;
    }

    // Drags `urls` over the page and lets go: whether the page took the drag, and whether
    // it took the drop.
    std::pair<bool, bool> dragAndDrop(const QList<QUrl> &urls)
    {
        QMimeData mime;
        mime.setUrls(urls);
        const QPoint at = m_page->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_page, &enter);
        if (!enter.isAccepted()) {
            return {false, false};
        }
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_page, &drop);
        return {true, drop.isAccepted()};
    }

    QTemporaryDir m_dir;
    std::unique_ptr<TestSupport::PageHost<equlizerPage>> m_host;
    equlizerPage *m_page = nullptr;
};

void TestCurveDrop::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestCurveDrop::cleanupTestCase()
{
    CMainControl::getInstance()->stopMsgTask();
}

void TestCurveDrop::init()
{
    m_host = std::make_unique<TestSupport::PageHost<equlizerPage>>();
    m_page = m_host->page();
    QVERIFY(m_host->exposed());
    m_host->boxes.clear();
}

void TestCurveDrop::cleanup()
{
    m_host.reset(); // stops the worker
    m_page = nullptr;
    TestSupport::setHeadsetConnected(true);
}

void TestCurveDrop::drop_data()
{
    QTest::addColumn<QByteArray>("curve"); // empty: no file at all
    QTest::addColumn<bool>("twoFiles");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<Gains>("gains"); // the sliders afterwards; all 0 when nothing changes
    QTest::addColumn<QString>("box"); // what the box says; empty: no box

    const Gains mixed {5, -3, 0, 8, -12, 12, 2, -1, 4, -6};
    QTest::newRow("GraphicEQ") << EqExport::graphicEq(mixed) << false << true << mixed
                               << "Equalizer curve: curve.txt is on the equalizer now. The bands "
                                  "follow the curve to within 0.0 dB (RMS).";
    QTest::newRow("Equalizer APO filters")
        << EqExport::apo(mixed) << false << true << mixed << "curve.txt is on the equalizer now";
    QTest::newRow("no curve: frequencies falling")
        << QByteArray("GraphicEQ: 20 1; 200 0; 100 1") << false << true << Gains {}
        << "Equalizer curve: Line 1, point 3: frequencies must rise, but 100 Hz follows 200 Hz.";
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << false << true << Gains {}
                            << "Line 2: the file holds binary data";
    QTest::newRow("two files at once are not taken")
        << EqExport::apo(mixed) << true << true << Gains {} << QString();
    QTest::newRow("headset away") << EqExport::apo(mixed) << false << false << Gains {}
                                  << "Info: device is not connected..";
}

void TestCurveDrop::drop()
{
    QFETCH(QByteArray, curve);
    QFETCH(bool, twoFiles);
    QFETCH(bool, connected);
    QFETCH(Gains, gains);
    QFETCH(QString, box);

    const QString path = m_dir.filePath(QStringLiteral("curve.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(curve), qint64(curve.size()));
    file.close();
    QList<QUrl> urls {QUrl::fromLocalFile(path)};
    if (twoFiles) {
        urls << QUrl::fromLocalFile(path);
    }
    TestSupport::setHeadsetConnected(connected);

    std::pair<bool, bool> taken;
    const QStringList wire = EqualizerWire::wireOf([&] { taken = dragAndDrop(urls); });

    QCOMPARE(taken, std::make_pair(!twoFiles, !twoFiles));
    QCOMPARE(sliderValues(), gains);
    const bool sent = gains != Gains {};
    // One whole-curve message: three reports with every band's gain.
    QCOMPARE(wire, sent ? EqualizerWire::frames(gains) : QStringList());
    const QStringList boxes = m_host->boxes.shown();
    if (box.isEmpty()) {
        QCOMPARE(boxes, QStringList());
    } else {
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().contains(box), qPrintable(boxes.first()));
    }
}

QTEST_MAIN(TestCurveDrop)
#include "tst_curvedrop.moc"
