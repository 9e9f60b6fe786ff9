// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>

// config.ini's text and the keys it holds, both ways, in memory: the grammar of Qt's INI
// format (sections, %-escaped keys, quoting, backslash escapes, lists, @ByteArray(...) and
// the other typed values), so that files written by QSettings on any system read as
// QSettings reads them and what is written here reads back in QSettings.
//
// One thing is left out on purpose: a value Qt would hand to QDataStream (@Variant(...),
// @DateTime(...)) is never decoded. QtGui's stream readers trust the counts they read, and
// a few bytes then ask for gigabytes or crash. Such a key reads as absent, however escapes
// and quotes spell it; the lines around it load. The program writes no such value.
namespace IniCodec {

struct DecodeNotes
{
    int binaryValues = 0; // keys left out because their value is @Variant(...)/@DateTime(...)
    bool damaged = false; // lines that are neither a section, a key nor a comment
};

// The keys `text` holds, each as a slash-separated path without empty segments. A UTF-8 byte
// order mark at the start makes the values UTF-8, as in Qt; otherwise the bytes are Latin-1.
// The mark itself is skipped, where Qt 5 leaves it in the first line: a file a Windows editor
// saved would there lose its first section header or key. Of keys spelt twice, the later one
// counts.
QSettings::SettingsMap decode(const QByteArray &text, DecodeNotes *notes = nullptr);

// The text QSettings writes for `map` on Linux: [General] first, then the other sections
// and the keys of each in order of their names. Values the reader leaves out (of types only
// QDataStream can spell) are written as Qt writes them, but are not read back.
QByteArray encode(const QSettings::SettingsMap &map);

// `key` as every QSettings call addresses it: no empty segments, no leading or trailing
// slash. Linear in the key's length.
QString normalizedKey(const QString &key);

} // namespace IniCodec
