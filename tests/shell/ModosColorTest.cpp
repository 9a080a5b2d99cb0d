// Colour modes as described: which modes the panel's title steps through,
// the roles and their bands, and the text/highlight swap.

#include "ModosColor.h"

#include "PanelPulsable.h"

#include "Disposicion.h"
#include "Twips.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace zev {
namespace {

// Two modes (anaglyph and syntonic) of three roles: background, text, frame.
DescripcionModosColor DosModosTresRoles() {
  DescripcionModosColor d;
  d.modos = {1, 2};
  d.roles = {{0, 0}, {3, 0}, {9, 0}};
  return d;
}

TEST(ModosColor, LosModosYLosRolesDescritos) {
  QWidget ventana;
  ModosColor modos(DosModosTresRoles(), &ventana);
  modos.FijaTextos({QStringLiteral("N"), QStringLiteral("A"), QStringLiteral("S")},
                   {QStringLiteral("fondo"), QStringLiteral("texto"), QStringLiteral("marco")});
  TablaColores& tabla = modos.tabla();
  tabla[1] = {1, 2, 3, 10, 20, 30, 40, 50, 60, 7, 8, 9};
  modos.FijaModo(1);
  modos.AplicaColores();
  ventana.resize(800, 600);
  modos.FrmColor()->show();
  ventana.show();
  EXPECT_EQ(modos.ColorRol(0), QColor(1, 2, 3));
  EXPECT_EQ(modos.ColorRol(1), QColor(10, 20, 30));
  EXPECT_EQ(modos.ColorRol(2), QColor(7, 8, 9));
  // Off, the swap gives the text role the highlight's colour.
  modos.FijaCambio(false);
  EXPECT_EQ(modos.ColorRol(1), QColor(40, 50, 60));
  EXPECT_EQ(modos.ColorRol(2), QColor(7, 8, 9));

  PanelPulsable* panel = modos.FrmColor();
  QSignalSpy bandas(&modos, &ModosColor::BandaPulsada);
  const auto pulsaBanda = [panel](int banda) {
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(panel->width() - 2, panel->height() * (2 * banda + 1) / 8));
  };
  for (int banda : {1, 2, 3}) pulsaBanda(banda);
  ASSERT_EQ(bandas.count(), 3);
  EXPECT_EQ(bandas[2][0].toInt(), 3);
  // The title steps through the two modes only.
  for (int esperado : {2, 1, 2}) {
    pulsaBanda(0);
    EXPECT_EQ(modos.modo(), esperado);
  }
  EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("LblColor"))->text(), QStringLiteral("S"));
}

