// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/autostart.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPair>
#include <QRegularExpression>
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

QString entryText(const QString &program)
{
    // TryExec: once the program is gone (uninstalled), the session skips the entry. The
    // delays and the panel ordering give the desktop's tray time to appear before the
    // program looks for it.
    return QStringLiteral("[Desktop Entry]\n"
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
                          "X-LXQt-Need-Tray=true\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(execValue(program), escapedValue(program));
}

// Larger than any entry a person or a desktop writes; a file beyond it is not read.
constexpr qint64 MaxEntrySize = 1024 * 1024;

// An entry as the desktop reads it: lines end in LF (a CR before it is dropped), blank lines
// and those starting with # are comments, blanks around = do not count, and only the keys of
// the [Desktop Entry] group matter (the first such group).
struct Entry
{
    bool read = false; // a regular file that could be read
    bool desktopEntry = false; // it has a [Desktop Entry] group
    QList<QPair<QString, QString>> keys; // of that group, in order
    QStringList otherGroups; // every other group's lines, as they were

    QString value(const QString &key) const
    {
        for (const auto &pair : keys) {
            if (pair.first == key) {
                return pair.second;
            }
        }
        return QString();
    }
    bool has(const QString &key) const
    {
        for (const auto &pair : keys) {
            if (pair.first == key) {
                return true;
            }
        }
        return false;
    }
    // The session manager skips it: removed (Hidden) or switched off (GNOME's key).
    bool switchedOff() const
    {
        return value(QStringLiteral("Hidden")) == QLatin1String("true")
            || value(QStringLiteral("X-GNOME-Autostart-enabled")) == QLatin1String("false");
    }
    bool on() const { return read && desktopEntry && !switchedOff(); }
};

Entry readEntry(const QString &path)
{
    Entry entry;
    // A folder, a FIFO, a device or a dangling link is nothing the session starts; a FIFO is
    // never opened, so nothing blocks here.
    const QFileInfo info(path);
    if (!info.isFile()) {
        return entry;
    }
    QFile file(path);
    if (file.size() > MaxEntrySize || !file.open(QIODevice::ReadOnly)) {
        return entry;
    }
    const QByteArray text = file.read(MaxEntrySize + 1);
    if (text.size() > MaxEntrySize) {
        return entry;
    }
    entry.read = true;
    enum class Group { None, Main, Other, SecondMain } group = Group::None;
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        const QString decoded = QString::fromUtf8(line);
        const QString trimmed = decoded.trimmed();
        if (trimmed.startsWith(QLatin1Char('['))) {
            if (trimmed == QLatin1String("[Desktop Entry]") && group == Group::None) {
                group = Group::Main;
                entry.desktopEntry = true;
                continue;
            }
            group = trimmed == QLatin1String("[Desktop Entry]") ? Group::SecondMain : Group::Other;
        }
        if (group == Group::Other) {
            entry.otherGroups << decoded;
            continue;
        }
        if (group != Group::Main || trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) {
            continue;
        }
        const int equals = decoded.indexOf(QLatin1Char('='));
        if (equals <= 0) {
            continue;
        }
        const QString key = decoded.left(equals).trimmed();
        if (!entry.has(key)) {
            entry.keys.append({key, decoded.mid(equals + 1).trimmed()});
        }
    }
    return entry;
}

// Exec as an older version wrote it: the program itself (under any path) with --hidden.
bool writtenByUs(const QString &exec)
{
    static const QRegularExpression ours(QRegularExpression::anchoredPattern(
        QStringLiteral(R"((?:"[^"]*/)?(?:[^ "]*/)?headset-companion"? --hidden)")));
    return ours.match(exec).hasMatch();
}

// Today's entry for `program`, with what the user or the desktop made of the legacy entry:
// its own keys and values win (a switched-off entry stays off, a customised Exec stays), but
// an Exec that only named the program where it once was gets today's path.
QString movedEntryText(const QString &program, const Entry &legacy)
{
    QStringList lines;
    QStringList ourKeys;
    const QStringList fresh = entryText(program).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : fresh) {
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals < 0) {
            lines << line;
            continue;
        }
        const QString key = line.left(equals);
        ourKeys << key;
        const bool keepOurs = key == QLatin1String("TryExec")
            || (key == QLatin1String("Exec") && writtenByUs(legacy.value(key)));
        if (legacy.has(key) && !keepOurs) {
            lines << key + QLatin1Char('=') + legacy.value(key);
        } else {
            lines << line;
        }
    }
    for (const auto &pair : legacy.keys) {
        if (!ourKeys.contains(pair.first)) {
            lines << pair.first + QLatin1Char('=') + pair.second;
        }
    }
    lines << legacy.otherGroups;
    while (!lines.isEmpty() && lines.constLast().isEmpty()) {
        lines.removeLast();
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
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

void warnNotAnEntry(const QString &path)
{
    qWarning().noquote() << QStringLiteral("start at login: %1 is not a desktop entry that can "
                                           "be read; it is left as it is and counts as off")
                                .arg(path);
}

// The entry of an older version goes when the program's own does, unless it is something
// else under that name (a folder, a link to nowhere): that is left for its owner.
bool removeLegacyEntry(QString *error)
{
    const QString legacy = legacyEntryPath();
    if (exists(legacy) && !QFileInfo(legacy).isFile()) {
        warnNotAnEntry(legacy);
        return true;
    }
    return removeEntry(legacy, error);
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
    // What the session will start: an entry it can read that is not switched off. Something
    // else under our own entry's name (a folder) is shown as on, as ever: it is ours to
    // remove, and unticking tries, and says why it cannot.
    const QString entry = entryPath();
    if (exists(entry) && !QFileInfo(entry).isFile()) {
        return true;
    }
    return readEntry(entry).on() || readEntry(legacyEntryPath()).on();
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
        return removeEntry(entryPath(), error) && removeLegacyEntry(error);
    }
    return writeEntry(entryText(program), error) && removeLegacyEntry(error);
}

bool moveLegacyEntry(const QString &program, QString *error)
{
    const QString legacy = legacyEntryPath();
    if (!exists(legacy)) {
        return true;
    }
    const Entry old = readEntry(legacy);
    if (!old.read || !old.desktopEntry) {
        // Not ours to move or remove; the session does not start it either.
        warnNotAnEntry(legacy);
        return true;
    }
    if (exists(entryPath())) {
        return removeEntry(legacy, error);
    }
    return writeEntry(movedEntryText(program, old), error) && removeEntry(legacy, error);
}

} // namespace Autostart
