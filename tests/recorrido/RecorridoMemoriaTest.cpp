// The visual memory exercise the way a clinic uses it: the family menu
// starts the real program on the patient, a screen of Escala is played and
// the run saved in the program's own layout, and the menu's session list
// reopens it in the program.

#include "ArranqueEjercicioPrueba.h"
#include "ArranqueVision.h"
#include "LanzadorReal.h"
#include "ReabreDesdeListas.h"
#include "RecorridoMenu.h"
#include "ApoyoMenu.h"

#include "FormMemoria.h"
#include "FormVision.h"

#include "BarraHerramientas.h"
#include "EtiquetaClic.h"
#include "LienzoEjercicio.h"
#include "PanelResultadosMemoria.h"

#include "Fotogramas.h"
#include "Reloj.h"
#include "SistemaFicheros.h"
#include "Twips.h"

#include <QLabel>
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

}  // namespace
}  // namespace zev
