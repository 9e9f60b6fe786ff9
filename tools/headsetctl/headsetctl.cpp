#include "headsetctl/headsetctl.h"

#include "headsetctl/commandline.h"
#include "headsetctl/exitcode.h"
#include "headsetctl/headsetlink.h"
#include "headsetctl/helptext.h"
#include "headsetctl/logfilter.h"
#include "device/usermessage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace HeadsetCtl {
namespace {

const char Program[] = "headsetctl";

QString hex4(quint16 value)
{
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0'));
}

// The transport tells a person through information boxes; this tool has no window to put
// them in, and its exit status and messages say the same, so the boxes go to the trace.
class BoxesToTrace
{
public:
    explicit BoxesToTrace(QTextStream &err, bool verbose)
    {
        UserMessage::setHook([&err, verbose](const QString &title, const QString &text) {
            if (verbose) {
                err << Program << ": [" << title << "] " << text << '\n';
                err.flush();
            }
        });
    }
    ~BoxesToTrace() { UserMessage::setHook({}); }
    BoxesToTrace(const BoxesToTrace &) = delete;
    BoxesToTrace &operator=(const BoxesToTrace &) = delete;
};

void printJson(QTextStream &out, const QJsonObject &object)
{
    out << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

int fail(QTextStream &err, const QString &command, const LinkResult &result)
{
    err << Program << ": " << command << ": " << result.message << '\n';
    return result.code;
}

int list(const Invocation &invocation, QTextStream &out, QTextStream &err)
{
    const QList<HeadsetInfo> headsets = HeadsetLink::list();
    if (invocation.json) {
        QJsonArray array;
        for (const HeadsetInfo &headset : headsets) {
            array.append(QJsonObject{
                {QStringLiteral("vendorId"), hex4(headset.vendorId)},
                {QStringLiteral("productId"), hex4(headset.productId)},
                {QStringLiteral("path"), headset.path},
                {QStringLiteral("manufacturer"), headset.manufacturer},
                {QStringLiteral("product"), headset.product},
                {QStringLiteral("serialNumber"), headset.serialNumber},
                {QStringLiteral("interface"), headset.interfaceNumber},
            });
        }
        printJson(out, QJsonObject{{QStringLiteral("headsets"), array}});
    } else {
        for (const HeadsetInfo &headset : headsets) {
            QString name = (headset.manufacturer + QLatin1Char(' ') + headset.product).trimmed();
            if (headset.interfaceNumber >= 0) {
                name += QStringLiteral(" (interface %1)").arg(headset.interfaceNumber);
            }
            out << hex4(headset.productId) << "  " << headset.path << "  " << name << '\n';
        }
    }
    if (headsets.isEmpty()) {
        return fail(err, QStringLiteral("list"),
                    {ExitNoHeadset, QStringLiteral("no headset attached (no USB HID device of vendor 0x3206)")});
    }
    return ExitSuccess;
}

int version(const Invocation &invocation, QTextStream &out, QTextStream &err)
{
    QString version;
    QString reply;
    const LinkResult result = HeadsetLink().version(version, reply);
    if (result.code != ExitSuccess) {
        return fail(err, invocation.command, result);
    }
    if (invocation.json) {
        printJson(out, QJsonObject{{QStringLiteral("version"), version},
                                   {QStringLiteral("reply"), reply}});
    } else {
        out << version << '\n';
    }
    return ExitSuccess;
}

} // namespace

int run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const ParsedCommandLine parsed = parseCommandLine(arguments);
    if (!parsed.ok()) {
        err << Program << ": " << parsed.error << '\n';
        err << "Try '" << Program << " help"
            << (parsed.errorTopic.isEmpty() ? QString() : QLatin1Char(' ') + parsed.errorTopic)
            << "'.\n";
        return ExitUsage;
    }
    const Invocation &invocation = parsed.invocation;
    LogFilter::setVerbose(invocation.verbose);
    const BoxesToTrace boxes(err, invocation.verbose);

    for (const QString &note : invocation.notes) {
        err << Program << ": " << invocation.command << ": " << note << '\n';
    }
    switch (invocation.action) {
    case Action::Help:
        out << HelpText::text(invocation.command);
        return ExitSuccess;
    case Action::List:
        return list(invocation, out, err);
    case Action::Version:
        return version(invocation, out, err);
    case Action::Send:
        break;
    }
    const LinkResult result = HeadsetLink().send(invocation.messages);
    if (result.code != ExitSuccess) {
        return fail(err, invocation.command, result);
    }
    return ExitSuccess;
}

} // namespace HeadsetCtl