// The program's own rows: bands, swatches and captions where it places
// them, the title and captions at its size through a theme change; a press
// on a swatch or a caption still names its role. Without them, the shell's.
TEST(ModosColor, LasFilasPropiasSeColocanYSeLeenComoLasDelShell) {
  QWidget ventana;
  DescripcionModosColor d = DosModosTresRoles();
  d.anchoTwips = 3075;
  d.altoBandaTwips = 615;
  ModosColor shell(d, &ventana);
  EXPECT_NE(GeometriaTw(shell.FrmColor()->findChild<QWidget*>(QStringLiteral("ShC1"))).izquierda, 621);
  d.filas = {621, 2460, 5, 602.7, 815, 16};
  ModosColor modos(d, &ventana);
  modos.FijaTextos({QStringLiteral("N"), QStringLiteral("A"), QStringLiteral("S")},
                   {QStringLiteral("fondo"), QStringLiteral("texto"), QStringLiteral("marco")});
  for (int vez = 0; vez < 2; ++vez) modos.AplicaTema(Qt::blue, Qt::gray, Qt::darkGray, Qt::white);
  PanelPulsable* panel = modos.FrmColor();
  const double tw = TwipsPorPixelPantalla();
  EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("LblColor"))->font().pointSizeF(), 16);
  QSignalSpy muestras(&modos, &ModosColor::ColFig_Click);
  QSignalSpy captions(&modos, &ModosColor::LblCol_Click);
  ventana.resize(800, 600);
  panel->show();
  ventana.show();
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    const RectTw banda = GeometriaTw(panel->findChild<QWidget*>(QStringLiteral("ShC%1").arg(k)));
    EXPECT_NEAR(banda.izquierda, 621, tw);
    EXPECT_NEAR(banda.ancho, 2460, tw);
    EXPECT_NEAR(banda.arriba, 615 * k, tw);
    EXPECT_NEAR(banda.alto, 615, tw);
    auto* muestra = panel->findChild<QWidget*>(QStringLiteral("ColFig%1").arg(k));
    EXPECT_NEAR(GeometriaTw(muestra).izquierda, 5, tw);
    EXPECT_NEAR(GeometriaTw(muestra).ancho, 602.7, tw);
    auto* caption = panel->findChild<QLabel*>(QStringLiteral("LblCol%1").arg(k));
    EXPECT_NEAR(GeometriaTw(caption).izquierda, 815, tw);
    EXPECT_EQ(caption->font().pointSizeF(), 16);
    QTest::mouseClick(muestra, Qt::LeftButton);
    QTest::mouseClick(caption, Qt::LeftButton);
  }
  ASSERT_EQ(muestras.count(), 3);
  ASSERT_EQ(captions.count(), 3);
  EXPECT_EQ(muestras[2][0].toInt(), 3);
  EXPECT_EQ(captions[1][0].toInt(), 2);
}

// Where the title exchanges normal and anaglyph, a press beside the mode's
// name flips 0 and 1 and leaves phototherapy, while the name itself still
// steps through all three modes.
TEST(ModosColor, ElTituloCambiaNormalYAnaglifo) {
  QWidget ventana;
  DescripcionModosColor d;
  d.roles = {{0, 0}, {3, 0}, {6, 0}};
  d.titulo = DescripcionModosColor::Titulo::CambiaNormalAnaglifo;
  ModosColor modos(d, &ventana);
  modos.FijaTextos({QStringLiteral("N"), QStringLiteral("A"), QStringLiteral("S")}, {});
  ventana.resize(800, 600);
  modos.FrmColor()->show();
  ventana.show();
  PanelPulsable* panel = modos.FrmColor();
  QSignalSpy cambios(&modos, &ModosColor::ModoCambiado);
  const auto pulsaTitulo = [panel] { QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(2, 2)); };
  modos.FijaModo(0);
  for (int esperado : {1, 0, 1}) {
    pulsaTitulo();
    EXPECT_EQ(modos.modo(), esperado);
  }
  modos.FijaModo(2);
  pulsaTitulo();
  EXPECT_EQ(modos.modo(), 2);
  EXPECT_EQ(cambios.count(), 4);
  auto* nombre = panel->findChild<QLabel*>(QStringLiteral("LblColor"));
  modos.FijaModo(1);
  for (int esperado : {2, 0, 1}) {
    QTest::mouseClick(nombre, Qt::LeftButton);
    EXPECT_EQ(modos.modo(), esperado);
  }
}

