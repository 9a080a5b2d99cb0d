/*
 * Computes the mean time and percentage from the running counters, and separately joins captions
 * with already formatted texts into the summary lines.
 */
#include "PuntuacionFlechas.h"

#include "Numeros.h"

namespace zev::flechas {

Puntuacion Puntua(const Cuentas& c) {
  Puntuacion p;
  p.respuestas = c.aciertos + c.fallos;
  // Returning here keeps the divisions below from dividing by zero.
  if (p.respuestas <= 0) {
    p.respuestas = 0;
    return p;
  }
  const double a = p.respuestas;
  p.medio = c.tiempo / a;
  p.medioCentesimas = RedondeaPar(100 * c.tiempo / a) / 100;
  // Rounding twice can differ from rounding once: 5 right of 11 gives 454.5, then 455, then 45.5,
  // and finally 46 instead of 45.
  p.porcentaje = static_cast<int>(RedondeaPar(RedondeaPar(1000.0 * c.aciertos / a) / 10));
  return p;
}

QStringList LineasResumen(const TextosResumen& t) {
  const QString tres = QStringLiteral("   ");
  const QString dos = QStringLiteral("  ");
  return {t.programa,
          tres + t.palabraGiro + QStringLiteral(": ") + t.operacion + dos + t.presentaciones + QStringLiteral(": ") +
              t.numero,
          tres + t.aciertos + QStringLiteral(": ") + t.resulAciertos + dos + t.fallos + QStringLiteral(": ") +
              t.resulFallos + dos + t.medio + QStringLiteral(": ") + t.resulMedio + QStringLiteral(" s")};
}

}  // namespace zev::flechas
