// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/headsetmessages.h"
#include "model/eqcurve.h"
#include "settings/readerrortext.h"

#include <QString>
#include <QStringList>

// Importing a curve file: read safely, read as a curve, fitted to the bands. The window, the
// bus and headsetctl all come here; what they then do with the gains is theirs.
namespace EqImport {

struct Outcome
{
    HeadsetMessages::Gains gains {};
    double residual = 0.0; // RMS dB over the grid after the offset
    QStringList warnings;
    QString error; // empty when the curve was read and fitted
    EqCurve::Format format = EqCurve::Format::Unknown;

    bool isValid() const { return error.isEmpty(); }
};

// The file at `path`: a regular file of at most 1 MiB, opened without blocking (a FIFO,
// a device or a folder is refused before anything is read).
Outcome importFile(const QString &path, ConfigFile::Wording wording = ConfigFile::Wording::Window);

// A curve already in memory.
Outcome importText(const QByteArray &text);

} // namespace EqImport
