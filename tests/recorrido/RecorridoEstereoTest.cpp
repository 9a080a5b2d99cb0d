// The stereo acuity test the way a clinic uses it: the family menu starts
// the real program on the patient, a test is run and saved, and the menu's
// session list reopens the run in the program.

#include "ArranqueEjercicioPrueba.h"
#include "ArranqueVision.h"
#include "LanzadorReal.h"
#include "ReabreDesdeListas.h"
#include "RecorridoMenu.h"
#include "ApoyoMenu.h"

#include "EstereogramasEstereo.h"
#include "FormEstereo.h"
#include "FormVision.h"

#include "Aviso.h"
#include "CajaEntrada.h"
#include "EtiquetaClic.h"

#include "Reloj.h"
#include "SistemaFicheros.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::InstalacionPrueba;
using prueba::LanzadorReal;

// The stimulus pictures and the picture keypad of the built installation.
void CopiaImagenes(const InstalacionPrueba& inst) {
  const QString origen = prueba::InstalacionConstruida() + QStringLiteral("/Prog/");
  QDir().mkpath(inst.Ruta(QStringLiteral("Prog/StereoTest")));
  for (const QString& n : ListaFicheros(origen + QStringLiteral("StereoTest")))
    QFile::copy(origen + QStringLiteral("StereoTest/") + n, inst.Ruta(QStringLiteral("Prog/StereoTest/") + n));
  QDir().mkpath(inst.Ruta(QStringLiteral("Prog/Graficos")));
  QFile::copy(origen + QStringLiteral("Graficos/Teclado0.png"), inst.Ruta(QStringLiteral("Prog/Graficos/Teclado0.png")));
}

// A press on the picture keypad's cell of a figure.
void PulsaFigura(FormEstereo& f, int figura) {
  using estereo::kBordeTeclado;
  using estereo::kCeldaTeclado;
  const int x = kBordeTeclado + ((figura - 1) % 2) * (kCeldaTeclado + kBordeTeclado) + kCeldaTeclado / 2;
  const int y = kBordeTeclado + ((figura - 1) / 2) * (kCeldaTeclado + kBordeTeclado) + kCeldaTeclado / 3;
  QTest::mouseClick(f.Teclado2(), Qt::LeftButton, {}, QPoint(x, y));
}

TEST(RecorridoEstereo, DelMenuALaPruebaYDeVueltaALaSesion) {
  prueba::RecorridoMenu r(QStringLiteral("Prog/Exe/ZEV_Estereo"));
  auto& inst = r.inst;
  CopiaImagenes(inst);
  // The real program starts on a new installation and writes its defaults.
  ASSERT_NO_FATAL_FAILURE(r.Lanza(
      [](FormVision& m) {
        m.PulsaMenuPrincipal(3);
        m.PulsaDiagnostico(4);
      },
      [&inst] { return inst.Existe(QStringLiteral("Pref/PrefeStereo")); }));
  auto& lanzador = *r.lanzador;
  auto& menu = *r.menu;

  // The same program in this process: a manual test of three right
  // answers at the largest disparity, ended with Esc and saved.
  const QString carpeta = inst.Resultados(QStringLiteral("Estereo"));
  estereo::Conteos conteos{};
  {
    prueba::ArranqueEjercicio<FormEstereo> estereo(inst);
    ASSERT_TRUE(estereo.form->arrancado());
    FormEstereo& f = *estereo.form;
    EXPECT_EQ(f.IDPaciente(), QStringLiteral("A1"));
    QTest::mouseClick(f.BotonBarra(Boton::Inicio), Qt::LeftButton);
    ASSERT_TRUE(f.aviso()->isVisible());
    QTest::mouseClick(f.aviso(), Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_TRUE(f.corriendo());
    for (int k = 0; k < 3; ++k) PulsaFigura(f, f.figura());
    QTest::keyClick(f.Entra(), Qt::Key_Escape);
    ASSERT_FALSE(f.corriendo());
    conteos = f.conteos();
    EXPECT_EQ(conteos[9].aciertos, 3);
    f.CmdGraba_Click();
    f.CmdOKGraba_Click();
    EXPECT_FALSE(f.resultadosSinGrabar());
    EXPECT_TRUE(estereo.errores.isEmpty()) << estereo.errores.join(u';').toStdString();
    EXPECT_EQ(ListaFicheros(carpeta), QStringList{"A1(2026-12-21)10h00m"});
  }

  // The manager's lists of the menu reopen the run in the program.
  ASSERT_NO_FATAL_FAILURE(prueba::ReabreDesdeListas(menu, lanzador, inst, QStringLiteral("A1"),
                                                   QStringLiteral("A1(2026-12-21)10h00m"), 1, QStringLiteral("Prog/Exe/ZEV_Estereo")));

  prueba::ArranqueEjercicio<FormEstereo> otra(inst);
  ASSERT_TRUE(otra.form->arrancado());
  EXPECT_TRUE(otra.errores.isEmpty()) << otra.errores.join(u';').toStdString();
  EXPECT_EQ(otra.form->ficheroResultados(), QStringLiteral("A1(2026-12-21)10h00m"));
  EXPECT_EQ(otra.form->conteos(), conteos);
  EXPECT_FALSE(otra.form->resultadosSinGrabar());
  Reloj::Instala(nullptr);
}

}  // namespace
}  // namespace zev
