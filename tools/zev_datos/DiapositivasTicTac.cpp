/*
 * Draws the tic-tac help slides, each with text above and an illustration below, and the small
 * pictures for the exercise's toggles. The slide text comes from a table, and the same index then
 * selects the drawing painted over the finished text page. Boards, symbols and captions go through
 * a few shared painters, so slides and toggles show the same shapes. These painters change the
 * pen, brush or font of the QPainter they are given and don't restore them, so each step sets what
 * it needs. Two separate entry points save the slides and the toggles.
 */
#include "DiapositivasTicTac.h"
#include "Graficos.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <vector>

#include "PaginaAyuda.h"

namespace zev {
namespace {

// The order of these lists must match the switch in DibujaDiapositivaTicTac, which picks the
// illustration by the same index.
const std::array<std::vector<LineaBilingue>, kDiapositivasTicTac> kDiapositivas = {{
    {{"Tic Tac Toe", "Tic Tac Toe"},
     {"Aparecen unos símbolos en un enrejado durante un tiempo corto.", "Some symbols flash on a grid for a short time."},
     {"Antes se ve \"Preparado\" y el enrejado vacío.", "\"Ready\" and the empty grid come first."},
     {"Después hay que recordar dónde estaban.", "Then remember where they were."}},
    {{"Operaciones", "Operations"},
     {"Bajo el enrejado se indica una operación: un giro de", "An operation is named under the grid: a turn of"},
     {"0º, 90º, 180º o -90º, o una reflexión vertical u horizontal.", "0º, 90º, 180º or -90º, or a vertical or horizontal reflection."},
     {"Hay que marcar dónde quedarían los símbolos tras ella.", "Mark where the symbols would lie after it."}},
    {{"Respuesta", "Answering"},
     {"Pulse en las casillas, o las teclas del teclado numérico (7 8 9 arriba).", "Click the cells, or the keypad keys (7 8 9 at the top)."},
     {"Una casilla marcada por error se borra pulsándola otra vez.", "A cell marked by mistake is cleared by clicking it again."},
     {"Negro: marca equivocada.  Amarillo: símbolo que faltaba.", "Black: a wrong mark.  Yellow: a symbol missed."}},
    {{"Teclas", "Keys"},
     {"Espacio o esquina inferior derecha   repite      Intro   salta", "Space or bottom right corner   repeat      Enter   skip"},
     {"Esc o esquina superior izquierda   termina      A   anaglifo      R   colores", "Esc or top left corner   end      A   anaglyph      R   colours"},
     {"F1   esta ayuda      F3   puntero      F5   pausa", "F1   this help      F3   pointer      F5   pause"}},
}};

const QColor kTinta(20, 20, 70);
const QColor kFondoCaja(0, 0, 192);
const QColor kSimbolo(255, 255, 255);
const QColor kLineas(200, 200, 200);
// Top of the picture area below the text. The boxes of all four drawings are placed from this line
// and end at y = 620 at the latest, so moving it shifts the illustrations together. Longer slide
// texts may need it lower.
constexpr int kArribaDibujo = 340;

// A symbol of form 0 (square), 1 (circle) or 2 (X) in r.
void PintaSimbolo(QPainter& p, const QRectF& r, int forma, const QColor& color, double grosor) {
  // A fifth is cut off each side so that the symbol doesn't touch the grid: in a cell 80 wide the
  // margin is 16 and the symbol 48.
  const QRectF c = r.adjusted(r.width() * 0.2, r.height() * 0.2, -r.width() * 0.2, -r.height() * 0.2);
  p.setPen(QPen(color, grosor, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(forma == 2 ? Qt::NoBrush : QBrush(color));
  if (forma == 0) p.drawRect(c);
  else if (forma == 1) p.drawEllipse(c);
  else {
    p.drawLine(c.topLeft(), c.bottomRight());
    p.drawLine(c.topRight(), c.bottomLeft());
  }
}

// A 3 x 3 board with symbols in the cells given (1 to 9, row by row from
// the top left); `amarillas` and `negras` shade the error marks.
void PintaTablero(QPainter& p, const QRectF& caja, const std::vector<int>& celdas, int forma,
                  const std::vector<int>& negras = {}, const std::vector<int>& amarillas = {}) {
  // The fill must come first because it covers the whole box. The grid follows before the symbols,
  // since PintaSimbolo replaces the pen set for the lines.
  p.fillRect(caja, kFondoCaja);
  // The cell side comes from the width alone and serves for the height too, so caja has to be
  // square.
  const double lado = caja.width() / 3;
  p.setPen(QPen(kLineas, 3));
  for (int k = 1; k < 3; ++k) {
    p.drawLine(QPointF(caja.left() + k * lado, caja.top()), QPointF(caja.left() + k * lado, caja.bottom()));
    p.drawLine(QPointF(caja.left(), caja.top() + k * lado), QPointF(caja.right(), caja.top() + k * lado));
  }
  const auto celda = [&](int c) {
    // Cells count from 1, hence the c - 1. Cell 6 gives 5 % 3 = 2 and 5 / 3 = 1: third column,
    // second row. Nothing checks the range, and a number outside 1 to 9 would be drawn off the
    // board.
    return QRectF(caja.left() + ((c - 1) % 3) * lado, caja.top() + ((c - 1) / 3) * lado, lado, lado);
  };
  // The lists are painted in this order, so a cell named in two of them shows the later colour on
  // top.
  for (int c : celdas) PintaSimbolo(p, celda(c), forma, kSimbolo, 4);
  for (int c : negras) PintaSimbolo(p, celda(c), forma, Qt::black, 4);
  for (int c : amarillas) PintaSimbolo(p, celda(c), forma, QColor(255, 255, 0), 4);
}

void PintaTexto(QPainter& p, const QRectF& r, const QString& texto, int pixeles = 24) {
  // Font and pen stay changed after the call. Setting the pen from a colour also resets its width
  // to 1, so callers that draw outlines afterwards must set their pen again.
  p.setFont(LetraAyuda(pixeles, true));
  p.setPen(kTinta);
  p.drawText(r, Qt::AlignCenter, texto);
}

// The cell a cell goes to turned a quarter clockwise.
int Gira90(int c) {
  // With zero-based positions, the old column becomes the new row and the new column is 2 minus
  // the old row. Cell 2, top middle, has row 0 and column 1 and goes to 1 * 3 + 2 + 1 = 6, the
  // middle of the right side.
  const int fila = (c - 1) / 3, columna = (c - 1) % 3;
  return columna * 3 + (2 - fila) + 1;
}

// The ready sign, the empty board and the flashed symbols, in order.
void DibujaDestello(QPainter& p, int idioma) {
  const std::array<QString, 3> rotulos = {idioma == 0 ? QStringLiteral("Preparado") : QStringLiteral("Ready"),
                                          QString(), QString()};
  for (int k = 0; k < 3; ++k) {
    // Boxes are 220 wide and start 290 apart, which leaves 70 between them, exactly the width
    // given to the arrow below.
    const QRectF caja(90 + k * 290, kArribaDibujo + 40, 220, 220);
    if (k == 0) {
      p.fillRect(caja, kFondoCaja);
      p.setFont(LetraAyuda(30, true));
      p.setPen(QColor(255, 255, 0));
      p.drawText(caja, Qt::AlignCenter, rotulos[0]);
    } else {
      PintaTablero(p, caja, k == 2 ? std::vector<int>{1, 2, 5, 8} : std::vector<int>{}, 0);
    }
    if (k < 2) PintaTexto(p, QRectF(caja.right(), caja.center().y() - 30, 70, 60), QStringLiteral("\u2192"), 40);
  }
}

// A pattern, the operation's name and where it lies after it.
void DibujaOperacion(QPainter& p, int idioma) {
  const std::vector<int> patron = {1, 2, 5, 8};
  std::vector<int> girado;
  // The pattern 1, 2, 5, 8 becomes 3, 6, 5, 4. The result is computed, but the caption is fixed
  // text, so another operation needs both changed.
  for (int c : patron) girado.push_back(Gira90(c));
  PintaTablero(p, QRectF(150, kArribaDibujo + 40, 240, 240), patron, 1);
  PintaTexto(p, QRectF(390, kArribaDibujo + 90, 180, 40), idioma == 0 ? QStringLiteral("Giro 90º") : QStringLiteral("Turn 90º"));
  PintaTexto(p, QRectF(390, kArribaDibujo + 140, 180, 60), QStringLiteral("\u21D2"), 48);
  PintaTablero(p, QRectF(570, kArribaDibujo + 40, 240, 240), girado, 1);
}

// A board answered with a wrong and a missing mark, and the keypad.
void DibujaRespuesta(QPainter& p) {
  // White crosses in 3 and 6 are right answers, the black one in 4 is a wrong mark and the yellow
  // one in 9 a missed symbol, in the colours the slide text explains. The pattern to recall was
  // thus the right-hand column.
  PintaTablero(p, QRectF(120, kArribaDibujo + 30, 250, 250), {3, 6}, 2, {4}, {9});
  const double lado = 66;
  for (int fila = 0; fila < 3; ++fila)
    for (int columna = 0; columna < 3; ++columna) {
      const QRectF r(500 + columna * (lado + 8), kArribaDibujo + 50 + fila * (lado + 8), lado, lado);
      // Set again for each key, because PintaTexto leaves a thinner pen behind.
      p.setPen(QPen(kTinta, 2));
      p.setBrush(Qt::white);
      p.drawRoundedRect(r, 8, 8);
      // Keypad order runs from the bottom up, unlike the board's cell numbers: the top row (fila =
      // 0) gives 7, 8, 9 and the bottom row 1, 2, 3.
      PintaTexto(p, r, QString::number((2 - fila) * 3 + columna + 1), 24);
    }
}

// A screen with its two corners, and the keys of a run.
void DibujaTeclas(QPainter& p) {
  const QRectF pantalla(90, kArribaDibujo + 30, 360, 240);
  p.fillRect(pantalla, kFondoCaja);
  // Each corner takes two fifteenths of the width and height, here 48 by 32.
  const QSizeF esquina(pantalla.width() / 15 * 2, pantalla.height() / 15 * 2);
  p.fillRect(QRectF(pantalla.topLeft(), esquina), QColor(192, 0, 0));
  p.fillRect(QRectF(pantalla.bottomRight() - QPointF(esquina.width(), esquina.height()), esquina), QColor(0, 160, 0));
  // The margins turn the 360 by 240 screen into a 140 by 140 square, as PintaTablero needs.
  PintaTablero(p, pantalla.adjusted(110, 50, -110, -50), {2, 4, 9}, 2);
  const std::array<const char*, 6> teclas = {"Esc", "\u23CE", "\u2423", "A", "R", "F1"};
  for (size_t k = 0; k < teclas.size(); ++k) {
    // k / 3 is a whole-number division that gives the row, so it must be done before multiplying
    // by 100.0. Key 4 falls in column 1, row 1.
    const QRectF r(500 + (k % 3) * 110.0, kArribaDibujo + 60 + (k / 3) * 100.0, 90, 70);
    p.setPen(QPen(kTinta, 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 8, 8);
    PintaTexto(p, r, QString::fromUtf8(teclas[k]), 24);
  }
}

}  // namespace

QImage DibujaModoTicTac(int modo) {
  return DibujaConmutador([modo](QPainter& p) {
    p.setPen(QPen(kTinta, 3, Qt::SolidLine, Qt::RoundCap));
    if (modo == 0) {
      // 1 2 3: the patterns in order.
      p.setFont(LetraAyuda(20, true));
      p.drawText(QRectF(4, 4, 56, 56), Qt::AlignCenter, QStringLiteral("123"));
    } else if (modo == 1) {
      // A die of five.
      p.setBrush(Qt::white);
      p.drawRoundedRect(QRectF(12, 12, 40, 40), 6, 6);
      p.setBrush(kTinta);
      // The pips lie 10 units either side of the die's centre at (32, 32).
      for (const QPointF c : {QPointF(22, 22), QPointF(42, 22), QPointF(32, 32), QPointF(22, 42), QPointF(42, 42)})
        p.drawEllipse(c, 3.5, 3.5);
    } else {
      // A flag on its pole: the standard series.
      p.drawLine(QPointF(18, 10), QPointF(18, 56));
      p.setBrush(kTinta);
      p.drawPolygon(QPolygonF({QPointF(18, 10), QPointF(50, 19), QPointF(18, 28)}));
    }
  });
}

QImage DibujaSimboloTicTac(int forma) {
  return DibujaConmutador([forma](QPainter& p) { PintaSimbolo(p, QRectF(2, 2, 60, 60), forma, kTinta, 5); });
}

QImage DibujaCentroTicTac(bool con) {
  return DibujaConmutador([con](QPainter& p) {
    p.setPen(QPen(kTinta, 2));
    p.setBrush(Qt::NoBrush);
    // The side of 42 gives three cells of 14. The middle one starts 14 in, so the 10-unit square
    // filled below sits 2 units inside it.
    const QRectF caja(11, 11, 42, 42);
    p.drawRect(caja);
    for (int k = 1; k < 3; ++k) {
      p.drawLine(QPointF(caja.left() + 14 * k, caja.top()), QPointF(caja.left() + 14 * k, caja.bottom()));
      p.drawLine(QPointF(caja.left(), caja.top() + 14 * k), QPointF(caja.right(), caja.top() + 14 * k));
    }
    p.fillRect(QRectF(caja.left() + 16, caja.top() + 16, 10, 10), kTinta);
    // Struck out last, so that the stroke lies over the grid and the filled centre.
    if (!con) TachaConmutador(p);
  });
}

QImage DibujaDiapositivaTicTac(int j, int idioma) {
  // The wrapped index serves both the text and the switch, so an out-of-range j still gets
  // matching words and picture.
  const size_t k = static_cast<size_t>(j) % kDiapositivas.size();
  QImage imagen = DibujaDiapositivaBilingue(kDiapositivas[k], idioma, QColor(60, 60, 100));
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  switch (k) {
    case 0: DibujaDestello(p, idioma); break;
    case 1: DibujaOperacion(p, idioma); break;
    case 2: DibujaRespuesta(p); break;
    default: DibujaTeclas(p); break;
  }
  return imagen;
}

Resultado GrabaDiapositivasTicTac(const QString& carpetaPrograma) {
  return GrabaDiapositivasAyuda(carpetaPrograma, QStringLiteral("ZEV_TicTac"), kDiapositivasTicTac,
                                DibujaDiapositivaTicTac, QStringLiteral(".JPG"));
}

Resultado GrabaConmutadoresTicTac(const QString& carpeta) {
  // The folder is made before any drawing starts, so a failure here returns without writing a
  // picture.
  if (!QDir().mkpath(carpeta)) return Resultado::Fallo(QStringLiteral("cannot create ") + carpeta);
  std::vector<std::pair<QString, QImage>> imagenes;
  for (int v = 0; v < 3; ++v) {
    imagenes.emplace_back(QStringLiteral("ImgAzar%1.png").arg(v), DibujaModoTicTac(v));
    imagenes.emplace_back(QStringLiteral("ImgSimbolo%1.png").arg(v), DibujaSimboloTicTac(v));
  }
  // v is both the file number and the state: ImgCentro0 gets the crossed-out picture and
  // ImgCentro1 the plain one.
  for (int v = 0; v < 2; ++v) imagenes.emplace_back(QStringLiteral("ImgCentro%1.png").arg(v), DibujaCentroTicTac(v == 1));
  for (const auto& [nombre, imagen] : imagenes) {
    // All eight images are ready in memory by now. The first one that can't be saved ends the
    // loop, and those before it remain in the folder.
    const Resultado r = GrabaImagen(carpeta + u'/' + nombre, imagen, "PNG");
    if (!r) return r;
  }
  return Resultado::Bien();
}

}  // namespace zev
