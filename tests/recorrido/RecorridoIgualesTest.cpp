// The equal and different groups exercises the way a clinic uses them: the
// family menu starts each real program on the patient, a run is played
// and saved, and the menu's session list reopens it in the program.

#include "ArranqueEjercicioPrueba.h"
#include "ArranqueVision.h"
#include "LanzadorReal.h"
#include "ReabreDesdeListas.h"
#include "RecorridoMenu.h"
#include "ApoyoMenu.h"

#include "FormIguales.h"
#include "FormVision.h"

#include "LienzoEjercicio.h"
#include "EtiquetaClic.h"

#include "Reloj.h"
#include "SistemaFicheros.h"
#include "Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::LanzadorReal;

// One screen answered right: the run of one presentation ends.
template <class Form>
void JuegaUnaPantalla(Form& f) {
  f.FijaTextoDato(1, QStringLiteral("1"));
  QTest::mouseClick(f.BotonBarra(Boton::Inicio), Qt::LeftButton);
  ASSERT_TRUE(f.corriendo());
  const iguales::Marco& m = f.marcos()[f.pantalla().respuesta];
  QTest::mouseClick(f.Campo(), Qt::LeftButton, {}, QPoint(APixeles(m.cx), APixeles(m.cy)));
  ASSERT_FALSE(f.corriendo());
}

template <class Form>
void Recorre(const char* programa, const char* carpetaResultados, int boton) {
  const QString exe = QStringLiteral("Prog/Exe/") + QLatin1String(programa);
  prueba::RecorridoMenu r(exe);
  auto& inst = r.inst;
  ASSERT_NO_FATAL_FAILURE(r.Lanza(
      [boton](FormVision& m) {
        m.PulsaMenuPrincipal(1);
        m.PulsaCaracteres(boton);
      },
      [] { return true; }));
  auto& lanzador = *r.lanzador;
  auto& menu = *r.menu;

  const QString carpeta = inst.Resultados(QLatin1String(carpetaResultados));
  iguales::Series jugadas{};
  {
    prueba::ArranqueEjercicio<Form> ejercicio(inst);
    ASSERT_TRUE(ejercicio.form->arrancado());
    Form& f = *ejercicio.form;
    EXPECT_EQ(f.IDPaciente(), QStringLiteral("A1"));
    JuegaUnaPantalla(f);
    jugadas = f.series();
    f.CmdGraba_Click();
    f.CmdOKGraba_Click();
    EXPECT_FALSE(f.resultadosSinGrabar());
    EXPECT_TRUE(ejercicio.errores.isEmpty()) << ejercicio.errores.join(u';').toStdString();
    ASSERT_EQ(ListaFicheros(carpeta), QStringList{"A1(2026-12-21)10h00m"});
    // The file in the exercises' own layout.
    EXPECT_TRUE(LeeFicheroIgualdad(inst.Lee(QStringLiteral("Resul/%1/A1(2026-12-21)10h00m").arg(carpetaResultados))));
  }

  // The manager's lists of the menu reopen the run in the program.
  ASSERT_NO_FATAL_FAILURE(prueba::ReabreDesdeListas(menu, lanzador, inst, QStringLiteral("A1"),
                                                   QStringLiteral("A1(2026-12-21)10h00m"), 1, exe));

  prueba::ArranqueEjercicio<Form> otra(inst);
  ASSERT_TRUE(otra.form->arrancado());
  EXPECT_TRUE(otra.errores.isEmpty()) << otra.errores.join(u';').toStdString();
  EXPECT_EQ(otra.form->ficheroResultados(), QStringLiteral("A1(2026-12-21)10h00m"));
  EXPECT_EQ(otra.form->series(), jugadas);
  EXPECT_EQ(otra.form->Resul(0)->text(), QStringLiteral("1"));
  EXPECT_FALSE(otra.form->resultadosSinGrabar());
  Reloj::Instala(nullptr);
}

TEST(RecorridoIguales, DelMenuALaCorridaYDeVueltaALaSesion) {
  Recorre<FormIguales>("ZEV_Iguales", "Iguales", 2);
  Recorre<FormDistintos>("ZEV_Distintos", "Distintos", 3);
}

}  // namespace
}  // namespace zev
