// SPDX-License-Identifier: GPL-3.0-or-later
#include "headsetctl/commandline.h"

#include "device/headsetmessages.h"
#include "headsetctl/configapply.h"
#include "headsetctl/effects.h"
#include "headsetctl/helptext.h"
#include "headsetctl/profilecommands.h"
#include "headsetctl/quickcommands.h"

#include <QRegularExpression>

#include <array>
#include <optional>

namespace HeadsetCtl {
namespace {

namespace Msg = HeadsetMessages;

// The ranges of the lighting dialog's two sliders; the dialog sends their mirrored value.
constexpr int BreathMin = 50;
// Two ranges: breath-single has a floor of 40 and breath a floor of 50. sliderValue rejects any P
// outside the range of the chosen mode before breathingParameter gets the same pair of bounds.
constexpr int BreathMax = 255;
constexpr int BreathSingleMin = 40;
constexpr int BreathSingleMax = 255;

// Thrown only by Parser::fail and caught only in parseCommandLine, which turns its text into
// result.error and the command into errorTopic. Any helper can stop at the first bad word without
// passing a status back up.
struct UsageError
{
    QString text;
};

// The whole text must match: a bare "$" would also match before a trailing newline, and
// "5\n" from a script's $(...) or a read loop would pass as 5.
QRegularExpression wholeText(const char *pattern)
{
    // anchoredPattern wraps the pattern so that a match must cover the subject from its first to
    // its last character, with no trailing newline allowed.
    return QRegularExpression(QRegularExpression::anchoredPattern(QLatin1String(pattern)));
}

// A decimal whole number with an optional sign, nothing else ("1e1", "0x10", " 3" are not).
std::optional<int> wholeNumber(const QString &text)
{
    // At most nine digits keeps toInt within int: 999999999 is below 2^31-1. A ten-digit gain
    // fails the match instead of overflowing.
    static const QRegularExpression pattern = wholeText("[+-]?[0-9]{1,9}");
    if (!pattern.match(text).hasMatch()) {
        return std::nullopt;
    }
    return text.toInt();
}

// Negative gains ("eq -3 ...") are arguments, not options.
bool looksLikeOption(const QString &argument)
{
    // "-3" and "-" (a lone dash, as in "apply -") stay positional. "-v", "--json" and "--" are
    // read as options.
    return argument.size() > 1 && argument.startsWith(QLatin1Char('-'))
        && !argument.at(1).isDigit();
}

// Reads one command's positional words into an Invocation: raw messages for opening the headset
// here, and the matching BusCalls for the running program. led builds a nested Parser named "led
// MODE", so its errors carry that prefix.
class Parser
{
public:
    explicit Parser(const QString &command, const QStringList &arguments)
        : m_command(command)
        , m_arguments(arguments)
    {
    }

