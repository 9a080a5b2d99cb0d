#pragma once

// The counting results file, <results root>/Cuenta/<name>. Written "v2.6":
// line 1 the patient ID, "v2.6" joined to the file name and the number T
// of summary lines; the T summary lines; the common line; P0..P27 on three
// lines; the counting result set; 36 lines of one colour value each (the
// four roles of mode 0, then 1, then 2). Read also "v2.5" (the tag on line 1
// or in P10; 27 colour values, no frames: each frame takes its mode's text
// colour) and the oldest layout (no tag; P10..P18 hold the background, text
// and highlight of the file's own mode P26, and no colour block follows).

#include "FicheroResultados.h"
#include "FormatoResultados.h"

#include <functional>

namespace zev {

enum class DisposicionCuenta { V26, V25, Antigua };

struct DatosCuenta {
  QString id;
  QString nombre;  // the name line 1 carries after the tag
  QStringList resumen;
  LineaComun comun;
  ValoresPrefe p;
  SerieResultados serie;
  DisposicionCuenta disposicion = DisposicionCuenta::V26;
  // The colours the file gives: every slot of every mode for "v2.6"; slots
  // 1..9 of every mode for "v2.5"; slots 1..9 of mode P26 for the oldest.
  TablaColores colores{};
};

inline const QString kEtiquetaCuenta = QStringLiteral("v2.6");

// nullopt when a field is missing or not of the kind its place needs.
std::optional<DatosCuenta> LeeDatosCuenta(const QByteArray& bytes);
// Always "v2.6".
QByteArray BytesCuenta(const DatosCuenta& d);
// The file's colours laid over the colours in force: what the file does not
// give keeps them ("v2.5" frames take their mode's text colour).
TablaColores ColoresDeFichero(const DatosCuenta& d, const TablaColores& enUso);
// The colour mode a file names in P26; nullopt when P26 is no number.
std::optional<int> ModoDeFichero(const DatosCuenta& d);

class FormatoCuenta final : public FormatoDe<DatosCuenta> {
 public:
  // The summary of a file's values: the title line, and with answers the
  // three lines of a run (the font of its own P19); the colours in force,
  // for what an older file does not give.
  FormatoCuenta(std::function<QStringList(const DatosCuenta&)> resumen, std::function<TablaColores()> colores)
      : m_resumen(std::move(resumen)), m_colores(std::move(colores)) {}

  std::optional<DatosCuenta> LeeDatos(const QByteArray& bytes) const override { return LeeDatosCuenta(bytes); }
  QByteArray BytesDe(const DatosCuenta& d) const override { return BytesCuenta(d); }

 protected:
  bool EsViejoDe(const DatosCuenta& d) const override { return d.disposicion != DisposicionCuenta::V26; }
  // Every file comes back "v2.6" under its own name with its own ID, common
  // line and values; screens = right + wrong, the mean time and the summary
  // rebuilt from them.
  void ActualizaDe(DatosCuenta& d, const QString& nombre) const override;
  std::optional<SesionProgreso> SesionDe(const DatosCuenta& d, const QString& nombre) const override;

 private:
  std::function<QStringList(const DatosCuenta&)> m_resumen;
  std::function<TablaColores()> m_colores;
};

}  // namespace zev
