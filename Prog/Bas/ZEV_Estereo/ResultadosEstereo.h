#pragma once

// The stereo acuity test's results file Resultados/Estereo/<name>: line 1
// the patient, the file name followed by "%" (the mark of the current
// layout) and T, the number of summary lines; the T summary lines; the
// settings line (the distance, the angle of the level in force, written
// and never read back, the figures per disparity, the figures in a row,
// the minimum disparity and the scale as texts, the three toggle digits
// legends, sound, automatic as one text); the common line; one line per
// level 0 to 9 with its angle, right and wrong counts. Older files lack
// the "%" and the angles (the levels then are 20, 40 .. 200 seconds and a
// count may be empty), and, independently, may hold a boolean as the
// seventh setting: then the fields are the distance, one not read, the
// figures per disparity, the figures in a row, the legends and sound
// toggles and the automatic flag, and there is no minimum disparity.

#include "GeometriaEstereo.h"

#include "FicheroPrefe.h"
#include "FormatoResultados.h"

#include "Registro.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace zev::estereo {

struct DatosEstereo {
  QString id;
  QString nombre;  // without the "%"
  bool actual = true;
  QStringList resumen;
  std::array<Valor, 7> ajustes{};
  LineaComun comun{};
  std::array<int, kNiveles> angulos{};
  Conteos conteos{};
  // The seventh setting is a boolean: the older settings line.
  bool ajustesViejos() const { return ajustes[6].booleano().has_value(); }
};

// The caption and the three labels the rewrite builds the summary lines
// of an older file with.
struct TextosResumen {
  QString titulo;
  std::array<QString, 3> etiquetas;
};

class FormatoEstereo final : public FormatoDe<DatosEstereo> {
 public:
  explicit FormatoEstereo(std::function<TextosResumen()> textos = {}) : m_textos(std::move(textos)) {}
  std::optional<DatosEstereo> LeeDatos(const QByteArray& bytes) const override;
  QByteArray BytesDe(const DatosEstereo& d) const override;

 protected:
  bool EsViejoDe(const DatosEstereo& d) const override { return !d.actual; }
  void ActualizaDe(DatosEstereo& d, const QString& nombre) const override;
  std::optional<SesionProgreso> SesionDe(const DatosEstereo& d, const QString& nombre) const override;

 private:
  std::function<TextosResumen()> m_textos;
};

}  // namespace zev::estereo
