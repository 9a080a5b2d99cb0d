#pragma once

// Whether a font of the font table exists on this system. A name counts as
// present when the system lists it exactly (case included), or when it is a
// Windows name that the system draws with its metric-compatible stand-in
// (Arial with Liberation Sans, Times New Roman with Liberation Serif, Courier
// New with Liberation Mono), so that a table moved between Windows and Linux
// keeps its Windows names. The system's font configuration binds those names
// to their stand-ins, so a Windows name counts as present when its stand-in
// is among the system's families: found in the family list, without loading
// a font for it.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace zev {

// The screen font families of the system, as it lists them.
QStringList FuentesDelSistema();

// The family the system draws a font name with.
QString FuenteResuelta(const QString& nombre);

bool FuentePresente(const QString& nombre, const QStringList& familias = FuentesDelSistema());

// Replaces every slot whose name is not present by "Arial"; true when a
// slot changed.
bool SustituyeFuentesAusentes(std::vector<QString>& fuentes, const std::function<bool(const QString&)>& presente);

}  // namespace zev
