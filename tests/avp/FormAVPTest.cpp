// The acuity program on a test installation: start-up without Comunes,
// session presets chosen by the link file, and the operator's measurement
// with real key and mouse events on the chart.

#include "FormAVP.h"

#include "ArranqueEjercicioPrueba.h"
#include "FormAVPPrueba.h"

#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "PanelConmutadores.h"

#include "Azar.h"
#include "Enlace.h"
#include "EtiquetaClic.h"
#include "PrefeAV.h"
#include "Numeros.h"
#include "Twips.h"

#include <QDir>
#include <QFile>
#include <QLabel>

#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::InstalacionPrueba;
using Arranque = prueba::ArranqueEjercicio<FormAVP>;

void EscribeEnlace(const InstalacionPrueba& inst, const QByteArray& linea2) {
  inst.Escribe(QStringLiteral("Pref/Enlace"), "\"P01\",\"\",#FALSE#\r\n" + linea2 + "\r\n");
}

TEST(ArranqueAVP, SinComunesLoDiceYNoArranca) {
  InstalacionPrueba inst;
  QFile::remove(inst.Pref(QStringLiteral("Comunes")));
  Arranque a(inst);
  EXPECT_TRUE(a.terminado);
  EXPECT_FALSE(a.form->arrancado());
  ASSERT_FALSE(a.errores.isEmpty());
  EXPECT_TRUE(a.errores.front().contains(QStringLiteral("Comunes")));
}

// A preferences file that cannot be read is kept aside before the defaults
// are written over it.
TEST(ArranqueAVP, PreferenciasDanadasSeGuardanAparte) {
  InstalacionPrueba inst;
  const QByteArray danado = "\"W1\"\r\n300,14.33,doce\r\n";
  inst.Escribe(QStringLiteral("Pref/PrefeAVP"), danado);
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  Arranque::Espera([&] { return inst.Lee(QStringLiteral("Pref/PrefeAVP")) != danado; }, 5000);
  EXPECT_NE(inst.Lee(QStringLiteral("Pref/PrefeAVP")), danado);
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefeAVP.dañado")), danado);
}

// Which preset a new session code is seeded from.
TEST(ArranqueAVP, PresetDeSesionSeSiembraDelPrimeroQueExiste) {
  const struct {
    QStringList presentes;
    const char* origen;  // empty: PrefeAVP
  } casos[] = {{{"B2", "A1"}, "B2"}, {{"C4", "D1"}, "C4"}, {{}, ""}, {{"B3", "A1"}, "B3"}};
  for (const auto& c : casos) {
    InstalacionPrueba inst;
    av::PrefeAV base;
    base.distanciaCm = 300;
    ASSERT_TRUE(av::GrabaPrefeAV(inst.Pref(QStringLiteral("PrefeAVP")), base));
    for (const QString& codigo : c.presentes) {
      av::PrefeAV p;
      p.distanciaCm = 100 + codigo.at(1).digitValue() * 10 + codigo.at(0).unicode() - 'A';
      QDir().mkpath(inst.Pref(QStringLiteral("Sta")));
      ASSERT_TRUE(av::GrabaPrefeAV(inst.Pref(QStringLiteral("Sta/StaAVP") + codigo), p));
    }
    const QByteArray esperado =
        inst.Lee(QStringLiteral("Pref/") + (*c.origen ? QStringLiteral("Sta/StaAVP") + c.origen : QStringLiteral("PrefeAVP")));
    EscribeEnlace(inst, "\"B3\",#TRUE#,#FALSE#");
    Arranque a(inst);
    ASSERT_TRUE(a.form->arrancado());
    EXPECT_TRUE(a.form->enSesion());
    EXPECT_FALSE(a.form->sesionEstandar());
    EXPECT_EQ(a.form->rutaPreferencias(), inst.Pref(QStringLiteral("Sta/StaAVP") + QStringLiteral("B3")));
    EXPECT_EQ(inst.Lee(QStringLiteral("Pref/Sta/StaAVPB3")), esperado) << c.origen;
    EXPECT_EQ(a.form->TextoDato(0), QString::number(av::LeePrefeAV(inst.Pref(QStringLiteral("Sta/StaAVPB3")))->distanciaCm));
  }
}

