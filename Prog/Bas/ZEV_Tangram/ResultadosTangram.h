#pragma once

// The results file of a tangram run, <results>/Tangram/<name>: line 1 the
// patient ID, the file's own name and the count of summary lines (2); the
// two summary lines; line 4 the working time (minutes), piece size (%),
// group, figure, colour mode, a reserved real and the option digits (sound,
// eye, centre mode); line 5 the five working colours (background, pieces,
// point, model, border); line 6 the total working time, figures presented,
// figures solved, the last figure's time, the sum of the solving times and
// the number of figure lines; then one line per figure: group, figure and
// time in seconds (minus the time until the solution was shown). Values
// keep the form they were read in, so a file read and written again is the
// same bytes.

#include "PrefeTangram.h"

#include "FormatoResultados.h"

#include "Registro.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace zev::tangram {

// One figure of a run: its group, its number in the group and its time.
struct LineaFigura {
  int grupo = 0;
  int figura = 0;
  double tiempo = 0;
  bool operator==(const LineaFigura&) const = default;
};

// A run as the program keeps it.
struct CorridaTangram {
  double total = 0;  // the working periods' sum, seconds
  int presentadas = 0;
  int resueltas = 0;
  double ultimo = 0;  // the last figure's time
  double suma = 0;    // the solving times' sum, solved figures only
  std::vector<LineaFigura> lista;
  bool operator==(const CorridaTangram&) const = default;
};

// The settings a file stores on its line 4, as the program reads them.
struct AjustesCorrida {
  double minutos = 0;
  double tamano = 0;
  int grupo = 0;
  int figura = 0;
  int modoColor = 0;
  int sonido = 0;
  int ojo = 0;
  int centro = 1;
  bool operator==(const AjustesCorrida&) const = default;
};

struct ResultadoTangram {
  QString id;
  QString nombre;
  QStringList resumen;
  // Working time, piece size, group, figure, colour mode, reserved real,
  // option digits.
  std::array<Valor, 7> ajustes;
  std::array<Valor, kRoles> colores;
  // Total time, presented, solved, last time, sum of the solving times, n.
  std::array<Valor, 6> totales;
  std::vector<std::array<Valor, 3>> figuras;

  // The settings as the program takes them from the file: a group or a
  // figure of 0 gives those of the last figure line (1 and 1 without one);
  // the option digits by position (eye 0 and centre mode 1 when missing).
  AjustesCorrida ajustesCorrida() const;
  std::array<int, kRoles> coloresRGB() const;
  // Each line's time is the latest time of its figure in the file: a
  // figure listed twice shows one time on both lines.
  CorridaTangram corrida() const;
};

// The file of a run. Each figure line is written with the run's latest
// time of its figure (tiempos, by group and figure), as the program shows it.
ResultadoTangram ComponeResultado(const QString& id, const QString& nombre, const QStringList& resumen,
                                  const AjustesCorrida& a, const std::array<int, kRoles>& colores,
                                  const CorridaTangram& c, const std::map<std::pair<int, int>, double>& tiempos);

// The option digits of line 4: sound, eye, centre mode ("110").
QString DigitosCorrida(int sonido, int ojo, int centro);

class FormatoTangram final : public FormatoDe<ResultadoTangram> {
 public:
  // How a file's summary lines are composed from its own records, in the
  // language in force; without it the summary is kept as read.
  void FijaResumen(std::function<QStringList(const ResultadoTangram&)> resumen) { m_resumen = std::move(resumen); }

 protected:
  std::optional<ResultadoTangram> LeeDatos(const QByteArray& bytes) const override;
  QByteArray BytesDe(const ResultadoTangram& r) const override;
  // One layout: no file is older.
  bool EsViejoDe(const ResultadoTangram&) const override { return false; }
  void ActualizaDe(ResultadoTangram& r, const QString& nombre) const override;
  // The tangram has no progress chart.
  std::optional<SesionProgreso> SesionDe(const ResultadoTangram&, const QString&) const override {
    return std::nullopt;
  }

 private:
  std::function<QStringList(const ResultadoTangram&)> m_resumen;
};

}  // namespace zev::tangram