    // A command that no branch below names comes back as Send with empty messages and calls.
    Invocation parse()
    {
        Invocation invocation;
        invocation.command = m_command;
        invocation.action = Action::Send;
        QString error;
        // The quick and profile parsers get the first chance. When one of them claims the command
        // but reports an error, the error is raised through fail, so it gets the command prefix
        // like every other error.
        if (parseQuickCommand(m_command, m_arguments, invocation, error)
            || parseProfileCommand(m_command, m_arguments, invocation, error)) {
            if (!error.isEmpty()) {
                fail(error);
            }
            return invocation;
        }
        if (m_command == QLatin1String("list")) {
            // expectCount(0) makes any word after list, version, status or watch fail as
            // "unexpected argument".
            expectCount(0);
            invocation.action = Action::List;
        } else if (m_command == QLatin1String("version")) {
            expectCount(0);
            invocation.action = Action::Version;
        } else if (m_command == QLatin1String("status")) {
            expectCount(0);
            invocation.action = Action::Status;
        } else if (m_command == QLatin1String("watch")) {
            expectCount(0);
            invocation.action = Action::Watch;
        } else if (m_command == QLatin1String("eq")) {
            // The same gains go out twice: as the headset's equalizer message and as
            // SetEqualizer's integer list.
            const Msg::Gains gains = equalizer();
            invocation.messages << Msg::equalizer(gains);
            invocation.calls << BusCall {QStringLiteral("SetEqualizer"), {gainList(gains)}};
        } else if (m_command == QLatin1String("effect")) {
            const Msg::Environment environment = effect();
            // The headset gets the environment's curve as an equalizer message, while the running
            // program is told the environment by its command name.
            invocation.messages << Msg::equalizer(Msg::environmentGains(environment));
            invocation.calls << environmentCall(environment);
        } else if (m_command == QLatin1String("surround")) {
            const bool on = onOff();
            invocation.messages << Msg::surroundSwitch(on);
            invocation.calls << BusCall {QStringLiteral("SetSurround"), {on}};
        } else if (m_command == QLatin1String("rotate")) {
            // Both rotation buttons send the same report; the direction only steers the
            // position reports the program's timer sends afterwards.
            const QString direction = choice({QStringLiteral("cw"), QStringLiteral("ccw")});
            invocation.messages << Msg::surroundRotate();
            invocation.calls << BusCall {QStringLiteral("Rotate"), {direction}};
        } else if (m_command == QLatin1String("enc")) {
            const bool on = onOff();
            invocation.messages << Msg::noiseCancellation(on);
            invocation.calls << BusCall {QStringLiteral("SetNoiseCancelling"), {on}};
        } else if (m_command == QLatin1String("led")) {
            led(invocation);
        } else if (m_command == QLatin1String("apply")) {
            // Exactly one word, the file path; "-" reaches readConfigToApply unchanged.
            expectCount(1, QStringLiteral("a config.ini file"));
            ConfigToApply config;
            QString error;
            // A file that cannot be read or holds nothing to send becomes a usage error, reported
            // as "apply: ..." with apply as the help topic.
            if (!readConfigToApply(m_arguments.at(0), config, error)) {
                fail(error);
            }
            invocation.messages = config.messages;
            invocation.notes = config.notes;
            // The running program gets the same two steps as typed calls, so that its window
            // shows the effect and the curve, and a later save keeps them.
            if (config.environment) {
                // Calls keep the order of the messages, effect first and curve second, so in the
                // program, as in the headset, the Equalizer group's curve is the one that stays.
                invocation.calls << environmentCall(*config.environment);
            }
            if (config.gains) {
                invocation.calls << BusCall {QStringLiteral("SetEqualizer"),
                                             {gainList(*config.gains)}};
            }
        }
        return invocation;
    }

private:
    // [[noreturn]] lets callers such as choice end after fail without a return statement.
    [[noreturn]] void fail(const QString &text) const
    {
        throw UsageError {m_command + QStringLiteral(": ") + text};
    }

    // Too many words are reported before too few, naming the first extra one: with count 1 and
    // ["a", "b"] the message is "unexpected argument 'b'".
    void expectCount(int count, const QString &what = QString()) const
    {
        if (m_arguments.size() > count) {
            fail(QStringLiteral("unexpected argument '%1'").arg(m_arguments.at(count)));
        }
        if (m_arguments.size() < count) {
            fail(what.isEmpty() ? QStringLiteral("missing argument")
                                : QStringLiteral("expected %1").arg(what));
        }
    }

    // Expects at least two words, since the message uses the first two. It returns the spelling
    // from `words`, so a typed "CCW" comes back as "ccw".
    QString choice(const QStringList &words) const
    {
        const QString expected = QStringLiteral("'%1' or '%2'").arg(words.at(0), words.at(1));
        expectCount(1, expected);
        for (const QString &word : words) {
            if (m_arguments.at(0).compare(word, Qt::CaseInsensitive) == 0) {
                return word;
            }
        }
        fail(QStringLiteral("expected %1, not '%2'").arg(expected, m_arguments.at(0)));
    }

    bool onOff() const
    {
        return choice({QStringLiteral("on"), QStringLiteral("off")}) == QLatin1String("on");
    }

    // Copies the fixed array into a QList<int> inside a QVariant, so the bus call carries a plain
    // list of integers.
    static QVariant gainList(const Msg::Gains &gains)
    {
        return QVariant::fromValue(QList<int>(gains.cbegin(), gains.cend()));
    }

