// The acuity test on every screen size the suite is used on: the
// self-test notice keeps every line whole inside it, and on a scaled
// display the chart is drawn at the panel's full resolution while its sizes
// stay those of the logical screen.

#include "FormAVP.h"

#include "ArranqueEjercicioPrueba.h"
#include "InstalacionPrueba.h"
#include "PantallasEjercicio.h"
#include "PantallasGrandes.h"
#include "PantallasPrueba.h"

#include "AvisoAutoTestAV.h"
#include "EtiquetaClic.h"
#include "LienzoEjercicio.h"

#include "Azar.h"
#include "Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace zev {
namespace {

using prueba::ArranqueEjercicio;
using prueba::EsperaDentro;
using prueba::PantallaPrueba;
using prueba::Pieza;

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

// Comunes with the panel's size: a screen 52.7 cm wide of the screen's
// shape.
void EscribeComunes(const prueba::InstalacionPrueba& inst, const PantallaPrueba& p) {
  const double ancho = 52.7;
  const double alto = ancho * p.alto / p.ancho;
  inst.Escribe(QStringLiteral("Pref/Comunes"), "\"" + QByteArray::number(ancho, 'f', 1) + "\",\"" +
                                                   QByteArray::number(alto, 'f', 3) +
                                                   "\",#FALSE#,0,\"\"\r\n0,60,1,50,900,500\r\n\"\"\r\n");
}

std::unique_ptr<ArranqueEjercicio<FormAVP>> Arranca(const prueba::InstalacionPrueba& inst, const PantallaPrueba& p) {
  EscribeComunes(inst, p);
  auto a = std::make_unique<ArranqueEjercicio<FormAVP>>(inst, true, prueba::Pantalla(p));
  EXPECT_TRUE(a->form->arrancado());
  EXPECT_EQ(a->form->size(), QSize(p.ancho, p.alto));
  return a;
}

class PantallasAVP : public ::testing::TestWithParam<PantallaPrueba> {};

// The first line names a long distance and a screen of three-digit
// centimetres; on every screen each line stands whole inside the notice.
TEST_P(PantallasAVP, AvisoConLineasEnteras) {
  prueba::InstalacionPrueba inst;
  auto a = Arranca(inst, GetParam());
  av::LineasAviso l{QStringLiteral("Autotest de agudeza visual"), QStringLiteral("Distancia de trabajo:"),
                    QStringLiteral("Pantalla"), QStringLiteral("Ojo a medir"),
                    QStringLiteral("Pulse una tecla para continuar"), {}};
  for (QString& g : l.grupos) g = QStringLiteral("Tape el ojo izquierdo");
  const av::DatosAviso d{1250.5, 132.5, 74.25, 0, {0.8, 0.63, 1}};
  // The notice over the form, as the self-test shows it.
  av::AvisoAutoTestAV aviso(a->form.get());
  aviso.Muestra(av::TextosAviso(l, d), 0, false);
  QWidget* marco = aviso.findChild<QWidget*>(QStringLiteral("Aviso"));
  ASSERT_NE(marco, nullptr);
  const Pieza enPantalla = prueba::PiezaDe(marco, a->form.get());
  EsperaDentro(enPantalla, {QStringLiteral("screen"), a->form->rect()});
  int lineas = 0;
  for (QLabel* linea : marco->findChildren<QLabel*>()) {
    if (!linea->isVisible() || linea->text().isEmpty()) continue;
    ++lineas;
    EsperaDentro(prueba::PiezaDe(linea, marco), {QStringLiteral("notice"), marco->rect()});
    EXPECT_GE(linea->width(), linea->fontMetrics().horizontalAdvance(linea->text()))
        << linea->objectName().toStdString();
  }
  EXPECT_GE(lineas, 6);
}

TEST_P(PantallasAVP, PanelesEnPantalla) { prueba::CompruebaPantallaAjustes<FormAVP>(GetParam()); }

// The letter-height table the adjustment view opens stands left of the data
// panel in its letter form and in the pixel form of the E adjustment, on
// the screen and with every cell whole; on 1024 x 768 its design width
// reached over the data panel's captions.
TEST_P(PantallasAVP, TablaDeAlturasJuntoAlPanelDeDatos) {
  prueba::InstalacionPrueba inst;
  auto a = Arranca(inst, GetParam());
  FormAVP& form = *a->form;
  form.CmdAjustes_Click();
  QCoreApplication::processEvents();
  ASSERT_TRUE(form.FrmAltura()->isVisible());
  for (const char* forma : {"letters", "pixels"}) {
    SCOPED_TRACE(forma);
    const Pieza tabla = prueba::PiezaDe(form.FrmAltura(), &form);
    EsperaDentro(tabla, {QStringLiteral("screen"), form.rect()});
    prueba::EsperaSinSolapes({tabla, prueba::PiezaDe(form.FrmDatos(), &form)});
    prueba::EsperaTextosEnteros(form.FrmAltura());
    form.LblTipo_Click();
    QCoreApplication::processEvents();
  }
}

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasAVP, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         [](const auto& info) {
                           std::string n = info.param.nombre;
                           for (char& c : n)
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

// On 2560 x 1440 and 3840 x 2160 the results panel, and on the adjustment
// screen the letter-height table, keep their size and stand where 1920 x
// 1080 puts them in fractions of the screen, beside the data panel and the
// sample box.
TEST(PantallasGrandesAVP, LosPanelesGuardanLaProporcion) {
  using prueba::Ancla;
  prueba::CompruebaProporcionGrande<FormAVP>([](FormAVP& f) {
    return std::vector<prueba::PanelProporcion>{{QStringLiteral("results"), f.FrmResulAV()},
                                                {QStringLiteral("data"), f.FrmDatos()}};
  });
  prueba::CompruebaProporcionGrande<FormAVP>([](FormAVP& f) {
    QTest::mouseClick(f.BotonBarra(Boton::Ajustes), Qt::LeftButton);
    return std::vector<prueba::PanelProporcion>{{QStringLiteral("letter heights"), f.FrmAltura()},
                                                {QStringLiteral("data"), f.FrmDatos()},
                                                {QStringLiteral("sample"), f.Formulario(), Ancla::Crece}};
  });
}

// The test screens stand beside the platform's own screen, which stays the
// primary one: the program lays out there unless a test names another.
TEST(PantallasPrueba, LaPrincipalSigueSiendoLaDeLaPlataforma) {
  ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
  EXPECT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 800));
  EXPECT_EQ(GeometriaPantalla(), QRect(0, 0, 800, 800));
}

