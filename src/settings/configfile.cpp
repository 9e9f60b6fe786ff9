#include "settings/configfile.h"

#include "settings/inibinaryvalues.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ConfigFile {
namespace {

using FileSafety::clearStaleScratch;
using FileSafety::replaceByRename;
using FileSafety::resolveLinks;
using FileSafety::ScratchDir;
using FileSafety::writeInPlace;

const char *const FileName = "config.ini";
const char *const UserSubdir = "headset-companion";
// Dynamic properties of the objects open() makes: the file they stand for, and why it
// could not be read (then nothing may be written over it).
const char *const PathProperty = "hcConfigPath";
const char *const UnreadableProperty = "hcConfigUnreadable";

QString tr(const char *text)
{
    return QCoreApplication::translate("ConfigFile", text);
}

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QMutex &testDirMutex()
{
    static QMutex m;
    return m;
}

QString &testApplicationDir()
{
    static QString dir;
    return dir;
}

QString applicationDir()
{
    {
        QMutexLocker lock(&testDirMutex());
        if (!testApplicationDir().isEmpty()) {
            return testApplicationDir();
        }
    }
    return QCoreApplication::applicationDirPath();
}

QString userPath()
{
    const QString userDir =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(userDir).filePath(QString::fromLatin1(UserSubdir) + QLatin1Char('/')
                                  + QString::fromLatin1(FileName));
}

bool writableByMe(const QByteArray &path, int mode)
{
    return ::faccessat(AT_FDCWD, path.constData(), mode, AT_EACCESS) == 0;
}

// The text QSettings' INI reader makes of `text`, every key as slash-separated path
// without empty segments. False when there is no place to let it read.
//
// The text on disk stays exactly QSettings' own INI text (quoting of "a, b", @Variant
// values, %-escaped keys, [General]): rather than re-implement that grammar, QSettings
// reads it, from an anonymous in-memory file, so reading needs no writable disk.
bool parseRaw(QByteArray text, QSettings::SettingsMap &map, QString *why = nullptr)
{
    map.clear();
    // Windows editors start UTF-8 files with a byte order mark; it is no part of the first key.
    if (text.startsWith("\xEF\xBB\xBF")) {
        text.remove(0, 3);
    }
    // Qt's reader hands an "@Variant(...)" value to QDataStream, whose GUI types trust the
    // sizes they read: a 141-byte file asked for gigabytes. The program never writes one.
    int dropped = 0;
    text = IniBinaryValues::without(text, &dropped);
    if (dropped > 0) {
        qDebug() << "config:" << dropped << "lines with @Variant values are not read";
    }
    if (text.isEmpty()) {
        return true;
    }
    const int fd = ::memfd_create("config.ini", MFD_CLOEXEC);
    if (fd < 0) {
        if (why) {
            *why = systemError(errno);
        }
        return false;
    }
    for (qint64 done = 0; done < text.size();) {
        const ssize_t put = ::write(fd, text.constData() + done, size_t(text.size() - done));
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            if (why) {
                *why = systemError(errno);
            }
            ::close(fd);
            return false;
        }
        done += put;
    }
    // QSettings keeps a parsed copy per path and reuses it while size and modification time
    // match; the descriptor's number, and with it the path, comes round again. A time no
    // earlier file had makes it read this one.
    static QAtomicInteger<qint64> stamp(0);
    const time_t unique = time_t(stamp.fetchAndAddRelaxed(1) + 1);
    const timespec times[2] = {{unique, 0}, {unique, 0}};
    ::futimens(fd, times);
    const QString memory = QStringLiteral("/proc/self/fd/%1").arg(fd);
    if (!QFileInfo::exists(memory)) {
        // Without /proc QSettings would read nothing, and a save would then drop every key.
        if (why) {
            *why = systemError(ENOENT);
        }
        ::close(fd);
        return false;
    }
    {
        const QSettings ini(memory, QSettings::IniFormat);
        if (ini.status() == QSettings::AccessError) {
            if (why) {
                *why = systemError(EACCES);
            }
            ::close(fd);
            return false;
        }
        // A damaged line costs only that line, as with the plain INI reader: what could be
        // parsed still loads, and a file of garbage loads as no keys at all.
        if (ini.status() != QSettings::NoError) {
            qDebug() << "config: some lines could not be read";
        }
        const QStringList keys = ini.allKeys();
        for (const QString &key : keys) {
            // Damaged lines can yield keys no QSettings call can address ("", "a//b"); keep
            // them in the form every later read and write uses, or not at all.
            const QString normalized =
                key.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
            if (!normalized.isEmpty() && !map.contains(normalized)) {
                map.insert(normalized, ini.value(key));
            }
        }
    }
    ::close(fd);
    return true;
}

