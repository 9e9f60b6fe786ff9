// SPDX-License-Identifier: GPL-3.0-or-later
// Writing: the text QSettings::IniFormat writes for the same keys, byte for byte.
#include "settings/inicodec.h"

#include <QDataStream>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

namespace IniCodec {
namespace {

// Uppercase digits for key escapes; values use QByteArray::number's lowercase ones, and the reader
// takes either.
const char HexDigits[] = "0123456789ABCDEF";

bool isHex(unsigned c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Spells a key or section name for the reader's appendUnescapedKey: '/' becomes a backslash and
// only [A-Za-z0-9_.-] pass as they are. Latin-1 code units become %XX and any other UTF-16 unit
// becomes %UXXXX, so a space gives %20, 'é' gives %E9 and U+4E2D gives %U4E2D.
void appendEscapedKey(const QString &key, QByteArray &out)
{
    out.reserve(out.size() + key.size() * 3 / 2);
    for (const QChar qc : key) {
        unsigned c = qc.unicode();
        if (c == '/') {
            out += '\\';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                   || c == '_' || c == '-' || c == '.') {
            out += char(c);
        } else if (c <= 0xFF) {
            out += '%';
            out += HexDigits[c / 16];
            out += HexDigits[c % 16];
        } else {
            out += "%U";
            char code[4];
            for (int i = 3; i >= 0; --i) {
                code[i] = HexDigits[c % 16];
                c >>= 4;
            }
            out.append(code, 4);
        }
    }
}

// Appends `text` as an ASCII-only value. Controls, quotes and backslashes get escapes, and any
// unit at or above 0x7F becomes \x plus its UTF-16 code in hex. The whole value is wrapped in
// quotes when it holds ; , or =, or when its first or last written byte is a space, which the
// reader would otherwise drop.
void appendEscapedString(const QString &text, QByteArray &out)
{
    bool needsQuotes = false;
    bool escapeNextIfHex = false;
    const int start = out.size();
    out.reserve(start + text.size() * 3 / 2);
    for (const QChar qc : text) {
        const unsigned c = qc.unicode();
        if (c == ';' || c == ',' || c == '=') {
            needsQuotes = true;
        }
        // "\0" then "1" would read back as one escape, \01.
        if (escapeNextIfHex && c < 0x80 && isHex(c)) {
            out += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeNextIfHex = false;
        switch (c) {
        case '\0':
            out += "\\0";
            escapeNextIfHex = true;
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\v':
            out += "\\v";
            break;
        case '"':
        case '\\':
            out += '\\';
            out += char(c);
            break;
        default:
            if (c <= 0x1F || c >= 0x7F) {
                out += "\\x" + QByteArray::number(c, 16);
                escapeNextIfHex = true;
            } else {
                out += char(c);
            }
        }
    }
    // An empty value adds no byte, so start equals out.size() and it is left unquoted.
    if (needsQuotes
        || (start < out.size() && (out.at(start) == ' ' || out.at(out.size() - 1) == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

// The unescaped text of one value, in the forms the reader's typedValue recognises;
// appendEscapedString escapes it afterwards.
QString valueText(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::UnknownType:
        return QStringLiteral("@Invalid()");
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return QLatin1String("@ByteArray(") + QLatin1String(bytes.constData(), bytes.size())
            + QLatin1Char(')');
    }
    case QMetaType::QString:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
    case QMetaType::Double:
    case QMetaType::QKeySequence: {
        QString text = value.toString();
        // A NUL makes the text @String(...), which the reader takes as a plain string.
        if (text.contains(QChar::Null)) {
            return QLatin1String("@String(") + text + QLatin1Char(')');
        }
        // A leading '@' is doubled. The reader strips one, so "@x" is written "@@x" and reads back
        // as "@x", not as a typed value.
        if (text.startsWith(QLatin1Char('@'))) {
            text.prepend(QLatin1Char('@'));
        }
        return text;
    }
    case QMetaType::QRect: {
        const QRect r = value.toRect();
        return QString::asprintf("@Rect(%d %d %d %d)", r.x(), r.y(), r.width(), r.height());
    }
    case QMetaType::QSize: {
        const QSize s = value.toSize();
        return QString::asprintf("@Size(%d %d)", s.width(), s.height());
    }
    case QMetaType::QPoint: {
        const QPoint p = value.toPoint();
        return QString::asprintf("@Point(%d %d)", p.x(), p.y());
    }
    // The stream's bytes become Latin-1 characters one for one, so bytes from 0x7F up and controls
    // leave appendEscapedString as \x escapes.
    default: {
        // Written as Qt writes it; only reading such a value is refused.
        const bool dateTime = value.userType() == QMetaType::QDateTime;
        QByteArray bytes;
        {
            QDataStream stream(&bytes, QIODevice::WriteOnly);
            stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
            stream << value;
        }
        return QLatin1String(dateTime ? "@DateTime(" : "@Variant(")
            + QLatin1String(bytes.constData(), bytes.size()) + QLatin1Char(')');
    }
    }
}

} // namespace

// Each key is split at its first slash into a section and the rest, so "a/b/c" is written "b\c"
// under [a]. Keys without a slash go to the empty section, which sorts first in the QMap and so
// comes out as [General].
QByteArray encode(const QSettings::SettingsMap &map)
{
    QMap<QString, QMap<QString, QVariant>> sections;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QString &key = it.key();
        const int slash = key.indexOf(QLatin1Char('/'));
        if (slash < 0) {
            sections[QString()].insert(key, it.value());
        } else {
            sections[key.left(slash)].insert(key.mid(slash + 1), it.value());
        }
    }
    QByteArray out;
    bool first = true;
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        QByteArray header;
        appendEscapedKey(section.key(), header);
        if (header.isEmpty()) {
            header = "[General]";
        } else if (qstricmp(header.constData(), "general") == 0) {
            header = "[%General]";
        } else {
            header = '[' + header + ']';
        }
        // Sections after the first are set apart by a blank line.
        if (!first) {
            out += '\n';
        }
        first = false;
        out += header;
        out += '\n';
        for (auto it = section.value().cbegin(); it != section.value().cend(); ++it) {
            appendEscapedKey(it.key(), out);
            out += '=';
            const QVariant &value = it.value();
            // A one-item list is written as its item, as Qt does.
            if (value.userType() == QMetaType::QStringList
                || (value.userType() == QMetaType::QVariantList && value.toList().size() != 1)) {
                const QVariantList items = value.toList();
                if (items.isEmpty()) {
                    // An empty list is written as @Invalid(), which the reader decodes as an
                    // invalid QVariant, not as a list.
                    out += "@Invalid()";
                }
                for (int i = 0; i < items.size(); ++i) {
                    if (i != 0) {
                        out += ", ";
                    }
                    appendEscapedString(valueText(items.at(i)), out);
                }
            } else {
                appendEscapedString(valueText(value), out);
            }
            out += '\n';
        }
    }
    return out;
}

} // namespace IniCodec
