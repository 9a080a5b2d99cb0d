/*
 * Draws the four help pages of the visual memory exercise, each a text page from the shared helper
 * with small grids or key caps painted over it. The grids are lists of cells: one fixed set of
 * four uncovered items is the starting point, a covered copy is derived from it, and single cells
 * of that copy are replaced to show a click and its verdict. The page has to exist before a
 * painter is opened on it, so each case first makes the text and then the drawing. The saving
 * function passes the drawing function on to the shared helper.
 */
#include "DiapositivasMemoria.h"

#include "PaginaAyuda.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace zev {
namespace {

// Language 0 picks the Spanish text and every other value the English one. The literals are read
// as UTF-8, which the accented letters depend on.
QString T(int idioma, const char* espanol, const char* ingles) {
  return QString::fromUtf8(idioma == 0 ? espanol : ingles);
}

const QColor kFondo(0, 0, 100);
const QColor kTexto(240, 240, 180);
const QColor kCaja(180, 180, 255);
const QColor kBien(0, 170, 0);
const QColor kMal(220, 0, 0);

// What a cell of a small grid shows: nothing, its item uncovered, its
// cover, or its cover in a verdict colour.
struct Celda {
  // Both count from 0 at the top left, so the fourth column of the second row is fila 1, columna
  // 3.
  int fila, columna;
  QString item;
  QColor tapa;  // invalid: the item shows on the box colour
};

// A small grid of n × n cells at r, its frame and the cells given.
void DibujaCuadricula(QPainter& p, const QRect& r, int n, const std::vector<Celda>& celdas) {
  // The background reaches 12 pixels beyond r on each side, so a grid of 200 covers 224 pixels of
  // the page; neighbouring drawings need that much room.
  p.fillRect(r.adjusted(-12, -12, 12, 12), kFondo);
  p.setPen(QPen(kTexto, 3));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);
  // The cell side comes from the width alone and serves for rows too, so r has to be square. A
  // width of 200 with n = 4 gives 50, and the font size below becomes 25.
  const double s = static_cast<double>(r.width()) / n;
  p.setFont(LetraAyuda(static_cast<int>(s * 0.5), true));
  for (const Celda& c : celdas) {
    // Each box leaves 6 % of the cell free on every side and fills the other 88 %. With r at (170,
    // 400) and s = 50, the cell in row 0, column 1 starts at 170 + 50 + 3 = 223 across and 403
    // down, and is 44 wide.
    const QRectF forma(r.left() + c.columna * s + 0.06 * s, r.top() + c.fila * s + 0.06 * s, 0.88 * s, 0.88 * s);
    QPainterPath camino;
    camino.addRoundedRect(forma, forma.width() / 8, forma.width() / 8);
    // A default-made QColor is invalid, so a cell given {} as its cover falls back to the box
    // colour, and its item is then written dark instead of white.
    p.fillPath(camino, c.tapa.isValid() ? c.tapa : kCaja);
    if (!c.item.isEmpty()) {
      p.setPen(c.tapa.isValid() ? Qt::white : kFondo);
      p.drawText(forma, Qt::AlignCenter, c.item);
    }
  }
}

// The order of this list matters: the pages replace cells by position, 0 for item 3, 1 for item 1,
// 2 for item 4 and 3 for item 2. If the entries were reordered, a replacement would drop one cell
// and draw another twice.
std::vector<Celda> Descubiertas() {
  return {{0, 1, QStringLiteral("3"), {}}, {1, 3, QStringLiteral("1"), {}}, {2, 0, QStringLiteral("4"), {}},
          {3, 2, QStringLiteral("2"), {}}};
}

// Works on a copy and keeps each row and column, so the covered grid has its boxes exactly where
// the uncovered one shows its items.
std::vector<Celda> Cubiertas(const std::vector<Celda>& c) {
  std::vector<Celda> r = c;
  for (Celda& k : r) {
    k.item.clear();
    k.tapa = kCaja;
  }
  return r;
}

QImage Pagina(const QString& titulo, const QStringList& lineas) {
  return DibujaPaginaAyuda(titulo, lineas, QColor(60, 60, 100));
}

