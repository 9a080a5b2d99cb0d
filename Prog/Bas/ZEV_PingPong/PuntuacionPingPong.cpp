/*
 * Derives a finished game's figures from its points, play time and lost balls, then words them as
 * two summary lines. LineasResumen takes the time text and the rate as CalculaFiguras left them
 * and computes nothing itself.
 */
#include "PuntuacionPingPong.h"

#include "Numeros.h"

#include <cmath>

namespace zev::pingpong {

Figuras CalculaFiguras(int64_t puntos, double segundos, int perdidas) {
  Figuras f;
  f.puntos = puntos;
  // A negative, infinite or undefined time counts as 0, which also keeps the divisions below
  // defined.
  f.segundos = std::isfinite(segundos) && segundos > 0 ? segundos : 0;
  f.perdidas = perdidas;
  // The seconds are rounded after the whole minutes are taken: 59.6 s
  // reads 0:60.
  const double m = std::floor(f.segundos / 60);
  const double s = RedondeaPar(f.segundos - 60 * m);
  f.tiempo = QString::number(static_cast<int64_t>(m)) + u':' +
             QStringLiteral("%1").arg(static_cast<int64_t>(s), 2, 10, QLatin1Char('0'));
  f.minutos = f.segundos / 60;
  // With 45 points in 90 seconds, minutos is 1.5 and the rate 30.
  f.porMinuto = f.minutos > 0 ? static_cast<int64_t>(RedondeaPar(static_cast<double>(puntos) / f.minutos)) : 0;
  return f;
}

std::array<QString, 2> LineasResumen(const Figuras& f, const PalabrasResumen& p) {
  return {p.titulo + QStringLiteral(". ") + p.modo,
          p.tiempo + QStringLiteral(" = ") + f.tiempo + QStringLiteral(" (") + p.unidadTiempo + QStringLiteral("). ") +
              QString::number(f.puntos) + u' ' + p.puntos + QStringLiteral(". ") + QString::number(f.porMinuto) + u' ' +
              p.porMinuto};
}

}  // namespace zev::pingpong
