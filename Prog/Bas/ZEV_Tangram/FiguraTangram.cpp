/*
 * Reads and writes figure files, places a figure on the board and computes how a piece snaps to
 * it. Bytes become a FicheroFigura, CentraFigura derives the board coordinates from it, and
 * CalculaRectasModelo then builds the edge table that EncajeAristas takes. CentraFigura empties
 * that table, so the edges must be rebuilt after every placement. LineasModelo and
 * PuntosComprobacion read the placed figure for drawing and for the solution scan. Piece arrays
 * are indexed from 1 to kPiezas, leaving element 0 unused.
 */
#include "FiguraTangram.h"

#include <QList>

#include <cmath>
#include <limits>

namespace zev::tangram {
namespace {

// The snap reach in board units. Comparisons are strict, so a distance of exactly 300 does not
// snap.
constexpr int kEncaje = 300;

// The whole numbers of the text in order, across commas and line ends;
// nothing at the first field that is not one.
std::optional<std::vector<long long>> Numeros(const QByteArray& bytes) {
  std::vector<long long> v;
  QByteArray limpio = bytes;
  // CR LF turns into two line ends; the blank line between them is skipped below, so CR, LF and CR
  // LF files all read alike.
  limpio.replace('\r', '\n');
  for (const QByteArray& linea : limpio.split('\n')) {
    if (linea.trimmed().isEmpty()) continue;
    for (const QByteArray& campo : linea.split(',')) {
      bool ok = false;
      const double d = campo.trimmed().toDouble(&ok);
      if (!ok || !std::isfinite(d) || std::abs(d) > 1e9) return std::nullopt;
      v.push_back(static_cast<long long>(std::nearbyint(d)));
    }
  }
  return v;
}

}  // namespace

std::optional<FicheroFigura> LeeFicheroFigura(const QByteArray& bytes) {
  const auto numeros = Numeros(bytes);
  if (!numeros || numeros->empty()) return std::nullopt;
  const std::vector<long long>& v = *numeros;
  const long long n = v[0];
  if (n < 1 || n > kMaxPuntos) return std::nullopt;
  // The count, three numbers a point and three a piece: a square of 4 points needs 1 + 12 + 21 =
  // 34. Numbers beyond these are ignored.
  const size_t necesarios = 1 + 3 * static_cast<size_t>(n) + 3 * kPiezas;
  if (v.size() < necesarios) return std::nullopt;
  FicheroFigura f;
  size_t k = 1;
  for (long long i = 0; i < n; ++i, k += 3) {
    f.puntos.emplace_back(static_cast<int>(v[k]), static_cast<int>(v[k + 1]));
    // Any nonzero flag becomes 1, so a file read and written again may differ from the original
    // here.
    f.mover.push_back(v[k + 2] != 0 ? 1 : 0);
  }
  for (int p = 1; p <= kPiezas; ++p, k += 3) {
    if (v[k + 2] < 1 || v[k + 2] > 8) return std::nullopt;
    f.centros[p] = {static_cast<int>(v[k]), static_cast<int>(v[k + 1])};
    f.codigos[p] = static_cast<int>(v[k + 2]);
  }
  return f;
}

// Writes without checking: a figure with no points gives a count of 0, which LeeFicheroFigura
// rejects. A missing move flag is written as 0.
QByteArray BytesFigura(const FicheroFigura& f) {
  QByteArray b = QByteArray::number(static_cast<qlonglong>(f.puntos.size())) + "\r\n";
  for (size_t i = 0; i < f.puntos.size(); ++i)
    b += QByteArray::number(f.puntos[i].x()) + ',' + QByteArray::number(f.puntos[i].y()) + ',' +
         QByteArray::number(i < f.mover.size() ? f.mover[i] : 0) + "\r\n";
  for (int p = 1; p <= kPiezas; ++p)
    b += QByteArray::number(f.centros[p].x()) + ',' + QByteArray::number(f.centros[p].y()) + ',' +
         QByteArray::number(f.codigos[p]) + "\r\n";
  return b;
}

FicheroFigura CuadradoDefecto(const FicheroFigura& anterior, double W, double H, double tamano) {
  FicheroFigura f = anterior;
  // Half the side. For W = 8000, H = 6000 and tamano = 100, E is 1500 and the square runs from
  // (2500, 1500) to (5500, 4500), with every centre at (4000, 3000).
  const double E = 15.0 * tamano;
  f.puntos = {{Redondea(W / 2 - E), Redondea(H / 4)},
              {Redondea(W / 2 + E), Redondea(H / 4)},
              {Redondea(W / 2 + E), Redondea(H / 4 + 2 * E)},
              {Redondea(W / 2 - E), Redondea(H / 4 + 2 * E)}};
  f.mover.assign(4, 0);
  // The seeds of the silhouette's fill must lie inside it: the solution
  // of whatever figure was read before would flood the whole board from
  // outside the square, so every centre is put at the square's middle.
  for (int k = 1; k <= kPiezas; ++k) {
    f.centros[k] = {Redondea(W / 2), Redondea(H / 4 + E)};
    // A figure never filled in has orientation 0, which the file reader would refuse.
    if (f.codigos[k] < 1 || f.codigos[k] > 8) f.codigos[k] = 1;
  }
  return f;
}

// Works from the stored points each time, so repeated calls do not pile up rounding errors.
void CentraFigura(FiguraTangram& f, double W, double H, double tamano, bool muestra) {
  const float s = static_cast<float>(tamano / 100.0);
  const FicheroFigura& d = f.fichero;
  f.pantalla.clear();
  for (const QPoint& p : d.puntos) f.pantalla.emplace_back(Redondea(p.x() * s), Redondea(p.y() * s));
  for (int k = 1; k <= kPiezas; ++k) f.solucion[k] = {Redondea(d.centros[k].x() * s), Redondea(d.centros[k].y() * s)};
  // The box starts empty, so that a figure stored at negative coordinates
  // is centred as well as any other.
  double minX = std::numeric_limits<double>::max(), minY = minX;
  double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
  for (const QPoint& p : f.pantalla) {
    minX = std::min(minX, double(p.x()));
    maxX = std::max(maxX, double(p.x()));
    minY = std::min(minY, double(p.y()));
    maxY = std::max(maxY, double(p.y()));
  }
  // Without points the box would keep its extreme start values and ruin the offsets.
  if (f.pantalla.empty()) minX = maxX = minY = maxY = 0;
  const double cx = Redondea(minX + (maxX - minX) / 2), cy = Redondea(minY + (maxY - minY) / 2);
  const double tx = W / 2, ty = (muestra ? 0.5 : 0.4) * H;
  // One whole-number shift for outline, solution and box keeps them aligned. A scaled outline from
  // x = 0 to 500 has its centre at 250; with W = 8000 the shift is 3750 and the box becomes 3750
  // to 4250.
  const int ox = Redondea(tx - cx), oy = Redondea(ty - cy);
  for (QPoint& p : f.pantalla) p += QPoint(ox, oy);
  for (int k = 1; k <= kPiezas; ++k) f.solucion[k] += QPoint(ox, oy);
  f.minX = static_cast<float>(minX + ox);
  f.maxX = static_cast<float>(maxX + ox);
  f.minY = static_cast<float>(minY + oy);
  f.maxY = static_cast<float>(maxY + oy);
  f.centroX = cx + ox;
  f.centroY = cy + oy;
  f.aristas.clear();
}

void CalculaRectasModelo(FiguraTangram& f) {
  const size_t n = f.fichero.puntos.size();
  if (f.pantalla.size() < n || n == 0) return;
  // Drops the closing point of an earlier call before adding it anew, so the function can be
  // repeated on the same placement.
  f.pantalla.resize(n);
  f.pantalla.push_back(f.pantalla[0]);
  f.aristas.clear();
  for (size_t i = 0; i < n; ++i) {
    Arista a;
    a.a = f.pantalla[i];
    a.b = f.pantalla[i + 1];
    const double dx = double(a.b.x()) - a.a.x(), dy = double(a.b.y()) - a.a.y();
    // Coordinates are whole numbers, so this means dx is 0; the slope is then left at 0 rather
    // than divided by zero.
    a.vertical = std::abs(dx) < 0.001;
    const double largo = std::hypot(dx, dy);
    if (!a.vertical) a.pendiente = dy / dx;
    if (largo > 0) {
      // (la, lb) is the unit normal: an edge running (300, 400) has length 500 and gives (-0.8,
      // 0.6).
      a.la = -dy / largo;
      a.lb = dx / largo;
      a.lc = a.la * a.a.x() + a.lb * a.a.y();
    }
    f.aristas.push_back(a);
  }
}

std::vector<std::pair<QPoint, QPoint>> LineasModelo(const FiguraTangram& f) {
  std::vector<std::pair<QPoint, QPoint>> lineas;
  const size_t n = f.fichero.puntos.size();
  if (n == 0 || f.pantalla.size() < n) return lineas;
  size_t inicio = 0;
  for (size_t i = 1; i < n; ++i) {
    // With 7 points and the flag set on point 4, no line joins 3 to 4, and the closing line goes
    // from 6 back to 4. The flag of point 0 is not consulted.
    if (i < f.fichero.mover.size() && f.fichero.mover[i] != 0) inicio = i;
    else lineas.emplace_back(f.pantalla[i - 1], f.pantalla[i]);
  }
  lineas.emplace_back(f.pantalla[n - 1], f.pantalla[inicio]);
  return lineas;
}

std::optional<QPoint> EncajeVertices(const std::vector<QPoint>& actual, const std::vector<QPoint>& contorno,
                                     const std::vector<std::vector<QPoint>>& colocadas) {
  double mejor = kEncaje + 1;
  std::optional<QPoint> cambio;
  const auto prueba = [&](const QPoint& destino) {
    for (const QPoint& v : actual) {
      const double d = std::hypot(double(destino.x()) - v.x(), double(destino.y()) - v.y());
      // The strict comparison keeps the earlier candidate on a tie, which is why the outline is
      // tried before the placed pieces.
      if (d < kEncaje && d < mejor) {
        mejor = d;
        cambio = destino - v;
      }
    }
  };
  for (const QPoint& p : contorno) prueba(p);
  for (const auto& otra : colocadas)
    for (const QPoint& p : otra) prueba(p);
  return cambio;
}

// Returns the first edge and vertex within reach, in table order, not the nearest.
std::optional<QPoint> EncajeAristas(const std::vector<QPoint>& actual, const std::vector<Arista>& aristas) {
  for (const Arista& a : aristas) {
    for (const QPoint& v : actual) {
      if (a.vertical) {
        const int diff = a.a.x() - v.x();
        if (std::abs(diff) < kEncaje) return QPoint(diff, 0);
        continue;
      }
      // A vertex near the edge, its foot on the edge, moves straight onto
      // the edge's line.
      const double dx = double(a.b.x()) - a.a.x(), dy = double(a.b.y()) - a.a.y();
      const double largo2 = dx * dx + dy * dy;
      if (largo2 <= 0) continue;
      // Position of the vertex's foot along the edge, 0 at a and 1 at b. For an edge from (0, 0)
      // to (1000, 0) and a vertex at (400, 120), t is 0.4, the foot is (400, 0) and the shift (0,
      // -120).
      const double t = ((v.x() - a.a.x()) * dx + (v.y() - a.a.y()) * dy) / largo2;
      if (t < 0 || t > 1) continue;
      const double px = a.a.x() + t * dx, py = a.a.y() + t * dy;
      const double dist = std::hypot(px - v.x(), py - v.y());
      if (dist < kEncaje) return QPoint(Redondea(px - v.x()), Redondea(py - v.y()));
    }
  }
  return std::nullopt;
}

std::vector<std::pair<double, double>> PuntosComprobacion(const FiguraTangram& f, double paso) {
  std::vector<std::pair<double, double>> puntos;
  // Written this way so that NaN is refused along with zero and negative steps.
  if (!(paso > 0)) return puntos;
  const int nx = static_cast<int>(std::floor((f.maxX - f.minX) / paso));
  const int ny = static_cast<int>(std::floor((f.maxY - f.minY) / paso));
  // The extra step carries the scan past the far side: a width of 1000 at step 300 gives nx = 3
  // and offsets 0 to 1200.
  for (int i = 0; i <= nx + 1; ++i)
    for (int j = 0; j <= ny + 1; ++j) puntos.emplace_back(f.minX + i * paso, f.minY + j * paso);
  return puntos;
}

}  // namespace zev::tangram
