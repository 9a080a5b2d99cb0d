/*
 * Draws the help slides of the peripheral vision exercise: bilingual text from a table, with an
 * illustration added underneath. The illustrations are built in layers, first the field with its
 * centre frame, then the icon, the tolerance ring or the typed key as the slide requires.
 * Positions derive from one field rectangle and one icon place, so the parts stay aligned from
 * slide to slide. The icons and photos come from the exercise's own picture functions.
 */
#include "DiapositivasVisPeri.h"

#include <QPainter>

#include <array>
#include <vector>

#include "ImagenesVisPeri.h"
#include "PaginaAyuda.h"

namespace zev {
namespace {

// The order is tied to the switch in DibujaDiapositivaVisPeri. Moving a list without its case
// would put the wrong picture under the text.
const std::array<std::vector<LineaBilingue>, kDiapositivasVisPeri> kDiapositivas = {{
    {{"Visión Periférica", "Peripheral Vision"},
     {"Mire siempre al cuadro del centro de la pantalla: en él", "Always look at the frame in the middle of the screen:"},
     {"aparece una letra o un número al mismo tiempo que un", "a letter or a number shows in it at the same moment as"},
     {"icono en algún lugar de la periferia.", "an icon somewhere in the periphery."}},
    {{"El destello", "The flash"},
     {"La letra y el icono se ven solo durante el tiempo de", "The letter and the icon show only for the presentation"},
     {"presentación. Cada vez el icono sale en otro cuadrante.", "time. Each time the icon comes up in another quadrant."},
     {"Siga mirando al centro: no busque el icono con los ojos.", "Keep looking at the middle: do not look for the icon."}},
    {{"Pulse donde estaba el icono", "Click where the icon was"},
     {"Tras el destello, pulse con el ratón donde vio el icono.", "After the flash, click where you saw the icon."},
     {"Dentro del aro de tolerancia suma puntos, más cuanto más", "Inside the tolerance ring it scores points, the closer"},
     {"cerca del icono; fuera del aro cuenta como fallo.", "to the icon the more; outside the ring it is a miss."}},
    {{"Escriba el carácter", "Type the character"},
     {"Después escriba la letra o el número que vio en el centro.", "Then type the letter or the number you saw in the middle."},
     {"Mayúsculas o minúsculas valen igual. Esc termina la", "Capitals and small letters count alike. Esc ends the run;"},
     {"corrida; con pausa, Espacio o un clic siguen.", "with the pause on, Space or a click goes on."}},
    {{"Fondos de fotos", "Photo backgrounds"},
     {"El campo puede tener un fondo liso o uno de los diez", "The field can have a plain background or one of the ten"},
     {"grupos de fotos; la foto cambia tras varias letras.", "photo sets; the photo changes after some letters."},
     {"Elija el grupo en el panel de datos o con su botón.", "Choose the set in the data panel or with its button."}},
}};

constexpr int kArriba = 340;
// The field covers y = 350 to 620, and the icon, ring, key and photos are all placed relative to
// it.
const QRect kCampo(180, kArriba + 10, 600, 270);
const QColor kFondo(192, 192, 255);
const QColor kAro(255, 204, 0);
const QColor kMarco(255, 255, 0);
const QColor kTinta(20, 20, 70);

// The size is in pixels, so the screen resolution doesn't alter it. If the named font is not
// installed, Qt substitutes another one, and the letters in the pictures then differ.
QFont Letra(int pixeles) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(pixeles);
  f.setBold(true);
  return f;
}

// The field with the fixation frame and its character in the middle.
void DibujaCampo(QPainter& p, const QImage& fondo, const QString& caracter) {
  // A null image means a plain field. A photo is stretched to fill the rectangle, whatever its
  // proportions.
  if (fondo.isNull()) p.fillRect(kCampo, kFondo);
  else p.drawImage(kCampo, fondo);
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(kCampo);
  const QRect cuadro(kCampo.center().x() - 36, kCampo.center().y() - 36, 72, 72);
  p.setPen(QPen(kMarco, 5));
  // Over a photo the frame is filled with white so that the character stays readable; on the plain
  // field it remains open.
  p.setBrush(fondo.isNull() ? QBrush(Qt::NoBrush) : QBrush(Qt::white));
  p.drawRoundedRect(cuadro, 9, 9);
  // With no character the frame stays empty, as it should after the flash.
  if (caracter.isEmpty()) return;
  p.setPen(Qt::black);
  p.setFont(Letra(44));
  p.drawText(cuadro, Qt::AlignCenter, caracter);
}

// Used by both the icon and the ring, which keeps them concentric.
QRect LugarIcono() { return QRect(kCampo.x() + 90, kCampo.y() + 40, 56, 56); }

void DibujaIcono(QPainter& p) {
  const std::vector<QImage> iconos = DibujaIconosVisPeri();
  // Calling front() on an empty vector is undefined, so without icons the slide simply goes
  // without one.
  if (!iconos.empty()) p.drawImage(LugarIcono(), iconos.front());
}

void DibujaAro(QPainter& p) {
  const QPoint c = LugarIcono().center();
  p.setPen(QPen(kAro, 4));
  // Without this a brush left over from earlier drawing would fill the ring and hide the icon.
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 70, 70);
  // The click, a little off the icon, and its points.
  const QPoint clic = c + QPoint(24, 18);
  p.setPen(QPen(QColor(255, 0, 0), 3));
  p.drawLine(clic - QPoint(12, 0), clic + QPoint(12, 0));
  p.drawLine(clic - QPoint(0, 12), clic + QPoint(0, 12));
  p.setPen(kTinta);
  p.setFont(Letra(26));
  p.drawText(QRect(c.x() + 80, c.y() - 20, 120, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("57"));
}

// A key with the character typed on it.
void DibujaTecla(QPainter& p, const QString& texto) {
  // Placed 20 to the right of the field's edge, so the key never covers the field.
  const QRect tecla(kCampo.right() + 20, kCampo.y() + 90, 90, 90);
  p.setPen(QPen(kTinta, 3));
  p.setBrush(QColor(233, 237, 244));
  p.drawRoundedRect(tecla, 12, 12);
  p.setFont(Letra(48));
  p.drawText(tecla, Qt::AlignCenter, texto);
}

// Three sets side by side, each its first photo.
void DibujaFotos(QPainter& p) {
  for (int k = 0; k < 3; ++k) {
    // Three photos of 190 with two gaps of 15 add up to 600, the full width of the field.
    const QRect r(kCampo.x() + k * 205, kCampo.y() + 40, 190, 130);
    p.drawImage(r, DibujaFotoVisPeri(k + 1, 0));
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(r);
  }
}

}  // namespace

