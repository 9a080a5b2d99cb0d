/*
 * Turns a session's counters into text and numbers to show: the panel's sixteen strings, the
 * summary lines, the corner per cents and the session lines. CalculaPanelZorIR and LineasSesion
 * both take their character counts from CuentasDe, so they agree on the capped central count. No
 * state is kept between calls. FilaResumen and CabeceraResumen centre the groups column on the
 * same position, so a change to one's blanks needs the same change in the other.
 */
#include "ResumenZorIR.h"

#include "Numeros.h"

#include <numeric>

namespace zev::zorir {
namespace {

int Largo(const QString& s) { return static_cast<int>(s.size()); }

// A per cent rounded to a whole number, halves to the even neighbour.
double PorCiento(double parte, double total) { return total > 0 ? RedondeaPar(100.0 * parte / total) : 0.0; }

// The cast cuts fractions off, which loses nothing here because PorCiento has already rounded the
// value.
QString Entero(double x) { return QString::number(static_cast<qint64>(x)); }

struct Cuentas {
  float mostradosCentro = 0;
  int centro = 0;
  int periferia = 0;
};

// The central characters right are never more than those shown.
Cuentas CuentasDe(const ContadoresZorIR& c) {
  Cuentas r;
  r.mostradosCentro = c.centralesMostrados;
  r.centro = c.aciertosPosicion[0];
  // The shown count is a float, so the cap is rounded: 7 right of 6.5 shown becomes 6.
  if (r.centro > r.mostradosCentro) r.centro = static_cast<int>(RedondeaPar(r.mostradosCentro));
  // Position 0 is the centre, so the periphery's sum starts at 1.
  r.periferia = std::accumulate(c.aciertosPosicion.begin() + 1, c.aciertosPosicion.end(), 0);
  return r;
}

}  // namespace

QString Blancos(int n) { return n > 0 ? QString(n, u' ') : QString(); }

QString CabeceraResumen(const CaptionsZorIR& t) {
  // With "Right" and "Groups", 18 - 5 - 3 = 10 blanks follow the colon and the title starts at
  // offset 16, centred on 19.
  return t.aciertos + u':' + Blancos(18 - Largo(t.aciertos) - Largo(t.grupos) / 2) + t.grupos +
         Blancos(14 - Largo(t.caracteres) / 2) + t.caracteres;
}

QString FilaResumen(const QString& etiqueta, const QString& grupos, const QString& caracteres) {
  return etiqueta + Blancos(19 - Largo(etiqueta) - Largo(grupos) / 2) + grupos +
         Blancos(16 - Largo(grupos) / 2 - Largo(caracteres) / 2) + caracteres;
}

PanelZorIR CalculaPanelZorIR(const ContadoresZorIR& c, bool porCiento, float tiempoMedio,
                             const CaptionsZorIR& t, QChar signoDecimal) {
  PanelZorIR r;
  // The summary is built even when no screen was checked, and then shows these zeros.
  r.resul.fill(QStringLiteral("0"));
  r.tiempoMedio = tiempoMedio;
  const int n = c.pantallasCorregidas;
  if (n > 0) {
    const Cuentas k = CuentasDe(c);
    for (int i = 0; i < 5; ++i) {
      r.resul[i] = QString::number(c.aciertosPosicion[i]);
      r.resul[i + 5] = QString::number(c.fallosPosicion[i]);
    }
    r.caracteresCentro = k.centro;
    r.caracteresPeriferia = k.periferia;
    // Four corners a screen: 9 right over 3 screens gives "9/12", or 75 as a per cent.
    const int esquinas = 4 * n;
    if (porCiento) {
      r.resul[10] = Entero(PorCiento(c.gruposCentroBien, n));
      // Blank when no central character was shown, where PorCiento alone would give 0.
      r.resul[11] = k.mostradosCentro > 0 ? Entero(PorCiento(k.centro, k.mostradosCentro)) : QString();
      r.resul[12] = Entero(PorCiento(c.gruposPeriferiaBien, n));
      r.resul[13] = Entero(PorCiento(k.periferia, esquinas));
    } else {
      r.resul[10] = QString::number(c.gruposCentroBien) + u'/' + QString::number(n);
      r.resul[11] = QString::number(k.centro) + u'/' + QString::number(k.mostradosCentro);
      r.resul[12] = QString::number(c.gruposPeriferiaBien) + u'/' + QString::number(n);
      r.resul[13] = QString::number(k.periferia) + u'/' + QString::number(esquinas);
    }
    // Rounded to hundredths before it is formatted, so the number and its text agree: 10 over 3
    // screens gives 3.33.
    r.tiempoMedio = static_cast<float>(RedondeaPar(100.0 * c.tiempoTotal / n) / 100);
    r.resul[14] = Formatea(r.tiempoMedio, QStringLiteral("##0.00"), signoDecimal);
    r.resul[15] = QString::number(c.repeticiones);
  }
  r.repeticionesVisibles = c.repeticiones != 0;
  r.resumen = {t.titulo, t.tiempoMedio + QStringLiteral(" = ") + r.resul[14], CabeceraResumen(t),
               FilaResumen(t.centro, r.resul[10], r.resul[11]), FilaResumen(t.periferia, r.resul[12], r.resul[13])};
  return r;
}

std::array<int, 4> PorCientoEsquinas(const ContadoresZorIR& c) {
  std::array<int, 4> p{};
  // Corner k goes to p[k - 1]; 3 right and 1 wrong give 75.
  for (int k = 1; k <= 4; ++k)
    p[k - 1] = static_cast<int>(PorCiento(c.aciertosPosicion[k], c.aciertosPosicion[k] + c.fallosPosicion[k]));
  return p;
}

std::vector<LineaPorCiento> LineasSesion(const ContadoresZorIR& c, const CaptionsZorIR& t) {
  const Cuentas k = CuentasDe(c);
  const int n = c.pantallasCorregidas;
  const QString pc = QStringLiteral("% ");
  return {{pc + t.grupos + u' ' + t.centro, PorCiento(c.gruposCentroBien, n)},
          {pc + t.caracteres + u' ' + t.centro, PorCiento(k.centro, k.mostradosCentro)},
          {pc + t.grupos + u' ' + t.periferia, PorCiento(c.gruposPeriferiaBien, n)},
          {pc + t.caracteres + u' ' + t.periferia, PorCiento(k.periferia, 4.0 * n)}};
}

}  // namespace zev::zorir
