#pragma once

// The parquetry's report of the run on show: a title, the patient and
// today's date, the column heading, and one fixed-pitch line per record,
// forty lines a page.

#include "RespuestaParquetry.h"

#include <QString>
#include <QStringList>

namespace zev::parquetry {

// Record k: k in 2, four blanks, the group, the figure in 6, the
// presentation time in 6, three blanks, the transformation's name padded
// to 7, the time's absolute value as m:ss in 6, the wrong and done flags
// as `si` or "No" in 6 and (after two blanks) in 5. A value longer than
// its width is written whole.
QString LineaInforme(int k, const RegistroFigura& r, const QString& si);
// The title centred on 50 characters, "ID: " and the ID with today's date
// ending the line at 46, and the column heading.
QStringList CabeceraInforme(const QString& titulo, const QString& id, const QString& hoy, const QString& columnas);

}  // namespace zev::parquetry
