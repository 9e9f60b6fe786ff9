// SPDX-License-Identifier: GPL-3.0-or-later
#include "headsetctl/headsetctl.h"

#include "buildconfig.h"

#include "device/usermessage.h"
#include "headsetctl/busclient.h"
#include "headsetctl/commandline.h"
#include "headsetctl/exitcode.h"
#include "headsetctl/headsetlink.h"
#include "headsetctl/helptext.h"
#include "headsetctl/logfilter.h"
#include "headsetctl/profilecommands.h"
#include "headsetctl/quickcommands.h"
#include "headsetctl/statusreport.h"
#include "headsetctl/watcher.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace HeadsetCtl {
namespace {

// Prefix of every stderr line written here, and the "program" field that --version --json reports.
const char Program[] = "headsetctl";

// Four lowercase hex digits, zero-padded, without "0x": 0x3206 gives "3206" and 0x3f gives "003f";
// used for the IDs in list output.
QString hex4(quint16 value)
{
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0'));
}

// The transport tells a person through information boxes; this tool has no window to put
// them in, and its exit status and messages say the same, so the boxes go to the trace.
class BoxesToTrace
{
public:
    // The hook captures err by reference, so the stream must outlive this object; with verbose
    // false the hook still replaces any earlier one and drops every message.
    explicit BoxesToTrace(QTextStream &err, bool verbose)
    {
        UserMessage::setHook([&err, verbose](const QString &title, const QString &text) {
            if (verbose) {
                err << Program << ": [" << title << "] " << text << '\n';
                err.flush();
            }
        });
    }
    // Clearing the hook on destruction keeps later messages from reaching err through a dangling
    // reference once run returns.
    ~BoxesToTrace() { UserMessage::setHook({}); }
    // Not copyable: every copy would clear the shared hook in its own destructor.
    BoxesToTrace(const BoxesToTrace &) = delete;
    BoxesToTrace &operator=(const BoxesToTrace &) = delete;
};

// What the run ends with: the exit status, and with --json one object on stdout that says
// the same for a script (also on failure, where the human text still goes to stderr).
class Outcome
{
public:
    // m_command starts as the parsed command name; Help and ProgramVersion replace it through
    // setCommand before finishing.
    Outcome(const Invocation &invocation, QTextStream &out, QTextStream &err)
        : m_json(invocation.json)
        , m_command(invocation.command)
        , m_out(out)
        , m_err(err)
    {
    }

    // A later set of the same key replaces the earlier value; finish writes command, status, ok
    // and error after these, so those four keys cannot be set from here.
    void set(const QString &key, const QJsonValue &value) { m_fields.insert(key, value); }

    int succeed()
    {
        finish(ExitSuccess, QString());
        return ExitSuccess;
    }

    // `message` is what follows "headsetctl: " on stderr.
    int fail(int status, const QString &message)
    {
        // The human message always goes to stderr; with --json the same text also becomes the
        // "error" field.
        m_err << Program << ": " << message << '\n';
        finish(status, message);
        return status;
    }

    // Two stderr lines, the parse error and then a hint: an errorTopic of "eq" gives "Try
    // 'headsetctl help eq'.", an empty one "Try 'headsetctl help'.".
    int usageError(const ParsedCommandLine &parsed)
    {
        m_err << Program << ": " << parsed.error << '\n';
        m_err << "Try '" << Program << " help"
              << (parsed.errorTopic.isEmpty() ? QString() : QLatin1Char(' ') + parsed.errorTopic)
              << "'.\n";
        finish(ExitUsage, parsed.error);
        return ExitUsage;
    }

    // Prefixes the command, so stderr reads, for example, "headsetctl: version: the headset did
    // not answer the version query".
    int fail(const LinkResult &result)
    {
        return fail(result.code, m_command + QStringLiteral(": ") + result.message);
    }

