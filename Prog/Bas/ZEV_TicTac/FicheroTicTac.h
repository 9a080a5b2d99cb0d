#pragma once

// The results file of the tic-tac exercise, <results>/TicTac/<name>: line 1
// the patient ID, "v2.5" followed by the file's own name, and the count k
// of summary lines; those k lines; the data line (the texts of Dato(1),
// Dato(2), Dato(3), Dato(4), Dato(0)); the option line (mode, rotation
// option, symbol form, and the digits of help drawing, pause, sound,
// colour mode and eye run together, four texts); nine colour lines (modes
// 0, 1, 2: background, colour 2, colour 3); the summary line (trials, total
// time, mean time, right, wrong, errors total, repeats); then one line per
// trial (target, answer, operation, errors, repeats, time). An older file
// has no "v2.5" and three colour lines of one mode (the one its option
// digits give); a file may end after its summary line. Values keep the
// form they were read in, so a file read and written again is the same
// bytes.

#include "PrefeTicTac.h"
#include "ResultadosTicTac.h"

#include "Registro.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace zev::tictac {

inline const QString kVersionTicTac = QStringLiteral("v2.5");

struct FicheroTicTac {
  QString id;
  QString nombre;        // the file's own name as line 1 carries it after "v2.5"
  bool actual = true;    // "v2.5": three colour modes
  QStringList resumen;
  std::array<QString, kDatos> datos;  // the texts of Dato(0..4)
  std::array<QString, 4> opciones;    // mode, rotation option, form, digits
  ColoresTicTac colores{};            // older layout: row 0 holds its one mode
  // Trials, total time, mean time, right, wrong, errors total, repeats.
  std::array<Valor, 7> sumario;
  // None when the file ends after its summary line.
  std::vector<std::array<Valor, 6>> pruebas;
  bool operator==(const FicheroTicTac&) const = default;

  int presentaciones() const;
  // The option digits as the program takes them over the values in force:
  // one character is the sound only; two or three also set colour mode and
  // eye to 0 (the working distance stays as the file gives it); four set
  // the colour mode; five the eye too. A mode 2 needs the standard
  // permission.
  void AplicaOpciones(OpcionesTicTac& o, std::array<QString, kDatos>& datos, bool permisoEstandar) const;
  // The result set the file holds.
  ResultadosTicTac Resultados() const;
};

// The run on show as a file: the settings, the result set and its records.
FicheroTicTac ComponeFichero(const QString& id, const QString& nombre, const QStringList& resumen,
                             const std::array<QString, kDatos>& datos, const OpcionesTicTac& o,
                             const ColoresTicTac& colores, const ResultadosTicTac& r);

// nullopt unless the bytes read whole up to the summary line, and every
// trial line after it; counts and options are range-checked. A file that
// fails in its trial lines sets *falloEnPruebas.
std::optional<FicheroTicTac> LeeFicheroTicTac(const QByteArray& bytes, bool* falloEnPruebas = nullptr);
QByteArray BytesFicheroTicTac(const FicheroTicTac& f);

}  // namespace zev::tictac