    // The argument is the environment's commandName, the same word the user types after "effect".
    static BusCall environmentCall(Msg::Environment environment)
    {
        return {QStringLiteral("SetEnvironment"),
                {QString::fromLatin1(HeadsetProtocol::environmentEntry(environment).commandName)}};
    }

    // Each channel becomes two zero-padded lowercase hex digits: {255, 8, 0} gives "ff0800", the
    // form colour accepts back.
    static QString colourText(const std::array<quint8, 3> &rgb)
    {
        return QStringLiteral("%1%2%3")
            .arg(rgb[0], 2, 16, QLatin1Char('0'))
            .arg(rgb[1], 2, 16, QLatin1Char('0'))
            .arg(rgb[2], 2, 16, QLatin1Char('0'));
    }

    Msg::Gains equalizer() const
    {
        // The count is checked before any value, so "eq 1 2" fails on the count even though both
        // values are good.
        if (m_arguments.size() != Msg::BandCount) {
            fail(QStringLiteral("expected %1 gains, 32 Hz to 16 kHz, got %2")
                     .arg(Msg::BandCount)
                     .arg(m_arguments.size()));
        }
        Msg::Gains gains {};
        // Messages number bands from 1, so the first argument is "band 1".
        for (int band = 0; band < Msg::BandCount; ++band) {
            const QString &text = m_arguments.at(band);
            const std::optional<int> gain = wholeNumber(text);
            if (!gain) {
                fail(QStringLiteral("band %1 gain '%2' is not a whole number")
                         .arg(band + 1)
                         .arg(text));
            }
            // The range is checked only after the text has proved a whole number, so "13" and "x"
            // get different messages.
            if (*gain < Msg::MinGain || *gain > Msg::MaxGain) {
                fail(QStringLiteral("band %1 gain '%2' is out of range %3..%4")
                         .arg(band + 1)
                         .arg(text)
                         .arg(Msg::MinGain)
                         .arg(Msg::MaxGain));
            }
            gains[size_t(band)] = *gain;
        }
        return gains;
    }

    Msg::Environment effect() const
    {
        expectCount(1, QStringLiteral("one of ") + Effects::commandNamesText());
        // fromCommandName gives an empty optional for an unknown name; the list of valid names is
        // repeated in the error.
        const auto environment = Effects::fromCommandName(m_arguments.at(0));
        if (!environment) {
            fail(QStringLiteral("unknown effect '%1'; expected %2")
                     .arg(m_arguments.at(0), Effects::commandNamesText()));
        }
        return *environment;
    }

    void led(Invocation &invocation) const
    {
        // Only an empty argument list gets this message; extra words are caught by each mode's
        // expectCount.
        if (m_arguments.isEmpty()) {
            fail(QStringLiteral("expected a mode: single, breath or breath-single"));
        }
        // The mode is lowercased, so "SINGLE" works, but the error at the end echoes the word as
        // it was typed.
        const QString mode = m_arguments.at(0).toLower();
        const QStringList rest = m_arguments.mid(1);
        const QString where = QStringLiteral("led ") + mode;
        if (mode == QLatin1String("single")) {
            // The sub-parser only checks `rest`, so messages read like "led breath: P '300' is out
            // of range 50..255".
            Parser sub(where, rest);
            sub.expectCount(1, QStringLiteral("a colour RRGGBB"));
            const auto rgb = sub.colour(rest.at(0));
            invocation.messages << Msg::ledSingleColour(rgb[0], rgb[1], rgb[2]);
            invocation.calls << BusCall {QStringLiteral("SetLightingSingle"), {colourText(rgb)}};
            return;
        }
        if (mode == QLatin1String("breath")) {
            Parser sub(where, rest);
            sub.expectCount(
                1, QStringLiteral("the slider value P, %1..%2").arg(BreathMin).arg(BreathMax));
            // The headset message carries breathingParameter's mapping of P, while the bus call
            // passes P as typed.
            const int p = sub.sliderValue(rest.at(0), BreathMin, BreathMax);
            invocation.messages << Msg::ledBreathing(
                Msg::breathingParameter(BreathMin, BreathMax, p));
            invocation.calls << BusCall {QStringLiteral("SetLightingBreathing"), {p}};
            return;
        }
        if (mode == QLatin1String("breath-single")) {
            Parser sub(where, rest);
            // Two words in the order P, then colour; either one missing or one extra fails before
            // any value is read.
            sub.expectCount(2,
                            QStringLiteral("the slider value P, %1..%2, and a colour RRGGBB")
                                .arg(BreathSingleMin)
                                .arg(BreathSingleMax));
            const int p = sub.sliderValue(rest.at(0), BreathSingleMin, BreathSingleMax);
            const auto rgb = sub.colour(rest.at(1));
            invocation.messages << Msg::ledSingleBreathing(
                Msg::breathingParameter(BreathSingleMin, BreathSingleMax, p), rgb[0], rgb[1],
                rgb[2]);
            invocation.calls << BusCall {QStringLiteral("SetLightingSingleBreathing"),
                                         {p, colourText(rgb)}};
            return;
        }
        fail(QStringLiteral("unknown mode '%1'; expected single, breath or breath-single")
                 .arg(m_arguments.at(0)));
    }

