#pragma once

// The change log: one record text file per month, "Cam-<yyyy>-<mm>", whose
// first line is the date the file was made and whose records are the
// changes to patients, doctors and the administrator password.

#include "Resultado.h"

#include <QDate>
#include <QTime>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace zev {

struct RegistroCambio {
  QString fecha;  // yyyy-mm-dd of the run that wrote it
  QString hora;   // HHhMMm
  int16_t codigo = 0;
  int16_t indice = 0;
  QString texto1;
  QString texto2;
  QString texto3;
};

// "yyyy-mm-dd".
QString TextoFecha(const QDate& fecha);
// "HHhMMm".
QString TextoHora(const QTime& hora);

// Name of the month file: "Cam-2024-05".
QString NombreFicheroCambios(int anio, int mes);

// Creates the month file with its date line when it does not exist.
Resultado CreaFicheroCambios(const QString& ruta, const QString& fechaHoy);

// Appends one record; a month file that disappeared is made again with its
// date line first, so that no reader takes a record for the date line.
Resultado AnotaCambio(const QString& ruta, const QString& fechaHoy, const RegistroCambio& registro);

// Moves the menu's month files ("Cam-*" directly in the results folder)
// into the change folder. A month file that exists in both places is joined:
// the menu file's records (any line ends) are appended to the one in the
// change folder, then the menu file is removed. Nothing is removed before
// its records read back from the joined file; a menu file that is not whole
// records is left as it is. The failure names every file left behind.
Resultado ReuneFicherosCambios(const QString& carpetaResultados, const QString& carpetaCambio);

struct FicheroCambios {
  QString fechaCreacion;
  std::vector<RegistroCambio> registros;
};
// Reads a month file; a record cut in the middle ends the list there.
std::optional<FicheroCambios> LeeFicheroCambios(const QString& ruta);

// What a change record stores in place of a password: passwords are never
// written to the log, not even hidden.
QString MascaraClave();

}  // namespace zev
