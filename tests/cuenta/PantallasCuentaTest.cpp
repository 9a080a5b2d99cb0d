// The counting exercise's settings screen on every screen size.

#include "FormCuenta.h"

#include "PantallasEjercicio.h"

#include "CajaEntrada.h"
#include "CuentaTexto.h"
#include "LienzoEjercicio.h"
#include "ModosColor.h"
#include "PanelDatos.h"

#include <QFrame>
#include <QLineEdit>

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

// The letter preview shows its rows from the first: on a box that holds
// every row of the set, each row is drawn; on a lower one the rows it
// holds, from the set's first row down. Counted from the painted bands of
// ink, one a row, at the default letter size and at a size typed larger
// than a small screen's box holds whole.
TEST_P(PantallasCuenta, LaMuestraEmpiezaPorLaPrimeraFila) {
  const prueba::PantallaPrueba& p = GetParam();
  prueba::InstalacionPrueba inst;
  prueba::EscribeComunesPantalla(inst, p);
  prueba::ArranqueEjercicio<FormCuenta> a(inst, true, prueba::Pantalla(p));
  ASSERT_TRUE(a.form->arrancado());
  FormCuenta& f = *a.form;
  const int filas = (std::min<int>(cuenta::LetrasMuestra(false, false).size(), 35) + 6) / 7;
  for (const char* tamano : {"", "25", "35", "50"}) {
    if (*tamano) {
      QLineEdit* dato = f.panelDatos()->Dato(4);
      dato->selectAll();
      QTest::keyClicks(dato, QString::fromLatin1(tamano));
      QTest::keyClick(dato, Qt::Key_Return);
    }
    const QImage& imagen = f.Campo0()->Imagen();
    ASSERT_FALSE(imagen.isNull());
    const QRgb fondo = imagen.pixel(0, 0);
    std::vector<std::pair<int, int>> bandas;  // first and last row of each band of ink
    for (int y = 0; y < imagen.height(); ++y) {
      bool tinta = false;
      for (int x = 0; x < imagen.width() && !tinta; ++x) tinta = imagen.pixel(x, y) != fondo;
      if (!tinta) continue;
      if (!bandas.empty() && bandas.back().second == y - 1) bandas.back().second = y;
      else bandas.push_back({y, y});
    }
    if (bandas.empty()) continue;  // a box too low for one whole row draws none
    // Every row drawn, or the rows drawn from the box's top (a row's cell
    // stands above its ink, so the first ink is within a row of the top).
    const int alto = bandas.front().second - bandas.front().first + 1;
    EXPECT_TRUE(static_cast<int>(bandas.size()) == filas || bandas.front().first < 2 * alto)
        << "size " << tamano << ": " << bandas.size() << " of " << filas << " rows, the first at "
        << bandas.front().first << " px in a box " << imagen.height() << " px high";
    // The first row (a to g) is the top band: its first letter stands at
    // the left of the band, where the first column is.
    int izquierda = imagen.width();
    for (int y = bandas.front().first; y <= bandas.front().second; ++y)
      for (int x = 0; x < izquierda; ++x)
        if (imagen.pixel(x, y) != fondo) izquierda = x;
    EXPECT_LT(izquierda, imagen.width() / 2) << "size " << tamano;
  }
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