// Groups whose names differ only in letter case are one group, spelt as the first of them
// (in the order QSettings lists them); of two keys that then clash, the first stays.
QSettings::SettingsMap foldGroups(const QSettings::SettingsMap &raw)
{
    QSettings::SettingsMap map;
    QHash<QString, QString> spelling;
    for (auto it = raw.cbegin(); it != raw.cend(); ++it) {
        const QStringList segments = it.key().split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (segments.isEmpty()) {
            continue;
        }
        QString group;
        for (int i = 0; i + 1 < segments.size(); ++i) {
            const QString spelt = group.isEmpty() ? segments.at(i)
                                                  : group + QLatin1Char('/') + segments.at(i);
            const QString folded = spelt.toCaseFolded();
            auto known = spelling.constFind(folded);
            if (known == spelling.cend()) {
                known = spelling.insert(folded, spelt);
            }
            group = known.value();
        }
        const QString key =
            group.isEmpty() ? segments.last() : group + QLatin1Char('/') + segments.last();
        if (!map.contains(key)) {
            map.insert(key, it.value());
        }
    }
    return map;
}

// A settings object that belongs to no file: QSettings needs a path, and this one can never
// be created (/dev/null is no folder), so nothing it holds ever reaches a disk by itself,
// and, the path being new each time, no other object shares its keys.
QSettings *detached(const QSettings::SettingsMap &map, QObject *parent)
{
    static QAtomicInteger<quint64> counter(0);
    const QString nowhere = QStringLiteral("/dev/null/headset-companion-%1-%2.ini")
                                .arg(qint64(::getpid()))
                                .arg(counter.fetchAndAddRelaxed(1) + 1);
    auto *settings = new QSettings(nowhere, format(), parent);
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        settings->setValue(it.key(), it.value());
    }
    return settings;
}

bool readIni(QIODevice &device, QSettings::SettingsMap &map)
{
    if (device.size() > MaxFileSize) {
        return false;
    }
    QSettings::SettingsMap raw;
    const bool read = parseRaw(device.read(MaxFileSize + 1), raw);
    map = foldGroups(raw);
    return read;
}

bool writeIni(QIODevice &, const QSettings::SettingsMap &)
{
    // The objects of this format belong to no file; commit() writes.
    return false;
}

// QSettings' own INI text for `map`, written by QSettings::IniFormat into `scratch`.
bool formatIni(const QSettings::SettingsMap &map, const QString &scratch, QByteArray &text)
{
    text.clear();
    if (map.isEmpty()) {
        return true;
    }
    {
        QSettings ini(scratch, QSettings::IniFormat);
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            ini.setValue(it.key(), it.value());
        }
        ini.sync();
        if (ini.status() != QSettings::NoError) {
            return false;
        }
    }
    QFile copy(scratch);
    if (!copy.open(QIODevice::ReadOnly)) {
        return false;
    }
    text = copy.readAll();
    copy.close();
    QFile::remove(scratch);
    // QSettings does not notice a write the disk cut short (full disk, file size limit):
    // it reports success over a truncated file. A complete text ends its last line and
    // holds every key.
    QSettings::SettingsMap check;
    return text.endsWith('\n') && parseRaw(text, check) && check.size() == map.size();
}

