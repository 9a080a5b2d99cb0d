#pragma once

// The results file of a cards game, <results>/Cartas/<name>: line 1 the
// patient ID, the file's own name and the count of summary lines; those
// lines; line 6 the distance (text), level, a reserved real, colour mode,
// sound ("1" or "0"), card movement (text) and the reserved flag joined to
// the eye code; ten lines of colour roles 0 to 9 (their value in mode 1
// and in mode 2); the totals (play time, plays, trios found, blocks found,
// start of the answer, time spent on "No hay"); then one line per play:
// caption, code, wrong trios, trio time, wrong blocks, block time,
// solution asked. Values keep the form they were read in, so a file read
// and written again is the same bytes; system colours are kept as stored.

#include "JuegoCartas.h"
#include "PrefeCartas.h"

#include "FormatoResultados.h"

#include "Registro.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace zev::cartas {

// One play as the file keeps it.
using CamposJugada = std::array<Valor, 7>;

struct ResultadoCartas {
  QString id;
  QString nombre;
  QStringList resumen;
  // Distance, level, reserved real, colour mode, sound, movement, flag and eye.
  std::array<Valor, 7> ajustes;
  std::array<std::array<Valor, 2>, kRoles> colores;
  // Play time, plays, trios, blocks, start of the answer, "No hay" time.
  std::array<Valor, 6> totales;
  std::vector<CamposJugada> jugadas;

  int nivel() const;
  // A colour mode of 0 is the normal mode.
  int modoColor() const;
  bool sonido() const;
  // The movement as a whole number, raised to `minimo` when below it.
  int movimiento(int minimo) const;
  // The eye code of the last field of line 6; `antes` when it has none.
  int ojo(int antes) const;
  ColoresCartas coloresCartas() const;
  RegistroPartida registro() const;
};

// The file of a game: its settings and records in the file's forms.
struct AjustesFichero {
  QString distancia;
  int nivel = 1;
  Valor reservadoReal = Valor::Numero(1);
  int modoColor = 1;
  bool sonido = true;
  QString movimiento;
  QString banderaOjo;  // reserved flag, then the eye code
};
ResultadoCartas ComponeResultado(const QString& id, const QString& nombre, const QStringList& resumen,
                                 const AjustesFichero& a, const ColoresCartas& colores, const RegistroPartida& r);

class FormatoCartas final : public FormatoDe<ResultadoCartas> {
 public:
  // How a file's summary lines are composed from its own records, in the
  // language in force.
  void FijaResumen(std::function<QStringList(const ResultadoCartas&)> resumen) { m_resumen = std::move(resumen); }

 protected:
  std::optional<ResultadoCartas> LeeDatos(const QByteArray& bytes) const override;
  QByteArray BytesDe(const ResultadoCartas& r) const override;
  // One layout: no file is older.
  bool EsViejoDe(const ResultadoCartas&) const override { return false; }
  void ActualizaDe(ResultadoCartas& r, const QString& nombre) const override;
  // The record points and the mean answer time, scored again from the plays.
  std::optional<SesionProgreso> SesionDe(const ResultadoCartas& r, const QString& nombre) const override;

 private:
  std::function<QStringList(const ResultadoCartas&)> m_resumen;
};

}  // namespace zev::cartas
