// The visual memory exercise the way a clinic uses it: the family menu
// starts the real program on the patient, a screen of Escala is played and
// the run saved in the program's own layout, and the menu's session list
// reopens it in the program. On a new installation the real program writes
// its defaults at its first start; Posición and Parejas are played there
// with the pause on, the repeat corner and Esc, and both kept in one file.

#include "ArranqueEjercicioPrueba.h"
#include "EventosPrueba.h"
#include "ArranqueVision.h"
#include "LanzadorReal.h"
#include "ReabreDesdeListas.h"
#include "RecorridoMenu.h"
#include "ApoyoMenu.h"

#include "FormMemoria.h"
#include "FormVision.h"

#include "BarraHerramientas.h"
#include "CajaEntrada.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelPregunta.h"
#include "EtiquetaClic.h"
#include "LienzoEjercicio.h"
#include "PanelResultadosMemoria.h"

#include "Fotogramas.h"
#include "Reloj.h"
#include "SistemaFicheros.h"
#include "Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using namespace memoria;
using prueba::LanzadorReal;

TEST(RecorridoMemoria, DelMenuALaCorridaYDeVueltaALaSesion) {
  FotogramasFijos pantalla(60'000);
  Fotogramas::Instala(&pantalla);
  const QString exe = QStringLiteral("Prog/Exe/ZEV_Memoria");
  prueba::RecorridoMenu r(exe);
  auto& inst = r.inst;
  // One presentation of three numbers on a 3 x 3 grid.
  PrefeMemoria p = PrefeDefecto();
  p.datos[kPresentaciones] = QStringLiteral("1");
  p.datos[kDivisiones] = QStringLiteral("3");
  p.datos[kCaracteres] = QStringLiteral("3");
  p.contenido = kNumeros;
  p.prueba = kEscala;
  inst.Escribe(QStringLiteral("Pref/PrefeMemoria"), BytesPrefeMemoria(p));
  ASSERT_NO_FATAL_FAILURE(r.Lanza(
      [](FormVision& m) {
        m.PulsaMenuPrincipal(1);
        m.PulsaTratamiento(6);
      },
      [] { return true; }));
  auto& lanzador = *r.lanzador;
  auto& menu = *r.menu;

  const QString nombre = QStringLiteral("A1(2026-12-21)10h00m");
  TablaMemoria jugada{};
  {
    prueba::ArranqueEjercicio<FormMemoria> ejercicio(inst);
    ASSERT_TRUE(ejercicio.form->arrancado());
    FormMemoria& f = *ejercicio.form;
    EXPECT_EQ(f.IDPaciente(), QStringLiteral("A1"));
    QTest::mouseClick(f.BotonBarra(Boton::Inicio), Qt::LeftButton);
    ASSERT_TRUE(f.corriendo());
    // The three numbers in their order.
    for (int slot = 1; slot <= 3; ++slot) {
      const RectCelda c = f.cuadricula().Forma(f.itemsPantalla().celdas[slot - 1]);
      QTest::mouseClick(f.Campo(), Qt::LeftButton, {},
                        QPoint(APixeles(c.izquierda + c.lado / 2), APixeles(c.arriba + c.lado / 2)));
    }
    prueba::ArranqueEjercicio<FormMemoria>::Espera([&] { return !f.corriendo(); }, 5000);
    ASSERT_FALSE(f.corriendo());
    jugada = f.tablaResultados();
    EXPECT_EQ(jugada[kNumeros][kEscala].aciertos, 3);
    f.CmdGraba_Click();
    f.CmdOKGraba_Click();
    EXPECT_FALSE(f.resultadosSinGrabar());
    EXPECT_TRUE(ejercicio.errores.isEmpty()) << ejercicio.errores.join(u';').toStdString();
    ASSERT_EQ(ListaFicheros(inst.Resultados(QStringLiteral("Memoria"))), QStringList{nombre});
    // The file in the program's own layout.
    const auto leido = FormatoMemoria().LeeResultado(inst.Lee(QStringLiteral("Resul/Memoria/") + nombre));
    ASSERT_TRUE(leido);
    EXPECT_EQ(leido->tabla[kNumeros][kEscala].aciertos, 3);
  }

  ASSERT_NO_FATAL_FAILURE(prueba::ReabreDesdeListas(menu, lanzador, inst, QStringLiteral("A1"), nombre, 1, exe));

  prueba::ArranqueEjercicio<FormMemoria> otra(inst);
  ASSERT_TRUE(otra.form->arrancado());
  EXPECT_TRUE(otra.errores.isEmpty()) << otra.errores.join(u';').toStdString();
  EXPECT_EQ(otra.form->ficheroResultados(), nombre);
  EXPECT_EQ(otra.form->tablaResultados()[kNumeros][kEscala].aciertos, 3);
  EXPECT_EQ(otra.form->tablaResultados()[kNumeros][kEscala].pantallas, 1);
  EXPECT_EQ(otra.form->panelResultados()->Resul(1)->text(), QStringLiteral("3"));
  EXPECT_FALSE(otra.form->resultadosSinGrabar());
  Fotogramas::Instala(nullptr);
  Reloj::Instala(nullptr);
}

// A click on the middle of the cell of a slot of the screen on show.
void PulsaRanura(FormMemoria& f, int slot) {
  const RectCelda c = f.cuadricula().Forma(f.itemsPantalla().celdas[slot - 1]);
  QTest::mouseClick(f.Campo(), Qt::LeftButton, {}, QPoint(APixeles(c.izquierda + c.lado / 2), APixeles(c.arriba + c.lado / 2)));
}

void Escribe(FormMemoria& f, int k, const QString& texto) { prueba::EscribeDato(*f.panelDatos(), k, texto); }

TEST(RecorridoMemoria, LaPrimeraVezGrabaSusDefectosYJuegaPosicionYParejas) {
  const QString exe = QStringLiteral("Prog/Exe/ZEV_Memoria");
  prueba::RecorridoMenu r(exe, std::nullopt);
  auto& inst = r.inst;
  ASSERT_NO_FATAL_FAILURE(r.Lanza(
      [](FormVision& m) {
        m.PulsaMenuPrincipal(1);
        m.PulsaTratamiento(6);
      },
      [&inst] { return inst.Existe(QStringLiteral("Pref/PrefeMemoria")); }));
  // The real program's first start wrote the defaults, for the patient.
  const auto escrito = LeePrefeMemoria(inst.Lee(QStringLiteral("Pref/PrefeMemoria")));
  ASSERT_TRUE(escrito);
  PrefeMemoria defectos = PrefeDefecto();
  EXPECT_EQ(escrito->id, QStringLiteral("A1"));
  defectos.id = escrito->id;
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefeMemoria")), BytesPrefeMemoria(defectos));
  auto& lanzador = *r.lanzador;
  auto& menu = *r.menu;

  // The same program in this process on a fixed clock, so that the waits
  // of a screen pass at once.
  RelojFijo reloj{QDateTime(QDate(2026, 12, 21), QTime(11, 0))};
  FotogramasFijos pantalla(60'000);
  Reloj::Instala(&reloj);
  Fotogramas::Instala(&pantalla);
  const QString nombre = QStringLiteral("A1(2026-12-21)11h00m");
  {
    prueba::ArranqueEjercicio<FormMemoria> ejercicio(inst);
    ASSERT_TRUE(ejercicio.form->arrancado());
    FormMemoria& f = *ejercicio.form;
    EXPECT_EQ(f.IDPaciente(), QStringLiteral("A1"));
    ASSERT_EQ(f.prueba(), kParejasPrueba);
    ASSERT_EQ(f.contenido(), kBanderas);
    PanelConmutadores* c = f.conmutadores();
    // Posición (the test toggle steps Parejas, Escala, Posición), two
    // presentations, the pause on.
    QTest::mouseClick(c->BotonOpcion(kOpcionTipo), Qt::LeftButton);
    QTest::mouseClick(c->BotonOpcion(kOpcionTipo), Qt::LeftButton);
    ASSERT_EQ(f.prueba(), kPosicion);
    // Escala, passed on the way, takes numbers or letters only.
    const int contenido = f.contenido();
    ASSERT_EQ(contenido, kNumeros);
    Escribe(f, kPresentaciones, QStringLiteral("2"));
    QTest::mouseClick(c->Boton(Conmutador::Pausa), Qt::LeftButton);
    ASSERT_EQ(f.conmutador(Conmutador::Pausa), 1);
    QTest::mouseClick(f.BotonBarra(Boton::Inicio), Qt::LeftButton);
    ASSERT_TRUE(f.corriendo());
    ASSERT_EQ(f.fase(), FormMemoria::Fase::Responde);
    // The three figures asked, each where it stood: the screen is whole and
    // waits for a click, which gives the second screen.
    for (int k = 0; k < 3; ++k) PulsaRanura(f, f.itemsPantalla().objetivos[k]);
    const auto& posicion = f.tablaResultados()[contenido][kPosicion];
    EXPECT_EQ(posicion.aciertos, 3);
    EXPECT_EQ(posicion.fallos, 0);
    ASSERT_EQ(f.fase(), FormMemoria::Fase::Continua);
    QTest::mouseClick(f.Campo(), Qt::LeftButton, {}, f.Campo()->rect().center());
    ASSERT_EQ(f.pantallaActual(), 2);
    ASSERT_EQ(f.fase(), FormMemoria::Fase::Responde);
    // The repeat corner shows the same cells again; Esc ends the run.
    const auto celdas = f.itemsPantalla().celdas;
    QTest::mouseClick(f.Campo(), Qt::LeftButton, {}, QPoint(f.Campo()->width() - 2, f.Campo()->height() - 2));
    EXPECT_EQ(f.itemsPantalla().celdas, celdas);
    EXPECT_EQ(posicion.repeticiones, 1);
    QTest::keyClick(f.Entra(), Qt::Key_Escape);
    ASSERT_FALSE(f.corriendo());
    EXPECT_EQ(posicion.pantallas, 1);
    // Parejas with two pairs: a wrong second card, then both pairs; the
    // pause holds the whole screen until Esc.
    QTest::mouseClick(c->BotonOpcion(kOpcionTipo), Qt::LeftButton);
    ASSERT_EQ(f.prueba(), kParejasPrueba);
    ASSERT_EQ(f.contenido(), contenido);
    Escribe(f, kParejas, QStringLiteral("2"));
    QTest::mouseClick(f.BotonBarra(Boton::Inicio), Qt::LeftButton);
    ASSERT_TRUE(f.corriendo());
    for (int slot : {1, 3, 1, 2, 3, 4}) PulsaRanura(f, slot);
    const auto& parejas = f.tablaResultados()[contenido][kParejasPrueba];
    EXPECT_EQ(parejas.aciertos, 2);
    EXPECT_EQ(parejas.fallos, 1);
    ASSERT_EQ(f.fase(), FormMemoria::Fase::Continua);
    QTest::keyClick(f.Entra(), Qt::Key_Escape);
    ASSERT_FALSE(f.corriendo());
    // Both tests in one file, saved through the toolbar and its question.
    QTest::mouseClick(f.BotonBarra(Boton::Graba), Qt::LeftButton);
    ASSERT_TRUE(f.FrmGraba()->isVisible());
    QTest::mouseClick(f.FrmGraba()->BotonOK(), Qt::LeftButton);
    EXPECT_FALSE(f.resultadosSinGrabar());
    EXPECT_TRUE(ejercicio.errores.isEmpty()) << ejercicio.errores.join(u';').toStdString();
    ASSERT_EQ(ListaFicheros(inst.Resultados(QStringLiteral("Memoria"))), QStringList{nombre});
    const auto leido = FormatoMemoria().LeeResultado(inst.Lee(QStringLiteral("Resul/Memoria/") + nombre));
    ASSERT_TRUE(leido);
    EXPECT_EQ(leido->tabla[contenido][kPosicion].aciertos, 3);
    EXPECT_EQ(leido->tabla[contenido][kPosicion].repeticiones, 1);
    EXPECT_EQ(leido->tabla[contenido][kParejasPrueba].fallos, 1);
  }

  ASSERT_NO_FATAL_FAILURE(prueba::ReabreDesdeListas(menu, lanzador, inst, QStringLiteral("A1"), nombre, 1, exe));

  prueba::ArranqueEjercicio<FormMemoria> otra(inst);
  ASSERT_TRUE(otra.form->arrancado());
  EXPECT_TRUE(otra.errores.isEmpty()) << otra.errores.join(u';').toStdString();
  EXPECT_EQ(otra.form->ficheroResultados(), nombre);
  EXPECT_EQ(otra.form->tablaResultados()[kNumeros][kPosicion].aciertos, 3);
  EXPECT_EQ(otra.form->tablaResultados()[kNumeros][kParejasPrueba].aciertos, 2);
  EXPECT_FALSE(otra.form->resultadosSinGrabar());
  Fotogramas::Instala(nullptr);
  Reloj::Instala(nullptr);
}

}  // namespace
}  // namespace zev
