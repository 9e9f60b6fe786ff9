// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/graphicsintegration.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>

#if QT_CONFIG(opengl)
#include <QOpenGLContext>
#endif

#include <cstdio>

namespace {

struct OurVariable
{
    QByteArray name;
    bool wasSet; // set but empty, which the plugins read as unset
};

// The variables this process set itself, to be put back once the platform plugin has read them.
QList<OurVariable> &ourVariables()
{
    static QList<OurVariable> variables;
    return variables;
}

bool isOurs(const char *name)
{
    for (const OurVariable &variable : qAsConst(ourVariables())) {
        if (variable.name == name) {
            return true;
        }
    }
    return false;
}

void setUnlessChosen(const char *name, const char *value)
{
    // An empty variable is the plugin's default, the same as an unset one.
    if (qEnvironmentVariableIsEmpty(name) && !isOurs(name)) {
        ourVariables().append({name, qEnvironmentVariableIsSet(name)});
        qputenv(name, value);
    }
}

QtMessageHandler previousHandler = nullptr;

// The Wayland plugin reports a client-buffer integration it cannot load as a warning, with the
// list of those it could. Here that is the choice made above, not a fault: those two lines are
// left out, everything else goes on as usual.
void dropOurOwnChoice(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && qstrcmp(context.category, "qt.qpa.wayland") == 0
        && (message.startsWith(QLatin1String("Failed to load client buffer integration"))
            || message.startsWith(QLatin1String("Available client buffer integrations")))) {
        return;
    }
    if (previousHandler) {
        previousHandler(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
}

// Runs in the application object's constructor, once its platform plugin exists.
void settle()
{
    if (ourVariables().isEmpty()) {
        return;
    }
#if QT_CONFIG(opengl)
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        const bool quietWayland = isOurs("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION");
        if (quietWayland) {
            previousHandler = qInstallMessageHandler(dropOurOwnChoice);
        }
        // Asking what OpenGL the platform offers makes its plugin choose its GL integration
        // now, while our variables are in effect; it keeps that choice for the process.
        QOpenGLContext::supportsThreadedOpenGL();
        if (quietWayland) {
            qInstallMessageHandler(previousHandler);
            previousHandler = nullptr;
        }
    }
#endif
    for (const OurVariable &variable : qAsConst(ourVariables())) {
        if (variable.wasSet) {
            qputenv(variable.name.constData(), QByteArray());
        } else {
            qunsetenv(variable.name.constData());
        }
    }
    ourVariables().clear();
}

} // namespace

namespace GraphicsIntegration {

void paintWithoutOpenGL()
{
    setUnlessChosen("QT_XCB_GL_INTEGRATION", "none");
    // No plugin of this name exists, which leaves the Wayland plugin without any, and its
    // windows on shared-memory buffers.
    if (qEnvironmentVariableIsEmpty("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION")) {
        setUnlessChosen("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", "none");
        // A compositor built on Qt may name an integration itself, which would win over the
        // variable above. (The plugin reads this one as set or not.)
        if (!qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_HW_INTEGRATION")) {
            setUnlessChosen("QT_WAYLAND_DISABLE_HW_INTEGRATION", "1");
        }
    }
    // Runs at once when the application object exists already.
    qAddPreRoutine(settle);
}

} // namespace GraphicsIntegration
