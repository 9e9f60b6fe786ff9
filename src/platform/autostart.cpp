// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/autostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

namespace Autostart {
namespace {

// Named after the program's application ID, like its desktop entry. Versions before wrote
// the entry under the program's file name; such an entry is still recognised, and moved.
const char EntryName[] = "io.github.headset_companion.HeadsetCompanion.desktop";
const char LegacyEntryName[] = "headset-companion.desktop";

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
        case '\\':
            result += QLatin1String("\\\\");
            break;
        case '\n':
            result += QLatin1String("\\n");
            break;
        case '\t':
            result += QLatin1String("\\t");
            break;
        case '\r':
            result += QLatin1String("\\r");
            break;
        default:
            result += c;
        }
    }
    return result;
}

// What the desktop's session manager may have put into an entry to switch it off without
// removing it; a moved entry keeps it.
const char *const SwitchedOffLines[] = {"Hidden=true", "X-GNOME-Autostart-enabled=false"};

QString entryText(const QString &program, const QStringList &switchedOff = QStringList())
{
    // TryExec: once the program is gone (uninstalled), the session skips the entry. The
    // delays and the panel ordering give the desktop's tray time to appear before the
    // program looks for it.
    QString text = QStringLiteral("[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Name=Headset Companion\n"
                                  "Comment=Puts the headset companion in the system tray at login\n"
                                  "Exec=%1\n"
                                  "TryExec=%2\n"
                                  "Icon=io.github.headset_companion.HeadsetCompanion\n"
                                  "Terminal=false\n"
                                  "X-GNOME-Autostart-Delay=3\n"
                                  "X-MATE-Autostart-Delay=3\n"
                                  "X-KDE-autostart-after=panel\n"
                                  "X-KDE-autostart-phase=2\n"
                                  "X-LXQt-Need-Tray=true\n")
                       .arg(execValue(program), escapedValue(program));
    text += switchedOff.contains(QLatin1String("X-GNOME-Autostart-enabled=false"))
        ? QStringLiteral("X-GNOME-Autostart-enabled=false\n")
        : QStringLiteral("X-GNOME-Autostart-enabled=true\n");
    if (switchedOff.contains(QLatin1String("Hidden=true"))) {
        text += QStringLiteral("Hidden=true\n");
    }
    return text;
}

QString legacyEntryPath()
{
    return QFileInfo(entryPath()).absolutePath() + QLatin1Char('/')
        + QLatin1String(LegacyEntryName);
}

bool exists(const QString &path)
{
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}

bool removeEntry(const QString &path, QString *error)
{
    if (!exists(path)) {
        return true;
    }
    QFile entry(path);
    if (!entry.remove()) {
        *error = QStringLiteral("Cannot remove %1: %2").arg(path, entry.errorString());
        return false;
    }
    return true;
}

bool writeEntry(const QString &text, QString *error)
{
    const QString path = entryPath();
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
    entry.write(text.toUtf8());
    if (!entry.commit()) {
        *error = QStringLiteral("Cannot write %1: %2").arg(path, entry.errorString());
        return false;
    }
    return true;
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
    return QFileInfo::exists(entryPath()) || QFileInfo::exists(legacyEntryPath());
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
    if (!enabled) {
        return removeEntry(entryPath(), error) && removeEntry(legacyEntryPath(), error);
    }
    return writeEntry(entryText(program), error) && removeEntry(legacyEntryPath(), error);
}

bool moveLegacyEntry(const QString &program, QString *error)
{
    const QString legacy = legacyEntryPath();
    if (!exists(legacy)) {
        return true;
    }
    if (exists(entryPath())) {
        return removeEntry(legacy, error);
    }
    QStringList switchedOff;
    QFile file(legacy);
    // Only a small regular file can be an entry this program wrote.
    if (QFileInfo(legacy).isFile() && file.size() < 64 * 1024 && file.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = file.readAll().split('\n');
        for (const char *line : SwitchedOffLines) {
            if (lines.contains(QByteArray(line))) {
                switchedOff << QLatin1String(line);
            }
        }
    }
    return writeEntry(entryText(program, switchedOff), error) && removeEntry(legacy, error);
}

} // namespace Autostart
