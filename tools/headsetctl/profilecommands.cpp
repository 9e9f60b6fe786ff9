// SPDX-License-Identifier: GPL-3.0-or-later
#include "headsetctl/profilecommands.h"

#include "headsetctl/busclient.h"
#include "headsetctl/headsetlink.h"
#include "headsetctl/quickcommands.h"
#include "model/profilestore.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QJsonArray>

namespace HeadsetCtl {
namespace {

// The error a running program answers with when it has no such method; viaProgram treats it like
// no program at all, so the command falls back to working on the files.
const char UnknownMethod[] = "org.freedesktop.DBus.Error.UnknownMethod";

// The words each subcommand takes after it, and how they read in the help.
struct Subcommand
{
    const char *name;
    int names; // profile names that follow
    const char *method; // of the running program
};

// `names` is the exact count of profile names the subcommand needs, checked in both directions by
// parseProfileCommand. `method` is null for next and prev because step() chooses a target and
// calls ApplyProfile itself.
const Subcommand Subcommands[] = {
    {"list", 0, "ListProfiles"},    {"apply", 1, "ApplyProfile"},   {"save", 1, "SaveProfile"},
    {"delete", 1, "DeleteProfile"}, {"rename", 2, "RenameProfile"}, {"next", 0, nullptr},
    {"prev", 0, nullptr},
};

// Exact, case-sensitive match against the table; an unknown word gives nullptr, which
// parseProfileCommand reports as an error.
const Subcommand *find(const QString &word)
{
    for (const Subcommand &sub : Subcommands) {
        if (word == QLatin1String(sub.name)) {
            return &sub;
        }
    }
    return nullptr;
}

// Through the running program; `answered` false when it does not run, or runs without
// profiles (a version before them): then it is for the caller to act directly.
LinkResult viaProgram(BusClient *program, const BusCall &call, quint16 productId, bool &answered,
                      QVariantList *reply = nullptr)
{
    // Reset first so that each early return below reports "not answered" and the caller knows to
    // ignore the empty result.
    answered = false;
    if (!program) {
        return {};
    }
    bool gone = false;
    LinkResult result = program->call(call, productId, gone, reply);
    // A program that vanished during the call, or one that lacks the method, counts as no answer,
    // and its result is discarded.
    if (gone || program->lastErrorName() == QLatin1String(UnknownMethod)) {
        return {};
    }
    answered = true;
    // A refusal of the profile itself (missing, damaged, a name taken) is a profile error.
    if (result.code == ExitUsage) {
        result.code = ExitProfile;
    }
    return result;
}

// A failing answer from the program is returned as it is. A successful one supplies the names as
// its first reply value; without an answer they come from the store, and a store error becomes
// ExitProfile. An empty list gives an empty "profiles" array and no text.
CommandResult list(const Invocation &invocation, BusClient *program)
{
    CommandResult result;
    QVariantList reply;
    bool answered = false;
    result.link = viaProgram(program, {QStringLiteral("ListProfiles"), {}}, invocation.productId,
                             answered, &reply);
    if (answered && result.link.code != ExitSuccess) {
        return result;
    }
    QStringList names;
    if (answered) {
        names = qdbus_cast<QStringList>(reply.value(0));
    } else {
        QString error;
        names = ProfileStore().names(&error);
        if (!error.isEmpty()) {
            result.link = {ExitProfile, error};
            return result;
        }
    }
    result.fields.insert(QStringLiteral("profiles"), QJsonArray::fromStringList(names));
    for (const QString &name : names) {
        result.text += name + QLatin1Char('\n');
    }
    return result;
}

// A profile that cannot be read gives ExitProfile with the store's message, and nothing is sent.
// Otherwise the profile's messages go to the device for the invocation's product id. No fields are
// set here; the caller adds them.
CommandResult applyDirectly(const Invocation &invocation, const QString &name)
{
    CommandResult result;
    Profile profile;
    QString error;
    if (!ProfileStore().read(name, profile, error)) {
        result.link = {ExitProfile, error};
        return result;
    }
    result.link = HeadsetLink(invocation.productId).send(profile.messages());
    return result;
}

CommandResult step(const Invocation &invocation, BusClient *program, int direction)
{
    CommandResult result;
    QVariantMap properties;
    // Starts true so that having no program at all takes the "needs the program" branch below.
    bool gone = true;
    if (program) {
        result.link = program->properties(properties, gone);
        // The program answered but the property read failed: that failure is reported rather than
        // hidden behind "needs the program".
        if (!gone && result.link.code != ExitSuccess) {
            return result;
        }
    }
    // A program without an ActiveProfile property cannot say which profile is active, so it is
    // treated like none.
    if (gone || !properties.contains(QStringLiteral("ActiveProfile"))) {
        result.link = {ExitNeedsProgram, needsProgramText(invocation)};
        return result;
    }
    const QStringList names = qdbus_cast<QStringList>(properties.value(QStringLiteral("Profiles")));
    const QString active = properties.value(QStringLiteral("ActiveProfile")).toString();
    const QString target = ProfileStore::step(names, active, direction);
    // An empty target means there was no profile to step to.
    if (target.isEmpty()) {
        result.link = {ExitProfile, QStringLiteral("no profile is saved")};
        return result;
    }
    bool answered = false;
    result.link = viaProgram(program, {QStringLiteral("ApplyProfile"), {target}},
                             invocation.productId, answered);
    // The program may vanish, or lack ApplyProfile, between the property read and this call.
    if (!answered) {
        result.link = {ExitNeedsProgram, needsProgramText(invocation)};
    }
    // The chosen profile is reported even when applying it failed.
    result.fields.insert(QStringLiteral("profile"), target);
    return result;
}

} // namespace

// Returns false only for a command other than "profile". For anything else it returns true and
// reports problems through `error`, after setting the action and words. The count of names must
// match the table exactly, and each name must pass checkName.
bool parseProfileCommand(const QString &command, const QStringList &arguments,
                         Invocation &invocation, QString &error)
{
    if (command != QLatin1String("profile")) {
        return false;
    }
    invocation.action = Action::Profile;
    invocation.words = arguments;
    const QString expected = QStringLiteral("list, apply NAME, save NAME, delete NAME, "
                                            "rename OLD NEW, next or prev");
    if (arguments.isEmpty()) {
        error = QStringLiteral("expected ") + expected;
        return true;
    }
    const Subcommand *sub = find(arguments.at(0));
    if (!sub) {
        error = QStringLiteral("expected %1, not '%2'").arg(expected, arguments.at(0));
        return true;
    }
    const QStringList names = arguments.mid(1);
    // Example: "rename a b c" gives three names against two expected, so the message is "rename:
    // unexpected argument 'c'" (names.at(2)).
    if (names.size() > sub->names) {
        error = QStringLiteral("%1: unexpected argument '%2'")
                    .arg(QLatin1String(sub->name), names.at(sub->names));
        return true;
    }
    if (names.size() < sub->names) {
        error = QStringLiteral("%1: expected %2")
                    .arg(QLatin1String(sub->name),
                         sub->names == 2 ? QStringLiteral("the old and the new name")
                                         : QStringLiteral("a profile name"));
        return true;
    }
    for (const QString &name : names) {
        const QString why = ProfileStore::checkName(name);
        if (!why.isEmpty()) {
            error = QStringLiteral("%1: %2").arg(QLatin1String(sub->name), why);
            return true;
        }
    }
    return true;
}

CommandResult runProfileCommand(const Invocation &invocation, BusClient *program)
{
    // Expects words that parseProfileCommand accepted without error; an unknown first word would
    // leave `sub` null.
    const Subcommand *sub = find(invocation.words.value(0));
    Q_ASSERT(sub);
    const QString word = QLatin1String(sub->name);
    if (word == QLatin1String("list")) {
        return list(invocation, program);
    }
    if (word == QLatin1String("next") || word == QLatin1String("prev")) {
        return step(invocation, program, word == QLatin1String("next") ? 1 : -1);
    }

    const QStringList names = invocation.words.mid(1);
    CommandResult result;
    // Never empty here: list, next and prev returned above, and the others take one or two names,
    // so for rename this is the new name.
    result.fields.insert(QStringLiteral("profile"), names.last());
    bool answered = false;
    QVariantList arguments;
    // Passed in command-line order, so RenameProfile gets the old name first and then the new one.
    for (const QString &name : names) {
        arguments << name;
    }
    result.link = viaProgram(program, {QLatin1String(sub->method), arguments}, invocation.productId,
                             answered);
    // "Answered" includes the program's refusals, which are returned with usage errors already
    // turned into profile errors.
    if (answered) {
        return result;
    }
    // Without the program (or one without profiles), on the files and the device directly.
    QString error;
    const ProfileStore store;
    bool done = false;
    if (word == QLatin1String("apply")) {
        CommandResult applied = applyDirectly(invocation, names.at(0));
        // The direct path keeps the "profile" field that the program path would have reported.
        applied.fields = result.fields;
        return applied;
    }
    if (word == QLatin1String("save")) {
        result.link = {ExitNeedsProgram, needsProgramText(invocation)};
        return result;
    }
    if (word == QLatin1String("delete")) {
        done = store.remove(names.at(0), error);
    } else {
        done = store.rename(names.at(0), names.at(1), error);
    }
    if (!done) {
        result.link = {ExitProfile, error};
    }
    return result;
}

} // namespace HeadsetCtl
