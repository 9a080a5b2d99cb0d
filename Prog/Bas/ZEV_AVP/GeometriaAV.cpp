/*
 * Turns viewing distance and screen size into letter heights, chart rows and pages. LogMAR links
 * the parts: ten to its power is the stroke's visual angle in minutes, which AlturaLetraMm
 * converts to millimetres. CreaTablaPixeles rounds strokes to whole pixels, and CreaTablaAV can
 * take its E rows from that table, which must then be built first. The last functions place single
 * letters on the LogMAR scale and step the contrast. Nothing here keeps state between calls.
 */
#include "GeometriaAV.h"

#include "Numeros.h"

#include <algorithm>
#include <cmath>

namespace zev::av {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kMinutosPorRadian = 10800 / kPi;
constexpr int kPixelesMaximos = 1 << 24;

double Redondea(double x, int decimales) { return RedondeaDecimales(x, decimales); }

// The LogMAR a chart row i of n takes when it is not read from the pixel table.
double LogMarFila(int i, Vision vision) { return (vision == Vision::Baja ? 21 - i : 11 - i) / 10.0; }

// The row factors of the text cell: the largest rows stand closer together.
std::pair<double, double> FactoresFila(int i) {
  if (i <= 2) return {0.8, 0.85};
  if (i == 3) return {0.9, 0.85};
  return {1, 1};
}

// Appends fixed page ranges cut to the rows that exist: with 10 rows the range 9 to 12 becomes 9
// to 10, and a range starting past the last row is left out.
void PaginasFijas(TablaAV& t, bool filaUnoGrande) {
  const int n = t.Filas();
  std::vector<PaginaAV> fijas;
  if (filaUnoGrande) {
    fijas = {{1, 1}, {2, 3}, {4, 5}, {6, 8}, {9, 12}};
    for (int i = 1; i <= n; ++i) t.filas[i - 1].letras = i <= 2 ? 2 : i <= 4 ? 3 : 5;
  } else {
    fijas = {{1, 2}, {3, 5}, {6, 8}, {9, 12}};
    for (int i = 1; i <= n; ++i) t.filas[i - 1].letras = i <= 2 ? 3 : 5;
  }
  for (const PaginaAV& p : fijas)
    if (p.primera <= n) t.paginas.push_back({p.primera, std::min(p.ultima, n)});
}

}  // namespace

double Log10(double x) { return std::log(x) / std::log(10.0); }

// A letter is five strokes high and a centimetre is 10 mm, hence the 50. One minute at 500 cm
// gives about 7.27 mm.
double AlturaLetraMm(double marMinutos, double distanciaCm) {
  return 50 * distanciaCm * std::tan(marMinutos / kMinutosPorRadian);
}

double MarDeTrazo(double trazoMm, double distanciaCm) {
  return std::atan(trazoMm / (10 * distanciaCm)) * kMinutosPorRadian;
}

GeometriaPantalla CalculaGeometria(double anchoVentanaTw, double altoVentanaTw, double anchoPantalla,
                                   double altoPantalla, bool pulgadas, double distanciaCm) {
  GeometriaPantalla g;
  const double factor = pulgadas ? 25.4 : 10;
  g.anchoMm = anchoPantalla * factor;
  g.altoMm = altoPantalla * factor;
  g.twipsPorMmH = g.anchoMm > 0 ? anchoVentanaTw / g.anchoMm : 0;
  g.twipsPorMmV = g.altoMm > 0 ? altoVentanaTw / g.altoMm : 0;
  // Without a valid distance the largest LogMAR is worked out for 500 cm, which avoids a division
  // by zero.
  const double d = distanciaCm > 0 ? distanciaCm : 500;
  g.logMarMaximo = Log10(std::atan(0.9 * g.altoMm / (50 * d)) * kMinutosPorRadian);
  // A largest LogMAR of 1.3 gives 12 + 3 = 15 rows, before the limits are applied.
  g.filasAltura = AcotaEntero(12 + RedondeaPar((g.logMarMaximo - 1) * 10), 1, kFilasAlturaMaximas);
  return g;
}

