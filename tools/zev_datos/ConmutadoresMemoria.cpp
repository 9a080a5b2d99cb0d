/*
 * Builds the toggle pictures of the memory exercise as a list of file names and images.
 * DibujaConmutadoresMemoria calls one helper for each kind of toggle, and each helper passes a
 * drawing lambda to the local Celda, which fixes the "on" colour and leaves the frame to
 * celda::Celda. The lambda runs before that call returns, so capturing by reference is enough.
 * GrabaConmutadoresMemoria hands the finished list to GrabaImagenesPng.
 */
#include "ConmutadoresMemoria.h"

#include "CeldaConmutador.h"

#include "GraficosMemoria.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>

#include <functional>

#include "PaginaAyuda.h"

namespace zev {
namespace {

using celda::kLado;
using celda::kRojo;
using celda::kTinta;
using celda::Texto;

const QColor kEncendido(52, 92, 120);

QImage Celda(bool encendido, const std::function<void(QPainter&)>& dibuja) {
  return celda::Celda(kEncendido, encendido, dibuja);
}

QImage Pausa(bool con) {
  return Celda(con, [con](QPainter& p) {
    if (con) {
      p.fillRect(QRectF(32, 26, 11, 44), kTinta);
      p.fillRect(QRectF(53, 26, 11, 44), kTinta);
      return;
    }
    // The triangle is filled by the brush and outlined by the ink pen that Celda left set, so it
    // comes out slightly larger than its three points.
    QPolygonF play{QPointF(34, 24), QPointF(72, 48), QPointF(34, 72)};
    p.setBrush(kTinta);
    p.drawPolygon(play);
  });
}

QImage Sonido(bool con) {
  return Celda(con, [con](QPainter& p) {
    p.setBrush(kTinta);
    p.drawPolygon(QPolygonF{QPointF(18, 38), QPointF(32, 38), QPointF(48, 22), QPointF(48, 74), QPointF(32, 58),
                            QPointF(18, 58)});
    p.setBrush(Qt::NoBrush);
    if (con) {
      // Angles are in sixteenths of a degree: both arcs run from -60 to +60 degrees, and both are
      // centred on y = 48, the middle of the cell.
      p.drawArc(QRectF(44, 34, 20, 28), -60 * 16, 120 * 16);
      p.drawArc(QRectF(44, 24, 34, 48), -60 * 16, 120 * 16);
      return;
    }
    p.setPen(QPen(kRojo, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(58, 36, 78, 60);
    p.drawLine(78, 36, 58, 60);
  });
}

// A content: its kind lettered, or its first picture.
QImage Contenido(int c, const std::vector<GraficoMemoria>& items) {
  return Celda(true, [c, &items](QPainter& p) {
    const QRectF caja(12, 12, kLado - 24, kLado - 24);
    switch (c) {
      case 0: Texto(p, caja, QStringLiteral("123"), 30); return;
      case 1: Texto(p, caja, QStringLiteral("ABC"), 28); return;
      case 2: Texto(p, caja, QStringLiteral("\u2605\u2660"), 34); return;
      case 3: Texto(p, caja, QStringLiteral("\u2648"), 48); return;
      default: break;
    }
    // Contents 4 to 7 take their picture by file name, so c = 5 looks for AM0_1.png. These names
    // must match those from DibujaGraficosMemoria; without a match the cell stays empty. A c above
    // 7 would read past the table.
    const char* raiz[] = {"CM0_9.png", "AM0_1.png", "MM0_1.png", "BM0_1.png"};
    for (const GraficoMemoria& g : items)
      if (g.nombre == QLatin1String(raiz[c - 4])) p.drawImage(caja, g.imagen);
  });
}

// The tests: Escala, a row of growing cells; Posición, a grid with one cell
// marked; Parejas, two pairs of equal marks.
QImage Prueba(int t) {
  return Celda(true, [t](QPainter& p) {
    p.setBrush(Qt::NoBrush);
    if (t == 0) {
      // Height grows as much as the top rises, so the cells share a base line: i = 0 spans 64 to
      // 78 and i = 3 spans 28 to 78.
      for (int i = 0; i < 4; ++i) p.drawRect(QRectF(14 + i * 18, 64 - i * 12, 14, 14 + i * 12));
      return;
    }
    for (int f = 0; f < 3; ++f)
      for (int c = 0; c < 3; ++c) p.drawRect(QRectF(20 + c * 19, 20 + f * 19, 17, 17));
    p.setBrush(kTinta);
    if (t == 1) {
      p.drawEllipse(QPointF(48, 48), 5, 5);
      return;
    }
    // The marks sit in the corner cells of the grid: the first centre is 20 + 17 / 2 = 28.5 and
    // the last 20 + 2 * 19 + 8.5 = 66.5.
    p.drawEllipse(QPointF(28.5, 28.5), 5, 5);
    p.drawEllipse(QPointF(66.5, 66.5), 5, 5);
    p.drawRect(QRectF(62, 24, 9, 9));
    p.drawRect(QRectF(24, 62, 9, 9));
  });
}

QImage Nivel(int n, const QString& letra) {
  return Celda(true, [n, letra](QPainter& p) { Texto(p, QRectF(0, 0, kLado, kLado), letra + QString::number(n + 1), 38); });
}

QString Nombre(const char* raiz, int k) { return QStringLiteral("Memoria%1%2.png").arg(QLatin1String(raiz)).arg(k); }

}  // namespace

std::vector<ConmutadorMemoria> DibujaConmutadoresMemoria() {
  std::vector<ConmutadorMemoria> g;
  for (int v = 0; v < 2; ++v) {
    g.push_back({Nombre("Pau", v), Pausa(v == 1)});
    g.push_back({Nombre("Son", v), Sonido(v == 1)});
  }
  // Drawn once here and lent to the eight Contenido calls, which only read it.
  const std::vector<GraficoMemoria> items = DibujaGraficosMemoria();
  for (int c = 0; c < 8; ++c) g.push_back({Nombre("Con", c), Contenido(c, items)});
  for (int t = 0; t < 3; ++t) g.push_back({Nombre("Tip", t), Prueba(t)});
  for (int n = 0; n < 2; ++n) {
    g.push_back({Nombre("Niv", n), Nivel(n, QStringLiteral("L"))});
    // The "N" pictures follow the "L" ones by an offset of 2, so n = 1 gives MemoriaNiv3.png with
    // the caption "N2".
    g.push_back({Nombre("Niv", n + 2), Nivel(n, QStringLiteral("N"))});
  }
  return g;
}

Resultado GrabaConmutadoresMemoria(const QString& carpeta) {
  return GrabaImagenesPng(carpeta, DibujaConmutadoresMemoria());
}

}  // namespace zev
