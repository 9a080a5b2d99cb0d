/*
 * Brings a results file from the older layout to the current one and turns its answer counts into
 * a chart session. ActualizaDe asks for the colours and mode in force at each call and passes them
 * to AFormatoActual, which works on a copy.
 */
#include "FormatoEstandar.h"

#include "Numeros.h"

#include <algorithm>

namespace zev {

DatosResultados AFormatoActual(const DatosResultados& viejo, const TablaColores& enUso, int modo) {
  DatosResultados d = viejo;
  if (viejo.formatoActual) return d;
  modo = std::clamp(modo, 0, 2);
  for (int m = 0; m < 3; ++m)
    for (int i = 0; i < 9; ++i) d.colores[m][i] = enUso[m][i];
  for (int i = 0; i < 9; ++i) {
    // An entry that gives no number, or none AEntero16 accepts, leaves the colour in force in its
    // place.
    const auto n = viejo.p[10 + i].numero();
    const auto color = n ? AEntero16(*n) : std::nullopt;
    d.colores[modo][i] = color ? *color : enUso[modo][i];
  }
  d.p[10] = Valor::Texto(kEtiquetaFormato);
  for (int i = 11; i <= 18; ++i) d.p[i] = Valor::Texto(QString());
  d.formatoActual = true;
  return d;
}

std::optional<SesionProgreso> SesionDeSerie(const QString& nombre, const SerieResultados& serie) {
  const int respuestas = serie.aciertos + serie.fallos;
  // Without answers the percentage would divide by zero; 3 right and 1 wrong give 75.
  if (respuestas <= 0) return std::nullopt;
  return SesionProgreso{EtiquetaSesion(nombre),
                        {RedondeaDecimales(100.0 * serie.aciertos / respuestas, 2),
                         RedondeaDecimales(serie.tiempoMedio, 2)},
                        true};
}

// The name line 1 carries stays the file's own: only the layout changes.
void FormatoEstandar::ActualizaDe(DatosResultados& d, const QString&) const {
  d = zev::AFormatoActual(d, m_colores(), m_modo());
}

}  // namespace zev
