#pragma once

#include <QByteArray>

// Qt's INI reader turns a value written as @Variant(...) into whatever QDataStream finds in
// it, with QtGui's types among them; some of those readers trust a count in the data and
// run for minutes, take gigabytes and crash on a few bytes (a QPolygonF claiming 2^28
// points). The program writes no such value, so config.ini text goes to the reader without
// them.
namespace IniBinaryValues {

// `text` without the lines whose value would read as @Variant(...): a line costs only
// itself, as a damaged line does. Should the text still hide one (a quoted or escaped
// spelling this check does not follow line by line), nothing of it is kept. `dropped`, if
// given, is the number of lines left out (all of them in that case).
QByteArray without(const QByteArray &text, int *dropped = nullptr);

} // namespace IniBinaryValues
