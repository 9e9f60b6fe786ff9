// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

// Files read and written so that odd input cannot hang, flood or corrupt anything: reads
// never block on a FIFO nor take in more than a settings file can be, writes replace a
// file only once its new text is complete, following symlinks and keeping hard links.
// Qt Core only; the settings and headsetctl use it.
namespace FileSafety {

// Files larger than this are not settings: reading one would stall the window for seconds.
constexpr qint64 MaxFileSize = 1024 * 1024;

// Why a file could not be read.
struct ReadError
{
    enum Kind {
        None,
        Missing, // no such file
        Folder, // a directory
        NotAFile, // a FIFO, device or socket
        TooLarge, // above MaxFileSize
        System, // any other failure; `code` is the errno
    };
    Kind kind = None;
    int code = 0;
};

enum class Source {
    RegularFile, // a settings file: anything but a regular file is refused
    FileOrPipe, // also a pipe (standard input, /dev/stdin, <(...)), read to its end
};

// Reads the whole file at `path` (for FileOrPipe, "-" is standard input). The file is
// opened without blocking and checked before anything is read, so a FIFO chosen as a
// settings file never hangs the caller; a pipe is read to its end whatever size it claims.
bool readFile(const QString &path, QByteArray &text, ReadError &error,
              Source source = Source::RegularFile);

// The file a write to `path` must replace: a symlink is followed to its target (which may
// not exist yet), so that the link stays and the file it names gets the new text. False,
// with the errno in `code`, for a loop of links.
bool resolveLinks(const QString &path, QString &target, int &code);

// The private folder a save works in, "<name>.save-XXXXXX" beside the file, locked for as
// long as the save runs and removed with everything in it at the end. A folder of this
// name that nobody holds locked was left by a save that was killed.
class ScratchDir
{
public:
    ScratchDir(const QString &dir, const QString &name);
    ~ScratchDir();
    ScratchDir(const ScratchDir &) = delete;
    ScratchDir &operator=(const ScratchDir &) = delete;

    bool isValid() const { return !m_path.isEmpty(); }
    int error() const { return m_error; }
    QString filePath(const QString &name) const { return m_path + QLatin1Char('/') + name; }
    // The folder, open, to make the names in it durable (fsync).
    int fd() const { return m_fd; }
    // Leaves the folder where it is when this goes, for the next save to find: it holds
    // the old text of a file that could not be put back.
    void keep() { m_keep = true; }

private:
    QString m_path;
    int m_fd = -1;
    int m_error = 0;
    bool m_keep = false;
};

// Clears what saves of `name` in `dir` left behind when they were killed: their scratch
// folders that no running save holds. Only the user's own are touched. A save killed while
// it rewrote the file in place left the old text there: the file gets it back first.
void clearStaleScratch(const QString &dir, const QString &name);
// The same for scratch folders kept in `dir` for a file `target` that lives elsewhere.
void clearStaleScratch(const QString &dir, const QString &name, const QString &target);

// Where a rewrite in place keeps the old text when the file's own folder takes no scratch
// folder (a read-only folder): the user's cache, <cache>/headset-companion/rollback, made
// 0700 when missing and `create`. Empty when there is no such folder of the user's alone.
QString rollbackFolder(bool create = true);
// The scratch folder name there for `target` (a resolved path): the file's name and a hash
// of its path.
QString rollbackName(const QString &target);
// clearStaleScratch for `target`'s copies in rollbackFolder().
void clearStaleRollback(const QString &target);

// Writes `text` as a new file `scratch` with the mode, owner and group of the file it
// replaces (`existing`, when there is one; the owner only for root, the group where the
// user may set it; else what the umask allows), then renames it over `target` in one step.
// False, with the errno in `code`, when any step fails; the scratch file is then gone.
bool replaceByRename(const QString &scratch, const QString &target, const QByteArray &text,
                     const struct stat *existing, int &code);

// Rewrites `target` in place, for a file other names share (a rename would leave them the
// old text) or in a folder the user may not write. The old text goes first, synced, into
// `journal` (when there is one), so that a save killed half-way is rolled back by the next
// one (clearStaleScratch()). The space is claimed without changing the file's size, so a
// full disk refuses before a byte changes; should a write fail all the same, the old text
// is put back and the file cut back to its old size.
bool writeInPlace(const QString &target, const QByteArray &text, ScratchDir *journal, int &code);

// Whether the user may write `path`, as the kernel decides for an open for writing (root
// may write a read-only file). False, with the errno in `code`, when not.
bool mayWrite(const QString &path, int &code);

// A file-size limit (ulimit -f) below the text being written would kill the process with
// SIGXFSZ; ignored, the write comes back short and the save fails as it should. Called
// first thing by the programs' main().
void ignoreFileSizeLimitSignal();

// Tests stop a save at any of its file calls: `hook` is called before each, with the
// call's name ("open", "pwrite", "rename", ...); a nonzero return fails the call with that
// errno. Null removes it.
using StepHook = int (*)(const char *step);
void setStepHookForTesting(StepHook hook);

} // namespace FileSafety
