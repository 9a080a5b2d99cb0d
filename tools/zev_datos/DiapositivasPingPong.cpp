/*
 * Produces the ping-pong game's four help slides: the shared helper sets the bilingual text, and
 * the first slide also gets a small picture of the field painted over it. The picture has fixed
 * coordinates on the page, so it depends on the text of that slide ending above it. Saving goes
 * through the shared writer, which receives the drawing function.
 */
#include "DiapositivasPingPong.h"

#include <QPainter>

#include <array>
#include <vector>

#include "PaginaAyuda.h"

namespace zev {
namespace {

// The first entry has to stay the one about the field, since the picture is added by position, to
// slide 0. Its text is kept short because the picture starts 400 pixels down the page.
const std::array<std::vector<LineaBilingue>, kDiapositivasPingPong> kDiapositivas = {{
    {{"El campo y la pala", "The field and the pad"},
     {"Las bolas rebotan en el marco, abierto por abajo.", "The balls bounce off the frame, open at the bottom."},
     {"Mueva la pala con el ratón y devuélvalas hacia arriba.", "Move the pad with the mouse and send them back up."},
     {"Cada golpe suma puntos; una bola que cae se pierde y vuelve.", "Each hit scores; a ball that falls is lost and comes back."}},
    {{"Teclas del juego", "Keys of the game"},
     {"Flechas o 4 y 6   mueven la pala      Esc   termina", "Arrows or 4 and 6   move the pad      Esc   ends"},
     {"F1   esta ayuda y pausa      F5   pausa      F3   puntero", "F1   this help and pause      F5   pause      F3   pointer"},
     {"Botón derecho   cambia los colores de pala y bolas", "Right button   swaps the pad's and the balls' colours"}},
    {{"Conmutadores", "Toggles"},
     {"Altavoz   sonido de los golpes, o sin sonido", "Speaker   sound of the hits, or none"},
     {"Pulso u onda   pitido o ficheros de sonido", "Pulse or wave   beep or sound files"},
     {"Bola y pala   intercambia sus colores", "Ball and pad   exchange their colours"}},
    {{"Diez mejores e informe", "Top ten and report"},
     {"Pulse en el título: las diez mejores partidas de todos.", "Click the title: the ten best games of all patients."},
     {"Botón de informe: las partidas del paciente, 40 por página;", "Report button: the patient's games, 40 a page;"},
     {"cada pulsación pasa de página, y el botón Imprime la imprime.", "each click turns the page, and its Print button prints it."}},
}};

// A field with its frame, two balls and the pad under the text.
void DibujaCampo(QPainter& p) {
  const QRectF campo(330, 400, 300, 200);
  p.fillRect(campo, Qt::black);
  // White bars 6 thick along the top and both sides, inside the field. The bottom gets none, as
  // the text says that the balls fall out there.
  p.fillRect(QRectF(campo.left(), campo.top(), campo.width(), 6), Qt::white);
  p.fillRect(QRectF(campo.left(), campo.top(), 6, campo.height()), Qt::white);
  p.fillRect(QRectF(campo.right() - 6, campo.top(), 6, campo.height()), Qt::white);
  p.setRenderHint(QPainter::Antialiasing);
  // Without a pen the balls and the pad are pure fills and keep their exact size, with no outline
  // around them.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 0));
  p.drawEllipse(QRectF(400, 450, 18, 18));
  p.drawEllipse(QRectF(540, 500, 18, 18));
  p.setBrush(QColor(0, 204, 0));
  // The pad is centred: 440 to 520 has its middle at 480, as has the field from 330 to 630. It
  // ends at 588, 12 above the open edge at 600.
  p.drawRect(QRectF(440, 580, 80, 8));
}

}  // namespace

QImage DibujaDiapositivaPingPong(int j, int idioma) {
  // Wraps an index past the last slide, so 6 shows the text of slide 2, the toggles.
  const std::vector<LineaBilingue>& d = kDiapositivas[static_cast<size_t>(j) % kDiapositivas.size()];
  QImage img = DibujaDiapositivaBilingue(d, idioma, QColor(40, 90, 60));
  if (j == 0) {
    // The painter belongs to this block, so it has finished with the image before the image is
    // returned.
    QPainter p(&img);
    DibujaCampo(p);
  }
  return img;
}

Resultado GrabaDiapositivasPingPong(const QString& carpetaPrograma) {
  // The suffix is given in upper case, so on a case-sensitive file system whoever opens these
  // slides has to ask for .JPG.
  return GrabaDiapositivasAyuda(carpetaPrograma, QStringLiteral("ZEV_PingPong"), kDiapositivasPingPong,
                                DibujaDiapositivaPingPong, QStringLiteral(".JPG"));
}

}  // namespace zev
