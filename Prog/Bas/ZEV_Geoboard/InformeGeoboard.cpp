/*
 * Turns the recorded attempts into fixed-width text lines, builds the header lines above them and
 * describes the page grids for screen and paper. The columns line up through blank padding alone,
 * so they depend on a fixed-pitch font.
 */
#include "InformeGeoboard.h"

#include "Numeros.h"

#include <algorithm>
#include <cmath>

namespace zev::geoboard {
namespace {

// A negative count gives an empty string, which lets the callers subtract text lengths unchecked.
QString Blancos(qsizetype n) { return QString(std::max<qsizetype>(0, n), u' '); }

}  // namespace

QStringList FilasInforme(const std::vector<IntentoFigura>& intentos, const QString& si) {
  QStringList filas;
  int i = 0;
  for (const IntentoFigura& a : intentos) {
    ++i;
    const double t = std::abs(static_cast<double>(a.tiempo));
    // Rounding comes before the division, so 59.6 seconds count as 60 and print as 1:00, not 0:60.
    // The remainder is then -0.4, which rounds to 0.
    const int64_t minutos = static_cast<int64_t>(RedondeaPar(t)) / 60;
    const int64_t segundos = static_cast<int64_t>(RedondeaPar(t - 60.0 * static_cast<double>(minutos)));
    const QString tiempo = QString::number(minutos) + u':' + QString::number(std::max<int64_t>(0, segundos)).rightJustified(2, u'0');
    const qsizetype n = a.gomas.size();
    QString l = QString::number(i).rightJustified(2) + QString::number(a.figura).rightJustified(3) +
                tiempo.rightJustified(7);
    // The summary fills 12 columns, the odd character going to the right half of the text: "2T1"
    // would get 5 blanks before and 4 after.
    l += Blancos(6 - n / 2) + a.gomas + Blancos(6 - (n - n / 2));
    l += QStringLiteral("   ") + a.ayudas + Blancos(6 - a.ayudas.size());
    const QString errores = QString::number(a.errores);
    l += QStringLiteral("   ") + errores + Blancos(5 - errores.size());
    l += QStringLiteral("  ") + (a.resuelto ? si : QStringLiteral("No"));
    filas << l;
  }
  return filas;
}

QStringList CabeceraInforme(const QString& titulo, const QString& id, const QString& fecha, const QString& columnas) {
  // The second line is 46 characters wide: 4 for "ID: " and 42 shared by patient, blanks and date.
  return {Blancos((50 - titulo.size()) / 2) + titulo,
          QStringLiteral("ID: ") + id + Blancos(42 - (fecha.size() + id.size())) + fecha, columnas};
}

// On the screen a grid 60 across and 50 down, Courier New 11; on paper
// 60 by 60 from column 17, the counter at (50, 57); the legend at the
// foot, 7 points on the screen and 9 on paper.
DescripcionInforme DescripcionInformeGeoboard() {
  DescripcionInforme d;
  d.filasPagina = 40;
  d.pantalla = RejillaInforme{60, 50, 4, 2, 2, 7, 1, {40, 48}, QStringLiteral("Courier New"), 11, {6, 48}, 7};
  d.papel = RejillaInforme{60, 60, 17, 5, 1, 8, 1, {50, 57}, QStringLiteral("Courier New"), 11, {17, 59}, 9};
  return d;
}

}  // namespace zev::geoboard
