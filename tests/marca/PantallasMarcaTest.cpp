// The marking exercise's settings screen on every screen size, and the
// letter sizes a small screen has no room for.

#include "FormMarca.h"

#include "PantallasEjercicio.h"

#include "PanelDatos.h"
#include "LienzoEjercicio.h"
#include "ModosColor.h"
#include "EtiquetaClic.h"
#include "PanelMensaje.h"

#include "Decimales.h"

#include <QLineEdit>
#include <QTest>

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasMarca : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

TEST_P(PantallasMarca, PanelesEnPantalla) { prueba::CompruebaPantallaAjustes<FormMarca>(GetParam()); }

// The open search leaves every settings panel free on every screen, the
// results panel (where a chosen file's results show) included; on 1024 x
// 768 that panel stands under the data panel to leave the search its
// column, and the letter preview follows the panels beside the data panel.
TEST_P(PantallasMarca, LaBuscaDejaLibresLosPaneles) {
  const prueba::PantallaPrueba& p = GetParam();
  prueba::InstalacionPrueba inst;
  prueba::EscribeComunesPantalla(inst, p);
  prueba::ArranqueEjercicio<FormMarca> a(inst, true, prueba::Pantalla(p));
  ASSERT_TRUE(a.form->arrancado());
  FormMarca& form = *a.form;
  form.CmdLee_Click();
  QCoreApplication::processEvents();
  ASSERT_TRUE(form.FrmBusca()->isVisible());
  const prueba::Pieza busca = prueba::PiezaDe(form.FrmBusca(), &form);
  const std::vector<const QWidget*> paneles{form.FrmDatos(), form.modosColor()->FrmColor(), form.panelPropio(),
                                            form.FrmResultados()};
  for (const QWidget* panel : paneles)
    prueba::EsperaSinSolapes({busca, prueba::PiezaDe(panel, &form)});
  const QRect vista = form.Campo0()->geometry();
  EXPECT_GT(vista.height(), form.height() / 6);
  for (size_t k = 1; k < paneles.size(); ++k)
    prueba::EsperaSinSolapes({prueba::PiezaDe(form.Campo0(), &form), prueba::PiezaDe(paneles[k], &form)});
}

