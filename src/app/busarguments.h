// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the bus methods take from a caller who may send anything: text is checked for length
// before anything else looks at it, and an error reply quotes only the start of it.
namespace BusArguments {

// The longest text any method takes: a path (PATH_MAX); names and colours are far shorter.
constexpr int MaxText = 4096;
// How much of a refused text an error quotes.
constexpr int QuotedLength = 64;

inline bool tooLong(const QString &text)
{
    return text.size() > MaxText;
}

// `text` for an error message: its first QuotedLength characters, and how long it was.
inline QString quoted(const QString &text)
{
    if (text.size() <= QuotedLength) {
        return text;
    }
    return QStringLiteral("%1... (%2 characters)").arg(text.left(QuotedLength)).arg(text.size());
}

} // namespace BusArguments
