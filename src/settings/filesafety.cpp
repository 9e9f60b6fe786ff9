// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/filesafety.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileSafety {
namespace {

const char *const ScratchInfix = ".save-";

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
                pollfd wait {fd, POLLIN, 0};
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

std::atomic<StepHook> stepHook {nullptr};

// Before each file call of a save: false, with errno set, where a test fails it.
bool step(const char *name)
{
    const StepHook hook = stepHook.load(std::memory_order_acquire);
    if (hook) {
        if (const int injected = hook(name)) {
            errno = injected;
            return false;
        }
    }
    return true;
}

// The one write loop: all of `text` from `offset` (or the file position, for -1). `done`
// (if given) receives how much of it is in the file, also when it fails with errno set.
bool writeAll(int fd, const QByteArray &text, qint64 offset = -1, qint64 *done = nullptr)
{
    qint64 written = 0;
    bool ok = true;
    while (written < text.size()) {
        if (!step(offset < 0 ? "write" : "pwrite")) {
            ok = false;
            break;
        }
        const char *from = text.constData() + written;
        const size_t count = size_t(text.size() - written);
        const ssize_t put = offset < 0 ? ::write(fd, from, count)
                                       : ::pwrite(fd, from, count, off_t(offset + written));
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            if (put == 0) {
                errno = ENOSPC;
            }
            ok = false;
            break;
        }
        written += put;
    }
    if (done) {
        *done = written;
    }
    return ok;
}

bool readAt(int fd, QByteArray &text)
{
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0) {
        return false;
    }
    if (st.st_size > MaxFileSize) {
        errno = EFBIG;
        return false;
    }
    text = QByteArray(int(st.st_size), Qt::Uninitialized);
    qint64 got = 0;
    while (got < text.size()) {
        const ssize_t n = ::pread(fd, text.data() + got, size_t(text.size() - got), off_t(got));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                text.truncate(int(got)); // shrank meanwhile
                return true;
            }
            return false;
        }
        got += n;
    }
    return true;
}

const char *const JournalPrefix = "rollback.";

QByteArray journalName(const struct stat &st)
{
    return JournalPrefix + QByteArray::number(quint64(st.st_dev)) + '.'
        + QByteArray::number(quint64(st.st_ino));
}

// Puts `old` back into the open file: the first `overwritten` bytes (all of them for -1)
// and the old length. Writes no further than the failed save did, so a file-size limit
// that stopped it lets this through.
bool putBack(int fd, const QByteArray &old, qint64 overwritten)
{
    const QByteArray part
        = overwritten < 0 || overwritten >= old.size() ? old : old.left(int(overwritten));
    return writeAll(fd, part, 0) && step("ftruncate") && ::ftruncate(fd, off_t(old.size())) == 0
        && step("fsync") && ::fsync(fd) == 0;
}

// Rolls `target` back to the old text a killed in-place save kept in `folder`. True when
// there was nothing to do or it is done; false leaves the folder for another try.
bool rollBack(const QString &folder, const QString &target)
{
    const QStringList journals = QDir(folder).entryList(
        QStringList {QString::fromLatin1(JournalPrefix) + QLatin1Char('*')},
        QDir::Files | QDir::Hidden);
    if (journals.isEmpty()) {
        return true;
    }
    const int fd = ::open(QFile::encodeName(target).constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        return errno == ENOENT; // the file is gone: nothing to put back into
    }
    struct stat st
    {
    };
    bool ok = ::fstat(fd, &st) == 0;
    const QString expected = QString::fromLatin1(journalName(st));
    if (ok && S_ISREG(st.st_mode) && journals.contains(expected)) {
        QByteArray old;
        ReadError error;
        ok = readFile(folder + QLatin1Char('/') + expected, old, error) && putBack(fd, old, -1);
        qWarning() << "config: a save of" << target << "was cut short;"
                   << (ok ? "its old text is back" : "its old text could not be put back");
    }
    ::close(fd);
    return ok;
}

} // namespace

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
        struct stat st
        {
        };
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
    struct stat st
    {
    };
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

