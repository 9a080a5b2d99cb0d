#pragma once

// The shell's own results layout (FicheroResultados), the one the marking
// exercise and every exercise without a layout of its own writes. An older
// file keeps the colours of one mode in P[10..18]: brought to the current
// layout, those colours go to the mode in force and the other modes take
// the colours in force. Its progress-chart session is % right and mean time
// per screen.

#include "FicheroResultados.h"
#include "FormatoResultados.h"

#include <functional>

namespace zev {

// An older file in the current layout: its own ID, summary, common line,
// values and results are kept.
DatosResultados AFormatoActual(const DatosResultados& viejo, const TablaColores& enUso, int modo);

// % right and mean time per screen, both to two decimals; nullopt for a
// session without answers.
std::optional<SesionProgreso> SesionDeSerie(const QString& nombre, const SerieResultados& serie);

class FormatoEstandar final : public FormatoDe<DatosResultados> {
 public:
  // The colours in force and the mode in force, asked for at each rewrite.
  FormatoEstandar(std::function<TablaColores()> colores, std::function<int()> modo)
      : m_colores(std::move(colores)), m_modo(std::move(modo)) {}

 protected:
  std::optional<DatosResultados> LeeDatos(const QByteArray& bytes) const override { return LeeDatosResultados(bytes); }
  QByteArray BytesDe(const DatosResultados& d) const override { return BytesResultados(d); }
  bool EsViejoDe(const DatosResultados& d) const override { return !d.formatoActual; }
  void ActualizaDe(DatosResultados& d, const QString& nombre) const override;
  std::optional<SesionProgreso> SesionDe(const DatosResultados& d, const QString& nombre) const override {
    return SesionDeSerie(nombre, d.serie);
  }

 private:
  std::function<TablaColores()> m_colores;
  std::function<int()> m_modo;
};

}  // namespace zev
