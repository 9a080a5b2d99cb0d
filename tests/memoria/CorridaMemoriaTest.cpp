// Runs of the visual memory exercise played with real clicks on its field,
// the clock a test clock so that the waits of a screen pass at once; the
// starts that are refused; and the grid's geometry at two screen sizes.

#include "FormMemoria.h"

#include "ArranqueEjercicioPrueba.h"

#include "BarraHerramientas.h"
#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "PanelPregunta.h"

#include "EtiquetaClic.h"
#include "Fotogramas.h"
#include "Reloj.h"
#include "Twips.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using namespace memoria;
using prueba::InstalacionPrueba;
using Arranque = prueba::ArranqueEjercicio<FormMemoria>;
using Fase = FormMemoria::Fase;

class CorridaMemoriaTest : public ::testing::Test {
 protected:
  CorridaMemoriaTest() : reloj(QDateTime(QDate(2026, 3, 4), QTime(10, 0))), pantalla(60'000) {
    Reloj::Instala(&reloj);
    Fotogramas::Instala(&pantalla);
    QFile::remove(inst.Pref(QStringLiteral("Enlace")));
  }
  ~CorridaMemoriaTest() override {
    arranque.reset();
    Reloj::Instala(nullptr);
    Fotogramas::Instala(nullptr);
  }
  // Presentations, divisions, the count of the test, content, test, level.
  void Arranca(int presentaciones, int divisiones, int cuenta, int contenido, int prueba, int nivel = 0) {
    PrefeMemoria p = PrefeDefecto();
    p.datos[kPresentaciones] = QString::number(presentaciones);
    p.datos[kDivisiones] = QString::number(divisiones);
    p.datos[kCaracteres + prueba] = QString::number(cuenta);
    p.limites[kCaracteres + prueba].minimo = 0;
    p.contenido = contenido;
    p.prueba = prueba;
    p.nivel = nivel;
    inst.Escribe(QStringLiteral("Pref/PrefeMemoria"), BytesPrefeMemoria(p));
    arranque = std::make_unique<Arranque>(inst);
    ASSERT_TRUE(form().arrancado());
  }
  FormMemoria& form() { return *arranque->form; }
  void Inicia() { QTest::mouseClick(form().BotonBarra(Boton::Inicio), Qt::LeftButton); }
  // A press on the cell of a slot.
  void PulsaRanura(int slot) {
    const Cuadricula& g = form().cuadricula();
    const RectCelda c = g.Forma(form().itemsPantalla().celdas[slot - 1]);
    QTest::mouseClick(form().Campo(), Qt::LeftButton, {},
                      QPoint(APixeles(c.izquierda + c.lado / 2), APixeles(c.arriba + c.lado / 2)));
  }
  const EntradaMemoria& Entrada(int contenido, int prueba) { return form().tablaResultados()[contenido][prueba]; }

  RelojFijo reloj;
  FotogramasFijos pantalla;
  InstalacionPrueba inst;
  std::unique_ptr<Arranque> arranque;
};

