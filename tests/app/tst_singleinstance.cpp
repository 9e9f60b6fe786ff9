// The single-instance guard between real processes.
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

#include <csignal>

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void secondCopyIsRefused();
    void killedCopyDoesNotBlockTheNext();
    void copiesStartedTogetherLetExactlyOneRun();

private:
    QProcess *start();
    static QString answer(QProcess *p);

    QString m_key;
    QList<QProcess *> m_processes;
};

void TestSingleInstance::init()
{
    // A key of the test's own, so a running copy of the program is not disturbed.
    m_key = QStringLiteral("hc_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(QRandomGenerator::global()->generate());
}

void TestSingleInstance::cleanup()
{
    for (QProcess *p : qAsConst(m_processes)) {
        p->kill();
        p->waitForFinished(2000);
        delete p;
    }
    m_processes.clear();
}

QProcess *TestSingleInstance::start()
{
    auto *p = new QProcess;
    m_processes << p;
    p->start(QString::fromLocal8Bit(qgetenv("HC_PROBE")), {m_key});
    return p;
}

QString TestSingleInstance::answer(QProcess *p)
{
    if (!p->canReadLine()) {
        p->waitForReadyRead(5000);
    }
    return QString::fromLatin1(p->readLine()).trimmed();
}

void TestSingleInstance::secondCopyIsRefused()
{
    QProcess *first = start();
    QCOMPARE(answer(first), QStringLiteral("running"));
    QProcess *second = start();
    QCOMPARE(answer(second), QStringLiteral("refused"));
    QVERIFY(second->waitForFinished(5000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(first->state(), QProcess::Running);
}

void TestSingleInstance::killedCopyDoesNotBlockTheNext()
{
    QProcess *first = start();
    QCOMPARE(answer(first), QStringLiteral("running"));
    ::kill(pid_t(first->processId()), SIGKILL);
    QVERIFY(first->waitForFinished(5000));
    QProcess *next = start();
    QCOMPARE(answer(next), QStringLiteral("running"));
}

void TestSingleInstance::copiesStartedTogetherLetExactlyOneRun()
{
    for (int round = 0; round < 10; ++round) {
        QList<QProcess *> copies;
        for (int i = 0; i < 4; ++i) {
            copies << start();
        }
        int running = 0;
        for (QProcess *p : copies) {
            const QString a = answer(p);
            QVERIFY2(a == "running" || a == "refused", qPrintable(a));
            running += a == "running";
        }
        QCOMPARE(running, 1);
        cleanup();
    }
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
