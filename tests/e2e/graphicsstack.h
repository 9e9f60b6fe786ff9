// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What of an OpenGL stack a running program has loaded, read from /proc/<pid>/maps.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace GraphicsStack {

// A library of an OpenGL stack: the GL, GLX and EGL dispatch libraries and their vendors,
// Mesa's drivers and what they pull in, and Qt's GL integration plugins.
inline bool isGlLibrary(const QString &path)
{
    static const QRegularExpression name(QStringLiteral(
        "^lib(GL|GLX|GLdispatch|EGL|GLES\\w*|OpenGL|gbm|glapi|LLVM|wayland-egl|vulkan|drm|"
        "xcb-glx|xcb-dri\\d|xshmfence)([._-]|$)"));
    return name.match(QFileInfo(path).fileName()).hasMatch()
        || path.contains(QLatin1String("/dri/"))
        || path.contains(QLatin1String("xcbglintegrations"))
        || path.contains(QLatin1String("wayland-graphics-integration-client"));
}

// File names of the libraries the dynamic linker loads for `program` before it runs: what the
// program cannot help mapping (Qt's GUI library is linked against the GL dispatch library).
inline QSet<QString> linkedLibraries(const QString &program)
{
    QProcess trace;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1"));
    env.remove(QStringLiteral("LD_PRELOAD"));
    trace.setProcessEnvironment(env);
    trace.start(program, QStringList());
    trace.waitForFinished(10000);
    QSet<QString> names;
    for (const QString &line : QString::fromLocal8Bit(trace.readAllStandardOutput()).split('\n')) {
        const QString soname = line.trimmed().section(' ', 0, 0);
        if (!soname.isEmpty()) {
            names << QFileInfo(soname).fileName();
        }
        const QString path = line.section(QStringLiteral("=> "), 1).section(' ', 0, 0);
        if (!path.isEmpty()) {
            names << QFileInfo(path).fileName();
        }
    }
    return names;
}

// The OpenGL libraries process `pid` has mapped now, as paths.
inline QStringList mappedGlLibraries(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    QSet<QString> found;
    if (maps.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : maps.readAll().split('\n')) {
            const int slash = line.indexOf('/');
            if (slash >= 0) {
                const QString path = QString::fromLocal8Bit(line.mid(slash).trimmed());
                if (isGlLibrary(path)) {
                    found << path;
                }
            }
        }
    }
    QStringList sorted = found.values();
    sorted.sort();
    return sorted;
}

// Those of `mapped` beyond what the dynamic linker loads for the program anyway.
inline QStringList beyondLinked(const QStringList &mapped, const QSet<QString> &linked)
{
    QStringList extra;
    for (const QString &path : mapped) {
        // The loader maps a library under its real name, which the link names only point to.
        const QString file = QFileInfo(path).fileName();
        bool known = false;
        for (const QString &name : linked) {
            if (file == name || file.startsWith(name + QLatin1Char('.'))) {
                known = true;
                break;
            }
        }
        if (!known) {
            extra << path;
        }
    }
    return extra;
}

} // namespace GraphicsStack
