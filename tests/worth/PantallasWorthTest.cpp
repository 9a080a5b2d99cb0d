// The Worth lights test's settings screen on every screen size.

#include "FormWorth.h"

#include "PantallasEjercicio.h"
#include "PantallasGrandes.h"

#include "PanelConmutadores.h"
#include "LienzoEjercicio.h"

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasWorth : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

TEST_P(PantallasWorth, PanelesEnPantalla) { prueba::CompruebaPantallaAjustes<FormWorth>(GetParam()); }

// The unit "mm" stands on the line of the distance it follows, just right
// of its box and inside the results panel.
TEST_P(PantallasWorth, LaUnidadSigueALaDistancia) {
  const prueba::PantallaPrueba& p = GetParam();
  prueba::InstalacionPrueba inst;
  prueba::EscribeComunesPantalla(inst, p);
  prueba::ArranqueEjercicio<FormWorth> a(inst, true, prueba::Pantalla(p));
  ASSERT_TRUE(a.form->arrancado());
  const QWidget* mm = a.form->control(QStringLiteral("Lblmm"));
  ASSERT_NE(mm, nullptr);
  const QRect valor = a.form->Resul(0)->geometry();
  EXPECT_LE(std::abs(mm->geometry().center().y() - valor.center().y()), 1) << "mm is not on the distance's line";
  EXPECT_GT(mm->geometry().left(), valor.right());
  EXPECT_TRUE(mm->parentWidget()->rect().contains(mm->geometry()));
}

// On 2560 x 1440 and 3840 x 2160 the data and results panels keep their
// size and stand, with the toggle column and the preview, where 1920 x
// 1080 puts them in fractions of the screen.
TEST(PantallasGrandesWorth, LosPanelesGuardanLaProporcion) {
  using prueba::Ancla;
  prueba::CompruebaProporcionGrande<FormWorth>([](FormWorth& f) {
    return std::vector<prueba::PanelProporcion>{{QStringLiteral("toggles"), f.conmutadores()->CeldaOpcion(0), Ancla::Crece},
                                                {QStringLiteral("data"), f.FrmDatos()},
                                                {QStringLiteral("results"), f.FrmResultados()},
                                                {QStringLiteral("preview"), f.Campo(), Ancla::Crece}};
  });
}

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasWorth, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

}  // namespace
}  // namespace zev