// Background, text and frame at columns 0, 3 and 6: with the swap flag
// off, the text and frame roles take each other's colour and caption, or,
// where only the captions change places, each keeps its colour.
TEST(ModosColor, ElCambioDeRolesSegunLaDescripcion) {
  const struct {
    bool soloCaptions;
    bool sigueColor;
    QColor texto;
    QColor marco;
    const char* captionTexto;
  } casos[] = {{false, true, QColor(40, 50, 60), QColor(10, 20, 30), "Cuadro"},
               {false, false, QColor(40, 50, 60), QColor(10, 20, 30), "Texto"},
               {true, false, QColor(10, 20, 30), QColor(40, 50, 60), "Cuadro"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.soloCaptions);
    QWidget ventana;
    DescripcionModosColor d;
    d.roles = {{0, 0}, {3, 0}, {6, 0}};
    d.captionSigueColor = c.sigueColor;
    d.cambioSoloCaptions = c.soloCaptions;
    ModosColor modos(d, &ventana);
    modos.FijaTextos({QStringLiteral("N"), QStringLiteral("A"), QStringLiteral("S")},
                     {QStringLiteral("Fondo"), QStringLiteral("Texto"), QStringLiteral("Cuadro")});
    modos.tabla()[0] = {1, 2, 3, 10, 20, 30, 40, 50, 60, 7, 8, 9};
    modos.FijaModo(0);
    modos.FijaCambio(false);
    modos.AplicaColores();
    auto* lblCol2 = modos.FrmColor()->findChild<QLabel*>(QStringLiteral("LblCol2"));
    auto* lblCol3 = modos.FrmColor()->findChild<QLabel*>(QStringLiteral("LblCol3"));
    EXPECT_EQ(modos.ColorRol(1), c.texto);
    EXPECT_EQ(modos.ColorRol(2), c.marco);
    EXPECT_EQ(lblCol2->text(), QString::fromLatin1(c.captionTexto));
    EXPECT_EQ(lblCol3->text(), c.captionTexto == std::string("Texto") ? QStringLiteral("Cuadro") : QStringLiteral("Texto"));
    modos.FijaCambio(true);
    modos.AplicaColores();
    EXPECT_EQ(modos.ColorRol(1), QColor(10, 20, 30));
    EXPECT_EQ(lblCol2->text(), QStringLiteral("Texto"));
  }
}

}  // namespace
}  // namespace zev

namespace zev {
namespace {

// A permutation of its own: pad and ball exchange their columns with the
// flag set, the background and the frame stay.
TEST(ModosColor, LaPermutacionDescritaCambiaSoloSusColumnas) {
  QWidget ventana;
  DescripcionModosColor d;
  d.roles = {{0, 0}, {6, 0}, {3, 0}, {9, 0}};
  d.cambioColumnas = {{3, 6}};
  ModosColor modos(d, &ventana);
  modos.FijaTextos({QStringLiteral("N"), QStringLiteral("A"), QStringLiteral("S")},
                   {QStringLiteral("fondo"), QStringLiteral("pala"), QStringLiteral("bola"), QStringLiteral("marco")});
  modos.tabla()[0] = {1, 1, 1, 4, 4, 4, 7, 7, 7, 10, 10, 10};
  modos.FijaModo(0);
  for (bool cambio : {true, false}) {
    modos.FijaCambio(cambio);
    modos.AplicaColores();
    EXPECT_EQ(modos.ColorRol(0), QColor(1, 1, 1));
    EXPECT_EQ(modos.ColorRol(1), cambio ? QColor(7, 7, 7) : QColor(4, 4, 4));
    EXPECT_EQ(modos.ColorRol(2), cambio ? QColor(4, 4, 4) : QColor(7, 7, 7));
    EXPECT_EQ(modos.ColorRol(3), QColor(10, 10, 10));
  }
  DescripcionModosColor sinCambio = d;
  sinCambio.cambioColumnas = {};
  ModosColor fijos(sinCambio, &ventana);
  for (int columna : {0, 3, 6, 9}) EXPECT_EQ(fijos.ColumnaPermutada(columna), columna);
  EXPECT_EQ(modos.ColumnaPermutada(6), 3);
  // A picked colour goes to the role's own column, or where the role shows
  // it when the roles say so.
  DescripcionModosColor sigue = d;
  sigue.asignaSigueColor = true;
  ModosColor siguen(sigue, &ventana);
  for (bool cambio : {true, false}) {
    modos.FijaCambio(cambio);
    siguen.FijaCambio(cambio);
    for (int r = 0; r < 4; ++r) {
      const int propia = d.roles[r].columna;
      EXPECT_EQ(modos.ColumnaAsignada(r), propia);
      EXPECT_EQ(siguen.ColumnaAsignada(r), cambio ? propia : modos.ColumnaPermutada(propia));
    }
  }
}

}  // namespace
}  // namespace zev
