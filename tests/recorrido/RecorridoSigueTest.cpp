// The pursuit the way a clinic uses it: the family menu starts the real
// program on the patient, a run is followed, ended with Esc and saved, and
// the menu's session list reopens the run in the program.

#include "ArranqueEjercicioPrueba.h"
#include "ArranqueVision.h"
#include "LanzadorReal.h"
#include "ReabreDesdeListas.h"
#include "RecorridoMenu.h"
#include "ApoyoMenu.h"

#include "FormSigue.h"
#include "FormVision.h"

#include "BarraHerramientas.h"
#include "CajaEntrada.h"
#include "EtiquetaClic.h"
#include "LienzoEjercicio.h"

#include "Fotogramas.h"
#include "Reloj.h"
#include "SistemaFicheros.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

TEST(RecorridoSigue, DelMenuALaCorridaYDeVueltaALaSesion) {
  const QString exe = QStringLiteral("Prog/Exe/ZEV_Sigue");
  prueba::RecorridoMenu r(exe, std::nullopt);
  auto& inst = r.inst;
  // The real program starts on a new installation and writes its defaults.
  ASSERT_NO_FATAL_FAILURE(r.Lanza(
      [](FormVision& m) {
        m.PulsaMenuPrincipal(1);
        m.PulsaCoordinacion(3);
      },
      [&inst] { return inst.Existe(QStringLiteral("Pref/PrefeSigue")); }));
  auto& lanzador = *r.lanzador;
  auto& menu = *r.menu;

  // The same program in this process, on a fixed clock driven frame by
  // frame: 2.4 s with the pointer on the figure, then Esc; saved.
  RelojFijo reloj{QDateTime(QDate(2024, 3, 1), QTime(9, 0))};
  FotogramasFijos pantalla(60'000);
  Reloj::Instala(&reloj);
  Fotogramas::Instala(&pantalla);
  const QString carpeta = inst.Resultados(QStringLiteral("Sigue"));
  QString nombre;
  {
    prueba::ArranqueEjercicio<FormSigue> sigue(inst);
    ASSERT_TRUE(sigue.form->arrancado());
    FormSigue& f = *sigue.form;
    EXPECT_EQ(f.IDPaciente(), QStringLiteral("A1"));
    QTest::mouseClick(f.barra()->BotonDe(Boton::Inicio), Qt::LeftButton);
    ASSERT_TRUE(f.corriendo());
    // The pointer through its handler: the menu's window stands over the
    // program's here (the real mouse events are the form tests').
    for (int k = 0; k < 120; ++k) {
      const double r = f.ajustes().puntero;
      f.Campo_MouseMove(f.movil()->x() + r, f.movil()->y() + r);
      reloj.Avanza(20);
      f.animacion().Fotograma();
    }
    QTest::keyClick(f.Entra(), Qt::Key_Escape);
    ASSERT_FALSE(f.corriendo());
    EXPECT_EQ(f.cuentas().dentro + f.cuentas().fuera, 20);
    EXPECT_GT(f.cuentas().dentro, 15);
    EXPECT_EQ(f.Resul(0)->text(), QStringLiteral("0:02"));
    f.CmdGraba_Click();
    f.CmdOKGraba_Click();
    EXPECT_FALSE(f.resultadosSinGrabar());
    EXPECT_TRUE(sigue.errores.isEmpty()) << sigue.errores.join(u';').toStdString();
    nombre = f.ficheroResultados();
    EXPECT_EQ(ListaFicheros(carpeta), QStringList{nombre});
  }
  const QString porcentaje = [&] {
    const QByteArray b = inst.Lee(QStringLiteral("Resul/Sigue/") + nombre);
    return QString::fromLatin1(b.split('\n').at(3).split(',').at(2));
  }();

  // The manager's lists of the menu reopen the run in the program.
  ASSERT_NO_FATAL_FAILURE(prueba::ReabreDesdeListas(menu, lanzador, inst, QStringLiteral("A1"), nombre, 1, exe));

  prueba::ArranqueEjercicio<FormSigue> otra(inst);
  ASSERT_TRUE(otra.form->arrancado());
  EXPECT_TRUE(otra.errores.isEmpty()) << otra.errores.join(u';').toStdString();
  EXPECT_EQ(otra.form->ficheroResultados(), nombre);
  EXPECT_EQ(otra.form->Resul(0)->text(), QStringLiteral("0:02"));
  EXPECT_EQ(otra.form->Resul(1)->text(), porcentaje);
  EXPECT_FALSE(otra.form->resultadosSinGrabar());
  Reloj::Instala(nullptr);
  Fotogramas::Instala(nullptr);
}

}  // namespace
}  // namespace zev
