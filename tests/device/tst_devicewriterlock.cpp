// SPDX-License-Identifier: GPL-3.0-or-later
// The per-device writer lock when it cannot be had: a message always goes out, unlocked if
// need be, and the trace says why. (Two real writers on one device: tst_twowriters.)

#include "common/devicetestsupport.h"
#include "device/devicewriterlock.h"
#include "device/headsetmessages.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The node the virtual headset is attached at; the lock file name is derived from it.
const char Node[] = "/dev/hidraw-locktest";

} // namespace

class TestDeviceWriterLock : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();
    void messageGoesOutWhatever_data();
    void messageGoesOutWhatever();
    void lockFileNamedAfterTheNode_data();
    void lockFileNamedAfterTheNode();

private:
    // Recreated before every row by init(), so each row gets an empty runtime folder; deleting the
    // old one removes it and its lock file.
    QTemporaryDir *m_dir = nullptr;
};

void TestDeviceWriterLock::init()
{
    delete m_dir;
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    // Each row starts with a fresh device link and one virtual headset at Node, so reportCount()
    // counts only that row's message.
    TestSupport::resetDeviceLink();
    VirtualHeadset::DeviceSpec device;
    device.path = Node;
    VirtualHeadset::attach(device);
}

void TestDeviceWriterLock::cleanupTestCase()
{
    delete m_dir;
    TestSupport::resetDeviceLink();
}

void TestDeviceWriterLock::messageGoesOutWhatever_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("trace"); // what the trace must say; empty: locked, silently
    QTest::addColumn<int>("atLeastMs"); // the message waited this long first

    QTest::newRow("a free lock") << "free"
                                 << "" << 0;
    QTest::newRow("no private folder anywhere") << "no folder"
                                                << "device lock: writing unlocked" << 0;
    QTest::newRow("the lock file is a symlink") << "symlink"
                                                << "device lock: writing unlocked" << 0;
    QTest::newRow("a holder that never lets go")
        << "stuck"
        << "ms; writing unlocked" << DeviceWriterLock::WaitLimitMs;
}

void TestDeviceWriterLock::messageGoesOutWhatever()
{
    QFETCH(QString, setup);
    QFETCH(QString, trace);
    QFETCH(int, atLeastMs);

    const QString runtime = m_dir->filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(runtime));
    // The runtime folder is made owner-only and named in XDG_RUNTIME_DIR. The lock file must then
    // land directly in it, as the next check asserts.
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    const QString lockFile = DeviceWriterLock::lockFilePath(Node);
    QCOMPARE(QFileInfo(lockFile).absolutePath(), runtime);

    int held = -1;
    if (setup == QLatin1String("no folder")) {
        // A runtime folder others may write, and a cache folder that cannot be made.
        QVERIFY(QFile::setPermissions(runtime, QFile::Permissions(0x7777)));
        // A plain file where the cache folder should be, so no folder can be created beneath
        // XDG_CACHE_HOME.
        QFile blocker(m_dir->filePath(QStringLiteral("cache")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(blocker.fileName()));
    } else if (setup == QLatin1String("symlink")) {
        // The lock path becomes a symlink to a file that does not exist.
        QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("elsewhere")), lockFile));
    } else if (setup == QLatin1String("stuck")) {
        // This process takes the exclusive flock itself, so the writer under test finds the lock
        // held for as long as the message waits.
        held = ::open(QFile::encodeName(lockFile).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(held >= 0);
        QCOMPARE(::flock(held, LOCK_EX), 0);
    }

    TestSupport::TraceRecorder traces;
    QElapsedTimer timer;
    timer.start();
    // One message sent through the transport's owner, which takes the lock before writing.
    CMainControl::getInstance()->slotParseMessageData(HeadsetMessages::surroundSwitch(true));
    const qint64 took = timer.elapsed();
    if (held >= 0) {
        ::close(held); // the abandoned waiter gets it now, and lets go at once
    }
    qunsetenv("XDG_CACHE_HOME");

    // Whatever happened to the lock, exactly one report reached the headset.
    QCOMPARE(VirtualHeadset::reportCount(), size_t(1));
    QVERIFY2(took >= atLeastMs, qPrintable(QString::number(took)));
    const QStringList said = TestSupport::TraceRecorder::matching(QStringLiteral("device lock:"));
    if (trace.isEmpty()) {
        QVERIFY2(said.isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
        // A free lock leaves a regular lock file behind and logs nothing.
        QVERIFY(QFileInfo(lockFile).isFile());
    } else {
        QVERIFY2(!TestSupport::TraceRecorder::matching(trace).isEmpty(),
                 qPrintable(said.join(QLatin1Char('\n'))));
    }
}

void TestDeviceWriterLock::lockFileNamedAfterTheNode_data()
{
    QTest::addColumn<QByteArray>("node");
    QTest::addColumn<QString>("name");

    QTest::newRow("hidraw node") << QByteArray("/dev/hidraw3") << "device-hidraw3.lock";
    // An empty node, a path that climbs upward, and a bare ".." each get the digest name checked
    // below instead of a name built from the node.
    QTest::newRow("no node known yet") << QByteArray() << "";
    QTest::newRow("slashes and blanks do not leave the folder")
        << QByteArray("/dev/usb/../hid x") << "device-usb_.._hid_x.lock";
    QTest::newRow("a path that starts upward") << QByteArray("/dev/../etc/passwd") << "";
    QTest::newRow("a name that would hide") << QByteArray("..") << "";
}

void TestDeviceWriterLock::lockFileNamedAfterTheNode()
{
    QFETCH(QByteArray, node);
    QFETCH(QString, name);
    const QString runtime = m_dir->filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(runtime));
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));

    const QFileInfo lockFile(DeviceWriterLock::lockFilePath(node));
    QCOMPARE(lockFile.absolutePath(), runtime);
    // An empty expected name stands for the 32-hex-digit digest form.
    if (name.isEmpty()) {
        // A digest of the path: a plain name all the same.
        QVERIFY2(QRegularExpression(QStringLiteral("^device-[0-9a-f]{32}\\.lock$"))
                     .match(lockFile.fileName())
                     .hasMatch(),
                 qPrintable(lockFile.fileName()));
    } else {
        QCOMPARE(lockFile.fileName(), name);
    }
}

QTEST_GUILESS_MAIN(TestDeviceWriterLock)
#include "tst_devicewriterlock.moc"