bool writeMap(const QString &path, const QSettings::SettingsMap &map, QString *error)
{
    const auto fail = [&](const QString &why) {
        qDebug() << "config: save failed:" << path << why;
        if (error) {
            *error = why;
        }
        return false;
    };
    const QString shown = native(QFileInfo(path).absoluteFilePath());
    const auto cannotWrite = [&](int code) {
        return fail(tr("Cannot write %1: %2.").arg(shown, systemError(code)));
    };

    QString target;
    int code = 0;
    if (!resolveLinks(path, target, code)) {
        return cannotWrite(code);
    }
    const QFileInfo targetInfo(target);
    const QString dir = targetInfo.absolutePath();
    if (!QDir().mkpath(dir)) {
        return fail(tr("Cannot create the folder %1.").arg(native(dir)));
    }
    const QByteArray targetName = QFile::encodeName(target);
    struct stat existing {};
    const bool exists = ::stat(targetName.constData(), &existing) == 0;
    if (!exists && errno != ENOENT) {
        return cannotWrite(errno);
    }
    if (exists && !S_ISREG(existing.st_mode)) {
        return fail(tr("Cannot write %1: it is not a regular file.").arg(shown));
    }

    clearStaleScratch(dir, targetInfo.fileName());
    ScratchDir scratch(dir, targetInfo.fileName());
    // Other names share the file (hard links): only a write into the file itself reaches
    // them all. Without a place for a scratch file beside it, too.
    const bool inPlace = exists && (existing.st_nlink > 1 || !scratch.isValid());
    if (!scratch.isValid() && !inPlace) {
        return cannotWrite(scratch.error());
    }

    QByteArray text;
    bool formatted = false;
    if (scratch.isValid()) {
        formatted = formatIni(map, scratch.filePath(QStringLiteral("format.ini")), text);
    } else {
        const QTemporaryDir elsewhere;
        formatted = elsewhere.isValid()
                    && formatIni(map, elsewhere.filePath(QStringLiteral("format.ini")), text);
    }
    if (!formatted) {
        // QSettings does not say why (a full disk, most likely); it only fails.
        return fail(tr("Cannot write %1: %2.").arg(shown, tr("not all of it could be written")));
    }

    const bool written = inPlace
                             ? writeInPlace(target, text, code)
                             : replaceByRename(scratch.filePath(QString::fromLatin1(FileName)),
                                               target, text, exists ? &existing : nullptr, code);
    if (!written) {
        return cannotWrite(code);
    }
    if (error) {
        error->clear();
    }
    return true;
}

// The existing spelling of `wanted` among `names`: the exact one when present, else the
// first that differs only in letter case, else `wanted` itself.
QString existingSpelling(const QStringList &names, const QString &wanted)
{
    if (names.contains(wanted)) {
        return wanted;
    }
    for (const QString &name : names) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0) {
            return name;
        }
    }
    return wanted;
}

// Resolves every segment of a slash-separated path below the current group; the last
// segment names a key or, with `lastIsGroup`, a group.
QString resolve(QSettings *settings, const QString &path, bool lastIsGroup)
{
    const QStringList segments = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QStringList resolved;
    for (int i = 0; i < segments.size(); ++i) {
        const bool last = i == segments.size() - 1;
        const QStringList names =
            (last && !lastIsGroup) ? settings->childKeys() : settings->childGroups();
        resolved << existingSpelling(names, segments.at(i));
        if (!last) {
            settings->beginGroup(resolved.last());
        }
    }
    for (int i = 1; i < resolved.size(); ++i) {
        settings->endGroup();
    }
    return resolved.join(QLatin1Char('/'));
}

