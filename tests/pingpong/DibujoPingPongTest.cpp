// A field drawn frame after frame, only where shapes moved, is the same
// picture as the field drawn whole in the same state: no trail of a ball
// or the pad, no gap in the frame, the score as it stands.

#include "DibujoPingPong.h"
#include "JuegoPingPong.h"

#include "Twips.h"

#include <QImage>

#include <gtest/gtest.h>

namespace zev::pingpong {
namespace {

TEST(DibujoPingPong, CadaFotogramaParcialEsElCampoEntero) {
  AjustesJuego a;
  a.maxBolas = 7;
  a.minutos = 0;
  a.tamanoPala = 9000;
  const double W = ATwips(640), H = ATwips(360);
  int semilla = 3;
  JuegoPingPong juego(W, H, a, [&] { return (semilla = (semilla * 37 + 11) % 101) / 101.0; });
  const ColoresCampo colores{QColor(86, 86, 86), QColor(208, 208, 208), QColor(70, 140, 140), QColor(180, 82, 82)};
  QImage imagen(640, 360, QImage::Format_RGB32);
  DibujoCampo dibujo;
  for (int fotograma = 0; fotograma < 400; ++fotograma) {
    for (int k = 0; k < 6; ++k) juego.Paso();
    juego.MuevePala(W / 2 + 3000 * ((fotograma % 40) - 20) / 20.0);
    const double desde = (fotograma % 5) * 0.002;
    const QRegion cambiado = dibujo.Dibuja(imagen, juego, colores, desde);
    if (fotograma % 50 != 49) continue;
    QImage entera(640, 360, QImage::Format_RGB32);
    DibujoCampo nuevo;
    nuevo.Dibuja(entera, juego, colores, desde);
    ASSERT_EQ(imagen, entera) << "frame " << fotograma;
    EXPECT_LT(cambiado.boundingRect().width() * cambiado.boundingRect().height(), 640 * 360) << fotograma;
  }
  int enJuego = 0;
  for (const auto& b : juego.bolas()) enJuego += b.activa;
  EXPECT_GE(enJuego, 4);
}

}  // namespace
}  // namespace zev::pingpong
