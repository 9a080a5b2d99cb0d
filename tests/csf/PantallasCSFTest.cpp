// The contrast sensitivity test's settings screen on every screen size.

#include "FormCSF.h"

#include "PantallasEjercicio.h"
#include "PantallasGrandes.h"

#include "PanelConmutadores.h"

#include "AvisoCSF.h"
#include "CajaEntrada.h"
#include "EtiquetaClic.h"
#include "PanelPulsable.h"
#include "LienzoEjercicio.h"

#include "Azar.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <vector>

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasCSF : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

// The true-size patch leaves the panels free too: where the centred patch
// would cover the data panel it stands in the room beside it.
// The graph view, the screen a run ends on and the calibration panel with
// its norm editor by the same rules.
TEST_P(PantallasCSF, PanelesEnPantalla) {
  using Estado = prueba::EstadoVista<FormCSF>;
  prueba::CompruebaPantallaAjustes<FormCSF>(
      GetParam(), {},
      {Estado{QStringLiteral("grafico"),
              [](FormCSF& f) {
                f.CmdGrafico_Click();
                return f.Grafico()->isVisible();
              }},
       Estado{QStringLiteral("tras_corrida"),
              [](FormCSF& f) {
                QTest::mouseClick(f.BotonBarra(Boton::Inicio), Qt::LeftButton);
                if (!f.Aviso()->isVisible()) return false;
                QTest::mouseClick(f.Aviso()->LblAviso(11), Qt::LeftButton);
                for (int i = 0; i < 6 && f.biseccion().corriendo(); ++i) {
                  if (f.Detencion()->isVisible()) QTest::mouseClick(f.CmdSigue(), Qt::LeftButton);
                  else QTest::keyClick(f.Entra(), Qt::Key_Escape);
                }
                return !f.biseccion().corriendo() && f.FrmDatos()->isVisible();
              }},
       Estado{QStringLiteral("editor"), [](FormCSF& f) {
                QTest::mouseClick(f.BotonBarra(Boton::Ajustes), Qt::LeftButton);
                QTest::mouseClick(f.CmdVerTablas(), Qt::LeftButton);
                return f.FrmEditor2()->isVisible();
              }},
       // The graph drawn beside the editor, with the norms as they stand,
       // from 1920 x 1080 up; narrower screens leave no room there for a
       // graph whose captions can be read.
       Estado{QStringLiteral("editor_grafico"), [](FormCSF& f) {
                QTest::mouseClick(f.BotonBarra(Boton::Ajustes), Qt::LeftButton);
                QTest::mouseClick(f.CmdVerTablas(), Qt::LeftButton);
                if (!f.FrmEditor2()->isVisible() || f.Grafico()->isVisible() == (f.width() < 1920)) return false;
                if (!f.Grafico()->isVisible()) return true;
                // A norm typed in the editor is drawn at once.
                const QImage antes = f.Grafico()->Imagen();
                QLineEdit* caja = f.CajaNorma(csf::FilaNorma::Inferior, 2);
                caja->setText(QStringLiteral("300"));
                f.Norma_KeyPress(csf::FilaNorma::Inferior, 2, 13);
                EXPECT_NE(f.Grafico()->Imagen(), antes) << "the graph was not redrawn";
                return f.Grafico()->isVisible();
              }}});
}

// On 2560 x 1440 and 3840 x 2160 the panels keep their size and stand,
// with the toggle column and the graph, where 1920 x 1080 puts them in
// fractions of the screen: the settings screen, the calibration panel with
// the norm editor beside it, and the graph view with its options and
// values (the values panel placed from the right edge).
TEST(PantallasGrandesCSF, LosPanelesGuardanLaProporcion) {
  using prueba::Ancla;
  prueba::CompruebaProporcionGrande<FormCSF>([](FormCSF& f) {
    return std::vector<prueba::PanelProporcion>{
        {QStringLiteral("toggles"), f.conmutadores()->Celda(Conmutador::Sonido), Ancla::Crece},
        {QStringLiteral("data"), f.FrmDatos()}};
  });
  prueba::CompruebaProporcionGrande<FormCSF>([](FormCSF& f) {
    QTest::mouseClick(f.BotonBarra(Boton::Ajustes), Qt::LeftButton);
    f.AlternaTablas();
    return std::vector<prueba::PanelProporcion>{{QStringLiteral("calibration"), f.FrmCalibra()},
                                                {QStringLiteral("norm editor"), f.FrmEditor2()}};
  });
  prueba::CompruebaProporcionGrande<FormCSF>([](FormCSF& f) {
    f.CmdGrafico_Click();
    return std::vector<prueba::PanelProporcion>{{QStringLiteral("options"), f.FrmOpciones()},
                                                {QStringLiteral("graph"), f.Grafico(), Ancla::Crece},
                                                {QStringLiteral("values"), f.FrmValores(), Ancla::Derecha}};
  });
}

