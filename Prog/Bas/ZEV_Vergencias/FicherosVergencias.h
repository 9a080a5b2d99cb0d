#pragma once

// The results files of the fusional vergence test,
// <results>/Vergencias/<name>. Line 1 the patient ID, the file's own name
// and the count T of summary lines; the T lines; the common line; the 28
// values in the order of PrefeVergencias (three lines). The current layout
// goes on with the line of the two orientation flags and, for each of the
// four conditions, a line of counts (blur, break, recovery), a line of sums
// (the vertical conditions' written with the sign inverted) and a line of
// result captions. The older layout ends instead with two lines of three
// values: blur, break and recovery of the two horizontal conditions. The
// layout is told by what follows the values (two booleans, or numbers),
// never by the length of a summary line. Values carried through keep the
// form they were read in.

#include "MarcasVergencias.h"

#include "FicheroPrefe.h"
#include "FormatoResultados.h"

#include "Registro.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace zev::vergencias {

struct ResultadoVergencias {
  QString id;
  QString nombre;
  QStringList resumen;
  LineaComun comun;
  ValoresPrefe p;
  // The older layout: its six values, blur, break and recovery of
  // conditions 0 and 1; the fields below are then unused.
  bool viejo = false;
  std::array<double, 6> valoresViejos{};
  bool hayHorizontales = false;
  bool hayVerticales = false;
  // Counts, sums signed as measured, and captions; `ultimo` is not kept.
  MedidasVergencia condiciones{};
};

// Conditions 2 and 3 are shown when a break or recovery sum of theirs is
// not 0; conditions 0 and 1 always.
int CondicionesMostradas(const ResultadoVergencias& r);

// The mean of each measure of each condition, as the progress chart plots
// it: blur, break and recovery of condition 0, then 1, 2 and 3; the sum
// over the count (0 with no count), or the older layout's values.
std::array<double, 12> MediasFichero(const ResultadoVergencias& r);

class FormatoVergencias final : public FormatoDe<ResultadoVergencias> {
 public:
  // How a rewritten file's captions and summary lines are composed from
  // its own values.
  void FijaRecompone(std::function<void(ResultadoVergencias&)> recompone) { m_recompone = std::move(recompone); }
  QByteArray BytesResultado(const ResultadoVergencias& r) const { return BytesDe(r); }
  std::optional<ResultadoVergencias> LeeResultado(const QByteArray& bytes) const { return LeeDatos(bytes); }

 protected:
  std::optional<ResultadoVergencias> LeeDatos(const QByteArray& bytes) const override;
  QByteArray BytesDe(const ResultadoVergencias& r) const override;
  bool EsViejoDe(const ResultadoVergencias& r) const override { return r.viejo; }
  void ActualizaDe(ResultadoVergencias& r, const QString& nombre) const override;
  std::optional<SesionProgreso> SesionDe(const ResultadoVergencias& r, const QString& nombre) const override;

 private:
  std::function<void(ResultadoVergencias&)> m_recompone;
};

}  // namespace zev::vergencias
