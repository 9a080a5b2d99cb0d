#pragma once

// The contrast test's results layout behind the shell's interface, for the
// save, the search and the format pass. The layout has one form, with or
// without the settings block; a file whose summary lines are not the ones
// its rows give now is written again by the format pass with its summary
// composed anew, everything else it holds kept. No progress chart.

#include "FicherosCSF.h"

#include "FormatoResultados.h"

#include <functional>

namespace zev::csf {

class FormatoCSF final : public FormatoDe<DatosCSF> {
 public:
  using Resumen = std::function<QStringList(const std::vector<FilaResultado>&)>;
  // resumen: the summary lines of rows in the program's language; enVigor:
  // the settings in force, which a file's block is read over.
  FormatoCSF(Resumen resumen, std::function<PrefeCSF()> enVigor)
      : m_resumen(std::move(resumen)), m_enVigor(std::move(enVigor)) {}

 protected:
  std::optional<DatosCSF> LeeDatos(const QByteArray& bytes) const override { return LeeDatosCSF(bytes, m_enVigor()); }
  QByteArray BytesDe(const DatosCSF& d) const override { return BytesDatosCSF(d); }
  bool EsViejoDe(const DatosCSF& d) const override { return d.resumen != m_resumen(d.filas); }
  void ActualizaDe(DatosCSF& d, const QString&) const override { d.resumen = m_resumen(d.filas); }
  std::optional<SesionProgreso> SesionDe(const DatosCSF&, const QString&) const override { return std::nullopt; }

 private:
  Resumen m_resumen;
  std::function<PrefeCSF()> m_enVigor;
};

}  // namespace zev::csf