// The norm editor, opened with the tables button of the calibration
// panel, stands wholly on the screen beside that panel without covering
// it or the toggle column, before and after a change of theme, with its
// own controls apart and every caption whole. Where there is room it keeps
// its design width (515 pixels); on 1024 x 768 it is narrower.
TEST_P(PantallasCSF, ElEditorDeNormasCabeJuntoALaCalibracion) {
  const prueba::PantallaPrueba& p = GetParam();
  prueba::InstalacionPrueba inst;
  prueba::EscribeComunesPantalla(inst, p);
  prueba::ArranqueEjercicio<FormCSF> a(inst, true, prueba::Pantalla(p));
  ASSERT_TRUE(a.form->arrancado());
  FormCSF& f = *a.form;
  QTest::mouseClick(f.BotonBarra(Boton::Ajustes), Qt::LeftButton);
  ASSERT_TRUE(f.FrmCalibra()->isVisible());
  QTest::mouseClick(f.CmdVerTablas(), Qt::LeftButton);
  ASSERT_TRUE(f.FrmEditor2()->isVisible());
  QWidget* id = f.control(QStringLiteral("LblID"));
  ASSERT_NE(id, nullptr);
  for (const char* momento : {"opened", "after a theme change"}) {
    SCOPED_TRACE(momento);
    const prueba::Pieza editor = prueba::PiezaDe(f.FrmEditor2(), &f, QStringLiteral("norm editor"));
    prueba::EsperaDentro(editor, {QStringLiteral("screen"), f.rect()});
    prueba::EsperaSinSolapes({editor, prueba::PiezaDe(f.FrmCalibra(), &f, QStringLiteral("calibration")),
                              prueba::PiezaDe(f.conmutadores()->Celda(Conmutador::Sonido), &f, QStringLiteral("toggles"))});
    std::vector<prueba::Pieza> controles;
    for (QWidget* w : f.FrmEditor2()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      controles.push_back(prueba::PiezaDe(w, &f));
      prueba::EsperaDentro(controles.back(), editor);
    }
    prueba::EsperaSinSolapes(controles);
    prueba::EsperaTextosEnteros(f.FrmEditor2());
    if (p.ancho > 1024) {
      EXPECT_EQ(editor.rect.width(), 515);
    }
    QTest::mouseClick(id, Qt::LeftButton, {}, QPoint(2, 2));
  }
}

// On the calibration screen the grey scale and its labels stand whole on
// the screen beside the patch: the patch covers none of them, and stands
// clear of the calibration panel. On 1024 x 768 a true-size patch of
// 100 mm leaves no room for the scale beside it: there the patch stands
// whole in front of the scale, which keeps to the screen.
TEST_P(PantallasCSF, LaEscalaDeGrisesQuedaJuntoALaFigura) {
  const prueba::PantallaPrueba& p = GetParam();
  prueba::InstalacionPrueba inst;
  prueba::EscribeComunesPantalla(inst, p);
  prueba::ArranqueEjercicio<FormCSF> a(inst, true, prueba::Pantalla(p));
  ASSERT_TRUE(a.form->arrancado());
  FormCSF& f = *a.form;
  QTest::mouseClick(f.BotonBarra(Boton::Ajustes), Qt::LeftButton);
  ASSERT_TRUE(f.FrmCalibra()->isVisible());
  ASSERT_TRUE(f.FrmCuadro()->isVisible());
  const prueba::Pieza patch = prueba::PiezaDe(f.Figura(), &f, QStringLiteral("patch"));
  std::vector<prueba::Pieza> escala;
  for (QWidget* w : f.FrmCuadro()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    escala.push_back(prueba::PiezaDe(w, &f));
    prueba::EsperaDentro(escala.back(), {QStringLiteral("screen"), f.rect()});
  }
  ASSERT_FALSE(escala.empty());
  const QList<QObject*> orden = f.children();
  EXPECT_GT(orden.indexOf(f.Figura()), orden.indexOf(f.FrmCuadro())) << "the grey scale stands in front of the patch";
  if (p.ancho > 1024)
    for (const prueba::Pieza& pieza : escala) prueba::EsperaSinSolapes({patch, pieza});
  prueba::EsperaSinSolapes({patch, prueba::PiezaDe(f.FrmCalibra(), &f, QStringLiteral("calibration"))});
}

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasCSF, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