TablaAltura LlenaTablaAltura(double distanciaCm, int filasAltura, Vision vision) {
  TablaAltura t;
  for (int j = 1; j <= kFilasAlturaMaximas; ++j) {
    FilaAltura f;
    // Row 3 is LogMAR 0, with acuity 1 and, at 500 cm, a letter of 7.272 mm.
    const double logMar = (j - 3) / 10.0;
    f.av = Redondea(1000 / std::pow(10.0, logMar), 0) / 1000;
    f.logMar = Redondea(1000 * logMar, 0) / 1000;
    f.alturaMm = Redondea(1000 * AlturaLetraMm(std::pow(10.0, logMar), distanciaCm), 0) / 1000;
    t.filas.push_back(f);
  }
  if (vision == Vision::Baja) {
    // Rows outside this window stay in the table; low vision only moves its bounds, and row 12 is
    // kept even when filasAltura is smaller.
    t.primera = 12;
    t.ultima = std::max(12, std::min(filasAltura, kFilasAlturaMaximas));
  }
  return t;
}

// Each row must differ from the previous one by at least a pixel of stroke. At 500 cm and 2 pixels
// per mm, LogMAR -0.2 and -0.1 both round to 2 pixels, so row 2 skips to LogMAR 0 with 3 pixels;
// salto becomes 1 and distintas 11.
TablaAltura CreaTablaPixeles(double distanciaCm, double pixelesPorMm, int filasAltura, Vision vision) {
  TablaAltura t;
  t.distintas = 12;
  const int filas = std::min(filasAltura, kFilasAlturaMaximas);
  int salto = 0;
  int anterior = 0;
  for (int i = 1; i <= filas; ++i) {
    int s = 0;
    double logMar = 0;
    // The list of 50 steps runs out only on a screen of a few pixels; the
    // table then ends where the list does.
    while (i + salto <= 50) {
      logMar = (i + salto) / 10.0 - 0.3;
      s = AcotaEntero(RedondeaPar(10 * distanciaCm * std::tan(std::pow(10.0, logMar) / kMinutosPorRadian) *
                                  pixelesPorMm),
                      0, kPixelesMaximos);
      // A stroke of at least one pixel keeps the logarithm below finite, and makes row 1 differ
      // from the initial anterior of 0.
      if (s == 0) s = 1;
      if (s != anterior) break;
      --t.distintas;
      ++salto;
    }
    if (i + salto > 50) break;
    anterior = s;
    FilaAltura f;
    f.pixeles = s;
    // The values stored come from the rounded stroke, not the nominal step: 2 pixels at 2 per mm
    // and 500 cm give LogMAR -0.163 and acuity 1.454.
    const double trazoMm = s / pixelesPorMm;
    f.alturaMm = Redondea(5 * trazoMm, 3);
    const double mar = MarDeTrazo(trazoMm, distanciaCm);
    f.logMar = Redondea(1000 * Log10(mar), 0) / 1000;
    f.av = Redondea(1 / mar, 3);
    t.filas.push_back(f);
  }
  const int n = static_cast<int>(t.filas.size());
  if (vision == Vision::Baja) {
    t.primera = std::max(1, t.distintas);
    t.ultima = std::min(n, filasAltura + t.distintas - 12);
  } else {
    t.primera = 1;
    t.ultima = std::min(n, t.distintas);
  }
  return t;
}