    // RRGGBB or #RRGGBB, hexadecimal digits of either case.
    std::array<quint8, 3> colour(const QString &text) const
    {
        // The capture leaves out the optional '#', so "#ff8800" and "FF8800" give the same value.
        static const QRegularExpression pattern = wholeText("#?([0-9A-Fa-f]{6})");
        const QRegularExpressionMatch match = pattern.match(text);
        if (!match.hasMatch()) {
            fail(QStringLiteral("colour '%1' is not RRGGBB (six hexadecimal digits, e.g. ff8800)")
                     .arg(text));
        }
        // Six hex digits fit in 24 bits: "ff8800" gives 0xFF8800, and the shifts with truncation
        // to quint8 give {0xFF, 0x88, 0x00}.
        const uint value = match.captured(1).toUInt(nullptr, 16);
        return {quint8(value >> 16), quint8(value >> 8), quint8(value)};
    }

    int sliderValue(const QString &text, int minimum, int maximum) const
    {
        const std::optional<int> value = wholeNumber(text);
        if (!value) {
            fail(QStringLiteral("P '%1' is not a whole number").arg(text));
        }
        if (*value < minimum || *value > maximum) {
            fail(QStringLiteral("P '%1' is out of range %2..%3")
                     .arg(text)
                     .arg(minimum)
                     .arg(maximum));
        }
        return *value;
    }

    QString m_command;
    QStringList m_arguments;
};

} // namespace

// Takes an optional 0x or 0X prefix and one to four hex digits: "0x40ab" gives 0x40AB, while
// "12345" or "4g00" gives 0. Callers read 0 as rejected.
quint16 parseProductId(const QString &text)
{
    static const QRegularExpression pattern = wholeText("(?:0[xX])?([0-9A-Fa-f]{1,4})");
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        return 0;
    }
    const uint value = match.captured(1).toUInt(nullptr, 16);
    // 0 asks hidapi for every product, FFFF is the transport's "none learnt yet".
    return value == 0 || value == 0xFFFF ? 0 : quint16(value);
}

