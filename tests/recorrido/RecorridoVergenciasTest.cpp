// The fusional vergence test the way a clinic uses it: the family menu
// starts the real program on the patient, two runs are measured and saved,
// and the menu's session list reopens the run in the program.

#include "ArranqueEjercicioPrueba.h"
#include "ArranqueVision.h"
#include "LanzadorReal.h"
#include "ReabreDesdeListas.h"
#include "RecorridoMenu.h"
#include "ApoyoMenu.h"

#include "FormVergencias.h"
#include "FormVision.h"

#include "Aviso.h"
#include "CajaEntrada.h"
#include "EtiquetaClic.h"
#include "LienzoEjercicio.h"

#include "Reloj.h"
#include "SistemaFicheros.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::LanzadorReal;

TEST(RecorridoVergencias, DelMenuALaMedidaYDeVueltaALaSesion) {
  prueba::RecorridoMenu r(QStringLiteral("Prog/Exe/ZEV_Vergencias"));
  auto& inst = r.inst;
  // The help slides the build drew, as an installation has them.
  const QString ayuda = QStringLiteral("Prog/Ayuda/ZEV_Vergencias");
  QDir().mkpath(inst.Ruta(ayuda));
  for (int j = 1; j <= 3; ++j) {
    const QString nombre = QStringLiteral("/Diapositiva%1.jpg").arg(j);
    QFile::copy(prueba::InstalacionConstruida() + u'/' + ayuda + nombre, inst.Ruta(ayuda) + nombre);
  }
  // The real program starts on a new installation and writes its defaults.
  ASSERT_NO_FATAL_FAILURE(r.Lanza(
      [](FormVision& m) {
        m.PulsaMenuPrincipal(3);
        m.PulsaDiagnostico(3);
      },
      [&inst] { return inst.Existe(QStringLiteral("Pref/PrefeVergencias")); }));
  auto& lanzador = *r.lanzador;
  auto& menu = *r.menu;

  // The same program in this process: two automatic runs with the mouse
  // (a press starts the separation, the next is the break, Esc ends),
  // saved.
  const QString carpeta = inst.Resultados(QStringLiteral("Vergencias"));
  QString rotura;
  {
    prueba::ArranqueEjercicio<FormVergencias> vergencias(inst);
    ASSERT_TRUE(vergencias.form->arrancado());
    FormVergencias& f = *vergencias.form;
    EXPECT_EQ(f.IDPaciente(), QStringLiteral("A1"));
    for (const int ms : {1000, 2000}) {
      QTest::mouseClick(f.BotonBarra(Boton::Inicio), Qt::LeftButton);
      ASSERT_TRUE(f.aviso()->isVisible());
      QTest::mouseClick(f.aviso(), Qt::LeftButton, {}, QPoint(10, 10));
      QTest::mouseClick(f.Campo(), Qt::LeftButton, {}, QPoint(30, 30));
      r.reloj->Avanza(ms);
      f.Mueve_Timer();
      QTest::mouseClick(f.Campo(), Qt::LeftButton, {}, QPoint(30, 30));
      QTest::keyClick(f.Entra(), Qt::Key_Escape);
      ASSERT_FALSE(f.corriendo());
    }
    EXPECT_EQ(f.medidas()[0].cuenta[vergencias::Rotura], 2);
    rotura = f.Resul(1)->text();
    EXPECT_FALSE(rotura.isEmpty());
    f.CmdGraba_Click();
    f.CmdOKGraba_Click();
    EXPECT_FALSE(f.resultadosSinGrabar());
    EXPECT_TRUE(vergencias.errores.isEmpty()) << vergencias.errores.join(u';').toStdString();
    EXPECT_EQ(ListaFicheros(carpeta), QStringList{"A1(2026-12-21)10h00m"});
  }

  // The manager's lists of the menu reopen the run in the program.
  ASSERT_NO_FATAL_FAILURE(prueba::ReabreDesdeListas(menu, lanzador, inst, QStringLiteral("A1"),
                                                   QStringLiteral("A1(2026-12-21)10h00m"), 1,
                                                   QStringLiteral("Prog/Exe/ZEV_Vergencias")));

  prueba::ArranqueEjercicio<FormVergencias> otra(inst);
  ASSERT_TRUE(otra.form->arrancado());
  EXPECT_TRUE(otra.errores.isEmpty()) << otra.errores.join(u';').toStdString();
  EXPECT_EQ(otra.form->ficheroResultados(), QStringLiteral("A1(2026-12-21)10h00m"));
  EXPECT_EQ(otra.form->medidas()[0].cuenta[vergencias::Rotura], 2);
  EXPECT_EQ(otra.form->Resul(1)->text(), rotura);
  EXPECT_TRUE(otra.form->hayHorizontales());
  EXPECT_FALSE(otra.form->resultadosSinGrabar());
  Reloj::Instala(nullptr);
}

}  // namespace
}  // namespace zev
