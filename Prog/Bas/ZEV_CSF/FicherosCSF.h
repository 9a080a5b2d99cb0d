#pragma once

// The contrast test's results file: the patient, the date and five
// summary lines, the result rows, the score table over the frequency and
// contrast tables, and the preferences block in force. A negative count of
// frequencies marks the block; an older file with a positive count has none.

#include "BiseccionCSF.h"
#include "PrefeCSF.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace zev::csf {

struct DatosCSF {
  QString id;
  QString fecha;  // yyyy-mm-dd
  QStringList resumen;
  std::vector<FilaResultado> filas;
  // The tables the scores stand on: nF frequencies, nC sensitivities.
  std::vector<float> frecuencias;
  std::vector<float> sensibilidades;
  // Score of each eye at frequency i, contrast j: index (i - 1) * nC + (j - 1).
  std::vector<std::array<int, kOjos>> cuentas;
  int nC = 0;
  // The settings of the run; none in an older file.
  std::optional<PrefeCSF> prefe;
};

// The five summary lines: the title; the frequencies under the first four
// letters of the sensitivity's name; a line per eye of its sensitivities,
// each number right-aligned in 8 characters.
QStringList ComponeInforme(const QString& titulo, const QString& sensibilidad, const std::array<QString, kOjos>& ojos,
                           const std::vector<FilaResultado>& filas);

// Reads the whole file into a temporary over the settings in force;
// nullopt when it is damaged: a field missing or of the wrong kind, or a
// real no single holds.
std::optional<DatosCSF> LeeDatosCSF(const QByteArray& bytes, const PrefeCSF& enVigor);
QByteArray BytesDatosCSF(const DatosCSF& d);

}  // namespace zev::csf
