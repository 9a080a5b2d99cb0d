// The central tachistoscope's options: the contents step in random mode
// only; in sequence mode a notice shows and the random toggle's frame
// blinks until it goes; the frames and random toggles are the settings
// the preferences keep.

#include "CorridaZorIR.h"

#include "ModosColor.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"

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

// Real presses on the options panel: a press anywhere in a content row,
// on its captions or on the panel around them, steps that row's content
// once and leaves the other row alone; the title row changes nothing.
TEST_F(RunZorIR, UnaPulsacionEnUnaFilaDeOpcionesCambiaSoloEsaFila) {
  Arranca(kDefecto);
  QWidget* panel = form().CTipo();
  // Four rows: the title, the font, the centre, the periphery.
  const int fila = panel->height() / 4;
  const struct {
    QWidget* destino;
    QPoint punto;
    int centro, periferia;
  } casos[] = {
      {panel, {4, fila / 2}, 1, 1},                                   // title row
      {form().LblNum(1), {4, form().LblNum(1)->height() - 3}, 2, 1},  // centre caption, lower edge
      {panel, {4, 2 * fila + fila - 3}, 0, 1},                        // centre row's background, lower edge
      {form().LblNum(2), {4, 3}, 0, 2},                               // periphery caption, upper edge
      {panel, {4, 3 * fila + 3}, 0, 0},                               // periphery row's background
  };
  for (const auto& c : casos) {
    QTest::mouseClick(c.destino, Qt::LeftButton, {}, c.punto);
    EXPECT_EQ(EnteroDe(form().prefeZorIR().p[kContenidoCentro]), c.centro) << c.punto.y();
    EXPECT_EQ(EnteroDe(form().prefeZorIR().p[kContenidoPeriferia]), c.periferia) << c.punto.y();
  }
  // The font row opens the font chooser and changes no content; it shows
  // the font's name.
  EXPECT_EQ(form().LblNum(0)->text(), form().nombreLetra());
  QTest::mouseClick(panel, Qt::LeftButton, {}, {4, fila + fila / 2});
  EXPECT_TRUE(form().findChild<QWidget*>(QStringLiteral("FrmLetra"))->isVisible());
  EXPECT_EQ(EnteroDe(form().prefeZorIR().p[kContenidoCentro]), 0);
  EXPECT_EQ(EnteroDe(form().prefeZorIR().p[kContenidoPeriferia]), 0);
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

// The working distance steps in tens from the distance in force, shown as
// a whole number of tens (halves to even), never past its limits, and the
// next step starts from what was shown.
TEST_F(RunZorIR, LaDistanciaDeTrabajoPasaDeDiezEnDiez) {
  Arranca(kDefecto);
  PanelDatos* p = form().panelDatos();
  EXPECT_EQ(p->LabelD(3)->text(), form().textos().Idioma(457) + QStringLiteral(" (<6)"));
  const struct {
    const char* desde;
    std::vector<int> pasos;
    std::vector<const char*> mostrados;
  } casos[] = {
      {"55", {+1, +1, -1}, {"60", "70", "60"}},
      {"65", {+1}, {"80"}},
      {"65", {-1}, {"60"}},
      {"996", {+1, +1}, {"1000", "1000"}},
      {"4", {-1, -1}, {"0", "0"}},
  };
  for (const auto& c : casos) {
    // A value set by the slider is the distance in force.
    p->FijaTexto(0, QString::fromLatin1(c.desde));
    p->Dato_Click(0);
    p->Deslizador_MouseUp();
    for (std::size_t i = 0; i < c.pasos.size(); ++i) {
      QTest::mouseClick(c.pasos[i] > 0 ? p->DatMas() : p->DatMenos(), Qt::LeftButton);
      EXPECT_EQ(form().TextoDato(0), QString::fromLatin1(c.mostrados[i])) << c.desde << " " << i;
      EXPECT_FLOAT_EQ(form().distanciaTrabajo(), QString::fromLatin1(c.mostrados[i]).toFloat()) << c.desde;
    }
  }
  ASSERT_TRUE(form().GrabaPreferencias());
  EXPECT_TRUE(inst.Lee(QStringLiteral("Pref/PrefeCentral")).contains(",\"0\",\"57\","));
}

}  // namespace
}  // namespace zev
