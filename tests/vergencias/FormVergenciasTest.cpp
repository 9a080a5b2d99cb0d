// The fusional vergence test driven as an operator drives it, headless,
// on a test clock: the first start with its defaults, the preview at its
// true size, an automatic run with the mouse and one with Enter whose
// targets move by the time elapsed, a keyboard run on the step grid, the
// means of three runs, the flash keys, and a standard session of both
// bases that writes its summary and ends.

#include "FormVergencias.h"
#include "PanelResultadosVergencias.h"
#include "PruebaAnaglifo.h"
#include "TemaPrueba.h"

#include "Aviso.h"
#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "Parpadeo.h"
#include "ResumenSesion.h"

#include "Comunes.h"
#include "Decimales.h"
#include "Enlace.h"
#include "Numeros.h"
#include "Twips.h"

#include <QDir>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace zev {
namespace {

using V = FormVergencias;

class Vergencias : public prueba::PruebaAnaglifo<FormVergencias> {
 protected:
  void SetUp() override {
    PruebaAnaglifo::SetUp();
    // The help slides the build drew.
    const QString sub = QStringLiteral("Prog/Ayuda/ZEV_Vergencias");
    QDir().mkpath(inst.Ruta(sub));
    for (int j = 1; j <= 3; ++j) {
      const QString nombre = QStringLiteral("/Diapositiva%1.jpg").arg(j);
      QFile::copy(prueba::InstalacionConstruida() + u'/' + sub + nombre, inst.Ruta(sub) + nombre);
    }
  }
  // A run started from the toolbar, its instruction panel closed by a click.
  void Inicia() {
    f().CmdInicio_Click();
    ASSERT_TRUE(f().corriendo());
    ASSERT_TRUE(f().aviso()->isVisible());
    QTest::mouseClick(f().aviso(), Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_FALSE(f().aviso()->isVisible());
  }
  void Pulsa(Qt::MouseButton b = Qt::LeftButton) {
    QTest::mouseClick(f().Campo(), b, {}, QPoint(30, 30));
  }
  // Irregular ticks of the motion, ms apart on the test clock.
  // Gives the clock at the last tick (a paint may move the test clock on
  // as it waits for the display).
  int64_t Mueve(std::initializer_list<int> ms) {
    int64_t ultimo = reloj.MonotonicoNs();
    for (const int t : ms) {
      reloj.Avanza(t);
      ultimo = reloj.MonotonicoNs();
      f().Mueve_Timer();
    }
    return ultimo;
  }
  double Segundos(int64_t desde, int64_t hasta) { return static_cast<double>(hasta - desde) / 1e9; }
  double k() { return *f().dioptriasTwip(); }
};

TEST_F(Vergencias, PrimerArranqueConLosValoresPorDefecto) {
  QFile::remove(inst.Pref(QStringLiteral("PrefeVergencias")));
  Arranca();
  EXPECT_TRUE(a->errores.isEmpty()) << a->errores.join(u'|').toStdString();
  const QStringList esperados = {"300", "16", "5", TextoLocal(2.5), "40", TextoLocal(0.1), "1"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(f().TextoDato(i), esperados[i]) << i;
  EXPECT_EQ(f().opcion(V::Automatico), 1);
  EXPECT_EQ(f().opcion(V::Blanco), 4);
  EXPECT_EQ(f().opcion(V::Filtro), 1);
  EXPECT_EQ(f().opcion(V::SonidoOpcion), 1);
  EXPECT_EQ(f().opcion(V::Flash), 0);
  EXPECT_FALSE(f().mideBorroso());
  EXPECT_EQ(f().IDPaciente(), QStringLiteral("P-7"));
  // The additive set: lines 4 to 6 of Color0.
  EXPECT_EQ(f().coloresAditivos(), (FilaColores{10, 10, 10, 180, 82, 82, 70, 140, 140}));
  EXPECT_TRUE(f().Campo()->isVisible());
  Arranque::Espera([&] { return inst.Existe(QStringLiteral("Pref/PrefeVergencias")); }, 3000);
  const QByteArray esperado = "\"P-7\"\r\n\"300\",\"16\",\"" + TextoLocal(0.1).toLatin1() + "\",\"" +
                              TextoLocal(2.5).toLatin1() + "\",\"40\",\"5\",\"1\",125,230,140\r\n"
                              "10,10,10,180,82,82,70,140,140\r\n0,4,1,1,0,1,0,117,#FALSE#\r\n";
  EXPECT_TRUE(inst.Lee(QStringLiteral("Pref/PrefeVergencias")).startsWith(esperado))
      << inst.Lee(QStringLiteral("Pref/PrefeVergencias")).toStdString();
}

// Without Color0 the built-in additive colours and one message; a stored
// keyboard step of 0 shows as 1; a damaged file gives the defaults.
TEST_F(Vergencias, FaltasYFicherosDanados) {
  QFile::remove(inst.Pref(QStringLiteral("Color0")));
  Arranca();
  EXPECT_EQ(a->errores.size(), 1);
  EXPECT_EQ(f().coloresAditivos(), (FilaColores{30, 30, 30, 140, 26, 26, 0, 80, 80}));
  a.reset();
  inst.Escribe(QStringLiteral("Pref/Color0"), prueba::kColor0Anaglifo);
  QByteArray cero = vergencias::BytesFicheroVergencias(vergencias::DefectoVergencias());
  cero.replace(",\"1\",125", ",\"0\",125");
  inst.Escribe(QStringLiteral("Pref/PrefeVergencias"), cero);
  Arranca();
  EXPECT_EQ(f().TextoDato(6), QStringLiteral("1"));
  a.reset();
  inst.Escribe(QStringLiteral("Pref/PrefeVergencias"), "\"x\"\r\n\"250\",\"50\"\r\n");
  Arranca();
  EXPECT_EQ(f().TextoDato(0), QStringLiteral("300"));
}

// The preview: both targets under the results panel at their test size;
// where they overlap at the centre the pixels are the OR of both colours.
TEST_F(Vergencias, LaVistaPreviaDibujaLosBlancos) {
  Arranca();
  f().conmutadores()->FijaValorOpcion(V::Blanco, 0);
  f().DibujaMuestra();
  const RectTw resultados = GeometriaTw(f().FrmResultados());
  const RectTw campo = GeometriaTw(f().Campo());
  EXPECT_GE(campo.arriba, resultados.arriba + resultados.alto);
  EXPECT_DOUBLE_EQ(f().medioTamano(), 16 * ATwips(f().width()) / 1000);
  const QPointF c = f().centro();
  EXPECT_EQ(f().Campo()->ColorEn(c.x(), c.y()), QColor(10 | 180 | 70, 10 | 82 | 140, 10 | 82 | 140));
  EXPECT_EQ(f().Campo()->ColorEn(5, 5), QColor(10, 10, 10));
}

// Automatic mode with the mouse, no blur: a press starts the separation,
// the next is the break, the approach starts one second after it, the
// last press the recovery; the targets follow the clock all along.
TEST_F(Vergencias, CorridaAutomaticaConElRaton) {
  Arranca();
  Inicia();
  Pulsa();
  const int64_t inicio = reloj.MonotonicoNs();
  EXPECT_EQ(f().estadoClic(), 2);
  ASSERT_TRUE(f().mueveActivo());
  const double v = f().velocidadTwips();
  EXPECT_NEAR(v, 0.1 / k(), 1e-9);
  const int64_t fin = Mueve({37, 61, 50, 12, 140, 700, 3});
  EXPECT_GE(Segundos(inicio, fin), 1.003);
  // Base out (0): the selected base's direction is -1.
  EXPECT_EQ(f().sentidoBase(), -1);
  EXPECT_NEAR(f().Separacion(), -v * Segundos(inicio, fin), 1);
  Pulsa();
  const int64_t rotura0 = reloj.MonotonicoNs();
  const double rotura = RedondeaPar(20 * f().Separacion() * k() * -1) / 10;
  EXPECT_DOUBLE_EQ(f().medidas()[0].ultimo[vergencias::Rotura], rotura);
  EXPECT_GT(rotura, 0);
  EXPECT_TRUE(f().cambioPendiente());
  const int32_t enRotura = f().Separacion();
  const int64_t tras = Mueve({400, 600, 300});
  // One second apart, then back for the rest.
  EXPECT_NEAR(f().Separacion(), enRotura - v * 1.0 + v * (Segundos(rotura0, tras) - 1.0), 1);
  EXPECT_FALSE(f().cambioPendiente());
  Pulsa();
  EXPECT_FALSE(f().corriendo());
  EXPECT_EQ(f().medidas()[0].cuenta[vergencias::Rotura], 1);
  EXPECT_EQ(f().Resul(1)->text(),
            Formatea(rotura, QStringLiteral("##0.0"), SignosActuales().local) + u' ' + f().PalabraBase(0, 0));
  EXPECT_EQ(f().Resul(0)->text(), QStringLiteral("-"));
  EXPECT_TRUE(f().resultadosSinGrabar());
  EXPECT_EQ(f().resumen().size(), 3);
}

// A recovery within the second after the break: positive, and the
// approach never starts.
TEST_F(Vergencias, RecobroAntesDelCambio) {
  Arranca();
  Inicia();
  Pulsa();
  Mueve({500});
  Pulsa();
  Mueve({300});
  Pulsa();
  const auto& m = f().medidas()[0];
  EXPECT_GT(m.ultimo[vergencias::Recobro], m.ultimo[vergencias::Rotura]);
  EXPECT_FALSE(f().cambioPendiente());
}

// Automatic mode with Enter and blur measured, on the vertical: start,
// blur, break, approach at the key, recovery, accept.
TEST_F(Vergencias, CorridaAutomaticaConIntro) {
  Arranca();
  f().FijaMideBorroso(true);
  f().conmutadores()->FijaValorOpcion(V::Vertical, 1);
  f().ActualizaBotones();
  Inicia();
  EXPECT_EQ(f().condicion(), 2);
  for (const int ms : {0, 800, 500, 900, 400, 0}) {
    Mueve({ms});
    Tecla(Qt::Key_Return);
  }
  EXPECT_FALSE(f().corriendo());
  const auto& m = f().medidas()[2];
  EXPECT_EQ(m.cuenta[vergencias::Borroso], 1);
  EXPECT_GT(m.ultimo[vergencias::Rotura], m.ultimo[vergencias::Borroso]);
  EXPECT_GT(m.ultimo[vergencias::Borroso], 0);
  EXPECT_FALSE(f().Resul(6)->text().isEmpty());
  EXPECT_TRUE(f().hayVerticales());
  EXPECT_EQ(f().resumen().size(), 4);
  EXPECT_EQ(f().resumen()[0], f().panelResultados()->FrmResul(1)->text());
}

// Keyboard mode: a key steps the targets one half-step along the grid,
// the legend gives the whole steps; right presses and Enter mark.
TEST_F(Vergencias, CorridaDeTecladoEnLaRejilla) {
  Arranca();
  f().conmutadores()->FijaValorOpcion(V::Automatico, 0);
  f().conmutadores()->FijaValorOpcion(V::Leyendas, 1);
  f().ActualizaBotones();
  Inicia();
  const double medio = f().medioPaso();
  EXPECT_NEAR(medio, 1 / k() * 0.5, 1e-9);
  // Toward the selected base: Left with k = -sentidoBase = +1... the base
  // out direction is -1, so Right (k = sentidoBase) opens the separation.
  Tecla(Qt::Key_Right);
  ASSERT_TRUE(f().pasaActivo());
  while (f().pasaActivo()) {
    reloj.Avanza(31);
    f().Pasa_Timer();
  }
  EXPECT_EQ(f().Separacion(), vergencias::TwipsEnteros(-medio));
  EXPECT_EQ(f().leyendaPaso(), Formatea(1, QStringLiteral("##0.00"), SignosActuales().local) + u' ' +
                                   f().PalabraBase(0, 0));
  Tecla(Qt::Key_Return);
  EXPECT_NEAR(f().medidas()[0].ultimo[vergencias::Rotura], 1, 0.01);
  Tecla(Qt::Key_Left);
  while (f().pasaActivo()) {
    reloj.Avanza(29);
    f().Pasa_Timer();
  }
  EXPECT_EQ(f().Separacion(), 0);
  EXPECT_EQ(f().leyendaPaso(), Formatea(0, QStringLiteral("##0.00"), SignosActuales().local) + u' ' +
                                   f().PalabraBase(0, 1));
  Pulsa(Qt::RightButton);
  EXPECT_EQ(f().anotaciones(), 3);
  Pulsa(Qt::LeftButton);
  EXPECT_TRUE(f().corriendo());
  Tecla(Qt::Key_Return);
  EXPECT_FALSE(f().corriendo());
  EXPECT_EQ(f().medidas()[0].cuenta[vergencias::Recobro], 1);
}

// Three runs of one condition: the break mean to one decimal with the
// word of its sign; erasing clears the orientation.
TEST_F(Vergencias, TresCorridasYSuMedia) {
  Arranca();
  double suma = 0;
  for (const int ms : {1000, 1400, 900}) {
    Inicia();
    Pulsa();
    Mueve({ms});
    Pulsa();
    suma += f().medidas()[0].ultimo[vergencias::Rotura];
    Tecla(Qt::Key_Escape);
    ASSERT_FALSE(f().corriendo());
  }
  EXPECT_EQ(f().medidas()[0].cuenta[vergencias::Rotura], 3);
  EXPECT_EQ(f().Resul(1)->text(), Formatea(RedondeaPar(10 * suma / 3) / 10, QStringLiteral("##0.0"),
                                           SignosActuales().local) +
                                      u' ' + f().PalabraBase(0, 0));
  f().CmdBorra_Click();
  EXPECT_TRUE(f().Resul(1)->text().isEmpty());
  EXPECT_FALSE(f().hayHorizontales());
  EXPECT_FALSE(f().resultadosSinGrabar());
}

// R switches the red flash, V and C the green one; the mode follows both.
TEST_F(Vergencias, TeclasDelFlash) {
  Arranca();
  Inicia();
  struct Caso {
    Qt::Key tecla;
    int flash;
  };
  for (const Caso& c : {Caso{Qt::Key_R, 1}, Caso{Qt::Key_V, 3}, Caso{Qt::Key_C, 1}, Caso{Qt::Key_R, 0}}) {
    Tecla(c.tecla);
    EXPECT_EQ(f().opcion(V::Flash), c.flash) << c.tecla;
    EXPECT_EQ(f().parpadeo().activo(), c.flash != 0);
  }
}

// A standard session of family X7: the test starts by itself with base
// out, then base in, and the summary goes to Standard before the end.
TEST_F(Vergencias, SesionEstandarConAmbasBases) {
  GrabaEnlace(inst.Pref(QStringLiteral("Enlace")),
              {QStringLiteral("P-7"), {}, false, QStringLiteral("X7"), true, true});
  // The session's preset is seeded from the installation's preferences.
  inst.Escribe(QStringLiteral("Pref/PrefeVergencias"),
               vergencias::BytesFicheroVergencias(vergencias::DefectoVergencias()));
  Arranca();
  EXPECT_TRUE(inst.Existe(QStringLiteral("Pref/Sta/StaVerX7")));
  for (int base = 0; base < 2; ++base) {
    ASSERT_TRUE(f().aviso()->isVisible()) << base;
    EXPECT_EQ(f().baseMedida(), base);
    QTest::mouseClick(f().aviso(), Qt::LeftButton, {}, QPoint(20, 20));
    Pulsa();
    Mueve({1200});
    Pulsa();
    Mueve({300});
    Pulsa();
  }
  Arranque::Espera([&] { return a->terminado; }, 3000);
  ASSERT_TRUE(a->terminado);
  EXPECT_TRUE(a->errores.isEmpty()) << a->errores.join(u'|').toStdString();
  const QStringList resumenes = QDir(QDir(inst.Resultados()).filePath("Standard")).entryList(QDir::Files);
  ASSERT_EQ(resumenes.size(), 1);
  EXPECT_TRUE(resumenes[0].startsWith(QStringLiteral("P-7(2026-03-05)09h04mVerX7")));
  const auto r = LeeResumen(inst.Lee(QStringLiteral("Resul/Standard/") + resumenes[0]));
  ASSERT_TRUE(r);
  ASSERT_EQ(r->lineas.size(), 4u);
  EXPECT_GT(r->lineas[0].valor, 0);
  EXPECT_GT(r->lineas[2].valor, 0);
  EXPECT_EQ(QDir(QDir(inst.Resultados()).filePath("Vergencias")).entryList(QDir::Files).size(), 1);
}

// Both bases ended at once by Esc: no value above 0, no summary, the
// results file still written, and the end.
TEST_F(Vergencias, SesionSinValoresNoDejaResumen) {
  GrabaEnlace(inst.Pref(QStringLiteral("Enlace")),
              {QStringLiteral("P-7"), {}, false, QStringLiteral("X7"), true, true});
  Arranca();
  for (int base = 0; base < 2; ++base) {
    ASSERT_TRUE(f().corriendo());
    Tecla(Qt::Key_Escape);
  }
  Arranque::Espera([&] { return a->terminado; }, 3000);
  ASSERT_TRUE(a->terminado);
  EXPECT_FALSE(QDir(QDir(inst.Resultados()).filePath("Standard")).exists() &&
               !QDir(QDir(inst.Resultados()).filePath("Standard")).entryList(QDir::Files).isEmpty());
  EXPECT_EQ(QDir(QDir(inst.Resultados()).filePath("Vergencias")).entryList(QDir::Files).size(), 1);
}

// Two clicks on the theme caption give every control its font back.
TEST_F(Vergencias, DosClicsEnElTema) {
  Arranca();
  prueba::CompruebaDosClicsEnID(f());
}

}  // namespace
}  // namespace zev
