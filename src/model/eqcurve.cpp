// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/eqcurve.h"

#include "model/eqresponse.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace EqCurve {

namespace {

// Translates under the "EqCurve" context, so every message of these free functions shares one
// context without a QObject.
QString tr(const char *text)
{
    return QCoreApplication::translate("EqCurve", text);
}

// Where something was found, as the sentences name it.
QString atLine(int line)
{
    return tr("Line %1").arg(line);
}

QString located(const QString &place, const QString &reason)
{
    return QStringLiteral("%1: %2").arg(place, reason);
}

// A failure while reading: where, and why (already in words).
struct Failure
{
    // Holds the whole located sentence; the readers copy it unchanged into Curve::error.
    QString text;
};

QString number(double value)
{
    // Six significant digits: 24000.5 prints "24000.5", 1234567 prints "1.23457e+06".
    return QString::number(value, 'g', 6);
}

// A number of the file, in the C locale whatever the user's. `what` names it in the error.
std::optional<double> parseNumber(const QString &token, const QString &place, Failure &failure)
{
    bool ok = false;
    const double value = token.toDouble(&ok);
    if (!ok) {
        failure.text = located(place, tr("\"%1\" is not a number.").arg(token));
        return std::nullopt;
    }
    // A value that converted may still be infinite or NaN; one such value would make every point
    // of the summed target non-finite.
    if (!std::isfinite(value)) {
        failure.text = located(place, tr("\"%1\" is not a finite number.").arg(token));
        return std::nullopt;
    }
    return value;
}

bool checkFrequency(double f, const QString &place, Failure &failure)
{
    // Inclusive bounds: 1 Hz and 24000 Hz pass, 24000.1 Hz fails.
    if (f < MinFrequency || f > MaxFrequency) {
        failure.text
            = located(place, tr("the frequency %1 Hz is outside 1 Hz to 24 kHz.").arg(number(f)));
        return false;
    }
    return true;
}

bool checkGain(double g, const QString &place, Failure &failure)
{
    // The absolute value makes the bound symmetric: -30 dB passes, -30.5 dB fails.
    if (std::abs(g) > MaxGain) {
        failure.text = located(place, tr("the gain %1 dB is beyond ±30 dB.").arg(number(g)));
        return false;
    }
    return true;
}

bool checkSharpness(double value, bool bandwidth, const QString &place, Failure &failure)
{
    // Q from 0.01 to 100, bandwidths from a hundredth of an octave to ten: beyond lie
    // filters no correction uses and responses that are no longer numbers.
    const bool fine
        = bandwidth ? (value >= 0.01 && value <= 10.0) : (value >= 0.01 && value <= 100.0);
    // The message names whichever kind was checked; `fine` is returned either way.
    if (!fine) {
        failure.text = located(
            place,
            bandwidth ? tr("the bandwidth %1 octaves is outside 0.01 to 10.").arg(number(value))
                      : tr("the Q %1 is outside 0.01 to 100.").arg(number(value)));
    }
    return fine;
}

void add(QVector<double> &sum, const QVector<double> &part)
{
    // The length of `sum` drives the loop, so `part` must be at least as long; every caller passes
    // two grid-sized vectors.
    for (int i = 0; i < sum.size(); ++i) {
        sum[i] += part[i];
    }
}

// A GraphicEQ's points, interpolated linearly in log-frequency; the end values hold
// beyond the first and the last point.
QVector<double> interpolate(const QVector<double> &frequencies, const QVector<double> &gains)
{
    // Expects `frequencies` non-empty and strictly rising with `gains` of the same length, as
    // readGraphicEq ensures.
    const QVector<double> &grid = EqResponse::grid();
    QVector<double> out(grid.size());
    // `k` only moves forward, so with the grid in rising order the points and the grid are walked
    // together in one pass.
    int k = 0;
    for (int i = 0; i < grid.size(); ++i) {
        const double f = grid[i];
        // Moves `k` to the last point at or below `f`.
        while (k + 1 < frequencies.size() && frequencies[k + 1] <= f) {
            ++k;
        }
        // Below the first point the first gain holds.
        if (f <= frequencies.front()) {
            out[i] = gains.front();
        } else if (k + 1 >= frequencies.size()) {
            out[i] = gains.back();
        } else {
            // Position between the two points in log-frequency: for 100 Hz at 0 dB and 1000 Hz at
            // 10 dB, f = 316.2 gives t ≈ 0.5 and 5 dB.
            const double t
                = std::log(f / frequencies[k]) / std::log(frequencies[k + 1] / frequencies[k]);
            out[i] = gains[k] + t * (gains[k + 1] - gains[k]);
        }
    }
    return out;
}

// "GraphicEQ: 20 -0.2; 21 -0.2; ..." after the colon.
bool readGraphicEq(const QString &points, int line, QVector<double> &target, Failure &failure)
{
    QVector<double> frequencies;
    QVector<double> gains;
    // An empty piece is skipped below but still counts in the point numbering.
    const QStringList pairs = points.split(QLatin1Char(';'));
    for (int p = 0; p < pairs.size(); ++p) {
        const QString pair = pairs[p].trimmed();
        if (pair.isEmpty()) {
            continue; // a closing ';' or an empty line
        }
        // The number is the piece's position, so in "20 1;; 30 2" the second real point is
        // reported as point 3.
        const QString place = tr("Line %1, point %2").arg(line).arg(p + 1);
        // simplified() turns any run of blanks or tabs into one space, so "20\t -0.2" yields
        // exactly two fields.
        const QStringList fields = pair.simplified().split(QLatin1Char(' '));
        if (fields.size() != 2) {
            failure.text
                = located(place, tr("a point is a frequency and a gain, not \"%1\".").arg(pair));
            return false;
        }
        // Some writers put a thousands separator in frequencies ("1,000").
        QString frequencyText = fields[0];
        // "1,000" becomes "1000" before parsing.
        frequencyText.remove(QLatin1Char(','));
        const auto f = parseNumber(frequencyText, place, failure);
        if (!f) {
            return false;
        }
        const auto g = parseNumber(fields[1], place, failure);
        // Both numbers are read before the range checks; whichever check fails first leaves its
        // text in `failure`.
        if (!g || !checkFrequency(*f, place, failure) || !checkGain(*g, place, failure)) {
            return false;
        }
        // Strictly rising: a repeated frequency fails too, which keeps interpolate from dividing
        // by log(1) = 0.
        if (!frequencies.isEmpty() && *f <= frequencies.back()) {
            failure.text = located(place,
                                   tr("frequencies must rise, but %1 Hz follows %2 Hz.")
                                       .arg(number(*f), number(frequencies.back())));
            return false;
        }
        frequencies << *f;
        gains << *g;
    }
    // A line such as "GraphicEQ:" with nothing after it ends here.
    if (frequencies.isEmpty()) {
        failure.text = located(atLine(line), tr("the curve has no points."));
        return false;
    }
    // Each GraphicEQ line is added on top of what the earlier lines put in `target`, so two such
    // lines sum.
    add(target, interpolate(frequencies, gains));
    return true;
}

// What a filter line says once read. `shapes` is false for an OFF filter and for a type
// the bands cannot follow (`unusable` then names it).
struct FilterLine
{
    // Stays false for OFF, where `unusable` also stays empty.
    bool shapes = false;
    QString unusable;
    EqResponse::Filter filter;
};

// "ON PK Fc 1000 Hz Gain -3.5 dB Q 1.41" (after "Filter N:").
bool readFilter(const QString &text, int line, FilterLine &out, Failure &failure)
{
    using EqResponse::Filter;
    const QString place = atLine(line);
    const QStringList tokens = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Sets the generic message and returns false, so each failing branch can simply `return
    // unreadable();`.
    const auto unreadable = [&] {
        failure.text = located(place, tr("cannot read the filter \"%1\".").arg(text.trimmed()));
        return false;
    };
    // At least the state and the type are needed.
    if (tokens.size() < 2) {
        return unreadable();
    }
    const QString state = tokens[0].toUpper();
    // Returns true with `shapes` false: readText adds nothing but still counts the line as a
    // filter.
    if (state == QLatin1String("OFF")) {
        return true; // switched off: it shapes nothing, whatever follows
    }
    if (state != QLatin1String("ON")) {
        return unreadable();
    }
    const QString type = tokens[1].toUpper();
    int i = 2;
    QString slope;
    // A token such as "6dB" straight after the type is a shelf's slope; the digit test keeps a
    // bare "dB" unit from being taken for one.
    if (i < tokens.size() && tokens[i].endsWith(QLatin1String("dB"), Qt::CaseInsensitive)
        && tokens[i].at(0).isDigit()) {
        slope = tokens[i].toLower();
        ++i;
    }
    std::optional<double> fc;
    std::optional<double> gain;
    std::optional<double> q;
    std::optional<double> bw;
    // Each key takes the next token as its number, then an optional unit: "Fc 1000 Hz Gain -3.5 dB
    // Q 1.41" and "Fc 1000 Gain -3.5 Q 1.41" read alike. BW needs "Oct" before its number.
    while (i < tokens.size()) {
        const QString key = tokens[i].toUpper();
        std::optional<double> *slot = nullptr;
        QString unit;
        if (key == QLatin1String("FC")) {
            slot = &fc;
            unit = QStringLiteral("HZ");
        } else if (key == QLatin1String("GAIN")) {
            slot = &gain;
            unit = QStringLiteral("DB");
        } else if (key == QLatin1String("Q")) {
            slot = &q;
        } else if (key == QLatin1String("BW")) {
            slot = &bw;
            if (i + 1 < tokens.size() && tokens[i + 1].toUpper() == QLatin1String("OCT")) {
                ++i;
            } else {
                return unreadable();
            }
        } else {
            return unreadable();
        }
        // Moves to the value; a key at the end of the line, or one given twice, makes the line
        // unreadable.
        if (++i >= tokens.size() || slot->has_value()) {
            return unreadable();
        }
        *slot = parseNumber(tokens[i], place, failure);
        if (!slot->has_value()) {
            // parseNumber has already written the located reason.
            return false;
        }
        ++i;
        if (!unit.isEmpty() && i < tokens.size() && tokens[i].toUpper() == unit) {
            ++i;
        }
    }

    Filter filter;
    // The type is judged only after all keys were read, so an unusable type with unreadable keys
    // ("ON LP Xyz") is still an error, not a warning.
    if (type == QLatin1String("PK") || type == QLatin1String("PEQ")) {
        filter.type = Filter::Peaking;
    } else if (type == QLatin1String("LS") || type == QLatin1String("LSC")) {
        // A 6dB slope gives a first-order shelf; none or 12dB gives the second-order one.
        filter.type = slope == QLatin1String("6db") ? Filter::LowShelfFirstOrder : Filter::LowShelf;
    } else if (type == QLatin1String("HS") || type == QLatin1String("HSC")) {
        filter.type
            = slope == QLatin1String("6db") ? Filter::HighShelfFirstOrder : Filter::HighShelf;
    } else {
        // Pass, notch, all-pass and modal filters have no counterpart in the bands.
        out.unusable = tokens[1];
        return true;
    }
    // Only 6dB and 12dB are accepted; "24dB" makes the line unreadable.
    if (!slope.isEmpty() && slope != QLatin1String("6db") && slope != QLatin1String("12db")) {
        return unreadable();
    }
    if (!fc || !gain) {
        failure.text = located(place, tr("the filter needs a frequency (Fc) and a gain."));
        return false;
    }
    // Shelves may go without Q or BW; a peaking filter may not.
    if (filter.type == Filter::Peaking && !q && !bw) {
        failure.text = located(place, tr("the filter needs a Q or a bandwidth (BW Oct)."));
        return false;
    }
    if (!checkFrequency(*fc, place, failure) || !checkGain(*gain, place, failure)) {
        return false;
    }
    // When both a Q and a BW are given, both must be in range.
    if ((q && !checkSharpness(*q, false, place, failure))
        || (bw && !checkSharpness(*bw, true, place, failure))) {
        return false;
    }
    filter.frequency = *fc;
    filter.gain = *gain;
    // A shelf given without Q is the usual 12 dB an octave one (Q 1/sqrt(2)).
    filter.q = q ? *q : 0.7071067811865476;
    // Stays 0 whenever a Q was given, so Q takes precedence over BW.
    filter.bandwidth = (!q && bw) ? *bw : 0.0;
    out.shapes = true;
    out.filter = filter;
    return true;
}

// Equalizer APO's text: filters, GraphicEQ lines, a preamp, comments.
Curve readText(const QString &text)
{
    Curve curve;
    // Starts flat at 0 dB; every GraphicEQ and filter line adds to it.
    QVector<double> target(EqResponse::GridSize, 0.0);
    bool graphic = false;
    bool filters = false;
    Failure failure;
    // Built once, case-insensitive; the filter pattern takes "Filter 3:" as well as "Filter:".
    static const QRegularExpression graphicLine(QStringLiteral("^\\s*graphiceq\\s*:(.*)$"),
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression filterLine(QStringLiteral("^\\s*filter\\s*\\d*\\s*:(.*)$"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression preampLine(QStringLiteral("^\\s*preamp\\s*:"),
                                               QRegularExpression::CaseInsensitiveOption);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        const int line = n + 1;
        const QString content = lines[n].trimmed();
        // Blank lines and '#' comments are skipped.
        if (content.isEmpty() || content.startsWith(QLatin1Char('#'))) {
            continue;
        }
        if (const auto m = graphicLine.match(content); m.hasMatch()) {
            if (!readGraphicEq(m.captured(1), line, target, failure)) {
                // The first error ends the reading; `target` stays empty and `format` Unknown.
                curve.error = failure.text;
                return curve;
            }
            graphic = true;
        } else if (const auto f = filterLine.match(content); f.hasMatch()) {
            FilterLine read;
            if (!readFilter(f.captured(1), line, read, failure)) {
                curve.error = failure.text;
                return curve;
            }
            // An unusable type is reported and left out, yet counts as a filter line below.
            if (!read.unusable.isEmpty()) {
                curve.warnings << located(
                    atLine(line),
                    tr("the %1 filter has no counterpart in the bands and is left out.")
                        .arg(read.unusable));
            } else if (read.shapes) {
                add(target, EqResponse::filterResponse(read.filter, EqResponse::grid()));
            }
            // Set even for OFF and unusable filters, so a file of only such lines still reads as a
            // flat parametric curve.
            filters = true;
        } else if (preampLine.match(content).hasMatch()) {
            // The overall level: it does not shape the curve.
        } else {
            // Any other line is kept as a warning, its text cut to 40 characters.
            curve.warnings << located(
                atLine(line),
                tr("\"%1\" is not part of a curve and is left out.").arg(content.left(40)));
        }
    }
    // The warnings are dropped because, without a curve line, each of them would only repeat that
    // the text is no curve.
    if (!graphic && !filters) {
        curve.warnings.clear();
        curve.error = tr("This is not an equalizer curve: it has no GraphicEQ line, no filters and "
                         "is no EasyEffects preset.");
        return curve;
    }
    // With both kinds of lines the format is GraphicEq, though the filters were summed in too.
    curve.format = graphic ? Format::GraphicEq : Format::Parametric;
    curve.target = target;
    return curve;
}

// The line of a byte offset, for the JSON reader's errors.
int lineOf(const QByteArray &text, int offset)
{
    return int(text.left(offset).count('\n')) + 1;
}

Curve readEasyEffects(const QByteArray &bytes)
{
    using EqResponse::Filter;
    Curve curve;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        curve.error = located(atLine(lineOf(bytes, parseError.offset)),
                              tr("the JSON text is broken (%1).").arg(parseError.errorString()));
        return curve;
    }
    // Missing keys give empty objects, so the lookups chain without checks and end in the isEmpty
    // test below.
    const QJsonObject output = document.object().value(QLatin1String("output")).toObject();
    // "equalizer#0" is tried first, then "equalizer".
    QJsonObject equalizer = output.value(QLatin1String("equalizer#0")).toObject();
    if (equalizer.isEmpty()) {
        equalizer = output.value(QLatin1String("equalizer")).toObject();
    }
    if (equalizer.isEmpty()) {
        curve.error = tr("This EasyEffects file has no output equalizer.");
        return curve;
    }
    if (equalizer.value(QLatin1String("split-channels")).toBool()) {
        curve.warnings << tr("The channels have curves of their own; the left one is used.");
    }
    const QJsonObject left = equalizer.value(QLatin1String("left")).toObject();
    // Without "num-bands" the number of entries in "left" is used.
    const int count = equalizer.value(QLatin1String("num-bands")).toInt(left.size());
    QVector<double> target(EqResponse::GridSize, 0.0);
    Failure failure;
    // At most 128 bands are read; a missing "bandN" key is skipped.
    for (int b = 0; b < count && b < 128; ++b) {
        const QString key = QStringLiteral("band%1").arg(b);
        const QString place = tr("Band %1").arg(b);
        if (!left.contains(key)) {
            continue;
        }
        const QJsonObject band = left.value(key).toObject();
        const QString type = band.value(QLatin1String("type")).toString();
        // A band switched off or muted shapes nothing.
        if (type == QLatin1String("Off") || band.value(QLatin1String("mute")).toBool()) {
            continue;
        }
        Filter filter;
        if (type == QLatin1String("Bell")) {
            filter.type = Filter::Peaking;
        } else if (type == QLatin1String("Lo-shelf")) {
            filter.type = Filter::LowShelf;
        } else if (type == QLatin1String("Hi-shelf")) {
            filter.type = Filter::HighShelf;
        } else {
            curve.warnings << located(
                place,
                tr("the %1 filter has no counterpart in the bands and is left out.").arg(type));
            continue;
        }
        // Writes the located reason when the field is absent or not a JSON number.
        const auto value = [&](const char *name) -> std::optional<double> {
            const QJsonValue v = band.value(QLatin1String(name));
            if (!v.isDouble()) {
                failure.text = located(
                    place, tr("\"%1\" is missing or not a number.").arg(QLatin1String(name)));
                return std::nullopt;
            }
            return v.toDouble();
        };
        const auto f = value("frequency");
        // Each field is read only when the one before it was found, so `failure` names the first
        // missing field and the test of `q` covers all three.
        const auto g = f ? value("gain") : std::nullopt;
        const auto q = g ? value("q") : std::nullopt;
        if (!q || !checkFrequency(*f, place, failure) || !checkGain(*g, place, failure)
            || !checkSharpness(*q, false, place, failure)) {
            // On error the warnings collected so far are dropped.
            curve.warnings.clear();
            curve.error = failure.text;
            return curve;
        }
        filter.frequency = *f;
        filter.gain = *g;
        filter.q = *q;
        add(target, EqResponse::filterResponse(filter, EqResponse::grid()));
    }
    // A preset with no usable band is still a valid curve, flat at 0 dB.
    curve.format = Format::EasyEffects;
    curve.target = target;
    return curve;
}

// The line holding the first byte that text has no place for, or 0 when there is none.
int binaryLine(const QByteArray &bytes)
{
    for (int i = 0; i < bytes.size(); ++i) {
        const auto c = uchar(bytes[i]);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') {
            return lineOf(bytes, i);
        }
    }
    const QString text = QString::fromUtf8(bytes);
    // Invalid UTF-8 decodes to replacement characters, so encoding again does not give back the
    // same bytes.
    if (text.toUtf8() != bytes) {
        // Not UTF-8: find the line where decoding first fails.
        const QList<QByteArray> lines = bytes.split('\n');
        for (int n = 0; n < lines.size(); ++n) {
            // A newline byte is never part of a multi-byte UTF-8 sequence, so each line can be
            // checked on its own.
            if (QString::fromUtf8(lines[n]).toUtf8() != lines[n]) {
                return n + 1;
            }
        }
    }
    return 0;
}

} // namespace

