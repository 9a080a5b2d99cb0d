/*
 * Turns one grid's results into text lines for a report and into two labelled, rounded numbers for
 * a summary. Both functions evaluate a type afresh and read index 0 of the result, so they hold no
 * state between calls. The evaluation gets a local copy, which leaves the caller's sets untouched.
 */
#include "InformeIdentif.h"

#include "Decimales.h"
#include "Numeros.h"

namespace zev::identif {
namespace {

// The time option's caption after the value's: its first character the one
// 32 codes higher, as the summary's labels have always read.
QString Rotulo(const QString& valor, QString opcion) {
  // Fits the capitals A to Z: "Con fallos" starts at 67, and 67 + 32 = 99 gives "con fallos". An
  // empty caption has no first character to change, hence the test.
  if (!opcion.isEmpty()) opcion[0] = QChar(opcion[0].unicode() + 32);
  return valor + u' ' + opcion;
}

}  // namespace

QStringList ComponeInforme(const Conjuntos& c, int rejilla, const Divisiones& d, const TextosInforme& t) {
  QStringList lineas{t.titulo + (rejilla == 1 ? QStringLiteral(" (3x3)") : QStringLiteral(" (2X2)"))};
  const QChar signo = SignosActuales().local;
  for (int tipo = 0; tipo < 4; ++tipo) {
    const QString& descripcion = c.descripcion[rejilla][tipo];
    // The description decides whether a type is listed, not its answer count; two described types
    // give 1 + 2 * 3 = 7 lines.
    if (descripcion.isEmpty()) continue;
    Conjuntos copia = c;
    const Evaluacion e = EvaluaTipo(copia, rejilla, tipo, d);
    lineas << descripcion;
    lineas << QStringLiteral("  ") + t.aciertos + QStringLiteral(" = ") + QString::number(e.aciertos[0]) +
                  QStringLiteral("  ") + t.fallos + QStringLiteral(" = ") + QString::number(e.fallos[0]);
    lineas << QStringLiteral("  ") + t.tiempoMedio + QStringLiteral(". ") + t.conFallos + QStringLiteral(" = ") +
                  Formatea(e.mediaRespuestas[0], QStringLiteral("#0.000"), signo) + QStringLiteral("  ") +
                  t.sinFallos + QStringLiteral(" = ") + Formatea(e.mediaAciertos[0], QStringLiteral("#0.000"), signo);
  }
  return lineas;
}

std::optional<std::vector<LineaResumen>> LineasEstandar(const Conjuntos& c, int rejilla, int tipo, const Divisiones& d,
                                                        const TextosInforme& t) {
  Conjuntos copia = c;
  const Evaluacion e = EvaluaTipo(copia, rejilla, tipo, d);
  // Leaves before the means are read, so a type without answers yields no lines rather than zeros.
  if (!e.conRespuestas) return std::nullopt;
  // The time without errors comes first here, the reverse of the report's order.
  return std::vector<LineaResumen>{
      {Rotulo(t.tiempoMedio, t.sinFallos), RedondeaDecimales(e.mediaAciertos[0], 3)},
      {Rotulo(t.tiempoMedio, t.conFallos), RedondeaDecimales(e.mediaRespuestas[0], 3)}};
}

}  // namespace zev::identif
