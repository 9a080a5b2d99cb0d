/*
 * Draws the 21 toggle pictures in memory and hands them over to be written as PNG files. Each
 * small function turns a state into a lambda that holds just the strokes, and the local Celda
 * passes it to celda::Celda together with the one lit colour used here. The strokes are laid out
 * on a square running from 0 to kLado on both axes. DibujaGraficosZodivu pairs each image with its
 * file name, and GrabaGraficosZodivu saves that list.
 */
#include "GraficosZodivu.h"

#include "CeldaConmutador.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <vector>

#include "PaginaAyuda.h"

namespace zev {
namespace {

using celda::kLado;
using celda::kRojo;
using celda::kTinta;
using celda::Texto;

const QColor kEncendido(90, 71, 112);

// Choices where neither side means off, such as the kind of characters or the level, pass true for
// every value; only real on/off toggles pass their state.
QImage Celda(bool encendido, const std::function<void(QPainter&)>& dibuja) {
  return celda::Celda(kEncendido, encendido, dibuja);
}

// Rises from the lower left to the upper right, 18 pixels in from the edges. Call it after the
// symbol, or the symbol is painted over the stroke; the thick red pen stays set afterwards.
void Tachado(QPainter& p) {
  p.setPen(QPen(kRojo, 6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(18, kLado - 18, kLado - 18, 18);
}

// Pause: two bars; without pause, a run of groups one after another.
QImage Pausa(bool con) {
  return Celda(con, [con](QPainter& p) {
    if (con) {
      p.fillRect(QRectF(32, 26, 11, 44), kTinta);
      p.fillRect(QRectF(53, 26, 11, 44), kTinta);
      return;
    }
    // Blocks 14 wide start at x = 18, 40 and 62, so the gaps are 8 pixels; the arrow below spans
    // about the same width.
    for (int k = 0; k < 3; ++k) p.fillRect(QRectF(18 + k * 22, 40, 14, 16), kTinta);
    p.drawLine(QPointF(18, 68), QPointF(78, 68));
    p.drawLine(QPointF(78, 68), QPointF(70, 62));
    p.drawLine(QPointF(78, 68), QPointF(70, 74));
  });
}

QImage Capitales(bool con) {
  return Celda(con, [con](QPainter& p) {
    Texto(p, QRectF(0, 0, kLado, kLado), con ? QStringLiteral("ABC") : QStringLiteral("abc"), 30);
  });
}

// Frames: the group inside the outline the run draws around it.
QImage Marcos(bool con) {
  return Celda(con, [con](QPainter& p) {
    Texto(p, QRectF(0, 0, kLado, kLado), QStringLiteral("ab"), 32);
    if (con) {
      p.setPen(QPen(kTinta, 4));
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(20, 28, 56, 40));
    } else {
      // Same rectangle as in the framed state, so the two pictures differ just in the pen and in
      // the cell.
      p.setPen(QPen(kTinta, 2, Qt::DotLine));
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(20, 28, 56, 40));
    }
  });
}

// Sequence: numbered steps in order; random: a die.
QImage Seleccion(bool azar) {
  return Celda(true, [azar](QPainter& p) {
    if (!azar) {
      Texto(p, QRectF(0, 16, kLado, 40), QStringLiteral("1 2 3"), 24);
      p.drawLine(QPointF(22, 66), QPointF(74, 66));
      p.drawLine(QPointF(74, 66), QPointF(66, 60));
      p.drawLine(QPointF(74, 66), QPointF(66, 72));
      return;
    }
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(24, 24, 48, 48), 8, 8);
    // The outline above needs a pen; the five pips are plain discs, so the pen goes off first.
    p.setPen(Qt::NoPen);
    p.setBrush(kTinta);
    for (const QPointF c : {QPointF(36, 36), QPointF(60, 36), QPointF(48, 48), QPointF(36, 60), QPointF(60, 60)})
      p.drawEllipse(c, 5, 5);
  });
}

// The character types: arrows, digits, letters, the two mixed, and towns
// (a row of houses).
QImage Caracteres(int tipo) {
  return Celda(true, [tipo](QPainter& p) {
    const QRectF caja(0, 0, kLado, kLado);
    switch (tipo) {
      case 0: Texto(p, caja, QStringLiteral("\u2190\u2191\u2192"), 28); return;
      case 1: Texto(p, caja, QStringLiteral("123"), 30); return;
      case 2: Texto(p, caja, QStringLiteral("abc"), 30); return;
      case 3: Texto(p, caja, QStringLiteral("a1b"), 30); return;
      // Type 4, like any value outside 0 to 3, goes on to the houses.
      default: break;
    }
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 3; ++k) {
      const double x = 16 + k * 22;
      const double base = 70;
      QPainterPath casa;
      casa.moveTo(x, base);
      casa.lineTo(x, base - 18);
      // The middle roof is 8 pixels taller: its tip is at y = 34, the others at 42.
      casa.lineTo(x + 9, base - 28 - (k == 1 ? 8 : 0));
      casa.lineTo(x + 18, base - 18);
      casa.lineTo(x + 18, base);
      casa.closeSubpath();
      p.drawPath(casa);
    }
  });
}