QImage DibujaDiapositivaVisPeri(int j, int idioma) {
  const size_t k = static_cast<size_t>(j) % kDiapositivas.size();
  QImage imagen = DibujaDiapositivaBilingue(kDiapositivas[k], idioma, QColor(60, 60, 100));
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  // The same letter appears in the field on the first two slides and on the key of the fourth, so
  // the answer shown agrees with the flash.
  const QString letra = idioma == 0 ? QStringLiteral("A") : QStringLiteral("E");
  switch (k) {
    case 0: DibujaCampo(p, {}, letra); break;
    case 1:
      DibujaCampo(p, {}, letra);
      DibujaIcono(p);
      break;
    case 2:
      // The field goes first because its fill would cover the icon and ring. The empty character
      // shows the moment after the flash, while the icon is kept to mark where it had been.
      DibujaCampo(p, {}, {});
      DibujaIcono(p);
      DibujaAro(p);
      break;
    case 3:
      DibujaCampo(p, {}, {});
      DibujaTecla(p, letra);
      break;
    default: DibujaFotos(p); break;
  }
  return imagen;
}

Resultado GrabaDiapositivasVisPeri(const QString& carpetaPrograma) {
  // The drawing function does all the work for each slide, illustration included, so the writer
  // needs only the folder, the count and this function.
  return GrabaDiapositivasAyuda(carpetaPrograma, QStringLiteral("ZEV_VisPeri"), kDiapositivasVisPeri,
                                DibujaDiapositivaVisPeri);
}

}  // namespace zev
