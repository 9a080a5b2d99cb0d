/*
 * Composes stereo pictures pixel by pixel, for the viewing window and for the small previews.
 * Nearly all painting goes through PintaEstirado, which stretches, clips and mixes, and
 * RellenaCaja, which lays plain boxes. ComponeAnaglifo first asks CalculaGeometria for the two
 * boxes and then paints in a fixed order, since each later step covers part of an earlier one. The
 * destination pictures must hold 32 bits per pixel, because their rows are written directly as
 * QRgb values. No state is kept here: pictures, gains and the previous disparity come in as
 * arguments.
 */
#include "ComposicionAnaglifo.h"

#include "Decimales.h"

#include "Numeros.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace zev::vision3d {
namespace {

int Redondea(double x) { return static_cast<int>(RedondeaPar(x)); }
// The operands are widened to 64 bits by the callers that multiply first, so the product cannot
// overflow an int. When DivEntera yields no value the result is 0.
int Div(int64_t a, int64_t b) {
  return static_cast<int>(DivEntera(static_cast<double>(a), static_cast<double>(b)).value_or(0));
}

// The painters read rows as QRgb, which needs four bytes per pixel. A picture already in one of
// the two formats is returned as it is, sharing its pixels; any other is converted.
QImage En32Bits(const QImage& imagen) {
  if (imagen.format() == QImage::Format_RGB32 || imagen.format() == QImage::Format_ARGB32) return imagen;
  return imagen.convertToFormat(QImage::Format_RGB32);
}

// Takes the pixel at (1, 1), or the nearest one there is when the picture is a single pixel wide
// or high. A null picture gives black.
QRgb Esquina(const QImage& imagen) {
  if (imagen.isNull()) return qRgb(0, 0, 0);
  return imagen.pixel(std::min(1, imagen.width() - 1), std::min(1, imagen.height() - 1));
}

}  // namespace

void PintaEstirado(QImage& destino, const QRect& rd, const QImage& origen, const QRect& ro,
                   Mezcla mezcla) {
  // An empty rectangle paints nothing, which also keeps the divisions below from dividing by zero.
  if (rd.width() <= 0 || rd.height() <= 0 || ro.width() <= 0 || ro.height() <= 0) return;
  const QImage fuente = En32Bits(origen);
  // Clipping narrows only the loop limits. The source position is still measured from the
  // unclipped corner of rd, so a picture that hangs over the edge is cut and not shifted.
  const int x0 = std::max(rd.left(), 0);
  const int x1 = std::min(rd.left() + rd.width(), destino.width());
  const int y0 = std::max(rd.top(), 0);
  const int y1 = std::min(rd.top() + rd.height(), destino.height());
  if (x0 >= x1 || y0 >= y1) return;
  // Each destination column's source column, once for the whole rectangle;
  // -1 where it falls outside the source picture.
  std::vector<int> columnas(static_cast<size_t>(x1 - x0));
  for (int x = x0; x < x1; ++x) {
    // With 4 source columns stretched over 10, the destination column at offset 5 reads source
    // column 5 * 4 / 10 = 2. The product is made in 64 bits before dividing.
    const int64_t fx = ro.left() + static_cast<int64_t>(x - rd.left()) * ro.width() / rd.width();
    columnas[static_cast<size_t>(x - x0)] = fx < 0 || fx >= fuente.width() ? -1 : static_cast<int>(fx);
  }
  for (int y = y0; y < y1; ++y) {
    const int64_t fy = ro.top() + static_cast<int64_t>(y - rd.top()) * ro.height() / rd.height();
    if (fy < 0 || fy >= fuente.height()) continue;
    const auto* linea = reinterpret_cast<const QRgb*>(fuente.constScanLine(static_cast<int>(fy)));
    auto* salida = reinterpret_cast<QRgb*>(destino.scanLine(y)) + x0;
    const int n = x1 - x0;
    // Copia replaces the pixel, Y keeps the bits both have, and O joins them: red 0xffC80000 with
    // cyan 0xff006464 gives 0xffC86464. Y sets the alpha byte again because the AND could clear
    // it. Pixels whose source column is -1 stay as they were.
    switch (mezcla) {
      case Mezcla::Copia:
        for (int i = 0; i < n; ++i)
          if (columnas[i] >= 0) salida[i] = linea[columnas[i]];
        break;
      case Mezcla::Y:
        for (int i = 0; i < n; ++i)
          if (columnas[i] >= 0) salida[i] = (salida[i] & linea[columnas[i]]) | 0xff000000U;
        break;
      case Mezcla::O:
        for (int i = 0; i < n; ++i)
          if (columnas[i] >= 0) salida[i] |= linea[columnas[i]];
        break;
    }
  }
}

