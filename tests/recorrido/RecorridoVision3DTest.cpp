// The stereo viewer the way a clinic uses it: the family menu starts the
// real program on the patient, a view is moved apart, marked and saved on
// the way out through the end dialog, and the menu's session list reopens
// the view in the program.

#include "ArranqueEjercicioPrueba.h"
#include "ArranqueVision.h"
#include "LanzadorReal.h"
#include "ReabreDesdeListas.h"
#include "RecorridoMenu.h"
#include "ApoyoMenu.h"

#include "Form3D.h"
#include "FormVision.h"

#include "BarraHerramientas.h"
#include "CuadroFinal.h"
#include "EtiquetaClic.h"
#include "PanelTeclado3D.h"

#include "Decimales.h"
#include "SistemaFicheros.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

TEST(RecorridoVision3D, DelMenuALaVistaMarcadaYDeVueltaALaSesion) {
  const QString exe = QStringLiteral("Prog/Exe/ZEV_Vision3D");
  prueba::RecorridoMenu r(exe, std::nullopt);
  auto& inst = r.inst;
  const QString origen = prueba::InstalacionConstruida() + QStringLiteral("/Prog/ZEV-stereo/");
  QDir().mkpath(inst.Ruta(QStringLiteral("Prog/ZEV-stereo")));
  for (const QString& n : ListaFicheros(origen)) QFile::copy(origen + n, inst.Ruta(QStringLiteral("Prog/ZEV-stereo/") + n));
  // The real program starts on a new installation and writes its defaults.
  ASSERT_NO_FATAL_FAILURE(r.Lanza(
      [](FormVision& m) {
        m.PulsaMenuPrincipal(1);
        m.PulsaTratamiento(0);
      },
      [&inst] { return inst.Existe(QStringLiteral("Pref/Prefe3D")); }));
  auto& lanzador = *r.lanzador;
  auto& menu = *r.menu;

  // The same program in this process: the pictures moved 12 pixels apart,
  // the view marked, saved by YES in the end dialog.
  const QString carpeta = inst.Resultados(QStringLiteral("Vision3D"));
  QString nombre;
  double disparidad = 0;
  {
    prueba::ArranqueEjercicio<Form3D> v(inst);
    ASSERT_TRUE(v.form->arrancado());
    Form3D& f = *v.form;
    EXPECT_EQ(f.IDPaciente(), QStringLiteral("A1"));
    QTest::mouseClick(f.BotonBarra(Boton::Inicio), Qt::LeftButton);
    ASSERT_TRUE(f.enVista());
    for (int k = 0; k < 3; ++k) QTest::keyClick(f.Lienzo(), Qt::Key_Right);
    QTest::keyClick(f.Lienzo(), Qt::Key_M);
    disparidad = f.disparidad().x;
    QTest::mouseClick(f.Teclado()->boton(PanelTeclado3D::CmdExit), Qt::LeftButton);
    f.CmdVuelve_Click();
    ASSERT_TRUE(f.cuadroFinal()->isVisible());
    f.CmdSiF_Click();
    prueba::ArranqueEjercicio<Form3D>::Espera([&] { return v.terminado; }, 5000);
    EXPECT_TRUE(v.terminado);
    EXPECT_TRUE(v.errores.isEmpty()) << v.errores.join(u';').toStdString();
    ASSERT_EQ(ListaFicheros(carpeta).size(), 1);
    nombre = ListaFicheros(carpeta).front();
  }
  EXPECT_GT(disparidad, 0);

  // The manager's lists of the menu reopen the view in the program.
  ASSERT_NO_FATAL_FAILURE(prueba::ReabreDesdeListas(menu, lanzador, inst, QStringLiteral("A1"), nombre, 1, exe));

  prueba::ArranqueEjercicio<Form3D> otra(inst);
  ASSERT_TRUE(otra.form->arrancado());
  EXPECT_TRUE(otra.errores.isEmpty()) << otra.errores.join(u';').toStdString();
  EXPECT_EQ(otra.form->ficheroResultados(), nombre);
  EXPECT_EQ(otra.form->offsetX(), 12);
  EXPECT_EQ(otra.form->medida().disparidadX, disparidad);
  EXPECT_EQ(otra.form->Resul(1)->text(), TextoLocal(static_cast<float>(disparidad)));
  EXPECT_FALSE(otra.form->resultadosSinGrabar());
}

}  // namespace
}  // namespace zev