bool resolveLinks(const QString &path, QString &target, int &code)
{
    target = QFileInfo(path).absoluteFilePath();
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st
        {
        };
        if (::lstat(QFile::encodeName(target).constData(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            return true;
        }
        // Read as the kernel follows it: a relative link climbs from the real folder it lies
        // in, which differs from the path's text when a folder on the way is a link itself.
        QByteArray linkText(PATH_MAX, '\0');
        const ssize_t length = ::readlink(QFile::encodeName(target).constData(), linkText.data(),
                                          size_t(linkText.size()));
        if (length < 0) {
            code = errno;
            return false;
        }
        linkText.truncate(int(length));
        const QString next = QFile::decodeName(linkText);
        if (QDir::isAbsolutePath(next)) {
            target = next;
        } else {
            const QString folder = QFileInfo(target).absolutePath();
            const QString realFolder = QDir(folder).canonicalPath();
            target = QDir(realFolder.isEmpty() ? folder : realFolder).filePath(next);
        }
    }
    code = ELOOP;
    return false;
}

ScratchDir::ScratchDir(const QString &dir, const QString &name)
{
    const QByteArray base
        = QFile::encodeName(dir + QLatin1Char('/') + name + QLatin1String(ScratchInfix)) + "XXXXXX";
    // Until it is locked, the new folder looks like one a killed save left: another save of
    // the same file may clear it away in that moment. Then it is made afresh. Once locked and
    // still there, nobody else removes it (clearing takes the lock first).
    for (int attempt = 0; attempt < 8; ++attempt) {
        QByteArray pattern = base;
        if (!::mkdtemp(pattern.data())) {
            m_error = errno;
            return;
        }
        const int fd = ::open(pattern.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            m_error = errno;
            continue;
        }
        ::flock(fd, LOCK_EX);
        struct stat st
        {
        };
        if (::fstat(fd, &st) == 0 && st.st_nlink > 0) {
            m_path = QFile::decodeName(pattern);
            m_fd = fd;
            m_error = 0;
            return;
        }
        m_error = ENOENT;
        ::close(fd);
    }
}

ScratchDir::~ScratchDir()
{
    if (!m_path.isEmpty() && !m_keep) {
        QDir(m_path).removeRecursively();
    }
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

void clearStaleScratch(const QString &dir, const QString &name)
{
    clearStaleScratch(dir, name, dir + QLatin1Char('/') + name);
}

QString rollbackFolder(bool create)
{
    // The user's own cache: it outlives a reboot, which a copy of a file being rewritten
    // must. Made 0700 and used only while it is the user's alone.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!cache.startsWith(QLatin1Char('/'))) {
        return QString();
    }
    QString folder = cache + QStringLiteral("/headset-companion/rollback");
    const QByteArray name = QFile::encodeName(folder);
    struct stat st
    {
    };
    if (::lstat(name.constData(), &st) != 0 && errno == ENOENT && create) {
        QDir().mkpath(QFileInfo(folder).absolutePath());
        ::mkdir(name.constData(), 0700);
    }
    if (::lstat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()
        || (st.st_mode & 077) != 0) {
        return QString();
    }
    return folder;
}

QString rollbackName(const QString &target)
{
    // Keyed by the file's path: the journal inside names the file itself (device and inode),
    // so a copy is never put into another file of that name.
    return QFileInfo(target).fileName() + QLatin1Char('-')
        + QString::fromLatin1(
               QCryptographicHash::hash(QFile::encodeName(target), QCryptographicHash::Sha1)
                   .toHex()
                   .left(16));
}

void clearStaleRollback(const QString &target)
{
    // Never made for this: a reader must not leave folders behind.
    const QString folder = rollbackFolder(false);
    if (!folder.isEmpty()) {
        clearStaleScratch(folder, rollbackName(target), target);
    }
}

void clearStaleScratch(const QString &dir, const QString &name, const QString &target)
{
    const QString prefix = name + QLatin1String(ScratchInfix);
    const QStringList entries
        = QDir(dir).entryList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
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
        struct stat st
        {
        };
        if (::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && ::flock(fd, LOCK_EX | LOCK_NB) == 0
            && rollBack(path, target)) {
            qDebug() << "config: clearing what an interrupted save left:" << path;
            QDir(path).removeRecursively();
        }
        ::close(fd);
    }
}