void RellenaCaja(QImage& destino, int x1, int y1, int x2, int y2, QRgb color) {
  // The corners are put in order before clipping, so callers may pass them either way round.
  const int xa = std::max(std::min(x1, x2), 0);
  const int xb = std::min(std::max(x1, x2), destino.width() - 1);
  const int ya = std::max(std::min(y1, y2), 0);
  const int yb = std::min(std::max(y1, y2), destino.height() - 1);
  // A box wholly beside the picture fills nothing.
  if (xa > xb || ya > yb) return;
  for (int y = ya; y <= yb; ++y) {
    auto* linea = reinterpret_cast<QRgb*>(destino.scanLine(y));
    std::fill(linea + xa, linea + xb + 1, color | 0xff000000U);
  }
}

// The base width is the picture width rounded to a multiple of 4, and adding the step gives the
// shown width. For 400 the result is 17 - 400 = -383, which leaves 17 pixels.
int PasoMinimoPara(int anchoPicI) { return 17 - Redondea(anchoPicI / 4.0) * 4; }

GeometriaAnaglifo CalculaGeometria(QSize picI, QSize ventana, int paso, int x, int y) {
  GeometriaAnaglifo g;
  g.w0 = Redondea(picI.width() / 4.0) * 4;
  g.h0 = Redondea(picI.height() / 4.0) * 4;
  // A picture too small to round to 4 pixels returns with w still 0; ComponeAnaglifo tests for
  // that and leaves only the background.
  if (g.w0 <= 0 || g.h0 <= 0) return g;
  paso = std::max(paso, PasoMinimoPara(picI.width()));
  // The height grows in proportion to the width, in multiples of 4. A 400 x 300 picture with step
  // 80 gives 80 * 300 / 400 = 60, so it is shown at 480 x 360 and porcentaje is 120. A negative
  // step shrinks the height too, hence the lower limit of 1 below.
  const int dH = Redondea(Div(static_cast<int64_t>(paso) * g.h0, g.w0) / 4.0) * 4;
  g.w = g.w0 + paso;
  g.h = std::max(g.h0 + dH, 1);
  g.porcentaje = Redondea(100.0 * g.w / g.w0);
  const int hw = Div(g.w, 2);
  const int hh = Div(g.h, 2);
  const int cx = Redondea(ventana.width() / 4.0) * 2;
  const int cy = Redondea(ventana.height() / 4.0) * 2;
  // QRect built from two points includes both corners, hence the -1. Each box is thus 2 * hw by 2
  // * hh pixels, and opposite signs of x and y set the boxes 2 * x and 2 * y apart.
  g.derecha = QRect(QPoint(cx - hw + x, cy - hh + y), QPoint(cx + hw + x - 1, cy + hh + y - 1));
  g.izquierda = QRect(QPoint(cx - hw - x, cy - hh - y), QPoint(cx + hw - x - 1, cy + hh - y - 1));
  // The offset is turned back into source pixels: with x = 12, w0 = 400 and w = 480 it is 12 * 400
  // / 480 = 10. ComponeAnaglifo doubles it, since the boxes lie 24 apart and 20 source columns
  // fill that strip.
  g.sx = Div(static_cast<int64_t>(std::abs(x)) * g.w0, g.w);
  g.sy = Div(static_cast<int64_t>(std::abs(y)) * g.h0, g.h);
  return g;
}