bool samePath(const QString &a, const QString &b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

QString defaultPath()
{
    const QString dir = applicationDir();
    QString beside = QDir(dir).filePath(QString::fromLatin1(FileName));
    // An installed copy (…/bin beside …/share/headset-companion) never writes beside itself.
    const bool installed =
        QFileInfo(dir + QStringLiteral("/../share/") + QString::fromLatin1(UserSubdir)).isDir();
    if (!installed) {
        const QByteArray besideName = QFile::encodeName(beside);
        struct stat st {};
        if (::stat(besideName.constData(), &st) == 0) {
            // A file the user cannot write (one left by a run as root, say) is only read.
            if (S_ISREG(st.st_mode) && writableByMe(besideName, W_OK)) {
                return beside;
            }
        } else if (errno == ENOENT) {
            const QByteArray dirName = QFile::encodeName(dir);
            struct stat ds {};
            if (::stat(dirName.constData(), &ds) == 0 && S_ISDIR(ds.st_mode)
                && ds.st_uid == ::geteuid() && writableByMe(dirName, W_OK | X_OK)) {
                return beside;
            }
        }
    }
    return userPath();
}

QString loadPath()
{
    QString path = defaultPath();
    if (QFileInfo::exists(path)) {
        return path;
    }
    QString beside = QDir(applicationDir()).filePath(QString::fromLatin1(FileName));
    if (!samePath(path, beside) && QFileInfo(beside).isFile()) {
        return beside;
    }
    return path;
}

QString describe(const ReadError &error, const QString &path)
{
    const QString shown = path == QLatin1String("-")
                              ? QStringLiteral("-")
                              : native(QFileInfo(path).absoluteFilePath());
    switch (error.kind) {
    case ReadError::None:
        return QString();
    case ReadError::Missing:
        return tr("Cannot read %1: no such file.").arg(shown);
    case ReadError::Folder:
        return tr("Cannot read %1: it is a folder.").arg(shown);
    case ReadError::NotAFile:
        return tr("Cannot read %1: it is not a regular file.").arg(shown);
    case ReadError::TooLarge:
        return tr("Cannot read %1: it is larger than 1 MiB.").arg(shown);
    case ReadError::System:
        break;
    }
    return tr("Cannot read %1: %2.").arg(shown, systemError(error.code));
}

QSettings::Format format()
{
    // Case-sensitive on purpose: Qt on Linux ignores Qt::CaseInsensitive here anyway, and
    // the folding of beginGroup()/value()/setValue() then behaves the same everywhere.
    static const QSettings::Format registered =
        QSettings::registerFormat(QStringLiteral("ini"), readIni, writeIni, Qt::CaseSensitive);
    return registered;
}

QSettings *open(const QString &path, QObject *parent, QString *error)
{
    QByteArray text;
    ReadError readError;
    QSettings::SettingsMap raw;
    QString why;
    if (readFile(path, text, readError)) {
        if (!parseRaw(text, raw, &why)) {
            why = tr("Cannot read %1: %2.").arg(native(QFileInfo(path).absoluteFilePath()), why);
        }
    } else if (readError.kind != ReadError::Missing) {
        why = describe(readError, path);
    }
    QSettings *settings = detached(foldGroups(raw), parent);
    settings->setProperty(PathProperty, path);
    if (!why.isEmpty()) {
        qWarning() << "config:" << why;
        settings->setProperty(UnreadableProperty, why);
    }
    if (error) {
        *error = why;
    }
    return settings;
}

QSettings *fromText(const QByteArray &text, QObject *parent)
{
    QSettings::SettingsMap raw;
    parseRaw(text, raw);
    return detached(foldGroups(raw), parent);
}

QString filePath(const QSettings *settings)
{
    return settings ? settings->property(PathProperty).toString() : QString();
}

bool commit(QSettings *settings, QString *error)
{
    Q_ASSERT_X(settings, "ConfigFile::commit", "settings");
    const QString path = filePath(settings);
    const auto fail = [&](const QString &why) {
        qDebug() << "config: save failed:" << path << why;
        if (error) {
            *error = why;
        }
        return false;
    };
    if (path.isEmpty()) {
        return fail(tr("Cannot write %1.").arg(QString::fromLatin1(FileName)));
    }
    // What could not be read is not written over: it would be lost.
    const QString unreadable = settings->property(UnreadableProperty).toString();
    if (!unreadable.isEmpty()) {
        return fail(unreadable);
    }

    // Every key, whichever group the caller is in.
    const QString group = settings->group();
    if (!group.isEmpty()) {
        while (!settings->group().isEmpty()) {
            settings->endGroup();
        }
    }
    QSettings::SettingsMap map;
    const QStringList keys = settings->allKeys();
    for (const QString &key : keys) {
        map.insert(key, settings->value(key));
    }
    if (!group.isEmpty()) {
        settings->beginGroup(group);
    }
    return writeMap(path, map, error);
}

bool save(const QString &path, const std::function<void(QSettings *)> &write, QString *error,
          QString *savedTo)
{
    // The program's own file, not written yet, starts as the one the program read, so that
    // a save moving to the per-user file keeps everything else that one holds.
    QString readFrom = path;
    if (!QFileInfo::exists(path) && samePath(path, defaultPath())) {
        readFrom = loadPath();
    }
    const std::unique_ptr<QSettings> settings(open(readFrom, nullptr, error));
    if (!samePath(readFrom, path)) {
        // A file elsewhere that cannot be read never keeps the settings from being saved.
        settings->setProperty(PathProperty, path);
        settings->setProperty(UnreadableProperty, QVariant());
    }
    write(settings.get());
    if (!commit(settings.get(), error)) {
        return false;
    }
    if (savedTo) {
        *savedTo = QFileInfo(path).absoluteFilePath();
    }
    return true;
}

void beginGroup(QSettings *settings, const QString &name)
{
    Q_ASSERT_X(settings, "ConfigFile::beginGroup", "settings");
    settings->beginGroup(resolve(settings, name, true));
}

QVariant value(QSettings *settings, const QString &key, const QVariant &defaultValue)
{
    Q_ASSERT_X(settings, "ConfigFile::value", "settings");
    return settings->value(resolve(settings, key, false), defaultValue);
}

void setValue(QSettings *settings, const QString &key, const QVariant &value)
{
    Q_ASSERT_X(settings, "ConfigFile::setValue", "settings");
    settings->setValue(resolve(settings, key, false), value);
}

void setApplicationDirForTesting(const QString &dir)
{
    QMutexLocker lock(&testDirMutex());
    testApplicationDir() = dir;
}

} // namespace ConfigFile
