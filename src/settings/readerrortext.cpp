// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/readerrortext.h"

#include "settings/configtext.h"

namespace ConfigFile {

using FileSafety::ReadError;
using Text::tr;

QString readErrorText(const ReadError &error, const QString &shown, Wording wording,
                      FileSafety::Source source)
{
    // Window gives translated sentences, capitalised and ending in a full stop. CommandLine gives
    // fixed English in lower case with no full stop.
    const bool window = wording == Wording::Window;
    // plain("no such file") gives "cannot read <shown>: no such file".
    const auto plain = [&](const char *reason) {
        return QStringLiteral("cannot read %1: %2").arg(shown, QLatin1String(reason));
    };
    switch (error.kind) {
    case ReadError::None:
        // The text is empty when there is no error, so callers can test isEmpty().
        return QString();
    case ReadError::Missing:
        return window ? tr("Cannot read %1: no such file.").arg(shown) : plain("no such file");
    case ReadError::Folder:
        return window ? tr("Cannot read %1: it is a folder.").arg(shown) : plain("it is a folder");
    case ReadError::NotAFile:
        if (window) {
            return tr("Cannot read %1: it is not a regular file.").arg(shown);
        }
        // For example, a device node read as FileOrPipe gives "cannot read x: it is neither a file
        // nor a pipe".
        return plain(source == FileSafety::Source::FileOrPipe ? "it is neither a file nor a pipe"
                                                              : "it is not a regular file");
    case ReadError::TooLarge:
        return window ? tr("Cannot read %1: it is larger than 1 MiB.").arg(shown)
                      : plain("it is larger than 1 MiB, which no config.ini is");
    case ReadError::System:
        // A system error leaves the switch so that its code can be put into words below.
        break;
    }
    const QString reason = Text::systemError(error.code);
    return window ? tr("Cannot read %1: %2.").arg(shown, reason)
                  : QStringLiteral("cannot read %1: %2").arg(shown, reason);
}

} // namespace ConfigFile