GeometriaAnaglifo ComponeAnaglifo(QImage& ventana, const Filtradas& f, int modo, int paso, int x,
                                  int y) {
  const QRgb fondo = ColorFondo(f, modo) | 0xff000000U;
  ventana.fill(fondo);
  const GeometriaAnaglifo g = CalculaGeometria(f.izquierda.size(), ventana.size(), paso, x, y);
  if (g.w <= 0) return g;
  const QImage& picI = f.izquierda;
  const QImage& picD = f.derecha;
  const int RL = g.derecha.left(), RT = g.derecha.top();
  const int RR = RL + g.derecha.width(), RB = RT + g.derecha.height();
  const int LL = g.izquierda.left(), LT = g.izquierda.top();
  const int LR = LL + g.izquierda.width(), LB = LT + g.izquierda.height();
  const QRect todo(0, 0, g.w0, g.h0);
  PintaEstirado(ventana, QRect(RL, RT, g.w, g.h), picD, todo, Mezcla::Copia);
  // In this mode the left picture is AND-ed on and the edge strips are left without any fill.
  if (modo == Original) {
    PintaEstirado(ventana, QRect(LL, LT, g.w, g.h), picI, todo, Mezcla::Y);
    return g;
  }
  PintaEstirado(ventana, QRect(LL, LT, g.w, g.h), picI, todo, Mezcla::O);
  const QRgb cR = Esquina(picD);
  const QRgb cL = Esquina(picI);
  const int sx2 = 2 * g.sx;
  const int sy2 = 2 * g.sy;
  // The right box lies further left here. The strip only it covers is filled with the left
  // picture's corner colour and the right picture is OR-ed on again, so the strip looks as if the
  // other picture went on beneath it. The far side does the same with the roles swapped. The fill
  // must come first, as it wipes what was there.
  if (x < 0) {
    const int ax = 2 * -x;
    RellenaCaja(ventana, RL, RT, LL - 1, RB - 1, cL);
    PintaEstirado(ventana, QRect(RL, RT, ax, g.h), picD, QRect(0, 0, sx2, g.h0), Mezcla::O);
    RellenaCaja(ventana, RR, LT, LR - 1, LB - 1, cR);
    PintaEstirado(ventana, QRect(RR, LT, ax, g.h), picI, QRect(g.w0 - sx2, 0, sx2, g.h0), Mezcla::O);
    // When the boxes no longer overlap, the fills above have also coloured the gap between them,
    // so it goes back to the background.
    if (RR < LL) RellenaCaja(ventana, RR, std::min(RT, LT), LL, std::max(LB, RB), fondo);
  } else if (x > 0) {
    const int ax = 2 * x + 2;
    RellenaCaja(ventana, LL, LT, RL - 1, LB - 1, cR);
    PintaEstirado(ventana, QRect(LL, LT, ax, g.h + 2), picI, QRect(0, 0, sx2, g.h0), Mezcla::O);
    RellenaCaja(ventana, LR, RT, RR - 1, RB - 1, cL);
    PintaEstirado(ventana, QRect(LR, RT, ax, g.h + 2), picD, QRect(g.w0 - sx2, 0, sx2, g.h0), Mezcla::O);
    // The strip before this starts at LR and is 2 * x + 2 columns wide, so it reaches RR + 1.
    // These two columns beyond the right box are returned to the background.
    RellenaCaja(ventana, RR, RT, RR + 1, RB, fondo);
    if (LR < RL) RellenaCaja(ventana, LR, std::min(RT, LT), RL, std::max(LB, RB), fondo);
  }
  // The same treatment for the strips above and below. It runs after the sideways one and repaints
  // the corners where both kinds of strip meet.
  if (y < 0) {
    const int ay = 2 * -y;
    RellenaCaja(ventana, RL, RT, RR - 1, LT - 1, cL);
    PintaEstirado(ventana, QRect(RL, RT, g.w, ay), picD, QRect(0, 0, g.w0, sy2), Mezcla::O);
    RellenaCaja(ventana, LL, RB, LR - 1, LB - 1, cR);
    PintaEstirado(ventana, QRect(LL, RB, g.w, ay), picI, QRect(0, g.h0 - sy2, g.w0, sy2), Mezcla::O);
    if (RB < LT) RellenaCaja(ventana, std::min(RL, LL), RB, std::max(LR, RR), LT, fondo);
  } else if (y > 0) {
    const int ay = 2 * y;
    RellenaCaja(ventana, LL, LT, LR - 1, RT - 1, cR);
    PintaEstirado(ventana, QRect(LL, LT, g.w, ay), picI, QRect(0, 0, g.w0, sy2), Mezcla::O);
    RellenaCaja(ventana, RL, LB, RR - 1, RB - 1, cL);
    PintaEstirado(ventana, QRect(RL, LB, g.w, ay), picD, QRect(0, g.h0 - sy2, g.w0, sy2), Mezcla::O);
    if (LB < RT) RellenaCaja(ventana, std::min(RL, LL), LB, std::max(LR, RR), RT, fondo);
  }
  return g;
}

