// The fixation disparity test the way a clinic uses it: the family menu
// starts the real program on the patient, a series is measured and saved,
// and the menu's session list reopens the run in the program.

#include "ArranqueEjercicioPrueba.h"
#include "ArranqueVision.h"
#include "LanzadorReal.h"
#include "ReabreDesdeListas.h"
#include "RecorridoMenu.h"
#include "ApoyoMenu.h"

#include "FormDispar.h"
#include "FormVision.h"

#include "Aviso.h"
#include "CajaEntrada.h"
#include "EtiquetaClic.h"
#include "PanelDatos.h"

#include "Reloj.h"
#include "SistemaFicheros.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::LanzadorReal;

TEST(RecorridoDispar, DelMenuALaSerieYDeVueltaALaSesion) {
  prueba::RecorridoMenu r(QStringLiteral("Prog/Exe/ZEV_Dispar"));
  auto& inst = r.inst;
  // The real program starts on a new installation and writes its defaults.
  ASSERT_NO_FATAL_FAILURE(r.Lanza(
      [](FormVision& m) {
        m.PulsaMenuPrincipal(3);
        m.PulsaDiagnostico(1);
      },
      [&inst] { return inst.Existe(QStringLiteral("Pref/PrefeDispar")); }));
  auto& lanzador = *r.lanzador;
  auto& menu = *r.menu;

  // The same program in this process: a series of three readings, saved.
  const QString carpeta = inst.Resultados(QStringLiteral("Dispar"));
  QString horizontal;
  {
    prueba::ArranqueEjercicio<FormDispar> dispar(inst);
    ASSERT_TRUE(dispar.form->arrancado());
    FormDispar& f = *dispar.form;
    EXPECT_EQ(f.IDPaciente(), QStringLiteral("A1"));
    f.panelDatos()->FijaTexto(1, QStringLiteral("3"));
    QTest::mouseClick(f.BotonBarra(Boton::Inicio), Qt::LeftButton);
    ASSERT_TRUE(f.aviso()->isVisible());
    QTest::mouseClick(f.aviso(), Qt::LeftButton, {}, QPoint(10, 10));
    for (int k = 0; k < 3; ++k) {
      QTest::keyClick(f.Entra(), Qt::Key_Right);
      QTest::keyClick(f.Entra(), Qt::Key_Return);
      prueba::ArranqueEjercicio<FormDispar>::Espera([] { return false; }, 30);
    }
    ASSERT_FALSE(f.corriendo());
    EXPECT_EQ(f.totalH(), 3);
    horizontal = f.Resul(0)->text();
    f.CmdGraba_Click();
    f.CmdOKGraba_Click();
    EXPECT_FALSE(f.resultadosSinGrabar());
    EXPECT_TRUE(dispar.errores.isEmpty()) << dispar.errores.join(u';').toStdString();
    EXPECT_EQ(ListaFicheros(carpeta), QStringList{"A1(2026-12-21)10h00m"});
  }

  // The manager's lists of the menu reopen the run in the program.
  ASSERT_NO_FATAL_FAILURE(prueba::ReabreDesdeListas(menu, lanzador, inst, QStringLiteral("A1"),
                                                   QStringLiteral("A1(2026-12-21)10h00m"), 1, QStringLiteral("Prog/Exe/ZEV_Dispar")));

  prueba::ArranqueEjercicio<FormDispar> otra(inst);
  ASSERT_TRUE(otra.form->arrancado());
  EXPECT_TRUE(otra.errores.isEmpty()) << otra.errores.join(u';').toStdString();
  EXPECT_EQ(otra.form->ficheroResultados(), QStringLiteral("A1(2026-12-21)10h00m"));
  EXPECT_EQ(otra.form->totalH(), 3);
  EXPECT_EQ(otra.form->Resul(0)->text(), horizontal);
  EXPECT_FALSE(otra.form->resultadosSinGrabar());
  Reloj::Instala(nullptr);
}

}  // namespace
}  // namespace zev
