// The fonts the start-up's idle wait makes ready: those of the controls
// that show with the window come first, and the readying stops at its
// deadline.

#include "LetrasAnticipadas.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace zev {
namespace {

QFont Letra(int puntos) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPointSize(puntos);
  return f;
}

TEST(LetrasAnticipadas, LasDeLoQueSeMuestraConLaVentanaVanAntes) {
  QWidget ventana;  // not shown yet, as in the start-up's idle wait
  auto* oculto = new QLabel(&ventana);
  oculto->setFont(Letra(31));
  oculto->hide();
  auto* panel = new QWidget(&ventana);
  panel->hide();
  auto* enPanel = new QLabel(panel);
  enPanel->setFont(Letra(32));
  auto* visible = new QLabel(&ventana);
  visible->setFont(Letra(33));
  auto* mostrado = new QLabel(&ventana);
  mostrado->setFont(Letra(34));
  mostrado->show();
  const std::vector<QFont> letras = LetrasDeVentana(ventana, 0);
  const auto lugar = [&](int puntos) {
    return std::find(letras.begin(), letras.end(), Letra(puntos)) - letras.begin();
  };
  ASSERT_EQ(letras.size(), 5u);
  EXPECT_EQ(letras.front(), ventana.font());
  for (int delante : {33, 34})
    for (int detras : {31, 32}) EXPECT_LT(lugar(delante), lugar(detras)) << delante << " before " << detras;
}

TEST(LetrasAnticipadas, SeDetieneAlVencerSuPlazo) {
  const std::vector<QFont> letras = {Letra(21), Letra(22), Letra(23)};
  EXPECT_EQ(PreparaLetras(letras), 3);
  EXPECT_EQ(PreparaLetras(letras, QDeadlineTimer(0)), 0);
}

}  // namespace
}  // namespace zev