    void setCommand(const QString &command) { m_command = command; }

private:
    // Without --json nothing reaches stdout from here. The gathered fields are copied first, so
    // the fixed keys overwrite any field of the same name; "error" is left out when the message is
    // empty, as on success.
    void finish(int status, const QString &error)
    {
        if (!m_json) {
            return;
        }
        QJsonObject object = m_fields;
        object.insert(QStringLiteral("command"), m_command);
        object.insert(QStringLiteral("status"), status);
        object.insert(QStringLiteral("ok"), status == ExitSuccess);
        if (!error.isEmpty()) {
            object.insert(QStringLiteral("error"), error);
        }
        m_out << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
    }

    // Fixed at construction from --json; decides whether finish prints anything.
    bool m_json;
    QString m_command;
    QTextStream &m_out;
    QTextStream &m_err;
    QJsonObject m_fields;
};

// The headsets are reported before the empty check, so with no headset the JSON still carries an
// empty "headsets" array before failing with ExitNoHeadset.
int list(const Invocation &invocation, Outcome &outcome, QTextStream &out)
{
    const QList<HeadsetInfo> headsets = HeadsetLink::list(invocation.productId);
    if (invocation.json) {
        QJsonArray array;
        for (const HeadsetInfo &headset : headsets) {
            array.append(QJsonObject {
                {QStringLiteral("vendorId"), hex4(headset.vendorId)},
                {QStringLiteral("productId"), hex4(headset.productId)},
                {QStringLiteral("path"), headset.path},
                {QStringLiteral("manufacturer"), headset.manufacturer},
                {QStringLiteral("product"), headset.product},
                {QStringLiteral("serialNumber"), headset.serialNumber},
                {QStringLiteral("interface"), headset.interfaceNumber},
            });
        }
        outcome.set(QStringLiteral("headsets"), array);
    } else {
        for (const HeadsetInfo &headset : headsets) {
            // trimmed drops the joining space when either the manufacturer or the product string
            // is empty.
            QString name = (headset.manufacturer + QLatin1Char(' ') + headset.product).trimmed();
            // HeadsetInfo starts at -1; a negative number means none was reported, and no suffix
            // is added.
            if (headset.interfaceNumber >= 0) {
                name += QStringLiteral(" (interface %1)").arg(headset.interfaceNumber);
            }
            out << hex4(headset.productId) << "  " << headset.path << "  " << name << '\n';
        }
    }
    if (headsets.isEmpty()) {
        return outcome.fail({ExitNoHeadset, noHeadsetText(invocation.productId)});
    }
    return outcome.succeed();
}

// The running program, when the command is to go through it: not with --direct, and not when
// --product names a headset other than the program's (that one is free to open here).
std::unique_ptr<BusClient> runningProgram(const Invocation &invocation)
{
    // --direct bypasses the bus entirely, so the command opens the headset here.
    if (invocation.direct) {
        return nullptr;
    }
    std::unique_ptr<BusClient> program = BusClient::find();
    // Without --product any running program is used and no property query is made.
    if (!program || invocation.productId == 0) {
        return program;
    }
    QVariantMap properties;
    bool gone = false;
    // A failed property query sends the command direct instead of failing it.
    if (program->properties(properties, gone).code != ExitSuccess) {
        return nullptr;
    }
    // A missing ProductId converts to 0, which never equals the nonzero ID asked for, so the
    // headset is then opened here.
    const uint productId = properties.value(QStringLiteral("ProductId")).toUInt();
    if (productId != invocation.productId) {
        qDebug() << "Headset Companion uses another headset: opening this one here";
        return nullptr;
    }
    return program;
}

int version(const Invocation &invocation, Outcome &outcome, QTextStream &out)
{
    QString version;
    QString reply;
    LinkResult result;
    // gone starts true so that, with no program, the direct query below runs; program->version
    // sets it when the program left mid-call, which also falls back to the direct query.
    bool gone = true;
    if (const std::unique_ptr<BusClient> program = runningProgram(invocation)) {
        result = program->version(version, reply, invocation.productId, gone);
    }
    if (gone) {
        result = HeadsetLink(invocation.productId).version(version, reply);
    }
    // A program that answered with a failure is not retried directly; only a vanished program is.
    if (result.code != ExitSuccess) {
        return outcome.fail(result);
    }
    if (invocation.json) {
        outcome.set(QStringLiteral("version"), version);
        outcome.set(QStringLiteral("reply"), reply);
    } else {
        out << version << '\n';
    }
    return outcome.succeed();
}

int send(const Invocation &invocation, Outcome &outcome)
{
    // The same steps either way: one call per message, in order. What only the program can
    // do has calls alone.
    Q_ASSERT(invocation.calls.size() == invocation.messages.size() || invocation.needsProgram);
    // sent counts calls the program completed; since calls and messages match one to one, it is
    // also the index of the first message still to send directly.
    int sent = 0;
    const std::unique_ptr<BusClient> program = runningProgram(invocation);
    // Checked before anything goes out, so nothing is sent when the program is needed and absent.
    if (invocation.needsProgram && !program) {
        return outcome.fail(ExitNeedsProgram,
                            invocation.command + QStringLiteral(": ")
                                + needsProgramText(invocation));
    }
    if (program) {
        for (const BusCall &call : invocation.calls) {
            bool gone = false;
            const LinkResult result = program->call(call, invocation.productId, gone);
            if (gone) {
                break; // the program quit: the rest goes out from here
            }
            if (result.code != ExitSuccess) {
                return outcome.fail(result);
            }
            ++sent;
        }
    }
    // With no program sent stays 0, so this succeeds at once only for an empty call list. Example:
    // three calls, program quits during the second: sent is 1, and mid(1) sends messages two and
    // three directly.
    if (sent == invocation.calls.size()) {
        return outcome.succeed();
    }
    if (invocation.needsProgram) {
        // It quit half-way: the rest cannot be done here.
        return outcome.fail(ExitNeedsProgram,
                            invocation.command + QStringLiteral(": ")
                                + needsProgramText(invocation));
    }
    const LinkResult result = HeadsetLink(invocation.productId).send(invocation.messages.mid(sent));
    if (result.code != ExitSuccess) {
        return outcome.fail(result);
    }
    return outcome.succeed();
}

int status(const Invocation &invocation, Outcome &outcome, QTextStream &out)
{
    QJsonObject status;
    // gone starts true so that a missing program leads to the reduced report below.
    bool gone = true;
    if (const std::unique_ptr<BusClient> program = runningProgram(invocation)) {
        QVariantMap properties;
        const LinkResult result = program->properties(properties, gone);
        // Only a failure from a program still running ends the command; if it quit during the
        // query, the listing below takes over.
        if (!gone && result.code != ExitSuccess) {
            return outcome.fail(result);
        }
        status = StatusReport::fromProperties(properties);
    }
    if (gone) {
        // What can be known without the program: whether a headset is attached, and which.
        const QList<HeadsetInfo> headsets = HeadsetLink::list(invocation.productId);
        // The product is that of the first listed headset, 0 when none is attached.
        status = StatusReport::withoutProgram(!headsets.isEmpty(),
                                              headsets.isEmpty() ? 0 : headsets.first().productId);
    }
    if (invocation.json) {
        // Each member of the report becomes a top-level JSON field beside command, status and ok.
        for (auto it = status.constBegin(); it != status.constEnd(); ++it) {
            outcome.set(it.key(), it.value());
        }
    } else {
        out << StatusReport::text(status);
    }
    return outcome.succeed();
}

// The commands worked out from the program's state, and the profiles.
int stateOrProfile(const Invocation &invocation, Outcome &outcome, QTextStream &out)
{
    // program may be null; the profile and state commands decide for themselves whether they can
    // go without it.
    const std::unique_ptr<BusClient> program = runningProgram(invocation);
    const CommandResult result = invocation.action == Action::Profile
        ? runProfileCommand(invocation, program.get())
        : runStateCommand(invocation, program.get());
    // The fields are copied before the failure check, so a failing command's JSON still carries
    // what it gathered.
    for (auto it = result.fields.constBegin(); it != result.fields.constEnd(); ++it) {
        outcome.set(it.key(), it.value());
    }
    if (result.link.code != ExitSuccess) {
        return outcome.fail(result.link);
    }
    if (!invocation.json) {
        out << result.text;
    }
    return outcome.succeed();
}

int watch(const Invocation &invocation, Outcome &outcome, QTextStream &out)
{
    // Both checks must pass; either one failing ends with ExitNoBus before any line is printed.
    if (!BusClient::sessionBusReachable() || !QDBusConnection::sessionBus().isConnected()) {
        return outcome.fail(ExitNoBus, QStringLiteral("watch: the session bus cannot be reached"));
    }
    // watcher lives in this frame for as long as the event loop started below runs; the loop's
    // exit value is returned without calling finish, so no closing JSON object follows the lines.
    Watcher watcher(QDBusConnection::sessionBus(), out);
    // Any other --format value, json included, keeps the watcher's default line format.
    watcher.setWaybar(invocation.format == QLatin1String("waybar"));
    if (!watcher.start()) {
        return outcome.fail(ExitNoBus,
                            QStringLiteral("watch: the session bus refused to pass on "
                                           "the program's changes"));
    }
    // Until interrupted, or until whoever reads the lines goes away (SIGPIPE).
    return QCoreApplication::exec();
}

} // namespace

