#include "configfile.h"

#include "inibinaryvalues.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cstdio>
#include <memory>

namespace ConfigFile {
namespace {

const char *const FileName = "config.ini";
const char *const UserSubdir = "headset-companion";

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

// The text on disk stays exactly QSettings' own INI text (quoting of "a, b", @Variant
// values, %-escaped keys, [General]): rather than re-implement that grammar, both
// directions go through QSettings::IniFormat on a private scratch file.
//
// The scratch file must be a path no other QSettings in the process uses: QSettings
// shares one parsed copy per path between all its objects, whatever their format.
bool parseIni(const QByteArray &fileText, QSettings::SettingsMap &map)
{
    int dropped = 0;
    const QByteArray text = IniBinaryValues::without(fileText, &dropped);
    if (dropped > 0) {
        qDebug() << "config:" << dropped << "lines with @Variant values are not read";
    }
    QTemporaryDir scratch;
    const QString copyPath = scratch.filePath(QString::fromLatin1(FileName));
    QFile copy(copyPath);
    if (!scratch.isValid() || !copy.open(QIODevice::WriteOnly)
        || copy.write(text) != text.size() || !copy.flush()) {
        qDebug() << "config: no scratch space to read the file in";
        return false;
    }
    copy.close();
    const QSettings ini(copyPath, QSettings::IniFormat);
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
        if (!normalized.isEmpty()) {
            map.insert(normalized, ini.value(key));
        }
    }
    return true;
}

bool formatIni(const QSettings::SettingsMap &map, QByteArray &text)
{
    if (map.isEmpty()) {
        text.clear();
        return true;
    }
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        return false;
    }
    const QString copyPath = scratch.filePath(QString::fromLatin1(FileName));
    {
        QSettings ini(copyPath, QSettings::IniFormat);
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            ini.setValue(it.key(), it.value());
        }
        ini.sync();
        if (ini.status() != QSettings::NoError) {
            return false;
        }
    }
    QFile copy(copyPath);
    if (!copy.open(QIODevice::ReadOnly)) {
        return false;
    }
    text = copy.readAll();
    // QSettings does not notice a write the disk cut short (full disk, file size limit):
    // it reports success over a truncated file. A complete text ends its last line and
    // holds every key.
    QSettings::SettingsMap check;
    return text.endsWith('\n') && parseIni(text, check) && check.size() == map.size();
}

bool readIni(QIODevice &device, QSettings::SettingsMap &map)
{
    return parseIni(device.readAll(), map);
}

bool writeIni(QIODevice &device, const QSettings::SettingsMap &map)
{
    QByteArray text;
    if (!formatIni(map, text) || device.write(text) != text.size()) {
        return false;
    }
    // The device is a buffering QSaveFile: a refused write only shows at the flush, and
    // QSaveFile::commit() would not notice it and put a truncated file in place of the
    // old one. Failing here keeps the old file.
    auto *file = qobject_cast<QFileDevice *>(&device);
    return !file || file->flush();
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

} // namespace

QString defaultPath()
{
    const QString dir = applicationDir();
    const QString beside = QDir(dir).filePath(QString::fromLatin1(FileName));
    const QFileInfo dirInfo(dir);
    if (QFileInfo::exists(beside) || (dirInfo.isDir() && dirInfo.isWritable())) {
        return beside;
    }
    // Installed under /usr/bin, say: the user cannot write there, so the file goes where
    // per-user settings belong.
    const QString userDir =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(userDir).filePath(QString::fromLatin1(UserSubdir) + QLatin1Char('/')
                                  + QString::fromLatin1(FileName));
}

QSettings::Format format()
{
    // Case-sensitive on purpose: Qt on Linux ignores Qt::CaseInsensitive here anyway, and
    // the folding of beginGroup()/value()/setValue() then behaves the same everywhere.
    static const QSettings::Format registered =
        QSettings::registerFormat(QStringLiteral("ini"), readIni, writeIni, Qt::CaseSensitive);
    return registered;
}

QSettings *open(const QString &path, QObject *parent)
{
    return new QSettings(path, format(), parent);
}

bool commit(QSettings *settings, QString *error)
{
    Q_ASSERT_X(settings, "ConfigFile::commit", "settings");
    const auto fail = [&](const QString &why) {
        qDebug() << "config: save failed:" << settings->fileName() << why;
        if (error) {
            *error = why;
        }
        return false;
    };

    const QFileInfo target(settings->fileName());
    if (!QDir().mkpath(target.absolutePath())) {
        return fail(QCoreApplication::translate("ConfigFile", "Cannot create the folder %1.")
                        .arg(QDir::toNativeSeparators(target.absolutePath())));
    }
    settings->sync();
    // The reader forgives damaged lines, so any status but NoError means the file could
    // not be written (or not even read back first, which a write then also fails).
    if (settings->status() != QSettings::NoError) {
        return fail(QCoreApplication::translate("ConfigFile", "Cannot write %1.")
                        .arg(QDir::toNativeSeparators(target.absoluteFilePath())));
    }
    if (error) {
        error->clear();
    }
    return true;
}

bool save(const QString &path, const std::function<void(QSettings *)> &write, QString *error)
{
    const QFileInfo target(path);
    const auto fail = [&](const QString &why) {
        qDebug() << "config: save failed:" << path << why;
        if (error) {
            *error = why;
        }
        return false;
    };
    if (!QDir().mkpath(target.absolutePath())) {
        return fail(QCoreApplication::translate("ConfigFile", "Cannot create the folder %1.")
                        .arg(QDir::toNativeSeparators(target.absolutePath())));
    }

    // QSettings keeps one parsed copy per file for the whole process, and unwritten changes
    // stay in it after a failed sync: the next object opened on the same file would write
    // them. So the changes go into a scratch copy beside the file, and only a complete
    // scratch file takes the file's place, in one rename.
    QTemporaryFile scratch(target.absoluteFilePath() + QStringLiteral(".XXXXXX"));
    scratch.setAutoRemove(true);
    if (!scratch.open()) {
        return fail(QCoreApplication::translate("ConfigFile", "Cannot write %1.")
                        .arg(QDir::toNativeSeparators(target.absoluteFilePath())));
    }
    if (target.isFile()) {
        QFile current(target.absoluteFilePath());
        if (current.open(QIODevice::ReadOnly)) {
            scratch.write(current.readAll());
        }
        scratch.setPermissions(current.permissions());
    } else {
        scratch.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                               | QFile::ReadOther);
    }
    if (!scratch.flush()) {
        return fail(QCoreApplication::translate("ConfigFile", "Cannot write %1.")
                        .arg(QDir::toNativeSeparators(target.absoluteFilePath())));
    }
    scratch.close();

    bool written = false;
    {
        const std::unique_ptr<QSettings> settings(open(scratch.fileName()));
        write(settings.get());
        written = commit(settings.get(), error);
    }
    if (!written) {
        qDebug() << "config: save failed:" << path;
        return false;
    }
    if (::rename(QFile::encodeName(scratch.fileName()).constData(),
                 QFile::encodeName(target.absoluteFilePath()).constData())
        != 0) {
        return fail(QCoreApplication::translate("ConfigFile", "Cannot write %1.")
                        .arg(QDir::toNativeSeparators(target.absoluteFilePath())));
    }
    scratch.setAutoRemove(false);
    if (error) {
        error->clear();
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
