/*
 * Scores a trial cell by cell, then words the result for the standard mode. EvaluaRespuesta looks
 * up each cell's source and fills the answer and both error maps from it; LineaEstandar only
 * prints that Evaluacion.
 */
#include "EvaluacionTicTac.h"

#include <algorithm>

namespace zev::tictac {

Evaluacion EvaluaRespuesta(const Celdas& mostradas, const Celdas& marcas, int operacion) {
  Evaluacion e;
  Celdas fuentes{};
  for (int i = 1; i <= kCeldas; ++i) {
    const int s = TablaOperaciones(i, operacion);
    const bool marcada = marcas[i - 1];
    const bool conSimbolo = mostradas[s - 1];
    if (marcada) fuentes[s - 1] = true;
    if (marcada && !conSimbolo) e.malas[i - 1] = true;
    if (!marcada && conSimbolo) e.faltan[i - 1] = true;
  }
  e.respuesta = Objetivo(fuentes);
  e.errores = static_cast<int>(std::count(e.malas.begin(), e.malas.end(), true) +
                               std::count(e.faltan.begin(), e.faltan.end(), true));
  e.acierto = e.errores == 0;
  if (!e.acierto) {
    const QString a = QString::number(Objetivo(mostradas));
    const QString b = QString::number(e.respuesta);
    // Compares the first four digits from the left; a place that either number lacks counts as
    // different, so 1258 against 1259 gives 1 and 1258 against 12 gives 2.
    for (int k = 0; k < 4; ++k)
      if (k >= a.size() || k >= b.size() || a.at(k) != b.at(k)) ++e.erroresDigito;
  }
  return e;
}

QString LineaEstandar(int objetivo, const Evaluacion& e, int operacion) {
  const QString marca = e.acierto ? QStringLiteral("  ") : QString::number(e.erroresDigito) + u'F';
  return QString::number(objetivo) + u'-' + QString::number(e.respuesta) + u' ' + EtiquetaEstandar(operacion) +
         QStringLiteral("  ") + marca;
}

}  // namespace zev::tictac
