#pragma once

// The acuity program's results layout (FicherosAV) as a results format.
// Brought to the current layout, a file keeps its texts and names its own
// file in its header; its progress-chart session is the A.V. of O.D., O.I.
// and A.O. of PuntoDe. With at most 31 files read, the progress chart.

#include "FicherosAV.h"

#include "FormatoResultados.h"

namespace zev::av {

class FormatoAV final : public FormatoDe<FicheroAV> {
 public:
  FormatoAV() = default;
  // Numbers read with these signs rather than the locale's in force.
  explicit FormatoAV(const SignosDecimales& signos) : m_signos(signos) {}

 protected:
  std::optional<FicheroAV> LeeDatos(const QByteArray& bytes) const override { return LeeFicheroAV(bytes); }
  QByteArray BytesDe(const FicheroAV& f) const override { return BytesFicheroAV(f); }
  bool EsViejoDe(const FicheroAV& f) const override { return !f.FormatoActual(); }
  void ActualizaDe(FicheroAV& f, const QString& nombre) const override { f.cabecera = kFormatoAV + nombre; }
  std::optional<SesionProgreso> SesionDe(const FicheroAV& f, const QString& nombre) const override;

 private:
  std::optional<SignosDecimales> m_signos;
};

struct Progreso {
  std::vector<SesionProgreso> sesiones;  // oldest first
  std::optional<TipoSerie> tipo;      // as the last file read sets it
  QStringList ilegibles;
};
// The newest files first, as the search list sorts them; at most 31 are read.
Progreso LeeProgresoAV(const QString& carpeta, const QStringList& nombres, const FormatoAV& formato = FormatoAV());

}  // namespace zev::av