void ComponeLadoALado(QImage& ventana, const QImage& imagenI, const QImage& imagenD,
                      const Ganancias& g, bool paralelo, int x, int y) {
  Esquinas nada;
  // The gains are written into the pixels in place, so they work on deep copies and the loaded
  // pictures keep their values.
  QImage picI = En32Bits(imagenI).copy();
  QImage picD = En32Bits(imagenD).copy();
  AplicaFiltro(Filtro::Ganancias, picI, g, nada);
  AplicaFiltro(Filtro::Ganancias, picD, g, nada);
  const QRgb fondo = picI.isNull() ? qRgb(0, 0, 0) : picI.pixel(0, 0);
  ventana.fill(fondo | 0xff000000U);
  const int w0 = picI.width();
  const int h0 = picI.height();
  // A positive x widens both cells beyond the source. With w0 = 400 and x = 20 each cell is 420
  // wide: the first reads columns 0 to 419 and the second -20 to 399, and the columns that do not
  // exist show the background. With x = -20 the cells are 380 wide and crop the pictures instead.
  const int w = w0 + x;
  if (w <= 0 || h0 <= 0) return;
  const int cx = Div(ventana.width(), 2);
  const int cy = Div(ventana.height(), 2);
  const int arriba = cy - Div(h0, 2);
  // In the parallel view the left picture stands on the left; otherwise the two change places for
  // crossed viewing.
  const QImage& primera = paralelo ? picI : picD;
  const QImage& segunda = paralelo ? picD : picI;
  PintaEstirado(ventana, QRect(cx - w - x, arriba + Div(y, 2), w, h0), primera, QRect(0, 0, w, h0), Mezcla::Copia);
  PintaEstirado(ventana, QRect(cx, arriba - Div(y, 2), w, h0), segunda, QRect(-x, 0, w, h0), Mezcla::Copia);
}

Disparidad CalculaDisparidad(Disparidad previa, int a, int b, const Pantalla& pantalla, int fw,
                             int fh, double distanciaCm) {
  if (distanciaCm == 0 || fw <= 0 || fh <= 0) return previa;
  const double escala = pantalla.pulgadas ? 2.54 : 1.0;
  const double anchoCm = pantalla.ancho * escala;
  const double altoCm = pantalla.alto * escala;
  constexpr double kMinutos = 180.0 / std::numbers::pi * 60.0;
  Disparidad d;
  // Pixels become centimetres on the screen, then an angle. For a = 20 on a window 1000 pixels
  // wide, a 50 cm screen and a distance of 40 cm, that is 1 cm, and atan(1 / 40) gives 85.9
  // minutes.
  d.x = RedondeaDecimales(std::atan(a * anchoCm / fw / distanciaCm) * kMinutos, 1);
  d.y = RedondeaDecimales(std::atan(b * altoCm / fh / distanciaCm) * kMinutos, 1);
  return d;
}

