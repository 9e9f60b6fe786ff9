// SPDX-License-Identifier: GPL-3.0-or-later
// Reading: Qt's INI grammar, without ever handing a value to QDataStream.
#include "settings/inicodec.h"

#include "settings/inilines.h"

#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <cstring>

namespace IniCodec {
namespace {

bool isHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int hexValue(char c)
{
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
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
    while (n > limit
           && (text.at(n - 1) == QLatin1Char(' ') || text.at(n - 1) == QLatin1Char('\t'))) {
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
    // \a \b ... and the characters that stand for themselves.
    static const char letters[] = "abfnrtv\"?'\\";
    static const char meanings[] = "\a\b\f\n\r\t\v\"?'\\";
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
            if (const char *letter = e ? std::strchr(letters, e) : nullptr) {
                text += QLatin1Char(meanings[letter - letters]);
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
                while (i < to
                       && (hex ? isHex(data.at(i)) : (data.at(i) >= '0' && data.at(i) <= '7'))) {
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
        if (text.startsWith(QLatin1String("@Variant("))
            || text.startsWith(QLatin1String("@DateTime("))) {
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
        // Reserved, as Qt does: an empty value (and the first item of a list) is an empty
        // string, not a null one, which a caller's isNull() would take for a missing key.
        QString text;
        text.reserve(lineStart + lineLength - equalsPos);
        QStringList list;
        bool binary = false;
        const QVariant value
            = unescapeValue(data, equalsPos + 1, lineStart + lineLength, utf8, text, list)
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

} // namespace

QString normalizedKey(const QString &key)
{
    QString result;
    result.reserve(key.size());
    for (const QChar c : key) {
        if (c != QLatin1Char('/') || (!result.isEmpty() && !result.endsWith(QLatin1Char('/')))) {
            result += c;
        }
    }
    if (result.endsWith(QLatin1Char('/'))) {
        result.chop(1);
    }
    return result;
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
        // Looked for on this line only: a search to the end of the text for each of many
        // "[" lines would cost the text's length squared.
        const char *const bracket = static_cast<const char *>(
            std::memchr(data.constData() + lineStart, ']', size_t(lineLength)));
        const int close = bracket ? int(bracket - data.constData()) : -1;
        if (close == -1) {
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

} // namespace IniCodec
