/*
 * Makes the metronome's four help slides from a table of bilingual lines and paints a small play
 * field over three of them. The shared helper draws the text first, then the field goes on top in
 * the lower right corner: corner squares for the first two slides, the game's panels for the
 * third. The slide of the keys stays plain text. Both field painters work from the rectangle they
 * are given, so they follow it if it is moved or resized.
 */
#include "DiapositivasMetronomo.h"

#include <QPainter>

#include <array>
#include <vector>

#include "PaginaAyuda.h"

namespace zev {
namespace {

// One entry a slide, in the order that the tests on j in the drawing function rely on: moving a
// slide here without changing them would put a field beside the wrong text. The runs of spaces
// belong to the strings and set a key apart from its action.
const std::array<std::vector<LineaBilingue>, kDiapositivasMetronomo> kDiapositivas = {{
    {{"Las cuatro pruebas", "The four tests"},
     {"Elija la prueba con su botón de la columna izquierda:", "Choose the test with its button in the left column:"},
     {"5 pasos   pulse con el ratón en cada paso del paciente", "5 steps   click the mouse at each of the patient's steps"},
     {"4 esquinas   toque las cuatro esquinas lo antes posible", "4 corners   touch the four corners as quick as you can"},
     {"Entrenar esquinas y Secuencia: páginas siguientes", "Train corners and Sequence: the next pages"},
     {"Inicia (flecha verde) comienza la prueba elegida.", "Start (green arrow) begins the chosen test."}},
    {{"Entrenar esquinas", "Train corners"},
     {"Toque el mensaje para empezar; aparece un cuadro", "Touch the message to start; a square shows"},
     {"en una esquina al ritmo del metrónomo: tóquelo.", "in a corner at the metronome's pace: touch it."},
     {"O con el teclado numérico:   7   9   3   1", "Or with the number keys:   7   9   3   1"},
     {"Para terminar toque el centro, o pulse 5 o Esc.", "To stop touch the centre, or press 5 or Esc."}},
    {{"Repetir secuencia", "Repeat sequence"},
     {"Los cuatro paneles se encienden en secuencia.", "The four panels light in sequence."},
     {"START la muestra; repítala tocando los paneles.", "START shows it; repeat it by touching the panels."},
     {"Bien: la secuencia crece un panel. CONTINUE sigue,", "Right: the sequence grows by one. CONTINUE goes on,"},
     {"END termina y anota la secuencia más larga.", "END stops and keeps the longest sequence."}},
    {{"Teclas", "Keys"},
     {"F1   esta página          F3   puntero", "F1   this page          F3   pointer"},
     {"F10   metrónomo en marcha o parado", "F10   metronome on or off"},
     {"F11 y F12   metrónomo más lento o más rápido", "F11 and F12   metronome slower or faster"},
     {"7  9  3  1   las esquinas del entrenamiento", "7  9  3  1   the training's corners"},
     {"5 o Esc   termina el entrenamiento", "5 or Esc   ends the training"}},
}};

const QColor kFranja(52, 85, 125);

// The four corner squares, green, red, blue and yellow as the program's
// defaults, with their keys when `teclas`.
void DibujaEsquinas(QPainter& p, const QRectF& campo, bool teclas) {
  p.fillRect(campo, QColor(0, 0, 128));
  const double lado = 36;
  const std::array<QColor, 4> colores = {QColor(0, 192, 0), QColor(255, 0, 0), QColor(0, 0, 255),
                                         QColor(255, 255, 0)};
  // Colours, keys and places share one index and run clockwise from the top left. The keys are
  // where a number pad has them: 7 top left, 9 top right, 3 bottom right, 1 bottom left.
  const std::array<const char*, 4> nombres = {"7", "9", "3", "1"};
  // Every square stays 8 from the edges. In a field 260 wide the right-hand ones start at 260 - 8
  // - 36 = 216, which is exact because a QRectF's right edge is its left plus its width.
  const std::array<QPointF, 4> lugares = {campo.topLeft() + QPointF(8, 8),
                                          QPointF(campo.right() - 8 - lado, campo.top() + 8),
                                          campo.bottomRight() - QPointF(8 + lado, 8 + lado),
                                          QPointF(campo.left() + 8, campo.bottom() - 8 - lado)};
  p.setFont(LetraAyuda(24, true));
  for (int i = 0; i < 4; ++i) {
    const QRectF r(lugares[i], QSizeF(lado, lado));
    p.fillRect(r, colores[i]);
    if (!teclas) continue;
    // The fourth square is yellow, where white would hardly show, so its key is black.
    p.setPen(i == 3 ? Qt::black : Qt::white);
    p.drawText(r, Qt::AlignCenter, QString::fromLatin1(nombres[i]));
  }
}

// The game's four panels around the centre.
void DibujaPaneles(QPainter& p, const QRectF& campo) {
  p.fillRect(campo, QColor(37, 37, 37));
  const std::array<QColor, 4> colores = {QColor(0, 160, 0), QColor(200, 0, 0), QColor(0, 0, 200),
                                         QColor(255, 230, 0)};
  // Three gaps of 8 make 24, and each of the two panels gives up half of that. A field of 260 by
  // 170 gives panels of 118 by 73, and 8 + 118 + 8 + 118 + 8 is 260 again.
  const double w = campo.width() / 2 - 12, h = campo.height() / 2 - 12;
  for (int i = 0; i < 4; ++i) {
    // The remainder gives the column and the quotient the row, so the panels go row by row, not
    // clockwise like the corners: i = 2 is the blue one at the bottom left.
    const QRectF r(campo.left() + 8 + (i % 2) * (w + 8), campo.top() + 8 + (i / 2) * (h + 8), w, h);
    // The red panel is drawn half as bright again, to look like the one that is lit in the
    // sequence.
    p.fillRect(r, i == 1 ? colores[i].lighter(150) : colores[i]);
  }
}

}  // namespace

QImage DibujaDiapositivaMetronomo(int j, int idioma) {
  const std::vector<LineaBilingue>& d = kDiapositivas[static_cast<size_t>(j) % kDiapositivas.size()];
  QImage img = DibujaDiapositivaBilingue(d, idioma, kFranja);
  QPainter p(&img);
  // Measured from the page's far corner: 260 by 170 leaves a margin of 40 at the right and 30 at
  // the bottom, whatever the page size.
  const QRectF campo(kAnchoPaginaAyuda - 300, kAltoPaginaAyuda - 200, 260, 170);
  // Only the training slide, j = 1, writes the keys in the squares. The tests use j itself, not
  // the wrapped index that picks the text, so they count on j being 0 to 3.
  if (j == 0 || j == 1) DibujaEsquinas(p, campo, j == 1);
  else if (j == 2) DibujaPaneles(p, campo);
  return img;
}

Resultado GrabaDiapositivasMetronomo(const QString& carpetaPrograma) {
  return GrabaDiapositivasAyuda(carpetaPrograma, QStringLiteral("ZEV_Metronomo"), kDiapositivasMetronomo,
                                DibujaDiapositivaMetronomo);
}

}  // namespace zev