QString TextoDisparidad(const QString& palabra, const Disparidad& d) {
  QString t = palabra + QStringLiteral(" X = ") + TextoLocal(static_cast<float>(d.x)) + u'\'';
  // The vertical part is added only when it is not zero, so a purely sideways offset gives the
  // short text.
  if (d.y != 0)
    t += QStringLiteral("       ") + palabra + QStringLiteral(" Y = ") + TextoLocal(static_cast<float>(d.y)) + u'\'';
  return t;
}

// The right picture copied and the left OR-ed onto it. The filtering makes
// both at the left picture's size, so one pass over the board reads each
// pixel's source from both.
void PintaVistaAnaglifo(QImage& pizarra, const Filtradas& f) {
  const QRect todo(0, 0, pizarra.width(), pizarra.height());
  const QImage derecha = En32Bits(f.derecha);
  const QImage izquierda = En32Bits(f.izquierda);
  // The quick pass below uses one column table and one row number for both pictures, which holds
  // only when their sizes match. Otherwise each picture is stretched by itself.
  if (todo.isEmpty() || derecha.isNull() || derecha.size() != izquierda.size()) {
    PintaEstirado(pizarra, todo, derecha, derecha.rect(), Mezcla::Copia);
    PintaEstirado(pizarra, todo, izquierda, izquierda.rect(), Mezcla::O);
    return;
  }
  const int ancho = todo.width();
  std::vector<int> columnas(static_cast<size_t>(ancho));
  for (int x = 0; x < ancho; ++x)
    columnas[static_cast<size_t>(x)] = static_cast<int>(static_cast<int64_t>(x) * derecha.width() / ancho);
  for (int y = 0; y < todo.height(); ++y) {
    const int fy = static_cast<int>(static_cast<int64_t>(y) * derecha.height() / todo.height());
    const auto* d = reinterpret_cast<const QRgb*>(derecha.constScanLine(fy));
    const auto* i = reinterpret_cast<const QRgb*>(izquierda.constScanLine(fy));
    auto* salida = reinterpret_cast<QRgb*>(pizarra.scanLine(y));
    for (int x = 0; x < ancho; ++x) salida[x] = d[columnas[x]] | i[columnas[x]];
  }
}

void PintaVistaOriginal(QImage& pizarra, const QImage& imagenI, const QImage& imagenD) {
  const QRect todo(0, 0, pizarra.width(), pizarra.height());
  // White leaves the other operand of an AND unchanged, so if the left picture is null the right
  // one still shows in its own colours.
  pizarra.fill(Qt::white);
  PintaEstirado(pizarra, todo, imagenI, imagenI.rect(), Mezcla::Copia);
  PintaEstirado(pizarra, todo, imagenD, imagenD.rect(), Mezcla::Y);
}

void PintaVistaLadoALado(QImage& pizarra, const QImage& imagenI, const QImage& imagenD,
                         const Ganancias& g, bool paralelo) {
  Esquinas nada;
  QImage picI = En32Bits(imagenI).copy();
  QImage picD = En32Bits(imagenD).copy();
  AplicaFiltro(Filtro::Ganancias, picI, g, nada);
  AplicaFiltro(Filtro::Ganancias, picD, g, nada);
  pizarra.fill((picI.isNull() ? qRgb(0, 0, 0) : picI.pixel(0, 0)) | 0xff000000U);
  if (picI.width() <= 0) return;
  const int mitad = Div(pizarra.width(), 2);
  // Each picture fills half the board's width and keeps its proportions: on a 200 x 100 board a
  // 400 x 200 picture becomes 100 x 50 and starts at row 25. One taller than the board is clipped
  // by PintaEstirado.
  const int h = Div(static_cast<int64_t>(picI.height()) * mitad, picI.width());
  const int arriba = Div(pizarra.height(), 2) - Div(h, 2);
  const QImage& primera = paralelo ? picI : picD;
  const QImage& segunda = paralelo ? picD : picI;
  PintaEstirado(pizarra, QRect(0, arriba, mitad, h), primera, primera.rect(), Mezcla::Copia);
  PintaEstirado(pizarra, QRect(mitad, arriba, mitad, h), segunda, segunda.rect(), Mezcla::Copia);
}

}  // namespace zev::vision3d