// A level: its letter and number beside steps that rise with it.
QImage Nivel(int nivel, const QString& letra) {
  return Celda(true, [nivel, letra](QPainter& p) {
    // nivel counts from 0 and the label from 1: nivel 1 with "L" reads L2, with two of the three
    // bars in full ink and the last one dimmed.
    Texto(p, QRectF(8, 14, 50, 40), letra + QString::number(nivel + 1), 28);
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 3; ++k) {
      const double alto = 10 + k * 10;
      p.setBrush(k <= nivel ? kTinta : QColor(120, 110, 140));
      p.drawRect(QRectF(58 + k * 10, 78 - alto, 8, alto));
    }
    p.setBrush(kTinta);
    p.drawRect(QRectF(16, 70, 36, 6));
  });
}

// The digits 0 and 5, crossed out when they are left out of the groups.
QImage CeroCinco(bool usados) {
  return Celda(usados, [usados](QPainter& p) {
    Texto(p, QRectF(0, 0, kLado, kLado), QStringLiteral("0 5"), 32);
    if (!usados) Tachado(p);
  });
}

// The root and the number are simply joined, so root "5" with k = 0 gives Zodivu50.png.
QString Nombre(const char* raiz, int k) { return QStringLiteral("Zodivu%1%2.png").arg(QLatin1String(raiz)).arg(k); }

}  // namespace

std::vector<GraficoZodivu> DibujaGraficosZodivu() {
  std::vector<GraficoZodivu> g;
  for (int v = 0; v < 2; ++v) {
    g.push_back({Nombre("Pau", v), Pausa(v == 1)});
    g.push_back({Nombre("Cap", v), Capitales(v == 1)});
    g.push_back({Nombre("Mar", v), Marcos(v == 1)});
    g.push_back({Nombre("Azar", v), Seleccion(v == 1)});
    g.push_back({Nombre("5", v), CeroCinco(v == 1)});
  }
  for (int t = 0; t < 5; ++t) g.push_back({Nombre("Alfa", t), Caracteres(t)});
  for (int n = 0; n < 3; ++n) {
    g.push_back({Nombre("Nivel", n), Nivel(n, QStringLiteral("L"))});
    // The second letter's levels follow the first's, so n = 2 is stored as ZodivuNivel5.png.
    g.push_back({Nombre("Nivel", 3 + n), Nivel(n, QStringLiteral("N"))});
  }
  return g;
}

Resultado GrabaGraficosZodivu(const QString& carpeta) {
  return GrabaImagenesPng(carpeta, DibujaGraficosZodivu());
}

}  // namespace zev
