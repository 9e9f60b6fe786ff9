#include "platform/autostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace Autostart {
namespace {

const char EntryName[] = "headset-companion.desktop";

// Desktop entries run Exec without a shell, but with its own quoting rules: an argument
// holding any of these goes in double quotes.
bool needsQuotes(const QString &argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    if (argument.isEmpty()) {
        return true;
    }
    for (const QChar c : argument) {
        if (reserved.contains(c)) {
            return true;
        }
    }
    return false;
}

QString quoted(const QString &argument)
{
    if (!needsQuotes(argument)) {
        return argument;
    }
    QString result = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$')
            || c == QLatin1Char('\\')) {
            result += QLatin1Char('\\');
        }
        result += c;
    }
    return result + QLatin1Char('"');
}

// The string escapes every value of a desktop entry goes through, applied after the
// Exec quoting (readers undo them first).
QString escapedValue(const QString &value)
{
    QString result;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\': result += QLatin1String("\\\\"); break;
        case '\n': result += QLatin1String("\\n"); break;
        case '\t': result += QLatin1String("\\t"); break;
        case '\r': result += QLatin1String("\\r"); break;
        default: result += c;
        }
    }
    return result;
}

QString entryText(const QString &program)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Headset Companion\n"
                          "Comment=Puts the headset companion in the system tray at login\n"
                          "Exec=%1\n"
                          "Icon=headset-companion\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(execValue(program));
}

} // namespace

QString entryPath()
{
    // $XDG_CONFIG_HOME when it is set (and absolute), else ~/.config.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/autostart/") + QLatin1String(EntryName);
}

bool isEnabled()
{
    return QFileInfo::exists(entryPath());
}

QString execValue(const QString &program)
{
    QString exec = quoted(program) + QStringLiteral(" --hidden");
    // A lone % starts a field code (%f, %u, ...); a literal one is doubled.
    exec.replace(QLatin1Char('%'), QLatin1String("%%"));
    return escapedValue(exec);
}

bool setEnabled(bool enabled, const QString &program, QString *error)
{
    const QString path = entryPath();
    if (!enabled) {
        QFile entry(path);
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
            return true;
        }
        if (!entry.remove()) {
            *error = QStringLiteral("Cannot remove %1: %2").arg(path, entry.errorString());
            return false;
        }
        return true;
    }

    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("Cannot create the folder %1.").arg(folder);
        return false;
    }
    QSaveFile entry(path);
    if (!entry.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("Cannot write %1: %2").arg(path, entry.errorString());
        return false;
    }
    entry.write(entryText(program).toUtf8());
    if (!entry.commit()) {
        *error = QStringLiteral("Cannot write %1: %2").arg(path, entry.errorString());
        return false;
    }
    return true;
}

} // namespace Autostart