// A key cap with its caption and what it does beside it.
void DibujaTecla(QPainter& p, int x, int y, const QString& tecla, const QString& texto) {
  // The caption starts 130 pixels from the cap's left edge, which leaves a gap of 20 after the 110
  // wide cap; both share the height of 44 and are centred on the same line.
  const QRect r(x, y, 110, 44);
  p.setPen(QPen(QColor(20, 20, 70), 2));
  p.setBrush(QColor(233, 237, 244));
  p.drawRoundedRect(r, 6, 6);
  p.setFont(LetraAyuda(20, true));
  p.drawText(r, Qt::AlignCenter, tecla);
  p.setFont(LetraAyuda(20, false));
  p.setPen(QColor(20, 20, 70));
  p.drawText(QRect(x + 130, y, 560, 44), Qt::AlignVCenter | Qt::AlignLeft, texto);
}

}  // namespace

// Cases 0 to 2 are the first three slides; any other index gets the page of the keys, so every
// path returns an image.
QImage DibujaDiapositivaMemoria(int j, int idioma) {
  const QString titulo = T(idioma, "Memoria Visual", "Visual Memory");
  QImage pagina;
  switch (j) {
    case 0: {
      pagina = Pagina(titulo, {T(idioma, "Unos elementos se muestran en una cuadrícula un tiempo",
                                 "Some items show on a grid for a while,"),
                               T(idioma, "y luego se tapan. Recuerde dónde estaba cada uno.",
                                 "then they are covered. Remember where each one stood."),
                               T(idioma, "Números, letras, símbolos, zodiaco,", "Numbers, letters, symbols, zodiac,"),
                               T(idioma, "caras, figuras, manos o banderas.", "faces, figures, hands or flags.")});
      QPainter p(&pagina);
      p.setRenderHint(QPainter::Antialiasing);
      DibujaCuadricula(p, QRect(170, 400, 200, 200), 4, Descubiertas());
      DibujaCuadricula(p, QRect(590, 400, 200, 200), 4, Cubiertas(Descubiertas()));
      // The grids leave their own pen set, so the arrow's pen is chosen after them. The arrow runs
      // from 420 to 540, between the backgrounds that end at 382 and begin at 578.
      p.setPen(QPen(QColor(20, 20, 70), 4));
      p.drawLine(420, 500, 540, 500);
      p.drawLine(540, 500, 520, 486);
      p.drawLine(540, 500, 520, 514);
      return pagina;
    }
    case 1: {
      pagina = Pagina(titulo, {T(idioma, "Escala: pulse las casillas en el orden de sus elementos, 1, 2, 3...",
                                 "Scale: click the cells in the order of their items, 1, 2, 3..."),
                               T(idioma, "Posición: pulse la casilla del elemento de la izquierda.",
                                 "Place: click the cell of the item shown at the left."),
                               T(idioma, "Parejas: pulse las dos casillas de cada pareja.",
                                 "Pairs: click the two cells of each pair.")});
      QPainter p(&pagina);
      p.setRenderHint(QPainter::Antialiasing);
      std::vector<Celda> escala = Cubiertas(Descubiertas());
      // Items 1 and 2 are turned up in green while 3 and 4 stay covered: a scale half done, with
      // the clicks in the right order so far.
      escala[1] = {1, 3, QStringLiteral("1"), kBien};
      escala[3] = {3, 2, QStringLiteral("2"), kBien};
      DibujaCuadricula(p, QRect(70, 360, 220, 220), 4, escala);
      std::vector<Celda> posicion = Cubiertas(Descubiertas());
      posicion[2] = {2, 0, QStringLiteral("4"), kBien};
      DibujaCuadricula(p, QRect(400, 360, 220, 220), 4, posicion);
      p.setFont(LetraAyuda(26, true));
      // The wanted item stands just left of the grid, whose background begins at 388. It is
      // painted after the grid so that the background can't cut its edge.
      p.fillRect(QRect(345, 380, 44, 44), kCaja);
      p.setPen(kFondo);
      p.drawText(QRect(345, 380, 44, 44), Qt::AlignCenter, QStringLiteral("4"));
      // The two green A's are a pair found, the red B and C two cells that don't match, and the
      // two empty boxes are still covered.
      std::vector<Celda> parejas = {{0, 0, QStringLiteral("A"), kBien}, {2, 3, QStringLiteral("A"), kBien},
                                    {1, 1, {}, kCaja},  {3, 0, {}, kCaja}, {0, 2, QStringLiteral("B"), kMal},
                                    {3, 3, QStringLiteral("C"), kMal}};
      DibujaCuadricula(p, QRect(700, 360, 220, 220), 4, parejas);
      return pagina;
    }
    case 2: {
      pagina = Pagina(titulo, {T(idioma, "Nivel 1: cada pulsación se juzga al momento, verde o roja.",
                                 "Level 1: each click is judged at once, in green or in red."),
                               T(idioma, "Nivel 2: las casillas pulsadas se numeran y se juzgan",
                                 "Level 2: the cells clicked are numbered and judged"),
                               T(idioma, "todas juntas al completar la pantalla.",
                                 "all together when the screen is complete.")});
      QPainter p(&pagina);
      p.setRenderHint(QPainter::Antialiasing);
      std::vector<Celda> uno = Cubiertas(Descubiertas());
      uno[1] = {1, 3, QStringLiteral("1"), kBien};
      // Item 3 is red because 2 should follow 1 in the scale; the verdict shows while the other
      // cells are still covered.
      uno[0] = {0, 1, QStringLiteral("3"), kMal};
      DibujaCuadricula(p, QRect(150, 360, 230, 230), 4, uno);
      std::vector<Celda> dos = Cubiertas(Descubiertas());
      // A neutral blue in place of green or red: at this level the clicked cells carry numbers but
      // no verdict until the screen is complete.
      dos[1] = {1, 3, QStringLiteral("1"), QColor(90, 90, 160)};
      dos[3] = {3, 2, QStringLiteral("2"), QColor(90, 90, 160)};
      DibujaCuadricula(p, QRect(580, 360, 230, 230), 4, dos);
      return pagina;
    }
    default: {
      pagina = Pagina(titulo, {T(idioma, "Teclas y esquinas de la pantalla:", "Keys and corners of the screen:")});
      QPainter p(&pagina);
      p.setRenderHint(QPainter::Antialiasing);
      // Each row holds the cap's text, then its meaning in Spanish and in English.
      const std::array<std::array<const char*, 3>, 6> teclas = {{
          {"Esc", "Termina la serie (o la esquina superior izquierda)", "Ends the run (or the top left corner)"},
          {"Espacio", "Repite la pantalla (o la esquina inferior derecha)",
           "Repeats the screen (or the bottom right corner)"},
          {"Clic", "Con pausa, pasa a la pantalla siguiente", "With pause, goes on to the next screen"},
          {"F10", "Pone en marcha o para el metrónomo", "Starts or stops the metronome"},
          {"F11 F12", "Baja o sube el ritmo del metrónomo", "Lowers or raises the metronome's rate"},
          {"F1", "Muestra las teclas de función", "Shows the function keys"},
      }};
      // Rows are 66 apart, 22 more than a cap's height. The sixth starts at 200 + 66 * 5 = 530 and
      // ends at 574, so a further row would reach 640.
      for (int k = 0; k < static_cast<int>(teclas.size()); ++k)
        DibujaTecla(p, 120, 200 + 66 * k, QString::fromUtf8(teclas[k][0]),
                    QString::fromUtf8(idioma == 0 ? teclas[k][1] : teclas[k][2]));
      return pagina;
    }
  }
}

Resultado GrabaDiapositivasMemoria(const QString& carpetaPrograma) {
  // No file suffix is passed, so the helper's default applies.
  return GrabaDiapositivasAyuda(carpetaPrograma, QStringLiteral("ZEV_Memoria"), kDiapositivasMemoria,
                                DibujaDiapositivaMemoria);
}

}  // namespace zev