// Outcome is built before the parse result is checked so that usage errors also get their JSON
// object; verbosity and the message hook are set only after a good parse.
int run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const ParsedCommandLine parsed = parseCommandLine(arguments);
    const Invocation &invocation = parsed.invocation;
    Outcome outcome(invocation, out, err);
    if (!parsed.ok()) {
        return outcome.usageError(parsed);
    }
    LogFilter::setVerbose(invocation.verbose);
    // Stays in scope until run returns, so every branch below, watch's event loop included, has
    // its messages traced.
    const BoxesToTrace boxes(err, invocation.verbose);

    // Notes go to stderr and into the JSON before the command runs, so they appear even when it
    // then fails.
    if (!invocation.notes.isEmpty()) {
        for (const QString &note : invocation.notes) {
            err << Program << ": " << invocation.command << ": " << note << '\n';
        }
        outcome.set(QStringLiteral("notes"), QJsonArray::fromStringList(invocation.notes));
    }
    // Every case returns except Send, which leaves the switch so that send runs after it.
    switch (invocation.action) {
    case Action::Help:
        if (invocation.json) {
            // With --json the help topic, held in invocation.command, goes into "topic", and the
            // command field reads "help".
            outcome.setCommand(QStringLiteral("help"));
            outcome.set(QStringLiteral("topic"), invocation.command);
            outcome.set(QStringLiteral("help"), HelpText::text(invocation.command));
        } else {
            out << HelpText::text(invocation.command);
        }
        return outcome.succeed();
    case Action::ProgramVersion:
        // The JSON command field reads "--version" for this request, since no command word was
        // given.
        outcome.setCommand(QStringLiteral("--version"));
        if (invocation.json) {
            outcome.set(QStringLiteral("program"), QString::fromLatin1(Program));
            outcome.set(QStringLiteral("programVersion"), QStringLiteral(HC_VERSION));
        } else {
            out << Program << ' ' << HC_VERSION << '\n';
        }
        return outcome.succeed();
    case Action::List:
        return list(invocation, outcome, out);
    case Action::Version:
        return version(invocation, outcome, out);
    case Action::Status:
        return status(invocation, outcome, out);
    case Action::Watch:
        return watch(invocation, outcome, out);
    case Action::State:
    case Action::Profile:
        return stateOrProfile(invocation, outcome, out);
    case Action::Send:
        break;
    }
    return send(invocation, outcome);
}

} // namespace HeadsetCtl
