#include "settings/filesafety.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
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

bool resolveLinks(const QString &path, QString &target, int &code)
{
    target = QFileInfo(path).absoluteFilePath();
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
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
    QByteArray pattern =
        QFile::encodeName(dir + QLatin1Char('/') + name + QLatin1String(ScratchInfix)) + "XXXXXX";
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

ScratchDir::~ScratchDir()
{
    if (!m_path.isEmpty()) {
        QDir(m_path).removeRecursively();
    }
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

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

bool writeInPlace(const QString &target, const QByteArray &text, int &code)
{
    QByteArray old;
    ReadError oldError;
    const bool haveOld = readFile(target, old, oldError);
    // Read-write although only written: where the file system has no fallocate, glibc's
    // stand-in reads the blocks it claims, which a write-only descriptor refuses.
    const int fd = ::open(QFile::encodeName(target).constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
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

} // namespace FileSafety
