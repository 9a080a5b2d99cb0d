/*
 * Paints the four help slides of a card game and hands them to the shared slide writer. For each
 * slide the bilingual text page is drawn first, then a painter opened on that same image adds a
 * picture below the text. The pictures turn card attributes into deck numbers and pass those to
 * the program's card drawing, with one shared palette for the cards and the backgrounds behind
 * them. The slide index picks both the text and the picture, so the two have to stay in the same
 * order.
 */
#include "DiapositivasCartas.h"

#include <QPainter>

#include <array>
#include <vector>

#include "PaginaAyuda.h"

#include "DibujoCartas.h"
#include "PrefeCartas.h"

namespace zev {
namespace {

// One entry per slide, title first, each line as a Spanish and English pair. The order must match
// the switch in DibujaDiapositivaCartas. An entry too many does not compile, but a missing one
// would leave an empty slide text.
const std::array<std::vector<LineaBilingue>, kDiapositivasCartas> kDiapositivas = {{
    {{"Cartas lógicas", "Logic cards"},
     {"Doce cartas rodean el tablero. Cada carta tiene un número,", "Twelve cards lie around the board. Each card has a number,"},
     {"un color, un relleno y una forma de figuras. Pulse tres", "a colour, a fill and a shape of figures. Click three cards"},
     {"cartas iguales en lo que pide la condición: un trío.", "equal in what the condition asks for: a trio."}},
    {{"Condiciones", "Conditions"},
     {"Nivel básico: la condición nombra un atributo (Color).", "Basic level: the condition names one attribute (Colour)."},
     {"Niveles normal, avanzado y experto: dos atributos", "Normal, advanced and expert levels: two attributes"},
     {"(Color + Forma). Las tres cartas deben ser iguales en ambos.", "(Colour + Shape). The three cards must match in both."}},
    {{"Respuestas", "Answers"},
     {"Trío confirma las tres cartas elegidas. No hay: no existe", "Trio confirms the three cards chosen. None: there is no"},
     {"ningún trío; aparecen tres cartas más. Solución muestra", "trio; three more cards come. Solution shows a trio, which"},
     {"un trío, que no da puntos. Fin o Esc termina la partida.", "earns no points. End or Esc ends the game."}},
    {{"Informe", "Report"},
     {"El informe lista cada jugada con sus tiempos y fallos,", "The report lists every play with its times and errors,"},
     {"y las estadísticas de tríos y bloqueos por condición.", "and the statistics of trios and blocks per condition."},
     {"Espacio lo abre durante la partida: ese tiempo no cuenta.", "Space opens it during a game: that time is not counted."},
     {"F3 cambia el puntero del tablero; F10 a F12 el metrónomo.", "F3 changes the board's pointer; F10 to F12 the metronome."}},
}};

// Top of the pictures in page pixels, so the text has to end above it. The tallest picture, the
// 290 pixel board, reaches down to y = 620.
constexpr int kArriba = 330;
const QColor kTinta(20, 20, 70);

// Card k of the deck from its four attributes, each 1 to 3.
int Carta(int numero, int color, int relleno, int forma) {
  // The attributes act as base 3 digits, giving 1 for (1,1,1,1) and 81 for (3,3,3,3); (2,3,1,2)
  // gives 27 + 18 + 0 + 2 = 47. Nothing checks the ranges, and a value of 4 would land on another
  // card: (1,1,1,4) and (1,1,2,1) are both 4.
  return 27 * (numero - 1) + 9 * (color - 1) + 3 * (relleno - 1) + forma;
}

const cartas::ColoresTablero& Colores() {
  // Built on the first call and kept, so the board and the strips share one palette.
  static const cartas::ColoresTablero c = cartas::ColoresDeModo(cartas::ColoresDefecto(), 1);
  return c;
}

// A strip of the board's background with the cards given, side by side,
// each with half-sizes w and h and `paso` pixels between their centres.
QImage Fila(const std::vector<int>& cartas, int w, int h, int paso) {
  // Eight pixels stay free above and below the cards. Three cards with h = 40 and paso = 70 make a
  // strip of 210 x 96.
  QImage imagen(paso * static_cast<int>(cartas.size()), 2 * h + 16, QImage::Format_RGB32);
  // A new QImage has undefined pixels, so the fill must come before the cards.
  imagen.fill(Colores().fondo);
  // Each card is centred in its own slot: with paso = 70 the centres lie at 35, 105 and 175. paso
  // must exceed 2 * w or neighbours overlap.
  for (size_t k = 0; k < cartas.size(); ++k)
    cartas::DibujaCarta(imagen, cartas[k], paso / 2 + paso * static_cast<int>(k), imagen.height() / 2, w, h,
                        Colores().figuras);
  return imagen;
}

// The board: twelve cards around its edge as the game deals them, and in
// the selection row the trio the patient picked.
void DibujaTablero(QPainter& p) {
  const int W = 560, H = 290;
  QImage tablero(W, H, QImage::Format_RGB32);
  tablero.fill(Colores().fondo);
  const int h = 24, w = 16;
  // Centres on a grid of 19 by 17 units, going up the left side, along the top and down the right
  // side. The first, (2, 14.5), becomes pixel (58, 247) on the 560 x 290 board.
  const std::array<std::pair<double, double>, 12> puestos = {{{2, 14.5}, {2, 10.5}, {2, 6.5}, {2, 2.5},
                                                              {5, 2.5}, {8, 2.5}, {11, 2.5}, {14, 2.5},
                                                              {17, 2.5}, {17, 6.5}, {17, 10.5}, {17, 14.5}}};
  // Matched to puestos by index. These twelve cards and the three of the trio below are all
  // different, as they would be in one deck; keep that when changing any.
  const std::array<int, 12> mano = {Carta(1, 2, 3, 1), Carta(2, 3, 1, 2), Carta(3, 1, 2, 3), Carta(1, 1, 1, 2),
                                    Carta(2, 2, 2, 1), Carta(3, 3, 3, 3), Carta(1, 3, 2, 1), Carta(2, 1, 3, 3),
                                    Carta(3, 2, 1, 2), Carta(2, 3, 2, 3), Carta(1, 2, 1, 3), Carta(3, 1, 1, 1)};
  for (size_t k = 0; k < puestos.size(); ++k)
    cartas::DibujaCarta(tablero, mano[k], static_cast<int>(puestos[k].first * W / 19),
                        static_cast<int>(puestos[k].second * H / 17), w, h, Colores().figuras);
  // Equal in colour (1) and shape (2), while number and fill differ on every card.
  const std::array<int, 3> trio = {Carta(1, 1, 2, 2), Carta(2, 1, 3, 2), Carta(3, 1, 1, 2)};
  // Columns 6.5, 9.5 and 12.5 are centred on the middle of the 19 units, giving x = 191, 280 and
  // 368.
  for (size_t k = 0; k < trio.size(); ++k)
    cartas::DibujaCarta(tablero, trio[k], static_cast<int>((6.5 + 3 * k) * W / 19),
                        static_cast<int>(10.5 * H / 17), w, h, Colores().figuras);
  p.drawImage(QPoint((kAnchoPaginaAyuda - W) / 2, kArriba), tablero);
}

// The condition's caption over a trio equal in colour and shape, and a
// trio of one colour for the basic level beside it.
void DibujaCondiciones(QPainter& p, int idioma) {
  p.setFont(LetraAyuda(26, true));
  p.setPen(kTinta);
  // These share only the colour 3; the three cards of dos share colour 2 and shape 3 and differ in
  // the rest. Changing an attribute can make a strip contradict its caption.
  const QImage uno = Fila({Carta(1, 3, 1, 1), Carta(2, 3, 2, 3), Carta(3, 3, 3, 2)}, 26, 40, 70);
  const QImage dos = Fila({Carta(1, 2, 1, 3), Carta(3, 2, 2, 3), Carta(2, 2, 3, 3)}, 26, 40, 70);
  p.drawText(QRect(90, kArriba, 340, 40), Qt::AlignCenter,
             idioma == 0 ? QStringLiteral("Color") : QStringLiteral("Colour"));
  // Centres the 210 pixel strip under its 340 pixel caption, so it starts at x = 155, 10 pixels
  // below the caption's rectangle.
  p.drawImage(QPoint(90 + (340 - uno.width()) / 2, kArriba + 50), uno);
  p.drawText(QRect(530, kArriba, 340, 40), Qt::AlignCenter,
             idioma == 0 ? QStringLiteral("Color + Forma") : QStringLiteral("Colour + Shape"));
  p.drawImage(QPoint(530 + (340 - dos.width()) / 2, kArriba + 50), dos);
}

// The answer bar as the game shows it: its four boxes, left to right.
void DibujaRespuestas(QPainter& p, int idioma) {
  // Plain byte strings with accented letters, which is why they are converted with fromUtf8 when
  // drawn.
  const std::array<const char*, 4> es = {"Fin", "No hay", "Trío", "Solución"};
  const std::array<const char*, 4> en = {"End", "None", "Trio", "Solution"};
  p.setFont(LetraAyuda(28, true));
  for (int k = 0; k < 4; ++k) {
    // Boxes 160 wide at a step of 180 leave gaps of 20 and span x = 130 to 830.
    const QRectF caja(130 + 180 * k, kArriba + 60, 160, 70);
    // The same pen draws the frame and then the label, since drawText takes its colour from the
    // pen.
    p.setPen(QPen(QColor(233, 237, 244), 3));
    p.setBrush(QColor(60, 60, 100));
    p.drawRoundedRect(caja, 16, 16);
    p.drawText(caja, Qt::AlignCenter, QString::fromUtf8(idioma == 0 ? es[k] : en[k]));
  }
  // Stands for the three extra cards that follow the answer None. No attribute is equal on all
  // three, so they do not look like a trio.
  const QImage mas = Fila({Carta(2, 1, 1, 1), Carta(1, 3, 3, 2), Carta(3, 2, 2, 1)}, 22, 34, 60);
  p.drawImage(QPoint((kAnchoPaginaAyuda - mas.width()) / 2, kArriba + 160), mas);
}

// A small report: the play table's header and rows, and the statistics.
void DibujaInforme(QPainter& p) {
  // The rest of the report is placed relative to this sheet, so moving it moves everything.
  const QRect hoja(200, kArriba + 40, 560, 220);
  p.setPen(QPen(kTinta, 2));
  p.setBrush(Qt::white);
  p.drawRect(hoja);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 225));
  p.drawRect(QRect(hoja.left() + 20, hoja.top() + 20, 300, 26));
  p.drawRect(QRect(hoja.left() + 350, hoja.top() + 20, 190, 26));
  p.setPen(QPen(QColor(120, 120, 150), 2));
  // Six rules for the left table, 26 pixels apart, but only four for the narrower one on the
  // right.
  for (int k = 0; k < 6; ++k) {
    const int y = hoja.top() + 62 + 26 * k;
    p.drawLine(hoja.left() + 20, y, hoja.left() + 320, y);
    if (k < 4) p.drawLine(hoja.left() + 350, y, hoja.left() + 540, y);
  }
  // The rules left a pen set; it is removed again so that the yellow cell gets no outline. The
  // cell starts at the height of the second rule, 62 + 26 = 88.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 0));
  p.drawRect(QRect(hoja.left() + 240, hoja.top() + 88, 40, 18));
}

}  // namespace

QImage DibujaDiapositivaCartas(int j, int idioma) {
  // Wraps the index so that it stays inside the table: 5 gives slide 1.
  const size_t k = static_cast<size_t>(j) % kDiapositivas.size();
  QImage imagen = DibujaDiapositivaBilingue(kDiapositivas[k], idioma, QColor(60, 60, 100));
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  // Same order as kDiapositivas; the report takes the remaining index, 3. It and the board get no
  // language because they contain no words.
  switch (k) {
    case 0: DibujaTablero(p); break;
    case 1: DibujaCondiciones(p, idioma); break;
    case 2: DibujaRespuestas(p, idioma); break;
    default: DibujaInforme(p); break;
  }
  return imagen;
}

Resultado GrabaDiapositivasCartas(const QString& carpetaPrograma) {
  // The drawing function goes along as a callback, and the writer's result is returned unchanged.
  return GrabaDiapositivasAyuda(carpetaPrograma, QStringLiteral("ZEV_Cartas"), kDiapositivasCartas,
                                DibujaDiapositivaCartas);
}

}  // namespace zev