TEST(ArranqueAVP, CodigosDeSesionNoSegurosYLineasSinSesion) {
  const struct {
    QByteArray linea2;
    bool sesion;
    bool aviso;
  } casos[] = {{"\"../x\",#TRUE#,#TRUE#", false, true},
               {"\"A1\",#FALSE#,#TRUE#", false, false},
               {"\"V\",#FALSE#,#FALSE#", false, false}};
  for (const auto& c : casos) {
    InstalacionPrueba inst;
    EscribeEnlace(inst, c.linea2);
    Arranque a(inst);
    ASSERT_TRUE(a.form->arrancado());
    EXPECT_EQ(a.form->enSesion(), c.sesion) << c.linea2.constData();
    EXPECT_FALSE(a.form->sesionEstandar());
    EXPECT_EQ(a.form->rutaPreferencias(), inst.Pref(QStringLiteral("PrefeAVP")));
    EXPECT_EQ(!a.errores.isEmpty(), c.aviso) << c.linea2.constData();
    EXPECT_EQ(a.form->IDPaciente(), QStringLiteral("P01"));
  }
}

// The operator's chart on a screen of the installation's Comunes.
class CartaAVP : public prueba::FormAVPPrueba {
 protected:
  void SetUp() override {
    ArrancaForm(11);
    IniciaCarta();
  }
  QPoint Pixel(double x, double y) { return {APixeles(x), APixeles(y)}; }
  void Tecla(char c) { QTest::keyClick(form().Entra(), c); }
  void Tecla(Qt::Key k) { QTest::keyClick(form().Entra(), k); }
  double AVDe(int ojo) {
    const auto& filas = form().medidas().series[static_cast<int>(form().tipoSerie())].filas;
    return filas.empty() ? -1 : filas.back().av[ojo];
  }
};

TEST_F(CartaAVP, RatonMarcaLaFilaYUnDigitoAnotaLaMedida) {
  Tecla(Qt::Key_Down);
  Tecla(Qt::Key_Down);
  ASSERT_EQ(form().pagina(), 3);
  const av::FilaDibujada fila = form().dibujo().filas[1];
  // The pointer comes from elsewhere, so the move reaches the chart.
  QTest::mouseMove(form().Campo(), QPoint(1, 1));
  QTest::mouseMove(form().Campo(), Pixel((fila.izquierda + fila.derecha) / 2, fila.yMarca - 60));
  ASSERT_EQ(form().filaMarcada(), fila.fila);
  Tecla('3');
  const double esperado = av::AVDeLogMar(av::LogMarDigito(form().tablaAV(), fila.fila, 3));
  EXPECT_NEAR(AVDe(0), esperado, 1e-6);
  // Space moves on to O.I.; the same row read whole there fills the same key.
  Tecla(' ');
  ASSERT_EQ(form().ojo(), 1);
  Tecla('5');
  EXPECT_NEAR(AVDe(0), esperado, 1e-6);
  EXPECT_NEAR(AVDe(1), av::AVDeLogMar(av::LogMarDigito(form().tablaAV(), fila.fila, 5)), 1e-6);
  EXPECT_EQ(form().medidas().series[static_cast<int>(form().tipoSerie())].filas.size(), 1u);
}

// A digit scores only the row whose marker the operator sees: after the
// column view on another page, or with the marker off, it scores nothing.
TEST_F(CartaAVP, UnDigitoSoloAnotaLaFilaMarcadaEnPantalla) {
  ASSERT_GE(form().dibujo().filas.size(), 2u);
  const av::FilaDibujada fila = form().dibujo().filas[1];
  // The pointer comes from elsewhere, so the move reaches the chart.
  QTest::mouseMove(form().Campo(), QPoint(1, 1));
  QTest::mouseMove(form().Campo(), Pixel((fila.izquierda + fila.derecha) / 2, fila.yMarca - 60));
  ASSERT_TRUE(form().FilaMarcadaEnPantalla());
  Tecla('V');
  ASSERT_EQ(form().vista(), VistaAV::Columna);
  Tecla(Qt::Key_Down);
  Tecla(Qt::Key_Down);
  Tecla('V');
  ASSERT_EQ(form().vista(), VistaAV::Pagina);
  // The column view turns the marker off: back on the page no row shows
  // marked, and a digit scores nothing.
  EXPECT_FALSE(form().FilaMarcadaEnPantalla());
  Tecla('3');
  EXPECT_EQ(AVDe(0), -1);
  // The marker on again: it stands under the marked row, which a digit scores.
  Tecla('L');
  ASSERT_TRUE(form().FilaMarcadaEnPantalla());
  EXPECT_EQ(form().filaMarcada(), fila.fila);
  Tecla('3');
  EXPECT_NEAR(AVDe(0), av::AVDeLogMar(av::LogMarDigito(form().tablaAV(), fila.fila, 3)), 1e-6);
  // The eye switch redraws the page with the mark still under its row.
  Tecla(' ');
  EXPECT_TRUE(form().FilaMarcadaEnPantalla());
  // On another page no row is marked until the pointer marks one.
  Tecla(Qt::Key_Down);
  EXPECT_FALSE(form().FilaMarcadaEnPantalla());
  Tecla('2');
  EXPECT_EQ(AVDe(1), 0);
}