Curve read(const QByteArray &original)
{
    Curve curve;
    // Measured before the byte order mark is removed.
    if (original.size() > MaxSize) {
        curve.error = tr("The file is larger than 1 MiB, which no curve is.");
        return curve;
    }
    QByteArray bytes = original;
    // A UTF-8 byte order mark is dropped so it neither looks like text nor hides a leading '{'.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
    }
    // A file of only whitespace counts as empty.
    if (bytes.trimmed().isEmpty()) {
        curve.error = tr("The file is empty.");
        return curve;
    }
    // Binary data is refused before the format is chosen, so neither reader sees it.
    if (const int line = binaryLine(bytes); line > 0) {
        curve.error = located(atLine(line), tr("the file holds binary data, not text."));
        return curve;
    }
    // A '{' after any leading whitespace selects the JSON reader.
    if (bytes.trimmed().startsWith('{')) {
        return readEasyEffects(bytes);
    }
    // The binary check has shown the bytes to be UTF-8, so this decoding loses nothing.
    return readText(QString::fromUtf8(bytes));
}

QString formatName(Format format)
{
    switch (format) {
    case Format::GraphicEq:
        return QStringLiteral("GraphicEQ");
    case Format::Parametric:
        return QStringLiteral("Equalizer APO");
    case Format::EasyEffects:
        return QStringLiteral("EasyEffects");
    // Unknown, and any value outside the enum, gives an empty string.
    case Format::Unknown:
        break;
    }
    return QString();
}

} // namespace EqCurve
