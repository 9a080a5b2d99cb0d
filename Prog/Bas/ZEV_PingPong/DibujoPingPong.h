#pragma once

// The ping-pong field drawn into an image, frame after frame: the frame
// pieces, the pad, each ball in play where it stands a given time after
// the last step, and the score under the left stub. The first frame (or
// one after Olvida) draws the whole field; each later one only puts the
// background back where the moving shapes stood and draws them where they
// stand now, and tells which part of the image changed, so that only that
// part is sent to the screen. Twips are turned into logical pixels.

#include "JuegoPingPong.h"

#include <QColor>
#include <QRect>
#include <QRegion>

#include <array>

class QImage;

namespace zev::pingpong {

struct ColoresCampo {
  QColor fondo, marco, pala, bola;
  bool operator==(const ColoresCampo&) const = default;
};

class DibujoCampo {
 public:
  // Draws the frame; returns the part of the image (logical pixels) that
  // changed.
  QRegion Dibuja(QImage& imagen, const JuegoPingPong& juego, const ColoresCampo& colores, double desdePasoSegundos);
  // The next frame draws the whole field.
  void Olvida() { m_entero = true; }

 private:
  bool m_entero = true;
  ColoresCampo m_colores;
  QSize m_tamano;
  std::array<QRect, kBolas> m_bolas{};
  QRect m_pala;
  QRect m_puntos;
  int64_t m_valorPuntos = -1;
};

}  // namespace zev::pingpong
