// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/eqimport.h"

#include "model/eqfit.h"
#include "settings/filesafety.h"

#include <QDir>
#include <QFileInfo>

namespace EqImport {

Outcome importText(const QByteArray &text)
{
    Outcome outcome;
    const EqCurve::Curve curve = EqCurve::read(text);
    // Warnings and format are copied before the validity check, so a curve that fails to read
    // still reports them.
    outcome.warnings = curve.warnings;
    outcome.format = curve.format;
    if (!curve.isValid()) {
        outcome.error = curve.error;
        return outcome;
    }
    // The gains are filled only for a valid curve; on error they stay all zero.
    const EqFit::Result result = EqFit::fit(curve.target);
    outcome.gains = result.gains;
    outcome.residual = result.residual;
    return outcome;
}

Outcome importFile(const QString &path, ConfigFile::Wording wording)
{
    QByteArray text;
    FileSafety::ReadError error;
    if (!FileSafety::readFile(path, text, error, FileSafety::Source::RegularFile)) {
        Outcome outcome;
        // The error text shows the absolute path with the platform's separators, not the path as
        // given.
        const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
        outcome.error = ConfigFile::readErrorText(error, shown, wording);
        return outcome;
    }
    return importText(text);
}

} // namespace EqImport
