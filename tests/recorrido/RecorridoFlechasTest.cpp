// The arrows exercise the way a clinic uses it: the family menu starts the
// real program on the patient, a series is answered and saved, and the
// menu's session list reopens the run in the program.

#include "ArranqueEjercicioPrueba.h"
#include "ArranqueVision.h"
#include "LanzadorReal.h"
#include "ReabreDesdeListas.h"
#include "RecorridoMenu.h"
#include "ApoyoMenu.h"

#include "FormFlechas.h"
#include "FormVision.h"
#include "TablaFlechas.h"

#include "Aviso.h"
#include "BarraHerramientas.h"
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

using prueba::LanzadorReal;

// The point of the arrow box's answer cell.
QPoint PuntoCelda(const QWidget* caja, int celda) {
  const int columna = (celda - 1) % 3, fila = 2 - (celda - 1) / 3;
  return QPoint(static_cast<int>(std::array<double, 3>{0.2, 0.5, 0.8}[columna] * caja->width()),
                static_cast<int>((fila + 0.5) / 3 * caja->height()));
}

TEST(RecorridoFlechas, DelMenuALaSerieYDeVueltaALaSesion) {
  const QString exe = QStringLiteral("Prog/Exe/ZEV_Flechas");
  prueba::RecorridoMenu r(exe, std::nullopt);
  auto& inst = r.inst;
  // The real program starts on a new installation and writes its defaults.
  ASSERT_NO_FATAL_FAILURE(r.Lanza(
      [](FormVision& m) {
        m.PulsaMenuPrincipal(1);
        m.PulsaCoordinacion(1);
      },
      [&inst] { return inst.Existe(QStringLiteral("Pref/PrefeFlechas")); }));
  auto& lanzador = *r.lanzador;
  auto& menu = *r.menu;

  // The same program in this process, on a clock that moves as it is read:
  // a series of three answered on the right cell, saved.
  RelojPasos reloj(10'000, 1'000'000'000);
  FotogramasFijos pantalla(60'000);
  Reloj::Instala(&reloj);
  Fotogramas::Instala(&pantalla);
  const QString carpeta = inst.Resultados(QStringLiteral("Flechas"));
  QString nombre;
  {
    prueba::ArranqueEjercicio<FormFlechas> flechas(inst);
    ASSERT_TRUE(flechas.form->arrancado());
    FormFlechas& f = *flechas.form;
    EXPECT_EQ(f.IDPaciente(), QStringLiteral("A1"));
    f.FijaTextoDato(1, QStringLiteral("3"));
    QTest::mouseClick(f.barra()->BotonDe(Boton::Inicio), Qt::LeftButton);
    ASSERT_TRUE(f.aviso()->isVisible());
    QTest::mouseClick(f.aviso(), Qt::LeftButton, {}, QPoint(10, 10));
    QCoreApplication::processEvents();
    for (int k = 0; k < 3; ++k)
      QTest::mouseClick(f.Flechas(), Qt::LeftButton, {},
                        PuntoCelda(f.Flechas(), flechas::TablaRespuestas(f.direccion(), f.operacion())));
    EXPECT_EQ(f.cuentas().aciertos, 3);
    EXPECT_EQ(f.Resul(2)->text(), QStringLiteral("100"));
    f.CmdGraba_Click();
    f.CmdOKGraba_Click();
    EXPECT_FALSE(f.resultadosSinGrabar());
    EXPECT_TRUE(flechas.errores.isEmpty()) << flechas.errores.join(u';').toStdString();
    nombre = f.ficheroResultados();
    EXPECT_EQ(ListaFicheros(carpeta), QStringList{nombre});
  }

  // The manager's lists of the menu reopen the run in the program.
  ASSERT_NO_FATAL_FAILURE(prueba::ReabreDesdeListas(menu, lanzador, inst, QStringLiteral("A1"), nombre, 1, exe));

  prueba::ArranqueEjercicio<FormFlechas> otra(inst);
  ASSERT_TRUE(otra.form->arrancado());
  EXPECT_TRUE(otra.errores.isEmpty()) << otra.errores.join(u';').toStdString();
  EXPECT_EQ(otra.form->ficheroResultados(), nombre);
  EXPECT_EQ(otra.form->cuentas().aciertos, 3);
  EXPECT_EQ(otra.form->Resul(2)->text(), QStringLiteral("100"));
  EXPECT_EQ(otra.form->TextoDato(1), QStringLiteral("3"));
  EXPECT_FALSE(otra.form->resultadosSinGrabar());
  Reloj::Instala(nullptr);
  Fotogramas::Instala(nullptr);
}

}  // namespace
}  // namespace zev
