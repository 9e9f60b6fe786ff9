// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Wording shared by the settings files' own sources (not for use elsewhere): the texts of
// the file layer are translated in the "ConfigFile" context.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>

#include <cstring>

namespace ConfigFile {
namespace Text {

inline QString tr(const char *text)
{
    return QCoreApplication::translate("ConfigFile", text);
}

inline QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// A path as the user would type it, absolute.
inline QString shown(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// Dynamic properties of the objects ConfigFile::open() makes: the file they stand for, and
// why it could not be read (then nothing may be written over it).
constexpr const char *PathProperty = "hcConfigPath";
constexpr const char *UnreadableProperty = "hcConfigUnreadable";

constexpr const char *FileName = "config.ini";

} // namespace Text
} // namespace ConfigFile