// A chosen field's slider, its step buttons, limits and both open limit
// editors leave the colour, own and results panels free on every screen;
// on 1024 x 768, where the results panel stands under the data panel, it
// stands aside while the slider shows and is back in its place as the
// slider is put away.
TEST_P(PantallasMarca, ElDeslizadorDejaLibresLosPaneles) {
  const prueba::PantallaPrueba& p = GetParam();
  prueba::InstalacionPrueba inst;
  prueba::EscribeComunesPantalla(inst, p);
  prueba::ArranqueEjercicio<FormMarca> a(inst, true, prueba::Pantalla(p));
  ASSERT_TRUE(a.form->arrancado());
  FormMarca& form = *a.form;
  PanelDatos& datos = *form.panelDatos();
  const QRect lugarResultados = form.FrmResultados()->geometry();
  QTest::mouseClick(datos.LabelD(0), Qt::LeftButton);
  QTest::mouseClick(datos.LblMin(), Qt::LeftButton);
  QTest::mouseClick(datos.LblMax(), Qt::LeftButton);
  QCoreApplication::processEvents();
  const std::vector<const QWidget*> banda{datos.LinDes(), datos.Deslizador(), datos.DatMas(), datos.DatMenos(),
                                          datos.LblMin(), datos.LblMax(),     datos.ValorMin(), datos.ValorMax()};
  for (const QWidget* w : banda) ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
  for (const QWidget* panel : {static_cast<const QWidget*>(form.modosColor()->FrmColor()),
                               static_cast<const QWidget*>(form.panelPropio()),
                               static_cast<const QWidget*>(form.FrmResultados())})
    for (const QWidget* w : banda)
      prueba::EsperaSinSolapes({prueba::PiezaDe(w, &form), prueba::PiezaDe(panel, &form)});
  prueba::EsperaSinSolapes({prueba::PiezaDe(form.FrmResultados(), &form),
                            prueba::PiezaDe(form.modosColor()->FrmColor(), &form),
                            prueba::PiezaDe(form.panelPropio(), &form), prueba::PiezaDe(form.FrmDatos(), &form)});
  EXPECT_LE(form.FrmResultados()->geometry().right(), form.width());
  EXPECT_LE(form.FrmResultados()->geometry().bottom(), form.height());

  QTest::mouseClick(datos.LblDatos(), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_FALSE(datos.Deslizador()->isVisible());
  EXPECT_EQ(form.FrmResultados()->geometry(), lugarResultados);
}

// With the search open, a chosen field's slider leaves the search and the
// panels free: on 1024 x 768 the results panel, which stands aside for the
// slider's band, keeps out of the search's column as well, and is back in
// its place once the slider is put away.
TEST_P(PantallasMarca, ElDeslizadorConLaBuscaAbierta) {
  const prueba::PantallaPrueba& p = GetParam();
  prueba::InstalacionPrueba inst;
  prueba::EscribeComunesPantalla(inst, p);
  prueba::ArranqueEjercicio<FormMarca> a(inst, true, prueba::Pantalla(p));
  ASSERT_TRUE(a.form->arrancado());
  FormMarca& form = *a.form;
  PanelDatos& datos = *form.panelDatos();
  const QRect lugarResultados = form.FrmResultados()->geometry();
  const auto compruebaVisibles = [&] {
    const std::vector<const QWidget*> paneles{form.FrmBusca(), form.FrmResultados(), form.modosColor()->FrmColor(),
                                              form.panelPropio(), form.FrmDatos()};
    const std::vector<const QWidget*> banda{datos.LinDes(), datos.DatMas(), datos.DatMenos(), datos.LblMin(),
                                            datos.LblMax()};
    std::vector<prueba::Pieza> piezas;
    for (const QWidget* w : paneles)
      if (w->isVisible()) piezas.push_back(prueba::PiezaDe(w, &form));
    prueba::EsperaSinSolapes(piezas);
    if (!form.FrmResultados()->isVisible()) return;
    prueba::EsperaDentro(prueba::PiezaDe(form.FrmResultados(), &form), {QStringLiteral("screen"), form.rect()});
    for (const QWidget* w : banda)
      if (w->isVisible())
        prueba::EsperaSinSolapes({prueba::PiezaDe(w, &form), prueba::PiezaDe(form.FrmResultados(), &form)});
  };
  // The search opened first, then a field chosen; and a field chosen
  // first, then the search opened.
  form.CmdLee_Click();
  QCoreApplication::processEvents();
  ASSERT_TRUE(form.FrmBusca()->isVisible());
  for (const int fila : {0, 2}) {
    QTest::mouseClick(datos.LabelD(fila), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(datos.Deslizador()->isVisible());
    ASSERT_TRUE(form.FrmBusca()->isVisible());
    compruebaVisibles();
  }
  // Put away, the search gives the results panel back, aside of the slider
  // that still shows, and the preview stands clear of it.
  QTest::mouseClick(form.FrmBusca()->CmdCancelaBusca(), Qt::LeftButton);
  QCoreApplication::processEvents();
  ASSERT_FALSE(form.FrmBusca()->isVisible());
  ASSERT_TRUE(datos.Deslizador()->isVisible());
  EXPECT_TRUE(form.FrmResultados()->isVisible());
  prueba::EsperaSinSolapes({prueba::PiezaDe(form.FrmResultados(), &form), prueba::PiezaDe(form.Campo0(), &form)});
  compruebaVisibles();
  form.CmdLee_Click();
  QCoreApplication::processEvents();
  ASSERT_TRUE(form.FrmBusca()->isVisible());
  compruebaVisibles();
  QTest::mouseClick(datos.LblDatos(), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_TRUE(form.FrmResultados()->isVisible());
  EXPECT_EQ(form.FrmResultados()->geometry(), lugarResultados);
  compruebaVisibles();
}

// The rows of pixels that hold a colour near `c` in the preview box.
std::vector<bool> FilasDeColor(const QImage& img, const QColor& c) {
  std::vector<bool> filas(img.height(), false);
  const auto cerca = [&c](QRgb p) {
    return std::abs(qRed(p) - c.red()) + std::abs(qGreen(p) - c.green()) + std::abs(qBlue(p) - c.blue()) < 24;
  };
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width() && !filas[y]; ++x) filas[y] = cerca(img.pixel(x, y));
  return filas;
}

// The settings preview draws its border row and the grid rows apart, at the
// default letter size too: on 1024 x 768 the grid, anchored at the bottom of
// the smaller box, reached up over the border row. Letters of both show.
TEST_P(PantallasMarca, LaMuestraSeparaBordeYRejilla) {
  const prueba::PantallaPrueba& p = GetParam();
  prueba::InstalacionPrueba inst;
  prueba::EscribeComunesPantalla(inst, p);
  prueba::ArranqueEjercicio<FormMarca> a(inst, true, prueba::Pantalla(p));
  ASSERT_TRUE(a.form->arrancado());
  FormMarca& form = *a.form;
  QCoreApplication::processEvents();
  const QImage img = form.Campo0()->Imagen();
  const std::vector<bool> borde = FilasDeColor(img, form.colores().marco);
  const std::vector<bool> rejilla = FilasDeColor(img, form.colores().texto);
  int filasBorde = 0, filasRejilla = 0, compartidas = 0;
  for (size_t y = 0; y < borde.size(); ++y) {
    filasBorde += borde[y];
    filasRejilla += rejilla[y];
    compartidas += borde[y] && rejilla[y];
  }
  EXPECT_GT(filasBorde, 0);
  EXPECT_GT(filasRejilla, 0);
  EXPECT_EQ(compartidas, 0);
}

// The settings panels' corners as fractions of the screen.
std::vector<QPointF> Esquinas(const prueba::PantallaPrueba& p) {
  prueba::InstalacionPrueba inst;
  prueba::EscribeComunesPantalla(inst, p);
  prueba::ArranqueEjercicio<FormMarca> a(inst, true, prueba::Pantalla(p));
  EXPECT_TRUE(a.form->arrancado());
  std::vector<QPointF> esquinas;
  const std::vector<const QWidget*> paneles{a.form->FrmDatos(), a.form->modosColor()->FrmColor(),
                                            a.form->panelPropio(), a.form->FrmResultados()};
  for (const QWidget* w : paneles)
    esquinas.emplace_back(double(w->x()) / p.ancho, double(w->y()) / p.alto);
  return esquinas;
}

// On 2560 x 1440 and 3840 x 2160 the panels stand where 1920 x 1080 puts
// them in fractions of the screen, not in its top left corner.
TEST(PantallasGrandesMarca, LosPanelesGuardanLaProporcion) {
  const std::vector<QPointF> diseno = Esquinas(prueba::kPantallasPrueba[3]);
  for (const int k : {4, 6}) {
    const std::vector<QPointF> grande = Esquinas(prueba::kPantallasPrueba[k]);
    ASSERT_EQ(grande.size(), diseno.size());
    for (size_t i = 0; i < diseno.size(); ++i) {
      EXPECT_NEAR(grande[i].x(), diseno[i].x(), 0.005) << prueba::kPantallasPrueba[k].nombre << " panel " << i;
      EXPECT_NEAR(grande[i].y(), diseno[i].y(), 0.005) << prueba::kPantallasPrueba[k].nombre << " panel " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasMarca, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

// On a 1024 x 768 panel 34.5 cm wide a letter size the grid and the
// targets have no room for is refused with a message, typed or stepped,
// and the size in force stays; one that fits is taken.
TEST(PantallaPequenaMarca, UnTamanoQueNoCabeSeRechaza) {
  const prueba::PantallaPrueba& p = prueba::kPantallasPrueba[0];
  prueba::InstalacionPrueba inst;
  prueba::EscribeComunesPantalla(inst, p);
  prueba::ArranqueEjercicio<FormMarca> a(inst, true, prueba::Pantalla(p));
  ASSERT_TRUE(a.form->arrancado());
  FormMarca& form = *a.form;
  QLineEdit* dato = form.panelDatos()->Dato(2);
  const auto escribe = [&](const QString& texto) {
    QTest::mouseClick(dato, Qt::LeftButton);
    dato->selectAll();
    QTest::keyClicks(dato, texto);
    QTest::keyClick(dato, Qt::Key_Return);
  };
  const auto avisa = [&] {
    return form.panelMensaje()->isVisible() && form.panelMensaje()->Linea(0).contains(QStringLiteral("grandes"));
  };
  escribe(QStringLiteral("10"));
  EXPECT_EQ(form.TextoDato(2), QStringLiteral("10"));
  EXPECT_FALSE(avisa());

  escribe(QStringLiteral("16"));
  EXPECT_EQ(form.TextoDato(2), QStringLiteral("10"));
  EXPECT_TRUE(avisa());

  // Stepping up stops at the last size that fits.
  form.panelDatos()->LabelD_Click(2);
  for (int i = 0; i < 10; ++i) form.panelDatos()->DatMas_Click();
  const double tope = Rdecimal(form.TextoDato(2));
  EXPECT_GT(tope, 10);
  EXPECT_LT(tope, 16);
  form.CmdAjustes_Click();
  const std::vector<marca::CeldaRejilla>& rejilla = form.rejilla();
  ASSERT_FALSE(rejilla.empty());
  for (const marca::LugarBorde& l : form.borde())
    for (const marca::CeldaRejilla& c : rejilla)
      EXPECT_FALSE(l.letra.size() && std::abs(l.y - c.y) < form.altoCelda() / 2 &&
                   std::abs(l.x - c.x) < form.anchoCelda() / 2);
}

// At the largest size that fits in one font, a font whose letters are
// taller is refused with the same message and the font in force stays; a
// font that fits is taken. A typed size that is not a number is refused
// with a message naming the field.
TEST(PantallaPequenaMarca, UnaFuenteQueNoCabeSeRechaza) {
  const prueba::PantallaPrueba& p = prueba::kPantallasPrueba[0];
  prueba::InstalacionPrueba inst;
  prueba::EscribeComunesPantalla(inst, p);
  prueba::ArranqueEjercicio<FormMarca> a(inst, true, prueba::Pantalla(p));
  ASSERT_TRUE(a.form->arrancado());
  FormMarca& form = *a.form;
  const auto eligeLetra = [&](int k) {
    form.panelMensaje()->hide();
    form.LetraLoca_Click(k);
    form.CmdOKL_Click();
  };
  const auto escribe = [&](const QString& texto) {
    form.panelMensaje()->hide();
    QLineEdit* dato = form.panelDatos()->Dato(2);
    QTest::mouseClick(dato, Qt::LeftButton);
    dato->selectAll();
    QTest::keyClicks(dato, texto);
    QTest::keyClick(dato, Qt::Key_Return);
  };
  eligeLetra(0);
  ASSERT_EQ(form.indiceLetra(), 0);
  // The largest tenth of a millimetre that fits in the first font.
  for (int decimas = 100; decimas <= 160; ++decimas) {
    const QString t = QString::number(decimas / 10.0);
    escribe(t);
    if (form.TextoDato(2) != t) break;
  }
  const QString tope = form.TextoDato(2);
  int rechazadas = 0;
  for (int k = 1; k < 16; ++k) {
    const int antes = form.indiceLetra();
    eligeLetra(k);
    const bool avisa = form.panelMensaje()->isVisible() &&
                       form.panelMensaje()->Linea(0).contains(QStringLiteral("grandes"));
    EXPECT_EQ(form.indiceLetra(), avisa ? antes : k) << k;
    EXPECT_EQ(form.TextoDato(2), tope) << k;
    if (avisa) ++rechazadas;
    form.CmdAjustes_Click();
    const std::vector<marca::CeldaRejilla>& rejilla = form.rejilla();
    for (const marca::LugarBorde& l : form.borde())
      for (const marca::CeldaRejilla& c : rejilla)
        EXPECT_FALSE(l.letra.size() && std::abs(l.y - c.y) < form.altoCelda() / 2 &&
                     std::abs(l.x - c.x) < form.anchoCelda() / 2)
            << k;
  }
  EXPECT_GT(rechazadas, 0);

  escribe(QStringLiteral("300abc"));
  EXPECT_EQ(form.TextoDato(2), tope);
  EXPECT_TRUE(form.panelMensaje()->isVisible());
  EXPECT_EQ(form.panelMensaje()->Linea(0), form.panelDatos()->LabelD(2)->text().trimmed());
}

// On that screen the stored 16 mm does not fit either: a larger size is
// refused with the message and 16 stays, whether it is confirmed with
// Enter, by leaving the field or with the slider; a smaller one is taken
// on the way down, and one that fits is then the size in force.
TEST(PantallaPequenaMarca, UnTamanoMayorNoSeTomaDeNingunModo) {
  const prueba::PantallaPrueba& p = prueba::kPantallasPrueba[0];
  prueba::InstalacionPrueba inst;
  prueba::EscribeComunesPantalla(inst, p);
  prueba::ArranqueEjercicio<FormMarca> a(inst, true, prueba::Pantalla(p));
  ASSERT_TRUE(a.form->arrancado());
  FormMarca& form = *a.form;
  ASSERT_EQ(form.TextoDato(2), QStringLiteral("16"));
  QLineEdit* dato = form.panelDatos()->Dato(2);
  const auto teclea = [&](const QString& texto) {
    form.panelMensaje()->hide();
    QTest::mouseClick(dato, Qt::LeftButton);
    dato->setFocus();
    dato->selectAll();
    QTest::keyClicks(dato, texto);
  };
  const auto avisa = [&] {
    return form.panelMensaje()->isVisible() && form.panelMensaje()->Linea(0).contains(QStringLiteral("grandes"));
  };
  teclea(QStringLiteral("25"));
  QTest::keyClick(dato, Qt::Key_Return);
  EXPECT_TRUE(avisa());
  EXPECT_EQ(form.TextoDato(2), QStringLiteral("16"));

  teclea(QStringLiteral("40"));
  QTest::keyClick(dato, Qt::Key_Return);
  EXPECT_TRUE(avisa());
  EXPECT_EQ(form.TextoDato(2), QStringLiteral("16"));

  teclea(QStringLiteral("40"));
  QLineEdit* otro = form.panelDatos()->Dato(3);
  QTest::mouseClick(otro, Qt::LeftButton);
  otro->setFocus();
  EXPECT_TRUE(avisa());
  EXPECT_EQ(form.TextoDato(2), QStringLiteral("16"));

  form.panelMensaje()->hide();
  form.panelDatos()->LabelD_Click(2);
  QWidget* mando = form.panelDatos()->Deslizador();
  ASSERT_TRUE(mando->isVisible());
  const QPoint centro = mando->rect().center();
  QTest::mousePress(mando, Qt::LeftButton, {}, centro);
  QTest::mouseMove(mando, centro + QPoint(form.width() / 8, 0));
  QTest::mouseRelease(mando, Qt::LeftButton, {}, centro + QPoint(form.width() / 8, 0));
  EXPECT_TRUE(avisa());
  EXPECT_EQ(form.TextoDato(2), QStringLiteral("16"));

  teclea(QStringLiteral("14"));
  QTest::keyClick(dato, Qt::Key_Return);
  EXPECT_EQ(form.TextoDato(2), QStringLiteral("14"));
  teclea(QStringLiteral("8"));
  QTest::keyClick(dato, Qt::Key_Return);
  EXPECT_FALSE(avisa());
  EXPECT_EQ(form.TextoDato(2), QStringLiteral("8"));
  teclea(QStringLiteral("14"));
  QTest::keyClick(dato, Qt::Key_Return);
  EXPECT_TRUE(avisa());
  EXPECT_EQ(form.TextoDato(2), QStringLiteral("8"));
}

}  // namespace
}  // namespace zev
