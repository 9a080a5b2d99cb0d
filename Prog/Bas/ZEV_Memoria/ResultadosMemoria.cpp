/*
 * Turns the raw counts of a run into display text. FilaResultados makes a row of five cells from
 * one entry, its time through TextoTiempo, and LineasResumen joins three such rows with the
 * captions. No state is kept; the cell order set in the first function is relied on by index in
 * the second.
 */
#include "ResultadosMemoria.h"

#include "Numeros.h"

#include <algorithm>
#include <cmath>

namespace zev::memoria {

ColoresRespuesta EligeColoresRespuesta(const QColor& fondo, const QColor& texto, const QColor& caja) {
  const auto elige = [&](std::array<QColor, 3> opciones) {
    // Two options are tested and the third is returned untested: on a pure green background, with
    // other text and box colours, a hit turns cyan.
    for (int k = 0; k < 2; ++k)
      if (opciones[k] != fondo && opciones[k] != texto && opciones[k] != caja) return opciones[k];
    return opciones[2];
  };
  return {elige({QColor(0, 255, 0), QColor(0, 255, 255), QColor(192, 255, 192)}),
          elige({QColor(255, 0, 0), QColor(255, 0, 255), QColor(255, 192, 255)})};
}

QString TextoTiempo(double segundos) {
  const double m = std::floor(segundos / 60);
  // The whole minutes come off before the rounding: 125.5 s leaves 5.5, which rounds to 6 and
  // shows as 2:06.
  const double s = RedondeaPar(segundos - 60 * m);
  return QString::number(static_cast<long long>(m)) + u':' +
         QStringLiteral("%1").arg(static_cast<long long>(s), 2, 10, QChar(u'0'));
}

FilaMemoria FilaResultados(const EntradaMemoria& e, const QString& letraNivel) {
  FilaMemoria f;
  if (e.aciertos + e.fallos < 1) {
    f.celdas = {QString(), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    return f;
  }
  f.nivel = letraNivel + QString::number(e.nivelMostrado);
  f.celdas = {e.pantallas >= 1 ? QString::number(e.pantallas) : QString(), QString::number(e.aciertos),
              QString::number(e.fallos), TextoTiempo(e.tiempo), QString::number(e.repeticiones)};
  return f;
}

QStringList LineasResumen(const CabecerasResumen& c, const std::array<FilaMemoria, 3>& filas) {
  qsizetype largo = 0;
  for (const QString& p : c.pruebas) largo = std::max(largo, p.size());
  QStringList lineas{c.titulo};
  for (int t = 0; t < 3; ++t) {
    // With a longest name of 9 letters, a name of 6 gets 4 spaces, so the colons line up.
    const QString cabecera = QString(largo + 1 - c.pruebas[t].size(), u' ') + c.pruebas[t] + QStringLiteral(": ");
    const FilaMemoria& f = filas[t];
    lineas << cabecera + f.nivel + u' ' + f.celdas[0] + u' ' + c.aciertos + QStringLiteral(" = ") + f.celdas[1] +
                  u' ' + c.fallos + QStringLiteral(" = ") + f.celdas[2] + u' ' + c.tiempo + QStringLiteral(" = ") +
                  f.celdas[3] + QStringLiteral(" R = ") + f.celdas[4];
  }
  return lineas;
}

}  // namespace zev::memoria
