// The acuity test the way a clinic uses it: the family menu starts the
// real acuity program on the patient, the chart is read for two eyes and
// the run saved three times over the morning, the progress chart shows the
// three runs, and the menu's session list reopens a run in the program.

#include "ArranqueEjercicioPrueba.h"
#include "ArranqueVision.h"
#include "LanzadorReal.h"
#include "ReabreDesdeListas.h"
#include "RecorridoMenu.h"
#include "ApoyoMenu.h"

#include "FormAVP.h"
#include "FormVision.h"
#include "PanelProgresoAV.h"

#include "CajaEntrada.h"
#include "EtiquetaClic.h"
#include "LienzoEjercicio.h"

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

// The operator marks row 2 of the page and enters the letters read.
void LeeFila(FormAVP& f, char letras) {
  QTest::keyClick(f.Entra(), Qt::Key_Down);
  const av::FilaDibujada fila = f.dibujo().filas[1];
  // The menu's window stands over the chart here, so the pointer's move is
  // handed to the chart's handler directly.
  f.Campo_MouseMove((fila.izquierda + fila.derecha) / 2, fila.yMarca - 60);
  QTest::keyClick(f.Entra(), letras);
}

TEST(RecorridoAVP, DelMenuALaCartaYDeVueltaALaSesion) {
  prueba::RecorridoMenu r(QStringLiteral("Prog/Exe/ZEV_AVisP"), QDateTime(QDate(2026, 12, 21), QTime(9, 0)));
  auto& inst = r.inst;
  // The real program starts on a new installation and writes its defaults.
  ASSERT_NO_FATAL_FAILURE(r.Lanza(
      [](FormVision& m) {
        m.PulsaMenuPrincipal(3);
        m.PulsaDiagnostico(0);
      },
      [&inst] { return inst.Existe(QStringLiteral("Pref/PrefeAVP")); }));
  auto& lanzador = *r.lanzador;
  auto& menu = *r.menu;

  // The same program in this process: two eyes read, three saves.
  const QString carpetaAV = inst.Resultados(QStringLiteral("AV"));
  {
    prueba::ArranqueEjercicio<FormAVP> avp(inst);
    ASSERT_TRUE(avp.form->arrancado());
    FormAVP& f = *avp.form;
    EXPECT_EQ(f.IDPaciente(), QStringLiteral("A1"));
    QTest::mouseClick(f.BotonBarra(Boton::Inicio), Qt::LeftButton);
    ASSERT_TRUE(f.cartaActiva());
    LeeFila(f, '5');
    QTest::keyClick(f.Entra(), Qt::Key_Space);  // O.I.
    LeeFila(f, '3');
    QTest::keyClick(f.Entra(), Qt::Key_Escape);
    EXPECT_TRUE(f.FrmResulAV()->isVisible());
    EXPECT_TRUE(f.resultadosSinGrabar());
    EXPECT_FALSE(f.AVOjo(0, 1)->text().isEmpty());
    EXPECT_FALSE(f.AVOjo(1, 1)->text().isEmpty());
    const QString od = f.AVOjo(0, 1)->text();
    for (const QTime hora : {QTime(9, 5), QTime(9, 40), QTime(11, 15)}) {
      r.reloj->Fija(QDateTime(QDate(2026, 12, 21), hora));
      f.CmdGraba_Click();
      f.CmdOKGraba_Click();
      EXPECT_FALSE(f.resultadosSinGrabar());
    }
    EXPECT_TRUE(avp.errores.isEmpty()) << avp.errores.join(u';').toStdString();
    EXPECT_EQ(ListaFicheros(carpetaAV), (QStringList{"A1(2026-12-21)09h05m", "A1(2026-12-21)09h40m",
                                                     "A1(2026-12-21)11h15m"}));
    f.CmdProgreso_Click();
    av::PanelProgresoAV* progreso = f.FrmProgresoAV();
    ASSERT_NE(progreso, nullptr);
    ASSERT_TRUE(progreso->isVisible());
    ASSERT_EQ(progreso->sesiones().size(), 3u);
    EXPECT_TRUE(progreso->sesiones().front().etiqueta.contains(QStringLiteral("09h05m")));
    EXPECT_EQ(QString::number(progreso->sesiones().back().valores[0], 'f', 2), od);
    progreso->CmdClose_Click();
  }

  // The manager's lists of the menu reopen the first run in the program.
  ASSERT_NO_FATAL_FAILURE(prueba::ReabreDesdeListas(menu, lanzador, inst, QStringLiteral("A1"),
                                                   QStringLiteral("A1(2026-12-21)09h05m"), 3, QStringLiteral("Prog/Exe/ZEV_AVisP")));

  prueba::ArranqueEjercicio<FormAVP> otra(inst);
  ASSERT_TRUE(otra.form->arrancado());
  EXPECT_EQ(otra.form->ficheroResultados(), QStringLiteral("A1(2026-12-21)09h05m"));
  EXPECT_EQ(otra.form->medidas().series[1].filas.size(), 1u);
  EXPECT_EQ(otra.form->fechaResultados(), QStringLiteral("2026-12-21"));
  EXPECT_FALSE(otra.form->resultadosSinGrabar());
  Reloj::Instala(nullptr);
}

}  // namespace
}  // namespace zev