// On 1024 x 768 and 1280 x 1024 the centred patch of a run would cover the
// data panel: as the run ends and the data panel is back, the patch is at
// once where the settings screen had it, beside the data panel.
TEST(PantallaPequenaCSF, TrasLaCorridaLaFiguraVuelveJuntoALosDatos) {
  for (const int k : {0, 1}) {
    const prueba::PantallaPrueba& p = prueba::kPantallasPrueba[k];
    SCOPED_TRACE(p.nombre);
    prueba::InstalacionPrueba inst;
    prueba::EscribeComunesPantalla(inst, p);
    prueba::ArranqueEjercicio<FormCSF> a(inst, true, prueba::Pantalla(p));
    ASSERT_TRUE(a.form->arrancado());
    FormCSF& form = *a.form;
    const QRect ajustes = form.Figura()->geometry();
    ASSERT_FALSE(ajustes.intersects(form.FrmDatos()->geometry()));
    QTest::mouseClick(form.BotonBarra(Boton::Inicio), Qt::LeftButton);
    ASSERT_TRUE(form.Aviso()->isVisible());
    QTest::mouseClick(form.Aviso()->LblAviso(11), Qt::LeftButton);
    ASSERT_TRUE(form.biseccion().corriendo());
    const QRect corrida = form.Figura()->geometry();
    EXPECT_EQ(corrida.center(), form.rect().center());
    // Escape ends each eye; the stop panel's button goes on to the next.
    for (int i = 0; i < 6 && form.biseccion().corriendo(); ++i) {
      if (form.Detencion()->isVisible()) QTest::mouseClick(form.CmdSigue(), Qt::LeftButton);
      else QTest::keyClick(form.Entra(), Qt::Key_Escape);
    }
    ASSERT_FALSE(form.biseccion().corriendo());
    ASSERT_TRUE(form.FrmDatos()->isVisible());
    EXPECT_EQ(form.Figura()->geometry(), ajustes);
    EXPECT_FALSE(form.Figura()->geometry().intersects(form.FrmDatos()->geometry()));
  }
}

int Gris(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)); }

// The centre row of the patch as the settings screen shows it at start,
// from one seed, so both screens draw it in the same orientation whatever
// ran before.
QImage PatchEn(const prueba::PantallaPrueba& p) {
  Azar::Actual().FijaSemilla(7);
  prueba::InstalacionPrueba inst;
  prueba::EscribeComunesPantalla(inst, p);
  prueba::ArranqueEjercicio<FormCSF> a(inst, true, prueba::Pantalla(p));
  EXPECT_TRUE(a.form->arrancado());
  return a.form->Figura()->Imagen().convertToFormat(QImage::Format_RGB32);
}

// Where the grating's grey level rises through the background along the
// centre row, in the image's own pixels.
std::vector<int> Subidas(const QImage& img) {
  const int y = img.height() / 2;
  const int fondo = Gris(img, 0, y);
  std::vector<int> subidas;
  for (int x = 1; x < img.width(); ++x)
    if (Gris(img, x - 1, y) <= fondo && Gris(img, x, y) > fondo) subidas.push_back(x);
  return subidas;
}

// On a 3840 x 2160 panel at a scale of 2 the patch has twice the pixels
// each way and the same cycles in logical units as on 1920 x 1080, and
// neighbouring device pixels differ across it, which a patch drawn at the
// logical size and doubled never shows.
TEST(PantallaEscaladaCSF, LaFiguraSeDibujaAResolucionCompleta) {
  const QImage simple = PatchEn(prueba::kPantallasPrueba[3]);
  const QImage doble = PatchEn(prueba::kPantallasPrueba[5]);
  ASSERT_FALSE(simple.isNull());
  ASSERT_EQ(doble.devicePixelRatio(), 2.0);
  ASSERT_EQ(doble.size(), simple.size() * 2);
  const std::vector<int> a = Subidas(simple);
  const std::vector<int> b = Subidas(doble);
  ASSERT_GE(a.size(), 3u);
  ASSERT_EQ(b.size(), a.size());
  EXPECT_NEAR((b.back() - b.front()) / 2.0, a.back() - a.front(), 2);

  const int y = doble.height() / 2;
  int distintos = 0;
  for (int x = 1; x < doble.width(); x += 2)
    if (Gris(doble, x, y) != Gris(doble, x - 1, y)) ++distintos;
  EXPECT_GT(distintos, doble.width() / 8);
}

}  // namespace
}  // namespace zev
