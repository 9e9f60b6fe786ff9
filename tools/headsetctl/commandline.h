// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The command line of headsetctl, read and checked completely before the headset is touched:
// a bad argument stops the run with a message that names it, and nothing is sent.
namespace HeadsetCtl {

enum class Action {
    Help,
    ProgramVersion,
    List,
    Version,
    Send,
    Status,
    Watch,
    State, // worked out from the running program's state: toggles, steps, relative volumes
    Profile, // the saved profiles
};

// The same command as a call to the running program's bus interface: a method of
// io.github.headset_companion.HeadsetCompanion1 and its arguments.
struct BusCall
{
    QString method;
    QVariantList arguments;
};

struct Invocation
{
    Action action = Action::Help;
    QString command; // as the help knows it: "eq", "led", ...; empty: none
    QList<QByteArray> messages; // Send: dispatcher messages, in sending order
    QList<BusCall> calls; // Send: the same through the running program, in order
    QStringList notes; // worth telling on stderr, not worth stopping for
    // Send: only the running program can do it (the calls have no messages beside them).
    bool needsProgram = false;
    // State, Profile: the command's words after its name, already checked.
    QStringList words;
    // watch: "json" (the default) or "waybar".
    QString format;
    bool json = false;
    bool verbose = false;
    // --direct: open the headset here even when the program runs.
    bool direct = false;
    // --product: the headset to use when several are attached; 0 when not given (the
    // first one listed, as the program does).
    quint16 productId = 0;
};

struct ParsedCommandLine
{
    Invocation invocation;
    // Empty when the command line is good. Otherwise one line, prefixed with the command
    // ("eq: band 4 gain '13' is out of range -12..12"), and the help topic to point at.
    QString error;
    QString errorTopic;
    bool ok() const { return error.isEmpty(); }
};

// "4001", "0x40ab": the product ID as `list` shows it. 0 when it is none.
quint16 parseProductId(const QString &text);

// `arguments` without the program name.
ParsedCommandLine parseCommandLine(const QStringList &arguments);

} // namespace HeadsetCtl
