#include "settings/inibinaryvalues.h"

#include <cstring>

namespace IniBinaryValues {
namespace {

const char Marker[] = "@Variant(";

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The text with Qt's escapes undone, quotes and continued line ends removed: at least every
// @Variant( the reader would see. It errs on the side of finding one: an unknown escape
// stands for its letter where Qt might keep the backslash, and quotes vanish even where
// Qt keeps them.
QByteArray unescaped(const QByteArray &text)
{
    QByteArray out;
    out.reserve(text.size());
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        const char c = text.at(i);
        if (c == '"') {
            continue;
        }
        if (c != '\\' || i + 1 == size) {
            out += c;
            continue;
        }
        const char e = text.at(++i);
        if (e == 'x' || (e >= '0' && e <= '7')) {
            // Qt keeps the low 16 bits of a number of any length: \x10040 is '@'.
            const int base = e == 'x' ? 16 : 8;
            unsigned code = e == 'x' ? 0 : unsigned(e - '0');
            while (i + 1 < size) {
                const int digit = hexDigit(text.at(i + 1));
                if (digit < 0 || digit >= base) {
                    break;
                }
                code = (code * unsigned(base) + unsigned(digit)) & 0xFFFF;
                ++i;
            }
            out += code < 0x80 ? char(code) : '?';
        } else if (e == '\r' || e == '\n') {
            if (e == '\r' && i + 1 < size && text.at(i + 1) == '\n') {
                ++i;
            }
        } else {
            const char *const letters = "abfnrtv";
            const char *const controls = "\a\b\f\n\r\t\v";
            const char *const letter = e ? std::strchr(letters, e) : nullptr;
            out += letter ? controls[letter - letters] : e;
        }
    }
    return out;
}

// Qt reads @Variant( only at the start of a value or of a list item, after blanks: not in
// "@@Variant(" (its spelling of a string that starts so) nor inside "@String(...)".
bool hasMarker(const QByteArray &text)
{
    const QByteArray plain = unescaped(text);
    for (int at = plain.indexOf(Marker); at >= 0; at = plain.indexOf(Marker, at + 1)) {
        int before = at - 1;
        while (before >= 0 && static_cast<unsigned char>(plain.at(before)) <= 0x20) {
            --before;
        }
        if (before < 0 || plain.at(before) == '=' || plain.at(before) == ',') {
            return true;
        }
    }
    return false;
}

} // namespace

QByteArray without(const QByteArray &text, int *dropped)
{
    int count = 0;
    QByteArray kept;
    if (!hasMarker(text)) {
        kept = text;
    } else {
        const int size = text.size();
        int start = 0;
        while (start < size) {
            // One line as the reader sees it: a backslash carries it over a line end.
            int end = start;
            while (end < size && text.at(end) != '\n' && text.at(end) != '\r') {
                if (text.at(end) == '\\' && end + 1 < size) {
                    if (text.at(end + 1) == '\r' && end + 2 < size && text.at(end + 2) == '\n') {
                        ++end;
                    }
                    ++end;
                }
                ++end;
            }
            const int next = end < size ? end + 1 : size;
            const QByteArray line = text.mid(start, next - start);
            if (hasMarker(line)) {
                ++count;
            } else {
                kept += line;
            }
            start = next;
        }
        if (hasMarker(kept)) {
            count += int(kept.count('\n')) + 1;
            kept.clear();
        }
    }
    if (dropped) {
        *dropped = count;
    }
    return kept;
}

} // namespace IniBinaryValues
