#include "settings/configfile.h"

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
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ConfigFile {
namespace {

const char *const FileName = "config.ini";
const char *const UserSubdir = "headset-companion";
// Dynamic properties of the objects open() makes: the file they stand for, and why it
// could not be read (then nothing may be written over it).
const char *const PathProperty = "hcConfigPath";
const char *const UnreadableProperty = "hcConfigUnreadable";
// A save works in a private folder beside the file, "<name>.save-XXXXXX".
const char *const ScratchInfix = ".save-";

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

// ---- reading -------------------------------------------------------------------------

bool readToEnd(int fd, QByteArray &text, ReadError &error)
{
    text.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                // Standard input may come non-blocking from the caller: wait for the writer.
                pollfd wait{fd, POLLIN, 0};
                ::poll(&wait, 1, -1);
                continue;
            }
            error = {ReadError::System, errno};
            return false;
        }
        if (got == 0) {
            return true;
        }
        // A pipe's or a growing file's size says nothing: the limit holds for what arrives.
        if (text.size() + got > MaxFileSize) {
            error = {ReadError::TooLarge, 0};
            return false;
        }
        text.append(buffer, int(got));
    }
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
    {
        const QSettings ini(QStringLiteral("/proc/self/fd/%1").arg(fd), QSettings::IniFormat);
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

// ---- writing -------------------------------------------------------------------------

// The file a write to `path` must replace: a symlink is followed to its target (which may
// not exist yet), so that the link stays and the file it names gets the settings.
bool resolveLinks(const QString &path, QString &target, int &code)
{
    target = QFileInfo(path).absoluteFilePath();
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(QFile::encodeName(target).constData(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            return true;
        }
        target = QFileInfo(target).symLinkTarget();
    }
    code = ELOOP;
    return false;
}

// The private folder a save works in, locked for as long as the save runs: a folder of this
// name that nobody holds locked was left by a save that was killed.
class ScratchDir
{
public:
    ScratchDir(const QString &dir, const QString &name)
    {
        QByteArray pattern =
            QFile::encodeName(dir + QLatin1Char('/') + name + QLatin1String(ScratchInfix))
            + "XXXXXX";
        if (!::mkdtemp(pattern.data())) {
            m_error = errno;
            return;
        }
        m_path = QFile::decodeName(pattern);
        m_fd = ::open(pattern.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_fd >= 0) {
            ::flock(m_fd, LOCK_EX);
        }
    }
    ~ScratchDir()
    {
        if (!m_path.isEmpty()) {
            QDir(m_path).removeRecursively();
        }
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    ScratchDir(const ScratchDir &) = delete;
    ScratchDir &operator=(const ScratchDir &) = delete;

    bool isValid() const { return !m_path.isEmpty(); }
    int error() const { return m_error; }
    QString filePath(const QString &name) const { return m_path + QLatin1Char('/') + name; }

private:
    QString m_path;
    int m_fd = -1;
    int m_error = 0;
};

// Clears what saves of `name` left behind when they were killed: their scratch folders
// that no running save holds. Only the user's own are touched.
void clearStaleScratch(const QString &dir, const QString &name)
{
    const QString prefix = name + QLatin1String(ScratchInfix);
    const QStringList entries =
        QDir(dir).entryList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (!entry.startsWith(prefix) || entry.size() != prefix.size() + 6) {
            continue;
        }
        const QString path = dir + QLatin1Char('/') + entry;
        const int fd = ::open(QFile::encodeName(path).constData(),
                              O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        struct stat st {};
        if (::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            qDebug() << "config: clearing what an interrupted save left:" << path;
            QDir(path).removeRecursively();
        }
        ::close(fd);
    }
}

bool writeAll(int fd, const QByteArray &text, qint64 offset = -1)
{
    for (qint64 done = 0; done < text.size();) {
        const char *from = text.constData() + done;
        const size_t count = size_t(text.size() - done);
        const ssize_t put = offset < 0 ? ::write(fd, from, count)
                                       : ::pwrite(fd, from, count, off_t(offset + done));
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            if (put == 0) {
                errno = ENOSPC;
            }
            return false;
        }
        done += put;
    }
    return true;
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

// Rewrites the file in place, for a file other names share (a rename would leave them
// the old settings) or in a folder the user may not write. The space is claimed first,
// so a full disk refuses before a byte changes; should a write fail all the same, the old
// text is put back.
bool writeInPlace(const QString &target, const QByteArray &text, int &code)
{
    QByteArray old;
    ReadError oldError;
    const bool haveOld = readFile(target, old, oldError);
    const int fd = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        code = errno;
        return false;
    }
    if (!text.isEmpty()) {
        const int claimed = ::posix_fallocate(fd, 0, off_t(text.size()));
        if (claimed != 0 && claimed != EOPNOTSUPP && claimed != EINVAL) {
            code = claimed;
            ::close(fd);
            return false;
        }
    }
    if (!writeAll(fd, text, 0) || ::ftruncate(fd, off_t(text.size())) != 0 || ::fsync(fd) != 0) {
        code = errno;
        if (haveOld && writeAll(fd, old, 0)) {
            (void)!::ftruncate(fd, off_t(old.size()));
        }
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        code = errno;
        return false;
    }
    return true;
}

// Writes `text` as a new file `scratch` with the mode and owner of the file it replaces
// (`existing`, when there is one), then renames it over `target` in one step.
bool replaceByRename(const QString &scratch, const QString &target, const QByteArray &text,
                     const struct stat *existing, int &code)
{
    const QByteArray scratchName = QFile::encodeName(scratch);
    // A new file gets what the umask leaves of rw-rw-rw-, as any file the user makes.
    const int fd = ::open(scratchName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                          existing ? 0600 : 0666);
    if (fd < 0) {
        code = errno;
        return false;
    }
    bool ok = writeAll(fd, text);
    if (ok && existing) {
        ok = ::fchmod(fd, existing->st_mode & 07777) == 0;
        // A save run as root keeps the user's file the user's.
        if (ok && ::geteuid() == 0
            && (existing->st_uid != 0 || existing->st_gid != 0)) {
            ok = ::fchown(fd, existing->st_uid, existing->st_gid) == 0;
        }
    }
    ok = ok && ::fsync(fd) == 0;
    if (!ok) {
        code = errno;
    }
    if (::close(fd) != 0 && ok) {
        code = errno;
        ok = false;
    }
    if (ok && ::rename(scratchName.constData(), QFile::encodeName(target).constData()) != 0) {
        code = errno;
        ok = false;
    }
    return ok;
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
    const QString beside = QDir(dir).filePath(QString::fromLatin1(FileName));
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
    const QString path = defaultPath();
    if (QFileInfo::exists(path)) {
        return path;
    }
    const QString beside = QDir(applicationDir()).filePath(QString::fromLatin1(FileName));
    if (!samePath(path, beside) && QFileInfo(beside).isFile()) {
        return beside;
    }
    return path;
}

bool readFile(const QString &path, QByteArray &text, ReadError &error, Source source)
{
    text.clear();
    error = ReadError();
    const bool pipesToo = source == Source::FileOrPipe;
    int fd = STDIN_FILENO;
    const bool standardInput = pipesToo && path == QLatin1String("-");
    if (!standardInput) {
        const QByteArray name = QFile::encodeName(path);
        // Devices are refused before they are opened: opening some does something.
        struct stat st {};
        if (::stat(name.constData(), &st) == 0
            && (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) || S_ISSOCK(st.st_mode))) {
            error = {ReadError::NotAFile, 0};
            return false;
        }
        // Without O_NONBLOCK, opening a FIFO waits for a writer, for ever.
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) {
            error = {(errno == ENOENT || errno == ENOTDIR) ? ReadError::Missing : ReadError::System,
                     errno};
            return false;
        }
    }
    const auto done = [&](bool ok) {
        if (!standardInput) {
            ::close(fd);
        }
        return ok;
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = {ReadError::System, errno};
        return done(false);
    }
    if (S_ISDIR(st.st_mode)) {
        error = {ReadError::Folder, 0};
        return done(false);
    }
    if (S_ISFIFO(st.st_mode) && pipesToo) {
        // Read to the end as the writer sends; a FIFO without a writer ends at once.
        if (!standardInput) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        }
    } else if (!S_ISREG(st.st_mode)) {
        error = {ReadError::NotAFile, 0};
        return done(false);
    } else if (st.st_size > MaxFileSize) {
        error = {ReadError::TooLarge, 0};
        return done(false);
    }
    return done(readToEnd(fd, text, error));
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
            readError = {ReadError::System, errno};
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
