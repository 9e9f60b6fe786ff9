// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/inicodec.h"

#include <QDataStream>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QVector>

namespace IniCodec {
namespace {

const char HexDigits[] = "0123456789ABCDEF";

bool isHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    return (c >= 'a' && c <= 'f') ? c - 'a' + 10 : c - 'A' + 10;
}

// Blanks that start a line, and the characters that end or split one.
bool isLineSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isLineSpecial(char c)
{
    return c == '\n' || c == '\r' || c == '"' || c == ';' || c == '=' || c == '\\';
}

// The next logical line of `data` from `pos`: leading blanks, blank lines and whole-line
// comments skipped; a backslash carries the line over its end; a line break, or a ';'
// outside quotes, ends it. `equalsPos` is its first '=' outside quotes, or -1.
bool readLine(const QByteArray &data, int &pos, int &lineStart, int &lineLength, int &equalsPos)
{
    const int size = data.size();
    bool inQuotes = false;
    equalsPos = -1;
    lineStart = pos;
    while (lineStart < size && isLineSpace(data.at(lineStart))) {
        ++lineStart;
    }
    int i = lineStart;
    while (i < size) {
        char c = data.at(i);
        while (!isLineSpecial(c)) {
            if (++i == size) {
                goto done;
            }
            c = data.at(i);
        }
        ++i;
        if (c == '=') {
            if (!inQuotes && equalsPos == -1) {
                equalsPos = i - 1;
            }
        } else if (c == '\n' || c == '\r') {
            if (i == lineStart + 1) {
                ++lineStart;
            } else if (!inQuotes) {
                --i;
                goto done;
            }
        } else if (c == '\\') {
            if (i < size) {
                const char escaped = data.at(i++);
                if (i < size) {
                    const char next = data.at(i);
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n')) {
                        ++i;
                    }
                }
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else { // ';'
            if (i == lineStart + 1) {
                while (i < size && data.at(i) != '\n' && data.at(i) != '\r') {
                    ++i;
                }
                while (i < size && isLineSpace(data.at(i))) {
                    ++i;
                }
                lineStart = i;
            } else if (!inQuotes) {
                --i;
                goto done;
            }
        }
    }
done:
    pos = i;
    lineLength = i - lineStart;
    return lineLength > 0;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The 2 or 4 digits of a %-escape in a key, read the way QByteArray::toUShort(ok, 16)
// reads them: blanks around them, a sign before them, "0x" allowed, a minus wrapping round.
bool escapeCode(const char *field, int length, char16_t &code)
{
    int i = 0;
    while (i < length && isBlank(field[i])) {
        ++i;
    }
    bool negative = false;
    if (i < length && (field[i] == '+' || field[i] == '-')) {
        negative = field[i] == '-';
        ++i;
    }
    if (i + 2 < length && field[i] == '0' && (field[i + 1] == 'x' || field[i + 1] == 'X')
        && isHex(field[i + 2])) {
        i += 2;
    }
    if (i == length) {
        return false;
    }
    if (!isHex(field[i])) {
        return false;
    }
    unsigned value = 0;
    for (; i < length && isHex(field[i]); ++i) {
        value = value * 16 + unsigned(hexValue(field[i]));
    }
    while (i < length && isBlank(field[i])) {
        ++i;
    }
    if (i < length) {
        return false;
    }
    code = char16_t((negative ? 0x10000 - value : value) & 0xFFFF);
    return true;
}

// A key or section name: '\' is '/', %XX and %UXXXX are escapes, any other byte is Latin-1.
void appendUnescapedKey(const QByteArray &data, int from, int to, QString &result)
{
    result.reserve(result.size() + (to - from));
    int i = from;
    while (i < to) {
        const char c = data.at(i);
        if (c == '\\') {
            result += QLatin1Char('/');
            ++i;
            continue;
        }
        if (c != '%' || i == to - 1) {
            result += QLatin1Char(c);
            ++i;
            continue;
        }
        int digits = 2;
        int first = i + 1;
        if (data.at(i + 1) == 'U') {
            ++first;
            digits = 4;
        }
        char16_t code = 0;
        if (first + digits > to || !escapeCode(data.constData() + first, digits, code)) {
            result += QLatin1Char('%');
            ++i;
            continue;
        }
        result += QChar(code);
        i = first + digits;
    }
}

void chopTrailingBlanks(QString &text, int limit)
{
    int n = text.size();
    while (n > limit && (text.at(n - 1) == QLatin1Char(' ') || text.at(n - 1) == QLatin1Char('\t'))) {
        --n;
    }
    text.truncate(n);
}

void appendBytes(QString &text, const char *bytes, int count, bool utf8)
{
    if (!utf8) {
        text += QLatin1String(bytes, count);
        return;
    }
    // Qt's UTF-8 decoder, started afresh on each run of plain bytes, drops a byte order
    // mark at its start.
    if (count >= 3 && bytes[0] == '\xEF' && bytes[1] == '\xBB' && bytes[2] == '\xBF') {
        bytes += 3;
        count -= 3;
    }
    text += QString::fromUtf8(bytes, count);
}

// A value: blanks around it dropped, quotes joining, backslash escapes (\n, \x41, \101,
// unknown ones standing for nothing), commas outside quotes making a list. True for a list
// (in `list`); otherwise the text is in `text`.
bool unescapeValue(const QByteArray &data, int from, int to, bool utf8, QString &text,
                   QStringList &list)
{
    static const char escapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'},  {'n', '\n'},
                                      {'r', '\r'}, {'t', '\t'}, {'v', '\v'},  {'"', '"'},
                                      {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    bool isList = false;
    bool inQuotes = false;
    bool quoted = false;
    bool chopAtEnd = true;
    int i = from;
    const auto skipBlanks = [&] {
        while (i < to && (data.at(i) == ' ' || data.at(i) == '\t')) {
            ++i;
        }
    };
    skipBlanks();
    int chopLimit = text.size();
    while (i < to) {
        const char c = data.at(i);
        if (c == '\\') {
            if (++i >= to) {
                chopAtEnd = false;
                break;
            }
            const char e = data.at(i++);
            bool known = false;
            for (const auto &escape : escapes) {
                if (e == escape[0]) {
                    text += QLatin1Char(escape[1]);
                    known = true;
                    break;
                }
            }
            if (known) {
                chopLimit = text.size();
                continue;
            }
            const bool hex = e == 'x';
            if (hex && i >= to) {
                chopAtEnd = false;
                break;
            }
            if ((hex && isHex(data.at(i))) || (e >= '0' && e <= '7')) {
                // A number of any length; the character is its low 16 bits.
                unsigned code = hex ? 0 : unsigned(e - '0');
                while (i < to && (hex ? isHex(data.at(i)) : (data.at(i) >= '0' && data.at(i) <= '7'))) {
                    code = ((code << (hex ? 4 : 3)) + unsigned(hexValue(data.at(i)))) & 0xFFFF;
                    ++i;
                }
                text += QChar(char16_t(code));
                if (i >= to) {
                    chopAtEnd = false;
                    break;
                }
                chopLimit = text.size();
                continue;
            }
            if (e == '\n' || e == '\r') {
                // A continued line; \r\n and \n\r are one line end.
                if (i < to) {
                    const char next = data.at(i);
                    if ((next == '\n' || next == '\r') && next != e) {
                        ++i;
                    }
                }
            }
            // Any other escaped character stands for nothing.
            chopLimit = text.size();
            continue;
        }
        if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipBlanks();
                chopLimit = text.size();
            }
            continue;
        }
        if (c == ',' && !inQuotes) {
            if (!quoted) {
                chopTrailingBlanks(text, chopLimit);
            }
            if (!isList) {
                isList = true;
                list.clear();
            }
            list.append(text);
            text.clear();
            quoted = false;
            ++i;
            skipBlanks();
            chopLimit = 0;
            continue;
        }
        int j = i + 1;
        while (j < to && data.at(j) != '\\' && data.at(j) != '"' && data.at(j) != ',') {
            ++j;
        }
        appendBytes(text, data.constData() + i, j - i, utf8);
        i = j;
    }
    if (chopAtEnd && !quoted) {
        chopTrailingBlanks(text, chopLimit);
    }
    if (isList) {
        list.append(text);
    }
    return isList;
}

// "@Rect(1 2 3 4)" and its kin: the items between the parentheses, split at blanks.
QStringList splitArguments(const QString &text, int open)
{
    QStringList result;
    QString item;
    for (int i = open + 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(')')) {
            result.append(item);
        } else if (c == QLatin1Char(' ')) {
            result.append(item);
            item.clear();
        } else {
            item.append(c);
        }
    }
    return result;
}

// What a value's text stands for. `binary` is set, and nothing decoded, for the values
// only QDataStream could read.
QVariant typedValue(const QString &text, bool &binary)
{
    if (!text.startsWith(QLatin1Char('@'))) {
        return text;
    }
    if (text.endsWith(QLatin1Char(')'))) {
        if (text.startsWith(QLatin1String("@ByteArray("))) {
            return text.mid(11, text.size() - 12).toLatin1();
        }
        if (text.startsWith(QLatin1String("@String("))) {
            return text.mid(8, text.size() - 9);
        }
        if (text.startsWith(QLatin1String("@Variant(")) || text.startsWith(QLatin1String("@DateTime("))) {
            binary = true;
            return QVariant();
        }
        if (text.startsWith(QLatin1String("@Rect("))) {
            const QStringList a = splitArguments(text, 5);
            if (a.size() == 4) {
                return QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt());
            }
        } else if (text.startsWith(QLatin1String("@Size("))) {
            const QStringList a = splitArguments(text, 5);
            if (a.size() == 2) {
                return QSize(a[0].toInt(), a[1].toInt());
            }
        } else if (text.startsWith(QLatin1String("@Point("))) {
            const QStringList a = splitArguments(text, 6);
            if (a.size() == 2) {
                return QPoint(a[0].toInt(), a[1].toInt());
            }
        } else if (text == QLatin1String("@Invalid()")) {
            return QVariant();
        }
    }
    if (text.startsWith(QLatin1String("@@"))) {
        return text.mid(1);
    }
    return text;
}

