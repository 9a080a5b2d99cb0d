// The counting exercise's settings screen on every screen size.

#include "FormCuenta.h"

#include "PantallasEjercicio.h"

#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "ModosColor.h"

#include <QFrame>

#include <QTest>

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasCuenta : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

// Also a run's screen with its verdict after a right answer and after a
// wrong one.
TEST_P(PantallasCuenta, PanelesEnPantalla) {
  const auto veredicto = [](int error) {
    return [error](FormCuenta& f) {
      f.IniciaPrueba();
      QTest::keyClicks(f.Entra(), QString::number(f.texto().esperado + error));
      QTest::keyClick(f.Entra(), Qt::Key_Return);
      return (error == 0 ? f.LabelCorrecto() : f.LabelIncorrecto())->isVisible();
    };
  };
  prueba::CompruebaPantallaAjustes<FormCuenta>(
      GetParam(), {}, {{QStringLiteral("corrida_correcto"), veredicto(0)}, {QStringLiteral("corrida_incorrecto"), veredicto(3)}});
}

// The letter preview stands under the colour and results panels, whichever
// of them the screen puts lowest, and covers neither of them.
TEST_P(PantallasCuenta, LaMuestraQuedaBajoLosPaneles) {
  const prueba::PantallaPrueba& p = GetParam();
  prueba::InstalacionPrueba inst;
  prueba::EscribeComunesPantalla(inst, p);
  prueba::ArranqueEjercicio<FormCuenta> a(inst, true, prueba::Pantalla(p));
  ASSERT_TRUE(a.form->arrancado());
  FormCuenta* form = a.form.get();
  ASSERT_TRUE(form->Campo0()->isVisible());
  const QRect muestra = form->Campo0()->geometry();
  for (const QWidget* panel : {static_cast<const QWidget*>(form->modosColor()->FrmColor()),
                               static_cast<const QWidget*>(form->FrmResultados())}) {
    EXPECT_FALSE(muestra.intersects(panel->geometry()))
        << panel->objectName().toStdString() << " covers the preview";
    EXPECT_GT(muestra.top(), panel->geometry().bottom());
  }
  EXPECT_LE(muestra.bottom(), form->height());
}

// On a run's checked screen the time legend stands clear of the target
// letter's box and of the verdict, and the count legend clear of the answer
// box, each with a gap, all on the screen.
TEST_P(PantallasCuenta, LasLeyendasDeLaCorridaNoTocanSusCajas) {
  const prueba::PantallaPrueba& p = GetParam();
  prueba::InstalacionPrueba inst;
  prueba::EscribeComunesPantalla(inst, p);
  prueba::ArranqueEjercicio<FormCuenta> a(inst, true, prueba::Pantalla(p));
  ASSERT_TRUE(a.form->arrancado());
  FormCuenta& f = *a.form;
  f.IniciaPrueba();
  QTest::keyClicks(f.Entra(), QString::number(f.texto().esperado + 3));
  QTest::keyClick(f.Entra(), Qt::Key_Return);
  ASSERT_TRUE(f.LabelIncorrecto()->isVisible());
  const QWidget* campo = f.LabelLoca(3)->parentWidget();
  const QRect tiempo = prueba::RectTexto(f.LabelLoca(3), campo).toAlignedRect();
  const QRect veces = prueba::RectTexto(f.LabelLoca(2), campo).toAlignedRect();
  const QRect veredicto = prueba::RectTexto(f.LabelIncorrecto(), campo).toAlignedRect();
  const int hueco = 4;
  const struct {
    const char* que;
    QRect leyenda;
    QRect otro;
  } pares[] = {{"time legend / target box", tiempo, f.ShpLoca(0)->geometry()},
               {"time legend / verdict", tiempo, veredicto},
               {"count legend / answer box", veces, f.ShpLoca(1)->geometry()}};
  for (const auto& par : pares) {
    EXPECT_FALSE(par.leyenda.adjusted(-hueco, -hueco, hueco, hueco).intersects(par.otro))
        << par.que << ": " << par.leyenda.x() << "," << par.leyenda.y() << " " << par.leyenda.width() << "x"
        << par.leyenda.height() << " against " << par.otro.x() << "," << par.otro.y() << " " << par.otro.width()
        << "x" << par.otro.height();
    EXPECT_TRUE(campo->rect().contains(par.leyenda)) << par.que;
  }
}

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasCuenta, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

}  // namespace
}  // namespace zev
