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
        Missing,       // no such file
        Folder,        // a directory
        NotAFile,      // a FIFO, device or socket
        TooLarge,      // above MaxFileSize
        System,        // any other failure; `code` is the errno
    };
    Kind kind = None;
    int code = 0;
};

enum class Source {
    RegularFile,       // a settings file: anything but a regular file is refused
    FileOrPipe,        // also a pipe (standard input, /dev/stdin, <(...)), read to its end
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

private:
    QString m_path;
    int m_fd = -1;
    int m_error = 0;
};

// Clears what saves of `name` in `dir` left behind when they were killed: their scratch
// folders that no running save holds. Only the user's own are touched.
void clearStaleScratch(const QString &dir, const QString &name);

// Writes `text` as a new file `scratch` with the mode and owner of the file it replaces
// (`existing`, when there is one; else what the umask allows), then renames it over
// `target` in one step. False, with the errno in `code`, when any step fails.
bool replaceByRename(const QString &scratch, const QString &target, const QByteArray &text,
                     const struct stat *existing, int &code);

// Rewrites `target` in place, for a file other names share (a rename would leave them the
// old text) or in a folder the user may not write. The space is claimed first, so a full
// disk refuses before a byte changes; should a write fail all the same, the old text is
// put back.
bool writeInPlace(const QString &target, const QByteArray &text, int &code);

} // namespace FileSafety