// Escala at level 0 with three numbers: the screen is shown through the
// clock (ready, blank, the presentation time) before the answers open;
// cells 1, 3, 2, 3 count three hits and one error, and with one
// presentation the run ends with its summary.
TEST_F(CorridaMemoriaTest, EscalaConTresNumeros) {
  Arranca(1, 3, 3, kNumeros, kEscala);
  const int64_t antes = reloj.MonotonicoNs();
  Inicia();
  ASSERT_TRUE(form().corriendo());
  ASSERT_EQ(form().fase(), Fase::Responde);
  EXPECT_GE(reloj.MonotonicoNs() - antes, 1'800'000'000);
  EXPECT_EQ(form().itemsPantalla().items, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(form().Campo()->ColorEn(form().cuadricula().Forma(form().itemsPantalla().celdas[0]).izquierda + 200,
                                    form().cuadricula().Forma(form().itemsPantalla().celdas[0]).arriba + 200),
            form().ColorCaja());
  for (int slot : {1, 3, 2}) PulsaRanura(slot);
  ASSERT_TRUE(form().corriendo());
  PulsaRanura(3);
  Arranque::Espera([&] { return !form().corriendo(); }, 5000);
  EXPECT_FALSE(form().corriendo());
  const EntradaMemoria& e = Entrada(kNumeros, kEscala);
  EXPECT_EQ(e.aciertos, 3);
  EXPECT_EQ(e.fallos, 1);
  EXPECT_EQ(e.pantallas, 1);
  EXPECT_TRUE(form().resultadosSinGrabar());
  ASSERT_EQ(form().resumen().size(), 4);
  EXPECT_TRUE(form().resumen()[1].contains(QStringLiteral("Aciertos = 3 Fallos = 1"))) << form().resumen()[1].toStdString();
}

// Parejas at level 0 with two pairs: a wrong second card, then both pairs;
// Esc ends a run with no limit of presentations. The repeat corner shows
// the same cells again and counts a repeat.
TEST_F(CorridaMemoriaTest, ParejasRepiteYEsc) {
  Arranca(0, 4, 2, kLetras, kParejasPrueba);
  Inicia();
  ASSERT_EQ(form().fase(), Fase::Responde);
  const auto celdas = form().itemsPantalla().celdas;
  const double W = ATwips(form().width()), H = ATwips(form().height());
  QTest::mouseClick(form().Campo(), Qt::LeftButton, {}, QPoint(APixeles(W - 30), APixeles(H - 30)));
  EXPECT_EQ(form().itemsPantalla().celdas, celdas);
  EXPECT_EQ(Entrada(kLetras, kParejasPrueba).repeticiones, 1);
  for (int slot : {1, 3, 1, 2, 3, 4}) PulsaRanura(slot);
  EXPECT_EQ(Entrada(kLetras, kParejasPrueba).aciertos, 2);
  EXPECT_EQ(Entrada(kLetras, kParejasPrueba).fallos, 1);
  Arranque::Espera([&] { return form().pantallaActual() == 2 && form().fase() == Fase::Responde; }, 5000);
  EXPECT_EQ(form().pantallaActual(), 2);
  QTest::keyClick(form().Entra(), Qt::Key_Escape);
  EXPECT_FALSE(form().corriendo());
  EXPECT_EQ(Entrada(kLetras, kParejasPrueba).pantallas, 1);
}

// A start that cannot be played is refused with its message and leaves no
// run going; a second start on results already held asks, and Cancel
// leaves the idle screen as it was.
TEST_F(CorridaMemoriaTest, LosArranquesRechazados) {
  struct Caso {
    const char* que;
    int divisiones, cuenta, contenido, prueba;
    const char* mensaje;
  };
  const Caso casos[] = {
      {"two divisions", 2, 3, kNumeros, kEscala, "Debe haber al menos tres filas de cuadros"},
      {"five pairs on nine cells", 3, 5, kLetras, kParejasPrueba, "no caben"},
      {"two figures to ask three", 4, 2, kLetras, kPosicion, "no caben"},
  };
  for (const Caso& c : casos) {
    Arranca(1, c.divisiones, c.cuenta, c.contenido, c.prueba);
    Inicia();
    EXPECT_FALSE(form().corriendo()) << c.que;
    ASSERT_EQ(arranque->errores.size(), 1) << c.que;
    EXPECT_TRUE(arranque->errores[0].contains(QString::fromUtf8(c.mensaje))) << arranque->errores[0].toStdString();
    arranque.reset();
  }
  Arranca(0, 3, 3, kNumeros, kEscala);
  Inicia();
  PulsaRanura(2);
  QTest::keyClick(form().Entra(), Qt::Key_Escape);
  ASSERT_EQ(Entrada(kNumeros, kEscala).fallos, 1);
  Inicia();
  EXPECT_FALSE(form().corriendo());
  ASSERT_TRUE(form().FrmBorra()->isVisible());
  QTest::mouseClick(form().FrmBorra()->BotonCancela(), Qt::LeftButton);
  EXPECT_FALSE(form().FrmBorra()->isVisible());
  EXPECT_FALSE(form().corriendo());
  EXPECT_EQ(Entrada(kNumeros, kEscala).fallos, 1);
  // Add keeps the counts; Erase clears them.
  Inicia();
  QTest::mouseClick(form().BotonSumaB(), Qt::LeftButton);
  EXPECT_TRUE(form().corriendo());
  EXPECT_EQ(Entrada(kNumeros, kEscala).fallos, 1);
  QTest::keyClick(form().Entra(), Qt::Key_Escape);
  Inicia();
  QTest::mouseClick(form().FrmBorra()->BotonOK(), Qt::LeftButton);
  EXPECT_TRUE(form().corriendo());
  EXPECT_EQ(Entrada(kNumeros, kEscala).fallos, 0);
}

// The grid at 1920 × 1080 and 1024 × 768 (15 twips a pixel), in pixels.
TEST(CuadriculaMemoria, LaCuadriculaEnPixeles) {
  struct Caso {
    int ancho, alto, n;
    double lado, x0, y0;
    int marco;
  };
  const Caso casos[] = {
      {1920, 1080, 5, 194.4, 528, 64.8, 18},
      {1024, 768, 3, 230.4, 204.8, 46.08, 20},
      {1024, 768, 20, 34.56, 204.8, 46.08, 3},
  };
  for (const Caso& c : casos) {
    const Cuadricula g = CalculaCuadricula(c.ancho * 15.0, c.alto * 15.0, c.n);
    EXPECT_NEAR(g.s / 15, c.lado, 1e-9) << c.ancho;
    EXPECT_NEAR(g.x0 / 15, c.x0, 1e-9) << c.ancho;
    EXPECT_NEAR(g.y0 / 15, c.y0, 1e-9) << c.ancho;
    EXPECT_EQ(g.marco, c.marco) << c.n;
    // The middle of the last cell is that cell; past the grid, none.
    const RectCelda ultima = g.Forma({c.n, c.n});
    EXPECT_EQ(g.CeldaEn(ultima.izquierda + ultima.lado / 2, ultima.arriba + ultima.lado / 2), (Celda{c.n, c.n}));
    EXPECT_FALSE(g.CeldaEn(g.x0 + c.n * g.s + 1, g.y0));
    EXPECT_TRUE(g.EnFin(10, 10));
    EXPECT_TRUE(g.EnRepite(c.ancho * 15.0 - 10, c.alto * 15.0 - 10));
    EXPECT_FALSE(g.EnRepite(c.ancho * 15.0 / 2, c.alto * 15.0 - 10));
  }
}

}  // namespace
}  // namespace zev
