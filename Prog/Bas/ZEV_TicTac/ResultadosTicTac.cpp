/*
 * Adds scored trials to the running totals, derives the averages from them and composes the
 * summary lines.
 */
#include "ResultadosTicTac.h"

#include "Numeros.h"

#include <algorithm>

namespace zev::tictac {
namespace {

int16_t Acota16(int64_t n) { return static_cast<int16_t>(std::clamp<int64_t>(n, -32768, 32767)); }

}  // namespace

void ResultadosTicTac::Registra(const ResultadoPresentacion& r, bool acierto, int erroresExtra,
                                const QString& lineaEstandar) {
  // Record and standard line are appended together so that one index serves both lists.
  registros.push_back(r);
  lineasEstandar.append(lineaEstandar);
  if (acierto) ++aciertos;
  else ++fallos;
  // Added in 64 bits and then clamped, so 32767 plus 1 stays 32767 instead of wrapping.
  errores = Acota16(int64_t{errores} + r.errores + erroresExtra);
  tiempoTotal += r.tiempo;
}

void ResultadosTicTac::RecuentaErrores() {
  int64_t suma = 0;
  // Only the first presentaciones records count, and the extra errors that Registra added are left
  // out.
  for (int k = 0; k < std::min<int>(presentaciones, static_cast<int>(registros.size())); ++k) suma += registros[k].errores;
  errores = Acota16(suma);
}

Medias CalculaMedias(const ResultadosTicTac& r) {
  Medias m;
  m.respuestas = r.respuestas();
  // With no answers the divisions below would be by zero; the averages keep their zeros.
  if (m.respuestas <= 0) {
    m.respuestas = 0;
    return m;
  }
  const double a = m.respuestas;
  m.tiempoMedio = r.tiempoTotal / a;
  m.erroresMedios = r.errores / a;
  // 7 right of 9 gives 77.8.
  m.porcentaje = RedondeaDecimales(100.0 * r.aciertos / a, 1);
  m.tiempoMedio3 = RedondeaDecimales(m.tiempoMedio, 3);
  return m;
}

QStringList LineasResumen(const TextosResumenTicTac& t) {
  const QString igual = QStringLiteral(" = ");
  const QString dos = QStringLiteral("  ");
  return {t.programa, t.aciertos + igual + t.resulAciertos + dos + t.fallos + igual + t.resulFallos,
          t.tiempo + igual + t.resulTiempo,
          t.errores + igual + t.resulErrores + dos + t.repeticiones + igual + t.resulRepeticiones};
}

}  // namespace zev::tictac