// First sorts every word into options and positional words, then checks the command and parses its
// words. Option errors win over all others.
ParsedCommandLine parseCommandLine(const QStringList &arguments)
{
    ParsedCommandLine result;
    Invocation &invocation = result.invocation;
    bool help = false;
    bool programVersion = false;
    QStringList positional;
    bool optionsEnded = false;
    // The first bad option is the one told; the rest are still read, so that --json after
    // it still gets its caller the answer as JSON.
    QString optionError;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // After "--", every word counts as positional, even "--json".
        if (optionsEnded || !looksLikeOption(argument)) {
            positional << argument;
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            help = true;
        } else if (argument == QLatin1String("--version")) {
            programVersion = true;
        } else if (argument == QLatin1String("--json")) {
            invocation.json = true;
        } else if (argument == QLatin1String("--format")
                   || argument.startsWith(QLatin1String("--format="))) {
            if (argument.contains(QLatin1Char('='))) {
                // Everything after the first '=' is taken. A bare "--format" as the last word
                // leaves the format empty, which the check below then rejects.
                invocation.format = argument.section(QLatin1Char('='), 1);
            } else if (i + 1 < arguments.size()) {
                invocation.format = arguments.at(++i);
            }
            if (invocation.format != QLatin1String("json")
                && invocation.format != QLatin1String("waybar") && optionError.isEmpty()) {
                optionError = QStringLiteral("--format: expected 'json' or 'waybar'");
            }
        } else if (argument == QLatin1String("--direct")) {
            invocation.direct = true;
        } else if (argument == QLatin1String("-v") || argument == QLatin1String("--verbose")) {
            invocation.verbose = true;
        } else if (argument == QLatin1String("--product")
                   || argument.startsWith(QLatin1String("--product="))) {
            QString value;
            if (argument.contains(QLatin1Char('='))) {
                value = argument.section(QLatin1Char('='), 1);
            } else if (i + 1 < arguments.size()) {
                value = arguments.at(++i);
            } else if (optionError.isEmpty()) {
                optionError = QStringLiteral(
                    "--product: expected a product ID as 'list' shows it, e.g. 4000");
                continue;
            }
            invocation.productId = parseProductId(value);
            // A product ID of 0 or FFFF is rejected here, because parseProductId has turned it
            // into 0.
            if (invocation.productId == 0 && optionError.isEmpty()) {
                optionError = QStringLiteral("--product: '%1' is no product ID; expected four "
                                             "hexadecimal digits as 'list' shows them, e.g. 4000")
                                  .arg(value);
            }
        } else if (optionError.isEmpty()) {
            optionError = QStringLiteral("unknown option '%1'").arg(argument);
        }
    }
    if (!optionError.isEmpty()) {
        result.error = optionError;
        return result;
    }

    // No command: "--help" gives Help, "--version" alone gives ProgramVersion (help wins when both
    // are given), and nothing at all gives Help with an error.
    if (positional.isEmpty()) {
        invocation.action = Action::Help;
        if (!help && programVersion) {
            invocation.action = Action::ProgramVersion;
        } else if (!help) {
            result.error = QStringLiteral("no command given");
        }
        return result;
    }
    QString command = positional.takeFirst();
    if (command == QLatin1String("help")) {
        invocation.action = Action::Help;
        // "help a b" fails on "b"; "help a" shows topic a if HelpText knows it.
        if (help && positional.isEmpty()) {
            invocation.command = command; // "help --help", like any "COMMAND --help"
        } else if (positional.size() > 1) {
            result.error = QStringLiteral("help: unexpected argument '%1'").arg(positional.at(1));
            result.errorTopic = QStringLiteral("help");
        } else if (!positional.isEmpty()) {
            invocation.command = positional.at(0);
            if (!HelpText::isTopic(invocation.command)) {
                result.error = QStringLiteral("help: no command '%1'").arg(invocation.command);
            }
        }
        return result;
    }
    if (!HelpText::isTopic(command)) {
        result.error = QStringLiteral("unknown command '%1'").arg(command);
        return result;
    }
    invocation.command = command;
    // "COMMAND --help" returns before the command's words are parsed, so "eq --help" needs no
    // gains.
    if (help) {
        invocation.action = Action::Help;
        return result;
    }
    if (programVersion) {
        result.error = command
            + QStringLiteral(": --version stands alone (the headset's own "
                             "version: 'headsetctl version')");
        result.errorTopic = command;
        return result;
    }
    // Parser builds a fresh Invocation without the options, so the options read above are copied
    // into it before it replaces the one in the result.
    try {
        Invocation parsed = Parser(command, positional).parse();
        parsed.json = invocation.json;
        parsed.verbose = invocation.verbose;
        parsed.productId = invocation.productId;
        parsed.direct = invocation.direct;
        parsed.format = invocation.format;
        invocation = parsed;
    } catch (const UsageError &error) {
        result.error = error.text;
        result.errorTopic = command;
        return result;
    }
    // These checks run only after a successful parse, because the action, and so whether the
    // command is watch, is known only then.
    if (!invocation.format.isEmpty() && invocation.action != Action::Watch) {
        result.error = command + QStringLiteral(": --format goes with watch only");
        result.errorTopic = command;
    }
    if (invocation.direct && invocation.action == Action::Watch) {
        result.error = QStringLiteral("watch: --direct does not go with watch: only the running "
                                      "program can tell what changes");
        result.errorTopic = command;
    }
    return result;
}

} // namespace HeadsetCtl
