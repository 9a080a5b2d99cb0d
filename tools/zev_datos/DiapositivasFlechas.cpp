/*
 * Builds the help slides of an arrow direction exercise and the pictures of its toggles. A slide
 * is a bilingual text page on which a painter then adds a drawing in the band below the text.
 * These drawings call the program's own arrow painting and answer table, and the options slide
 * reuses the very functions that make the toggle pictures, so help and program keep the same look.
 * Cells and directions are numbered as on a numeric keypad, with 7 at the top left and 3 at the
 * bottom right.
 */
#include "DiapositivasFlechas.h"
#include "Graficos.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "PaginaAyuda.h"

#include "DibujoFlecha.h"
#include "TablaFlechas.h"

namespace zev {
namespace {

// Title first, then the lines, each a Spanish and English pair. An entry's position decides which
// drawing goes under it, through the switch in DibujaDiapositivaFlechas.
const std::array<std::vector<LineaBilingue>, kDiapositivasFlechas> kDiapositivas = {{
    {{"Flechas de direccionalidad", "Directionality Arrows"},
     {"Se ve una flecha y el nombre de una operación:", "An arrow shows with the name of an operation:"},
     {"un giro de 0º, 90º, 180º o -90º, o una reflexión.", "a turn of 0º, 90º, 180º or -90º, or a reflection."},
     {"Hay que indicar dónde quedaría la punta de la flecha.", "Point where the arrow's tip would lie after it."}},
    {{"Respuesta", "Answering"},
     {"Pulse con el ratón en la zona de la pantalla de la punta,", "Click the region of the screen where the tip lies,"},
     {"o la tecla del teclado numérico de esa dirección (7 8 9 4 6 1 2 3),", "or the keypad key of that direction (7 8 9 4 6 1 2 3),"},
     {"o las flechas del teclado. Si se acaba el tiempo, cuenta como fallo.", "or the arrow keys. A time-out counts as wrong."}},
    {{"Opciones", "Options"},
     {"+  x  *   flechas ortogonales, diagonales o todas", "+  x  *   orthogonal, diagonal or all arrows"},
     {"Punta abierta o cerrada      pictograma de la operación", "Open or closed head      pictogram of the operation"},
     {"Sonido de acierto y fallo      puntero visible u oculto", "Right and wrong sounds      pointer shown or hidden"}},
    {{"Teclas de una serie", "Keys of a series"},
     {"Esc   termina la serie      botón derecho   salta la flecha", "Esc   ends the series      right button   skips the arrow"},
     {"F3   puntero      F5   pausa      F1   esta ayuda", "F3   pointer      F5   pause      F1   this help"},
     {"Esquina superior izquierda   termina la serie", "Top left corner   ends the series"}},
}};

const QColor kTinta(20, 20, 70);

// A mouse pointer, crossed out when hidden.
QImage Puntero(bool visible) {
  // The lambda captures its flag by value and needs nothing else from outside; the toggle pictures
  // below are built the same way.
  return DibujaConmutador([visible](QPainter& p) {
    QPainterPath flecha;
    flecha.moveTo(22, 10);
    flecha.lineTo(22, 48);
    flecha.lineTo(31, 39);
    flecha.lineTo(38, 54);
    flecha.lineTo(44, 51);
    flecha.lineTo(37, 37);
    flecha.lineTo(49, 37);
    // Closes the outline back to the tip at (22, 10), so the left edge is stroked like the others.
    flecha.closeSubpath();
    p.setPen(QPen(kTinta, 2));
    p.setBrush(Qt::white);
    p.drawPath(flecha);
    if (!visible) TachaConmutador(p);
  });
}

// A turning arc with its head, crossed out when off.
QImage Pictograma(bool con) {
  return DibujaConmutador([con](QPainter& p) {
    p.setPen(QPen(kTinta, 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. This is
    // three quarters of a circle, open at the lower right.
    p.drawArc(QRectF(14, 14, 36, 36), 0, 270 * 16);
    // The head sits at the arc's starting point, (50, 32), with its barbs above it. It therefore
    // points down, and the arrow reads as a clockwise turn.
    p.drawLine(QPointF(50, 32), QPointF(44, 24));
    p.drawLine(QPointF(50, 32), QPointF(56, 24));
    if (!con) TachaConmutador(p);
  });
}

// Arrows from the centre: four orthogonal, four diagonal, or all eight.
QImage Direcciones(int tipo) {
  return DibujaConmutador([tipo](QPainter& p) {
    p.setPen(QPen(kTinta, 3, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 8; ++k) {
      // Directions go in steps of 45º from the right, so the odd ones are the diagonals.
      const bool diagonal = k % 2 == 1;
      // 0 leaves out the diagonals, 1 the orthogonals, and 2 draws all eight.
      if ((tipo == 0 && diagonal) || (tipo == 1 && !diagonal)) continue;
      const double a = k * std::numbers::pi / 4;
      // The sine is subtracted because pixel y grows downwards. For k = 1 the tip is near (49,
      // 15), up and to the right.
      const QPointF c(32, 32), punta(32 + 24 * std::cos(a), 32 - 24 * std::sin(a));
      p.drawLine(c, punta);
      for (double lado : {-1.0, 1.0}) {
        // Each barb leaves the tip backwards, turned 36º to one side. For k = 0 the barbs end near
        // (49.5, 27.3) and (49.5, 36.7).
        const double b = a + std::numbers::pi + lado * std::numbers::pi / 5;
        p.drawLine(punta, punta + QPointF(8 * std::cos(b), -8 * std::sin(b)));
      }
    }
  });
}

// An arrow with an open head or a closed one.
QImage Punta(bool cerrada) {
  return DibujaConmutador([cerrada](QPainter& p) {
    p.setPen(QPen(kTinta, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (!cerrada) {
      p.drawLine(10, 32, 54, 32);
      p.drawLine(54, 32, 40, 18);
      p.drawLine(54, 32, 40, 46);
      return;
    }
    // The shaft stops at the base of the triangle instead of running to the tip, so its round end
    // does not blunt the point. Both heads end at x = 54.
    p.drawLine(10, 32, 42, 32);
    p.setBrush(kTinta);
    p.drawPolygon(QPolygonF({QPointF(54, 32), QPointF(42, 24), QPointF(42, 40)}));
  });
}

// The drawings under each slide's text, in the band from y = 340 down.
constexpr int kArribaDibujo = 340;
const QColor kFondoCaja(37, 37, 37);
const QColor kFlecha(255, 255, 0);

// The arrow of direction d, drawn by the program's own code, centred in a
// box of side lado.
void PintaFlechaEn(QPainter& p, const QRectF& caja, int direccion, int forma = 0) {
  // Only the width of the box sets the arrow's size, so a box that is not square should be trimmed
  // first, as DibujaTeclas does. direccion indexes the points directly and is not checked here.
  const auto puntos = flechas::CalculaPuntos(caja.center().x(), caja.center().y(), caja.width(), 80);
  flechas::PintaFlecha(p, puntos[direccion], forma, kFlecha, 8, 1);
}

// The 3 x 3 regions of the screen as the answer cells, the cell `marcada`
// shaded; with digitos, each region's keypad digit (none in the centre).
void PintaRegiones(QPainter& p, const QRectF& caja, int marcada, bool digitos) {
  const double lado = caja.width() / 3;
  p.setFont(LetraAyuda(26, true));
  for (int fila = 0; fila < 3; ++fila)
    for (int columna = 0; columna < 3; ++columna) {
      // Numbers the cells from the bottom row up: the top left is 2 * 3 + 0 + 1 = 7 and the bottom
      // right is 3.
      const int celda = (2 - fila) * 3 + columna + 1;
      const QRectF r(caja.left() + columna * lado, caja.top() + fila * lado, lado, lado);
      p.setPen(QPen(QColor(120, 120, 140), 2));
      // Cells run from 1 to 9, so passing 0 as marcada shades none.
      p.setBrush(celda == marcada ? QColor(79, 129, 189) : kFondoCaja);
      p.drawRect(r);
      if (digitos && celda != 5) {
        // The grid pen is replaced for the digit and set again at the start of the next cell.
        p.setPen(QColor(233, 237, 244));
        p.drawText(r, Qt::AlignCenter, QString::number(celda));
      }
    }
}

void PintaTexto(QPainter& p, const QRectF& r, const QString& texto, int pixeles = 26) {
  // Sets font and pen itself and leaves them changed, so callers must set their own again before
  // drawing other text.
  p.setFont(LetraAyuda(pixeles, true));
  p.setPen(kTinta);
  p.drawText(r, Qt::AlignCenter, texto);
}

// A key cap with its label.
void PintaTecla(QPainter& p, const QRectF& r, const QString& texto) {
  p.setPen(QPen(kTinta, 2));
  p.setBrush(Qt::white);
  p.drawRoundedRect(r, 8, 8);
  // The label goes on after the white cap, which would otherwise cover it.
  PintaTexto(p, r, texto, 22);
}

// A right arrow turned 90º: the arrow with its caption, and the screen's
// regions with the cell its tip goes to.
void DibujaEjemplo(QPainter& p, int idioma) {
  const QRectF caja(150, kArribaDibujo + 40, 240, 240);
  p.fillRect(caja, kFondoCaja);
  // Direction 6 points right, and the same 6 is passed to the answer table below; the two must
  // change together or the shaded cell would not belong to the arrow.
  PintaFlechaEn(p, caja, 6);
  p.setFont(LetraAyuda(24, true));
  p.setPen(kFlecha);
  // Only the left and top edges move, which insets the caption from the corner of the box.
  p.drawText(caja.adjusted(10, 8, 0, 0), Qt::AlignLeft | Qt::AlignTop,
             idioma == 0 ? QStringLiteral("Giro 90º") : QStringLiteral("Turn 90º"));
  PintaTexto(p, QRectF(400, kArribaDibujo + 130, 160, 60), QStringLiteral("\u21D2"), 48);
  // The table's answer is used directly as the number of the cell to shade, so the example follows
  // the program's own rule. The flag leaves the digits out.
  PintaRegiones(p, QRectF(570, kArribaDibujo + 40, 240, 240), flechas::TablaRespuestas(6, 1), false);
}

// The screen's regions with their keys, the keypad and the arrow keys.
void DibujaRespuestas(QPainter& p) {
  // 0 shades no cell, as this grid only shows which key belongs to which region.
  PintaRegiones(p, QRectF(120, kArribaDibujo + 20, 260, 260), 0, true);
  const double lado = 62;
  // The same numbering as in PintaRegiones, so keys and regions correspond place by place. Keys of
  // 62 with gaps of 8 give a step of 70.
  for (int fila = 0; fila < 3; ++fila)
    for (int columna = 0; columna < 3; ++columna)
      PintaTecla(p, QRectF(450 + columna * (lado + 8), kArribaDibujo + 40 + fila * (lado + 8), lado, lado),
                 QString::number((2 - fila) * 3 + columna + 1));
  // Top left corner of the down key. The other three lie one step of 70 above, left and right of
  // it, in the usual inverted T.
  const QPointF flechas(760, kArribaDibujo + 110);
  PintaTecla(p, QRectF(flechas.x(), flechas.y() - 70, lado, lado), QStringLiteral("\u2191"));
  PintaTecla(p, QRectF(flechas.x() - 70, flechas.y(), lado, lado), QStringLiteral("\u2190"));
  PintaTecla(p, QRectF(flechas.x(), flechas.y(), lado, lado), QStringLiteral("\u2193"));
  PintaTecla(p, QRectF(flechas.x() + 70, flechas.y(), lado, lado), QStringLiteral("\u2192"));
}

// The toggles' own pictures, as the side column shows them.
void DibujaOpciones(QPainter& p) {
  // The first five are the three direction sets and the two heads; pictogram and pointer appear
  // only in their on state.
  const std::array<QImage, 7> imagenes = {Direcciones(0), Direcciones(1), Direcciones(2), Punta(false),
                                          Punta(true),    Pictograma(true), Puntero(true)};
  for (size_t k = 0; k < imagenes.size(); ++k)
    p.drawImage(QRectF(80 + k * 116.0, kArribaDibujo + 90, 96, 96), imagenes[k]);
}

// A screen with its end corner, and the keys of a series.
void DibujaTeclas(QPainter& p) {
  const QRectF pantalla(100, kArribaDibujo + 30, 360, 240);
  p.fillRect(pantalla, kFondoCaja);
  // Two fifteenths of each side, 48 x 32 pixels here, mark the corner that ends a series.
  p.fillRect(QRectF(pantalla.topLeft(), QSizeF(pantalla.width() / 15 * 2, pantalla.height() / 15 * 2)),
             QColor(192, 0, 0));
  // Trims the 360 x 240 screen to a centred 240 x 240 square, because the arrow is scaled by width
  // alone.
  PintaFlechaEn(p, pantalla.adjusted(60, 0, -60, 0), 8, 1);
  const std::array<const char*, 4> teclas = {"Esc", "F1", "F3", "F5"};
  for (size_t k = 0; k < teclas.size(); ++k)
    PintaTecla(p, QRectF(540 + k * 96.0, kArribaDibujo + 120, 80, 60), QLatin1String(teclas[k]));
}

}  // namespace

QImage DibujaDiapositivaFlechas(int j, int idioma) {
  // The wrapped index serves both the text and the switch, so they cannot drift apart for a large
  // j.
  const size_t k = static_cast<size_t>(j) % kDiapositivas.size();
  QImage imagen = DibujaDiapositivaBilingue(kDiapositivas[k], idioma, QColor(60, 60, 100));
  // Opened only now because the page image must exist, with its text, before the drawing goes on
  // top.
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  // The order has to follow kDiapositivas. Only the first drawing contains words and so takes the
  // language.
  switch (k) {
    case 0: DibujaEjemplo(p, idioma); break;
    case 1: DibujaRespuestas(p); break;
    case 2: DibujaOpciones(p); break;
    default: DibujaTeclas(p); break;
  }
  return imagen;
}

Resultado GrabaDiapositivasFlechas(const QString& carpetaPrograma) {
  // The writer calls back into the slide function, so text and drawing are made as each slide is
  // needed.
  return GrabaDiapositivasAyuda(carpetaPrograma, QStringLiteral("ZEV_Flechas"), kDiapositivasFlechas,
                                DibujaDiapositivaFlechas);
}

Resultado GrabaConmutadoresFlechas(const QString& carpeta) {
  // Fails before anything is drawn if the folder cannot be made; an existing folder is fine.
  if (!QDir().mkpath(carpeta)) return Resultado::Fallo(QStringLiteral("cannot create ") + carpeta);
  std::vector<std::pair<QString, QImage>> imagenes;
  // The file number is the state the picture shows, and 1 stands for shown, on or closed head.
  for (int v = 0; v < 2; ++v) {
    imagenes.emplace_back(QStringLiteral("ImgPun%1.png").arg(v), Puntero(v == 1));
    imagenes.emplace_back(QStringLiteral("ImgHelp%1.png").arg(v), Pictograma(v == 1));
    imagenes.emplace_back(QStringLiteral("ImgFor%1.png").arg(v), Punta(v == 1));
  }
  // Here the number is passed on as the type itself: orthogonal, diagonal or all.
  for (int v = 0; v < 3; ++v) imagenes.emplace_back(QStringLiteral("ImgTipo%1.png").arg(v), Direcciones(v));
  for (const auto& [nombre, imagen] : imagenes) {
    const Resultado r = GrabaImagen(carpeta + u'/' + nombre, imagen, "PNG");
    // The first failed save ends the loop, so later pictures are not written and earlier ones
    // stay.
    if (!r) return r;
  }
  return Resultado::Bien();
}

}  // namespace zev
