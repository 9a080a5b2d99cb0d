// The central tachistoscope's options: the contents step in random mode
// only; in sequence mode a notice shows and the random toggle's frame
// blinks until it goes; the frames and random toggles are the settings
// the preferences keep.

#include "CorridaZorIR.h"

#include "ModosColor.h"
#include "PanelConmutadores.h"

#include "EtiquetaClic.h"

#include <gtest/gtest.h>

namespace zev {
namespace {

using namespace zorir;
using prueba::Arranque;
using prueba::kDefecto;
using prueba::RunZorIR;

TEST_F(RunZorIR, LosContenidosSoloCambianAlAzarYSiNoParpadeaElAzar) {
  Arranca(kDefecto);
  EXPECT_EQ(form().LblNum(1)->text(), form().textos().Idioma(135));
  const struct {
    int fila;
    int slot;
    std::array<int, 3> codigos;
  } casos[] = {{1, kContenidoCentro, {2, 0, 1}}, {2, kContenidoPeriferia, {2, 0, 1}}};
  for (const auto& c : casos)
    for (int codigo : c.codigos) {
      form().CTipo_Fila(c.fila);
      EXPECT_EQ(EnteroDe(form().prefeZorIR().p[c.slot]), codigo) << c.fila;
    }
  form().CTipo_Fila(1);
  EXPECT_EQ(form().LblNum(1)->text(), form().textos().Idioma(464));

  // Sequence mode: letters in the centre and digits at the corners, and a
  // press on a content gives the notice and the blink instead.
  QTest::mouseClick(form().conmutadores()->BotonOpcion(1), Qt::LeftButton);
  EXPECT_EQ(EnteroDe(form().prefeZorIR().p[kAzar]), 0);
  EXPECT_EQ(form().LblNum(1)->text(), form().textos().Idioma(135));
  EXPECT_EQ(form().LblNum(2)->text(), form().textos().Idioma(157));
  const QImage apagada = form().conmutadores()->CeldaOpcion(1)->pixmap().toImage();
  form().CTipo_Fila(1);
  EXPECT_EQ(EnteroDe(form().prefeZorIR().p[kContenidoCentro]), 2);
  EXPECT_TRUE(form().MensaT()->isVisible());
  EXPECT_TRUE(form().flash().isActive());
  EXPECT_NE(form().conmutadores()->CeldaOpcion(1)->pixmap().toImage(), apagada);
  // The frame goes dark again at the next beat of the blink.
  Arranque::Espera([&] { return form().conmutadores()->CeldaOpcion(1)->pixmap().toImage() == apagada; }, 900);
  EXPECT_EQ(form().conmutadores()->CeldaOpcion(1)->pixmap().toImage(), apagada);
  Arranque::Espera([&] { return !form().MensaT()->isVisible(); }, 2000);
  EXPECT_FALSE(form().flash().isActive());
  EXPECT_EQ(form().conmutadores()->CeldaOpcion(1)->pixmap().toImage(), apagada);

  // The frames toggle: the first digit of the frames value, kept with the preferences.
  QTest::mouseClick(form().conmutadores()->BotonOpcion(0), Qt::LeftButton);
  ASSERT_TRUE(form().GrabaPreferencias());
  const auto p = LeePrefeZorIR(inst.Lee(QStringLiteral("Pref/PrefeCentral")));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->p[kMarcos].texto(), QStringLiteral("10"));
  EXPECT_EQ(EnteroDe(p->p[kAzar]), 0);
  EXPECT_EQ(EnteroDe(p->p[kContenidoCentro]), 2);
}

// The shell's colour panel edits this program's table: it shows the table
// read, and what it changes is drawn and saved.
TEST_F(RunZorIR, ElPanelDeColoresEditaLaTablaDelPrograma) {
  Arranca(kDefecto);
  ASSERT_TRUE(form().modosColor());
  EXPECT_EQ(form().modosColor()->tabla()[1][0], 86);
  EXPECT_EQ(form().modosColor()->tabla()[2][4], 255);
  for (int i = 0; i < 3; ++i) form().modosColor()->tabla()[0][i] = i + 1;
  form().DibujaMuestra();
  ASSERT_TRUE(form().GrabaPreferencias());
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefeCentral")), prueba::Cambia(kDefecto, "\r\n0,0,100\r\n", "\r\n1,2,3\r\n"));
}

}  // namespace
}  // namespace zev