TablaAV CreaTablaAV(const OpcionesTabla& o, const MideE& mide) {
  TablaAV t;
  const bool baja = o.vision == Vision::Baja;
  const int n = baja ? 11 : 12;
  const double F = baja ? 1000 : 100;
  t.cifras = baja ? 3 : 2;
  for (int i = 1; i <= n; ++i) {
    FilaAV f;
    double mar = 0;
    if (o.sesion) {
      f.av = i / 10.0;
      f.logMar = Log10(10.0 / i);
      mar = 1 / f.av;
    } else {
      f.logMar = LogMarFila(i, o.vision);
      // The E rows read the pixel table; a row the table does not reach
      // keeps the chart's own step.
      const int celda = baja ? 21 - i : 13 - i;
      // The pixel table grows with its index while the chart shrinks, so the index runs backwards:
      // row 12 of a normal chart reads cell 1.
      if (o.optotipo == Optotipo::E && o.pixeles && celda >= 1 && celda <= static_cast<int>(o.pixeles->filas.size()))
        f.logMar = o.pixeles->filas[celda - 1].logMar;
      f.av = Redondea(F / std::pow(10.0, f.logMar), 0) / F;
      mar = std::pow(10.0, f.logMar);
    }
    f.alturaTw = AlturaLetraMm(mar, o.distanciaCm) * o.twipsPorMmH;
    f.puntos = f.alturaTw / kDivisorLetra;
    t.filas.push_back(f);
  }
  // Rows no font can show are dropped from the top, and in low vision also
  // the rows taller than the window and always the LogMAR 2.0 row; the
  // chart then numbers its rows from the first one kept.
  auto demasiado = [&](const FilaAV& f) { return f.puntos >= kPuntosMaximos; };
  int quitadas = 0;
  while (quitadas < n && demasiado(t.filas[quitadas])) ++quitadas;
  t.quitadas = quitadas;
  t.filas.erase(t.filas.begin(), t.filas.begin() + quitadas);
  for (int i = 1; i <= t.Filas(); ++i) {
    FilaAV& f = t.filas[i - 1];
    // Measured after the unshowable rows are gone, so the row factors follow the new numbering,
    // and before the low-vision cut, which needs altoTexto.
    const auto [ancho, alto] = mide(f.puntos);
    const auto [wf, hf] = FactoresFila(i);
    f.anchoCelda = RedondeaPar(ancho * wf);
    f.altoTexto = RedondeaPar(alto * hf);
  }
  // The smallest row keeps the spacing of the one above it.
  if (quitadas == 0 && t.Filas() == 12) t.filas[11].altoTexto = t.filas[10].altoTexto;
  if (baja) {
    // b ends as the last row that breaks a limit, and everything up to it goes. The 1.95 limit
    // separates LogMAR 2.0 from 1.9.
    int b = 0;
    for (int i = 1; i <= t.Filas(); ++i)
      if (t.filas[i - 1].altoTexto > o.altoVentanaTw || t.filas[i - 1].logMar > 1.95) b = i;
    t.filas.erase(t.filas.begin(), t.filas.begin() + b);
    t.quitadas += b;
  }
  // A chart needs two rows; otherwise the caller gets aviso set, with no rows and no pages.
  if (t.Filas() < 2) {
    t.aviso = true;
    t.filas.clear();
    return t;
  }
  if (baja) {
    for (int j = 1; j <= t.Filas(); ++j) {
      FilaAV& f = t.filas[j - 1];
      // A window 15000 twips wide and a cell of 1998 give 12000 / 3999, so 3 letters; a division
      // without a result gives 1.
      const auto porFila = DivEntera(RedondeaPar(0.8 * o.anchoVentanaTw), RedondeaPar(2 * f.anchoCelda + 3));
      f.letras = std::clamp<int>(porFila.value_or(1), 1, 5);
      t.paginas.push_back({j, j});
    }
  } else {
    PaginasFijas(t, t.filas[0].altoTexto > o.altoVentanaTw / 3);
  }
  return t;
}

// Solves (255 - g) / (255 + g) = c for the grey g on white: contrast 0.5 gives 85, and 1 gives
// black.
int GrisContraste(double contraste) {
  const double c = std::clamp(contraste, 0.0, 1.0);
  return AcotaEntero(RedondeaPar((1 - c) * 255 / (1 + c)), 0, 255);
}

double LogMarDigito(const TablaAV& t, int fila, int digito) {
  double arriba = 0;
  // Digits count down from the row above in steps of 0.02: under a 0.6 row, digit 3 is 0.54. The
  // first row has none above, so the step to row 2 is extended upwards.
  if (fila >= 2) arriba = t.Fila(fila - 1).logMar;
  else if (t.Filas() >= 2) arriba = t.Fila(1).logMar + (t.Fila(1).logMar - t.Fila(2).logMar);
  else arriba = t.Fila(1).logMar + 0.1;
  return arriba - 0.02 * digito;
}

// Each letter still missing after posicion adds 0.02: the third of five on a 0.5 row gives 0.54.
double LogMarClic(double logMarFila, int posicion, int n) {
  return posicion >= n ? logMarFila : logMarFila + 0.02 * (n - posicion);
}

double AVDeLogMar(double logMar) { return Redondea(100 / std::pow(10.0, logMar), 0) / 100; }

// The limits sit just off 0.1 to absorb floating-point error: from 0.1 the way up is 0.2, while
// BajaContraste goes down to 0.09.
double SubeContraste(double c) { return std::clamp(c > 0.0999999 ? c + 0.1 : c + 0.01, 0.01, 1.0); }

double BajaContraste(double c) { return std::clamp(c > 0.100001 ? c - 0.1 : c - 0.01, 0.01, 1.0); }

QString TextoAV(double av, int cifras, QChar signo) {
  return Formatea(av, cifras == 3 ? QStringLiteral("0.000") : QStringLiteral("0.00"), signo);
}

}  // namespace zev::av