bool Tinta(QRgb c) { return qRed(c) < 128 && qGreen(c) < 128 && qBlue(c) < 128; }

// The box of the dark (letter) pixels of the chart, in device pixels.
QRect CajaTinta(const QImage& img) {
  QRect caja;
  for (int y = 0; y < img.height(); ++y) {
    const auto* fila = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x)
      if (Tinta(fila[x])) caja |= QRect(x, y, 1, 1);
  }
  return caja;
}

QImage CartaEn(const PantallaPrueba& p) {
  prueba::InstalacionPrueba inst;
  Azar::Actual().FijaSemilla(7);
  auto a = Arranca(inst, p);
  a->form->CmdInicio_Click();
  EXPECT_TRUE(a->form->cartaActiva());
  return a->form->Campo()->Imagen().convertToFormat(QImage::Format_RGB32);
}

// The same chart on a 1920 x 1080 panel and on a 3840 x 2160 panel at a
// scale of 2: the scaled one has twice the pixels each way, its letters
// stand where and as large as on the other in logical units, and its edges
// fall between the logical pixels too, so the letters were drawn at the
// panel's resolution rather than doubled.
TEST(PantallaEscalada, FilaDeLaCartaAResolucionCompleta) {
  const QImage simple = CartaEn(prueba::kPantallasPrueba[3]);
  const QImage doble = CartaEn(prueba::kPantallasPrueba[5]);
  ASSERT_EQ(simple.devicePixelRatio(), 1.0);
  ASSERT_EQ(doble.devicePixelRatio(), 2.0);
  ASSERT_EQ(doble.size(), simple.size() * 2);

  const QRect a = CajaTinta(simple);
  const QRect b = CajaTinta(doble);
  ASSERT_FALSE(a.isEmpty());
  EXPECT_NEAR(b.left() / 2.0, a.left(), 1);
  EXPECT_NEAR(b.top() / 2.0, a.top(), 1);
  EXPECT_NEAR(b.width() / 2.0, a.width(), 1);
  EXPECT_NEAR(b.height() / 2.0, a.height(), 1);

  // Edges where ink starts along each line, counted at odd device pixels:
  // a chart drawn at the logical size and doubled has none there.
  int impares = 0;
  int bordes = 0;
  for (int y = b.top(); y <= b.bottom(); ++y) {
    const auto* fila = reinterpret_cast<const QRgb*>(doble.constScanLine(y));
    for (int x = std::max(1, b.left()); x <= b.right(); ++x)
      if (Tinta(fila[x]) && !Tinta(fila[x - 1])) {
        ++bordes;
        if (x % 2) ++impares;
      }
  }
  EXPECT_GT(bordes, 20);
  EXPECT_GT(impares, bordes / 10);
}

}  // namespace
}  // namespace zev
