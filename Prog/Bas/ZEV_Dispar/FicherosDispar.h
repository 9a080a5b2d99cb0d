#pragma once

// The results files of the fixation disparity test, <results>/Dispar/<name>:
// line 1 the patient ID, the file's path and the count T of summary lines;
// the T lines; the common line (14.33, beep duration, working distance,
// screen width, inches flag, curve marker: 1 without curve points, 0 when
// they follow); the 28 values in the order of PrefeDispar; the result line
// (sums, totals, signed means and base codes of both axes); with the curve
// marker 0 the two point counts and the points, horizontal then vertical.
// Files of the older layout have an empty path, and their counts are one
// less than the point lines that follow. Values keep the form they were
// read in, so a file read and written again is the same bytes.

#include "FicheroPrefe.h"
#include "FormatoResultados.h"

#include "Registro.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace zev::dispar {

struct PuntoCurva {
  double prisma = 0;
  double disparidad = 0;
  bool operator==(const PuntoCurva&) const = default;
};

struct ResultadoDispar {
  QString id;
  QString ruta;
  QStringList resumen;
  std::array<Valor, 6> comun;
  ValoresPrefe p;
  double sumaH = 0, sumaV = 0;
  int32_t totalH = 0, totalV = 0;
  double mediaH = 0, mediaV = 0;
  // 0 or 1 after a plain series; the curve's sign, -1 or 1, in files saved
  // after a curve.
  double baseH = 0, baseV = 0;
  std::vector<PuntoCurva> puntosH, puntosV;
};

// The base text of a code: "B Ext"/"B Int" across, "B Sup"/"B Inf" up and
// down; none for a mean of 0 or another code.
QString TextoBase(double media, double codigo, bool horizontal);

// The disparity a session plots: base out and base up positive, base in
// and base down negative; a curve's sign (-1) multiplies the mean as
// written.
double DisparidadConSigno(double media, double codigo);

class FormatoDispar final : public FormatoDe<ResultadoDispar> {
 public:
  // Where the rewritten files stand (their path names it) and how their
  // summary lines are composed from their own values, in the units shown.
  void FijaCarpeta(QString carpeta) { m_carpeta = std::move(carpeta); }
  void FijaResumen(std::function<QStringList(const ResultadoDispar&)> resumen) { m_resumen = std::move(resumen); }
  QByteArray BytesResultado(const ResultadoDispar& r) const { return BytesDe(r); }
  // <carpeta> + separator + name, as the systems' own paths are written.
  QString RutaDe(const QString& nombre) const;

 protected:
  std::optional<ResultadoDispar> LeeDatos(const QByteArray& bytes) const override;
  QByteArray BytesDe(const ResultadoDispar& r) const override;
  bool EsViejoDe(const ResultadoDispar& r) const override { return r.ruta.isEmpty(); }
  void ActualizaDe(ResultadoDispar& r, const QString& nombre) const override;
  std::optional<SesionProgreso> SesionDe(const ResultadoDispar& r, const QString& nombre) const override;

 private:
  QString m_carpeta;
  std::function<QStringList(const ResultadoDispar&)> m_resumen;
};

}  // namespace zev::dispar
