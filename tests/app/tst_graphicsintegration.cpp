// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of no OpenGL stack: made before the application object, the user's own choice
// kept, and nothing of it left in the environment that programs started from here inherit.
#include "app/graphicsintegration.h"

#include <QGuiApplication>
#include <QtTest>

#include <memory>

namespace {

const char *const Variables[] = {"QT_XCB_GL_INTEGRATION", "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION",
                                 "QT_WAYLAND_DISABLE_HW_INTEGRATION"};

// The three variables as "name=value" (unset ones left out), for comparing in one go.
QStringList environment()
{
    QStringList result;
    for (const char *name : Variables) {
        if (qEnvironmentVariableIsSet(name)) {
            result << QStringLiteral("%1=%2").arg(QLatin1String(name), qEnvironmentVariable(name));
        }
    }
    return result;
}

} // namespace

class TestGraphicsIntegration : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void userChoiceWinsAndNothingIsLeftBehind_data();
    void userChoiceWinsAndNothingIsLeftBehind();
};

void TestGraphicsIntegration::cleanup()
{
    for (const char *name : Variables) {
        qunsetenv(name);
    }
}

void TestGraphicsIntegration::userChoiceWinsAndNothingIsLeftBehind_data()
{
    QTest::addColumn<QStringList>("users");
    QTest::addColumn<QStringList>("whileStarting");

    QTest::newRow("nothing chosen")
        << QStringList()
        << QStringList {"QT_XCB_GL_INTEGRATION=none", "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none",
                        "QT_WAYLAND_DISABLE_HW_INTEGRATION=1"};
    QTest::newRow("X11 integration chosen")
        << QStringList {"QT_XCB_GL_INTEGRATION=xcb_egl"}
        << QStringList {"QT_XCB_GL_INTEGRATION=xcb_egl",
                        "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none",
                        "QT_WAYLAND_DISABLE_HW_INTEGRATION=1"};
    // Naming an integration is asking for it: the compositor's suggestion is left to win as
    // Qt lets it.
    QTest::newRow("Wayland integration chosen")
        << QStringList {"QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=wayland-egl"}
        << QStringList {"QT_XCB_GL_INTEGRATION=none",
                        "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=wayland-egl"};
    QTest::newRow("compositor's integration turned off")
        << QStringList {"QT_WAYLAND_DISABLE_HW_INTEGRATION=1"}
        << QStringList {"QT_XCB_GL_INTEGRATION=none", "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none",
                        "QT_WAYLAND_DISABLE_HW_INTEGRATION=1"};
    QTest::newRow("empty is Qt's default")
        << QStringList {"QT_XCB_GL_INTEGRATION="}
        << QStringList {"QT_XCB_GL_INTEGRATION=none", "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none",
                        "QT_WAYLAND_DISABLE_HW_INTEGRATION=1"};
}

void TestGraphicsIntegration::userChoiceWinsAndNothingIsLeftBehind()
{
    QFETCH(QStringList, users);
    QFETCH(QStringList, whileStarting);
    for (const QString &entry : users) {
        const int eq = entry.indexOf('=');
        qputenv(entry.left(eq).toLatin1().constData(), entry.mid(eq + 1).toLatin1());
    }
    const QStringList before = environment();

    GraphicsIntegration::paintWithoutOpenGL();
    QCOMPARE(environment(), whileStarting);

    int argc = 1;
    char name[] = "tst_graphicsintegration";
    char *argv[] = {name, nullptr};
    {
        QGuiApplication app(argc, argv);
        // The platform plugin has read them: only what the user had is left.
        QCOMPARE(environment(), before);
    }
    QCOMPARE(environment(), before);
}

// No application object before the test makes its own.
int main(int argc, char **argv)
{
    TestGraphicsIntegration test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_graphicsintegration.moc"
