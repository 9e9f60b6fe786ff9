// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/inilines.h"

namespace IniCodec {
namespace {

// Blanks that start a line, and the characters that end or split one.
bool isLineSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isLineSpecial(char c)
{
    return c == '\n' || c == '\r' || c == '"' || c == ';' || c == '=' || c == '\\';
}

} // namespace

bool readLine(const QByteArray &data, int &pos, int &lineStart, int &lineLength, int &equalsPos)
{
    const int size = data.size();
    bool inQuotes = false;
    equalsPos = -1;
    // Leading blanks include line breaks, so any number of empty lines before the next line is
    // skipped here and never counted in lineLength.
    lineStart = pos;
    while (lineStart < size && isLineSpace(data.at(lineStart))) {
        ++lineStart;
    }
    int i = lineStart;
    while (i < size) {
        char c = data.at(i);
        // Ordinary bytes are passed over in bulk; reaching the end of the data inside this scan
        // ends the line there, with pos set to the data's size.
        while (!isLineSpecial(c)) {
            if (++i == size) {
                goto done;
            }
            c = data.at(i);
        }
        // From here on, i points one past the special character, so its own index is i - 1.
        ++i;
        if (c == '=') {
            if (!inQuotes && equalsPos == -1) {
                equalsPos = i - 1;
            }
        } else if (c == '\n' || c == '\r') {
            if (i == lineStart + 1) {
                ++lineStart;
            } else if (!inQuotes) {
                // Stepping back leaves the break for the next call's leading-blank skip, so the
                // break is not part of lineLength.
                --i;
                goto done;
            }
        } else if (c == '\\') {
            if (i < size) {
                // The character after a backslash is consumed whatever it is, so an escaped quote,
                // ';' or line break neither toggles quoting nor ends the line. A CR LF or LF CR
                // pair after it counts as one break: "a=1\\\r\nb" stays one line.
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
            // A ';' that opens the line makes the whole line a comment: the rest of it and the
            // blanks after it are skipped, and the line restarts there.
            if (i == lineStart + 1) {
                while (i < size && data.at(i) != '\n' && data.at(i) != '\r') {
                    ++i;
                }
                while (i < size && isLineSpace(data.at(i))) {
                    ++i;
                }
                lineStart = i;
            } else if (!inQuotes) {
                // A later ';' outside quotes ends the line before it. The next call starts at that
                // ';', sees it first on its line and skips the trailing comment.
                --i;
                goto done;
            }
        }
    }
done:
    pos = i;
    lineLength = i - lineStart;
    // The result is false only when blanks and comments were all that remained.
    return lineLength > 0;
}

} // namespace IniCodec