bool replaceByRename(const QString &scratch, const QString &target, const QByteArray &text,
                     const struct stat *existing, int &code)
{
    const QByteArray scratchName = QFile::encodeName(scratch);
    // A new file gets what the umask leaves of rw-rw-rw-, as any file the user makes.
    const int fd = step("open")
        ? ::open(scratchName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                 existing ? 0600 : 0666)
        : -1;
    if (fd < 0) {
        code = errno;
        return false;
    }
    bool ok = writeAll(fd, text);
    if (ok && existing) {
        struct stat made
        {
        };
        ok = ::fstat(fd, &made) == 0;
        if (ok && ::geteuid() == 0
            && (existing->st_uid != made.st_uid || existing->st_gid != made.st_gid)) {
            // A save run as root keeps the user's file the user's.
            ok = step("fchown") && ::fchown(fd, existing->st_uid, existing->st_gid) == 0;
        } else if (ok && existing->st_gid != made.st_gid) {
            // The file's group, where the user belongs to it; else the user's own, as for
            // any new file.
            (void)(step("fchown") && ::fchown(fd, uid_t(-1), existing->st_gid) == 0);
        }
        // After the owner: a change of owner clears the set-ID bits.
        ok = ok && step("fchmod") && ::fchmod(fd, existing->st_mode & 07777) == 0;
    }
    ok = ok && step("fsync") && ::fsync(fd) == 0;
    if (!ok) {
        code = errno;
    }
    if (::close(fd) != 0 && ok) {
        code = errno;
        ok = false;
    }
    if (ok
        && !(step("rename")
             && ::rename(scratchName.constData(), QFile::encodeName(target).constData()) == 0)) {
        code = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(scratchName.constData());
    }
    return ok;
}

bool writeInPlace(const QString &target, const QByteArray &text, ScratchDir *journal, int &code)
{
    const auto failed = [&code](int fd) {
        code = errno;
        if (fd >= 0) {
            ::close(fd);
        }
        return false;
    };
    // Read-write: the old text is read through the same descriptor, and where the file
    // system has no fallocate, nothing stands in for it.
    const int fd = step("open")
        ? ::open(QFile::encodeName(target).constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW)
        : -1;
    if (fd < 0) {
        return failed(fd);
    }
    struct stat st
    {
    };
    QByteArray old;
    if (::fstat(fd, &st) != 0 || !step("read") || !readAt(fd, old)) {
        return failed(fd);
    }

    // The old text, complete and synced under its final name before the file is touched:
    // a journal of another name is a save killed before it began.
    QByteArray journalPath;
    if (journal && journal->isValid()) {
        const QByteArray partial = QFile::encodeName(journal->filePath(QStringLiteral("partial")));
        journalPath = QFile::encodeName(journal->filePath(QString::fromLatin1(journalName(st))));
        const int jfd = step("journal open")
            ? ::open(partial.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600)
            : -1;
        bool ok = jfd >= 0 && writeAll(jfd, old) && step("journal fsync") && ::fsync(jfd) == 0;
        if (jfd >= 0) {
            const int saved = errno;
            ok = ::close(jfd) == 0 && ok;
            errno = ok ? errno : saved;
        }
        ok = ok && step("journal rename")
            && ::rename(partial.constData(), journalPath.constData()) == 0
            && step("journal folder fsync") && ::fsync(journal->fd()) == 0;
        if (!ok) {
            return failed(fd);
        }
    }

    // Claimed, not written: the size stays, so nothing shows if the disk says no.
    if (!text.isEmpty()) {
        if (!step("fallocate")
            || ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(text.size())) != 0) {
            if (errno != EOPNOTSUPP && errno != ENOSYS && errno != EINVAL) {
                return failed(fd);
            }
        }
    }
    qint64 written = 0;
    if (!writeAll(fd, text, 0, &written) || !step("ftruncate")
        || ::ftruncate(fd, off_t(text.size())) != 0 || !step("fsync") || ::fsync(fd) != 0) {
        code = errno;
        if (!putBack(fd, old, text.size() < old.size() ? -1 : written) && journal) {
            // The journal stays for the next save to put the old text back.
            journal->keep();
        }
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        return failed(-1);
    }
    if (!journalPath.isEmpty()) {
        ::unlink(journalPath.constData());
    }
    return true;
}

bool mayWrite(const QString &path, int &code)
{
    if (::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0) {
        return true;
    }
    code = errno;
    return false;
}

void ignoreFileSizeLimitSignal()
{
    ::signal(SIGXFSZ, SIG_IGN);
}

void setStepHookForTesting(StepHook hook)
{
    stepHook.store(hook, std::memory_order_release);
}

} // namespace FileSafety
