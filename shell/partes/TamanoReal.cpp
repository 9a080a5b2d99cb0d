/*
 * Turns millimetres into twips and font points from the sizes of the window and the screen, then
 * corrects a point size for the font in use. EscalaPantalla refuses unusable sizes, while
 * CalculaMedidasLetra gives zeros for a screen side that is not positive. FijaPuntosReales applies
 * the factor that EscalaLetraReal measures and remembers.
 */
#include "TamanoReal.h"

// Qt
#include <QFontMetricsF>
#include <QHash>
// std
#include <algorithm>
#include <cmath>

namespace zev {

std::optional<EscalaReal> EscalaPantalla(double anchoVentanaTwips, double altoVentanaTwips, double anchoPantalla,
                                         double altoPantalla, bool pulgadas) {
  // Sizes come in inches or centimetres: 12 inches become 304.8 mm, 30 cm become 300 mm.
  const double mmPorUnidad = pulgadas ? 25.4 : 10;
  const double anchoMm = anchoPantalla * mmPorUnidad;
  const double altoMm = altoPantalla * mmPorUnidad;
  // The negated comparisons also turn away NaN, for which a plain `<= 1` would be false.
  if (!(anchoMm > 1) || !(altoMm > 1) || !std::isfinite(anchoMm) || !std::isfinite(altoMm)) return std::nullopt;
  if (!(anchoVentanaTwips > 0) || !(altoVentanaTwips > 0)) return std::nullopt;
  return EscalaReal{anchoVentanaTwips / anchoMm, altoVentanaTwips / altoMm};
}

double PuntosLetra(double alturaMm, const EscalaReal& escala) { return alturaMm * escala.twipsPorMmH / kDivisorLetra; }

MedidasLetra CalculaMedidasLetra(double anchoVentanaTwips, double altoVentanaTwips, double anchoPantallaMm,
                                 double altoPantallaMm, double tamanoMm, double porcentajeH, double porcentajeV) {
  MedidasLetra m;
  m.twipsPorMmH = anchoPantallaMm > 0 ? anchoVentanaTwips / anchoPantallaMm : 0;
  m.twipsPorMmV = altoPantallaMm > 0 ? altoVentanaTwips / altoPantallaMm : 0;
  m.puntos = m.twipsPorMmH * tamanoMm / kDivisorLetra;
  m.espacioH = 7 * porcentajeH * m.puntos / 100;
  m.espacioV = 7 * porcentajeV * m.puntos / 100;
  return m;
}

}  // namespace zev

namespace zev {

double EscalaLetraReal(const QFont& letra) {
  static QHash<QString, double> medidas;
  // The point size stays out of the key: the measurement sets its own size, so the factor does not
  // depend on it.
  const QString clave = letra.family() + u'|' + QString::number(letra.weight()) + u'|' +
                        QString::number(static_cast<int>(letra.style()));
  const auto hallada = medidas.constFind(clave);
  if (hallada != medidas.constEnd()) return *hallada;
  QFont prueba(letra);
  prueba.setPixelSize(1000);
  // The capital's height as a fraction of the font size: 0.5 gives a factor of 14.33 / (20 × 0.5)
  // = 1.433.
  const double capital = QFontMetricsF(prueba).tightBoundingRect(QStringLiteral("H")).height() / 1000;
  // A font without a measurable capital (a glyph font, a broken file) is
  // drawn at the rule's size rather than at a guessed one.
  const double escala = capital > 0.3 && capital < 1 ? kDivisorLetra / (20 * capital) : 1.0;
  medidas.insert(clave, escala);
  return escala;
}

void FijaPuntosReales(QFont& letra, double puntos, double minimo) {
  letra.setPointSizeF(std::max(minimo, puntos * EscalaLetraReal(letra)));
}

}  // namespace zev