TEST_F(CartaAVP, ClicEnUnOptotipoCuentaLosQueQuedanALaDerecha) {
  const av::FilaDibujada fila = form().dibujo().filas.back();
  const int n = static_cast<int>(fila.zonas.size());
  ASSERT_GE(n, 3);
  // Grey rows keep their zones apart, so one click hits one optotype.
  Tecla(Qt::Key_Left);
  const av::FilaDibujada gris = form().dibujo().filas.back();
  const av::ZonaOptotipo z = gris.zonas[n - 3];
  QTest::mouseClick(form().Campo(), Qt::LeftButton, {}, Pixel(z.cx, z.cy));
  const double logMar = av::LogMarClic(form().tablaAV().Fila(gris.fila).logMar, n - 2, n);
  EXPECT_NEAR(AVDe(0), RedondeaDecimales(1 / std::pow(10.0, logMar), 2), 1e-9);
}

TEST_F(CartaAVP, TeclasDeVistasYDianasYEsquinaDeSalida) {
  Tecla('H');
  EXPECT_EQ(form().vista(), VistaAV::Linea);
  Tecla('H');
  EXPECT_EQ(form().vista(), VistaAV::Pagina);
  Tecla('O');
  EXPECT_TRUE(form().relojVisible());
  Tecla('O');
  EXPECT_FALSE(form().relojVisible());
  Tecla('A');
  EXPECT_TRUE(form().estado().duocromo);
  EXPECT_EQ(form().ImagenCampo().pixelColor(5, form().ImagenCampo().height() / 2), QColor(0, 255, 0));
  Tecla('E');
  EXPECT_EQ(form().estado().optotipo, av::Optotipo::E);
  QTest::mouseClick(form().Campo(), Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_FALSE(form().cartaActiva());
  EXPECT_TRUE(form().FrmResulAV()->isVisible());
  EXPECT_TRUE(form().resultadosSinGrabar());
}

TEST_F(CartaAVP, PantallaDeAjustesMideLaMuestra) {
  form().CmdAjustes_Click();
  ASSERT_TRUE(form().FrmAltura()->isVisible());
  const double forma = 1;
  const double pixel = ATwips(1) / form().geometria().twipsPorMmV;
  EXPECT_GT(form().muestra().alturaMm, 0);
  EXPECT_NEAR(form().muestra().medidaMm, form().muestra().alturaMm * forma, pixel);
  form().LblTipo_Click();  // Snellen: the whole-pixel table
  EXPECT_GT(form().tablaAltura().filas.front().pixeles, 0);
  EXPECT_NEAR(form().muestra().medidaMm, form().muestra().alturaMm * forma, pixel);
}

}  // namespace
}  // namespace zev

namespace zev {
namespace {

// The sound toggle's tip, shown on hover, holds its whole text for either
// value ("Sin sonido" is longer than "Sonido").
class SonidoAVP : public prueba::FormAVPPrueba {};

TEST_F(SonidoAVP, ElTipCabeEnteroConCadaValor) {
  ArrancaForm(11);
  EtiquetaClic* boton = form().conmutadores()->Boton(Conmutador::Sonido);
  QLabel* tip = form().TexCmd(12);
  for (int clic = 0; clic < 2; ++clic) {
    QTest::mouseMove(boton);
    ASSERT_TRUE(tip->isVisible());
    EXPECT_GE(tip->width(), tip->fontMetrics().horizontalAdvance(tip->text())) << tip->text().toStdString();
    QTest::mouseClick(boton, Qt::LeftButton);
  }
}

}  // namespace
}  // namespace zev
