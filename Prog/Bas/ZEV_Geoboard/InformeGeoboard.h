#pragma once

// The geoboard's report of the attempts: one fixed-pitch line an attempt
// (its number, the figure, the time as m:ss, the bands' summary centred,
// the help letters, the errors, solved or not), 40 a page, under a header
// of the title, the patient with the date, and the column heading. A value
// wider than its column widens it; blanks never count below none.

#include "JuegoGeoboard.h"

#include "PaginaInforme.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace zev::geoboard {

// `si` is the word for a solved attempt.
QStringList FilasInforme(const std::vector<IntentoFigura>& intentos, const QString& si);
// Title centred in 50 columns; "ID: " and the patient, the date at the
// right end; the column heading.
QStringList CabeceraInforme(const QString& titulo, const QString& id, const QString& fecha, const QString& columnas);
DescripcionInforme DescripcionInformeGeoboard();

}  // namespace zev::geoboard
