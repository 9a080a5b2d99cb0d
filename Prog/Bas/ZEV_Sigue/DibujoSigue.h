#pragma once

// The pursuit field drawn into an image, frame after frame: the light
// panel with its lit light, the figure's outline and the pointer circle.
// The first frame (or one after Olvida) draws the whole field; each later
// one puts the background back where the shapes stood and draws them where
// they stand now, and tells which part of the image changed, so that only
// that part is sent to the screen. Twips are turned into logical pixels.

#include "MovilSigue.h"

#include <QColor>
#include <QRect>
#include <QRegion>

class QImage;

namespace zev::sigue {

struct EscenaSigue {
  double ancho = 0, alto = 0;  // the field, twips
  double x = 0, y = 0;         // the figure's centre
  double figura = 600, puntero = 220;
  double bordePixeles = 10;
  Forma forma = Forma::Circulo;
  double px = 0, py = 0;       // where the pointer circle is drawn
  bool luces = true;
  bool corrida = false;        // the run's smaller light panel
  int luz = -1;                // -1 none lit, 0 green, 1 red
  QColor fondo, colorPuntero, colorFigura;
  bool operator==(const EscenaSigue&) const = default;
};

class DibujoSigue {
 public:
  QRegion Dibuja(QImage& imagen, const EscenaSigue& e);
  void Olvida() { m_entero = true; }

 private:
  bool m_entero = true;
  QRect m_figura, m_puntero, m_luces;
  QColor m_fondo;
  QSize m_tamano;
};

}  // namespace zev::sigue
