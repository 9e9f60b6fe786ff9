// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QVariant>

#include "settings/configkeys.h"
#include "settings/configlocation.h"
#include "settings/filesafety.h"
#include "settings/readerrortext.h"

class QObject;

// The one INI file the program keeps its settings in, and the settings objects the flows
// open on it or on any file the user picks. Its parts: where the file lives
// (configlocation.h), the text (inicodec.h) and names that match without regard to letter
// case (configkeys.h), which this header brings; saving builds on reading and has its own
// header (configsave.h).
//
// The file is read once, by this code, into a settings object that lives in memory: no
// copy on disk, nothing that can block on a FIFO, and no copy shared with other objects on
// the same path (QSettings would share one, unwritten changes included). Groups whose
// names differ only in letter case ([equalizer] and [EQUALIZER] in one file) are read as
// one group. Only commit() and save() write the file.
namespace ConfigFile {

// Reading any file the user names goes through FileSafety.
using FileSafety::MaxFileSize;
using FileSafety::ReadError;
using FileSafety::readFile;
using FileSafety::Source;

// The reason in words for the user, naming the file.
QString describe(const ReadError &error, const QString &path);

// A settings object holding what the file at `path` holds, in INI format. The text on
// disk is exactly what QSettings::IniFormat reads and writes; a UTF-8 byte order mark is
// skipped; a file of garbage reads as no keys, as does a missing file. A file that cannot
// be read (a FIFO, a device, a folder, one above MaxFileSize, one the user may not read)
// also reads as no keys, `error` (if given) says why, and commit() then refuses to write
// over it. A file a killed save was rewriting gets its old text back first. The caller
// owns the object (through `parent`, if given).
QSettings *open(const QString &path, QObject *parent = nullptr, QString *error = nullptr);

// A settings object holding what `text` holds in INI format; it belongs to no file.
QSettings *fromText(const QByteArray &text, QObject *parent = nullptr);

// The file a settings object of open() reads and commit() writes.
QString filePath(const QSettings *settings);

// The QSettings format of the objects open() makes; registered on first use.
QSettings::Format format();

} // namespace ConfigFile