// A list stays a list of strings unless an item is a typed value ("@..." but not "@@...").
QVariant typedList(const QStringList &items, bool &binary)
{
    QStringList strings = items;
    for (QString &item : strings) {
        if (!item.startsWith(QLatin1Char('@'))) {
            continue;
        }
        if (item.size() >= 2 && item.at(1) == QLatin1Char('@')) {
            item.remove(0, 1);
            continue;
        }
        QVariantList values;
        values.reserve(items.size());
        for (const QString &each : items) {
            values.append(typedValue(each, binary));
        }
        return values;
    }
    return strings;
}

void readSection(const QString &section, const QByteArray &data, bool utf8,
                 QSettings::SettingsMap &map, DecodeNotes &notes)
{
    int pos = 0;
    int lineStart = 0;
    int lineLength = 0;
    int equalsPos = -1;
    while (readLine(data, pos, lineStart, lineLength, equalsPos)) {
        if (equalsPos == -1) {
            if (data.at(lineStart) != ';') {
                notes.damaged = true;
            }
            continue;
        }
        int keyEnd = equalsPos;
        while (keyEnd > lineStart && (data.at(keyEnd - 1) == ' ' || data.at(keyEnd - 1) == '\t')) {
            --keyEnd;
        }
        QString key = section;
        appendUnescapedKey(data, lineStart, keyEnd, key);
        QString text;
        QStringList list;
        bool binary = false;
        const QVariant value = unescapeValue(data, equalsPos + 1, lineStart + lineLength, utf8, text, list)
                                   ? typedList(list, binary)
                                   : typedValue(text, binary);
        key = normalizedKey(key);
        if (binary) {
            ++notes.binaryValues;
            map.remove(key);
        } else if (!key.isEmpty()) {
            map.insert(key, value);
        }
    }
}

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
        if (escapeNextIfHex && c < 0x80 && isHex(char(c))) {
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
    if (needsQuotes
        || (start < out.size() && (out.at(start) == ' ' || out.at(out.size() - 1) == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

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
        if (text.contains(QChar::Null)) {
            return QLatin1String("@String(") + text + QLatin1Char(')');
        }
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

QString normalizedKey(const QString &key)
{
    return key.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

QSettings::SettingsMap decode(const QByteArray &text, DecodeNotes *notes)
{
    DecodeNotes ignored;
    DecodeNotes &found = notes ? *notes : ignored;
    found = DecodeNotes();
    QByteArray data = text;
    // Windows editors start UTF-8 files with a byte order mark; it is no part of the first
    // key, and it makes the values UTF-8.
    const bool utf8 = data.startsWith("\xEF\xBB\xBF");
    if (utf8) {
        data.remove(0, 3);
    }

    // The lines of each section, in the order they come; a section named twice is one.
    QMap<QString, QByteArray> sections;
    QString current;
    int currentStart = 0;
    int pos = 0;
    int lineStart = 0;
    int lineLength = 0;
    int equalsPos = -1;
    const auto flush = [&] {
        QByteArray &lines = sections[current];
        if (!lines.isEmpty()) {
            lines.append('\n');
        }
        lines += data.mid(currentStart, lineStart - currentStart);
    };
    while (readLine(data, pos, lineStart, lineLength, equalsPos)) {
        if (data.at(lineStart) != '[') {
            continue;
        }
        flush();
        QByteArray name;
        const int close = data.indexOf(']', lineStart);
        if (close == -1 || close >= lineStart + lineLength) {
            found.damaged = true;
            name = data.mid(lineStart + 1, lineLength - 1);
        } else {
            name = data.mid(lineStart + 1, close - lineStart - 1);
        }
        name = name.trimmed();
        current.clear();
        if (qstricmp(name.constData(), "general") != 0) {
            if (qstricmp(name.constData(), "%general") == 0) {
                current = QLatin1String(name.constData() + 1);
            } else {
                appendUnescapedKey(name, 0, name.size(), current);
            }
            current += QLatin1Char('/');
        }
        currentStart = pos;
    }
    flush();

    QSettings::SettingsMap map;
    for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
        readSection(it.key(), it.value(), utf8, map, found);
    }
    return map;
}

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
