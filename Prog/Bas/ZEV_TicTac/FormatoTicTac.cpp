/*
 * Brings a results file in the older layout up to the current one in memory, and reduces a run to
 * one labelled point of three figures for the progress chart.
 */
#include "FormatoTicTac.h"

#include "Numeros.h"

#include <algorithm>

namespace zev::tictac {

void FormatoTicTac::ActualizaDe(FicheroTicTac& f, const QString& nombre) const {
  if (f.actual) return;
  OpcionesTicTac o;
  std::array<QString, kDatos> datos = f.datos;
  f.AplicaOpciones(o, datos, true);
  ColoresTicTac colores = ColoresDefecto();
  // With colour mode 2, the old block lands in row 2 and rows 0 and 1 keep the defaults. The table
  // is built aside because f.colores[0] is still the source here.
  colores[std::clamp(o.modoColor, 0, 2)] = f.colores[0];
  f.colores = colores;
  f.actual = true;
  if (f.nombre.isEmpty()) f.nombre = nombre;
}

// The label's date as year-month-day, also from an older name that gives
// it day-month-year.
QString EtiquetaTicTac(const QString& nombre) {
  QString e = EtiquetaSesion(nombre);
  const QString fecha = e.mid(1, 10);
  // A dash at index 2 marks a day-first date: 05-03-2001 becomes 2001-03-05. A year-first date has
  // a digit there and stays as it is.
  if (fecha.size() == 10 && fecha[2] == u'-') e.replace(1, 10, fecha.mid(6, 4) + u'-' + fecha.mid(3, 2) + u'-' + fecha.left(2));
  return e;
}

std::optional<SesionProgreso> FormatoTicTac::SesionDe(const FicheroTicTac& f, const QString& nombre) const {
  const ResultadosTicTac r = f.Resultados();
  const int respuestas = r.aciertos + r.fallos;
  if (respuestas <= 0) return std::nullopt;
  const double porcentaje = RedondeaDecimales(100.0 * r.aciertos / respuestas, 2);
  const double medio = RedondeaDecimales(static_cast<float>(f.sumario[2].numero().value_or(0)), 2);
  const int pruebas = f.presentaciones();
  // Errors are averaged over presentations, not answers, so this divisor needs its own zero check.
  const double errores = pruebas > 0 ? RedondeaDecimales(static_cast<double>(r.errores) / pruebas, 2) : 0;
  return SesionProgreso{EtiquetaTicTac(nombre), {porcentaje, medio, errores}};
}

}  // namespace zev::tictac
