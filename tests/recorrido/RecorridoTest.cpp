// One run the way a clinic works: the administrator hands a patient to the
// family menu, the menu starts the marking exercise on that patient, a run
// is saved and its results file stands in the exercise's folder. Each
// program's form is driven in this process; the executables the programs
// start are started for real from the test installation, and each is seen
// to do its own start-up before the next step.

#include "ArranqueAdmin.h"
#include "ArranqueEjercicioPrueba.h"
#include "ArranqueVision.h"
#include "LanzadorReal.h"

#include "FormMarca.h"
#include "FormVision.h"
#include "ListasSesiones.h"

#include "Pacientes.h"
#include "Proceso.h"
#include "Reloj.h"
#include "SistemaFicheros.h"
#include "Twips.h"

#include "EtiquetaClic.h"
#include "LienzoEjercicio.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::CopiaEjecutable;
using prueba::InstalacionPrueba;
using prueba::LanzadorReal;

void Teclea(const QString& texto) {
  for (QChar c : texto) {
    QKeyEvent pulsa(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(QApplication::focusWidget(), &pulsa);
  }
}

TEST(Recorrido, DelAdministradorAlFicheroDeResultados) {
  InstalacionPrueba inst;
  CopiaEjecutable(inst, QStringLiteral("ZEV_Vision"), QStringLiteral("ZEV_Vision"));
  CopiaEjecutable(inst, QStringLiteral("Prog/Exe/ZEV_Marca"), QStringLiteral("Prog/Exe/ZEV_Marca"));
  QDir().mkpath(inst.Resultados());
  ASSERT_TRUE(GrabaPacientes(inst.Resultados("Pacientes"),
                             {{QStringLiteral("0"), QStringLiteral("Test")}, {QStringLiteral("A1"), QStringLiteral("Ana")}}));
  // An installation in use: the menu has run once and made its own files
  // (a menu's first run starts with no patient handed over).
  { prueba::ArranqueVision primeraVez(inst); }
  ASSERT_TRUE(inst.Existe("Pref/PrefeZEVV"));
  LanzadorReal lanzador;

  // The administrator: password, the patient chosen in the list, the logo.
  {
    prueba::ArranqueAdmin admin(inst, 10);
    ASSERT_TRUE(admin.EnPortada());
    Teclea(QStringLiteral("9146"));
    admin.form->MenuPrincipal(0);
    const auto& tabla = admin.form->pacientes();
    const auto a1 = std::find_if(tabla.begin(), tabla.end(), [](const Paciente& p) { return p.id == u"A1"; });
    ASSERT_NE(a1, tabla.end());
    admin.form->ListPac_Click(static_cast<int>(a1 - tabla.begin()));
    EXPECT_EQ(admin.form->idActual(), QStringLiteral("A1"));
    admin.form->LogoPrograma_Click(0);
    EXPECT_TRUE(admin.terminado);
  }
  ASSERT_EQ(lanzador.rutas, QStringList{inst.Ruta(QStringLiteral("ZEV_Vision"))});
  EXPECT_EQ(inst.Lee("Pref/Programa"), QByteArray("\"A1\",\"\",#TRUE#\r\n"));
  // The real menu starts and resets the link file, as its start-up does.
  EXPECT_TRUE(lanzador.TerminaCuando(
      [&inst] { return inst.Lee("Pref/Enlace").startsWith("\"0\",\"\",\"#FALSE#\"\r\n\"V\""); }));

  // The menu takes the patient over and starts the marking exercise; it
  // stays open while the exercise runs.
  const QByteArray programaAntes = inst.Lee("Pref/Programa");
  prueba::ArranqueVision menu(inst);
  ASSERT_TRUE(menu.EnMenu()) << menu.avisos.join(u';').toStdString();
  EXPECT_EQ(programaAntes, QByteArray("\"A1\",\"\",#TRUE#\r\n"));
  EXPECT_EQ(menu.form->idActual(), QStringLiteral("A1")) << menu.form->pacientes().size() << " " << inst.Lee("Pref/Programa").toStdString() << inst.Lee("Resul/Pacientes").toStdString();
  menu.form->PulsaMenuPrincipal(1);
  menu.form->PulsaCaracteres(1);
  EXPECT_FALSE(menu.terminado);
  ASSERT_EQ(lanzador.rutas.size(), 2);
  EXPECT_EQ(lanzador.rutas[1], inst.Ruta(QStringLiteral("Prog/Exe/ZEV_Marca")));
  const QByteArray enlace = "\"A1\",\"\",\"#FALSE#\"\r\n\"V\",\"#FALSE#\",\"#FALSE#\"\r\n";
  EXPECT_EQ(inst.Lee("Pref/Enlace"), enlace);
  EXPECT_TRUE(lanzador.TerminaCuando([&inst] { return inst.Existe("Pref/PrefeMarca"); }));

  // The exercise opens on the patient; a run of one screen is made and saved.
  inst.Escribe(QStringLiteral("Pref/PrefeMarca"),
               "\"0\"\r\n\"14.33\",50,\"0\",\"102\",#FALSE#,\"1\"\r\n\"1\",14,5,20,6,3,\"16\",\"100\",\"100\",\"4\"\r\n"
               "\"v2.5\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n\"15\",\"000\",0,0,0,\"00\",0,1,1\r\n0,0,128\r\n"
               "240,240,180\r\n180,180,255\r\n86,86,86\r\n180,82,82\r\n70,140,140\r\n180,10,40\r\n255,255,102\r\n"
               "0,204,102\r\n");
  prueba::ArranqueEjercicio<FormMarca> marca(inst);
  ASSERT_TRUE(marca.form->arrancado());
  EXPECT_EQ(marca.form->IDPaciente(), QStringLiteral("A1"));
  FormMarca& f = *marca.form;
  QTest::mouseClick(f.BotonBarra(Boton::Inicio), Qt::LeftButton);
  ASSERT_TRUE(f.corriendo());
  int pasos = 0;
  while (!f.Objetivo().isEmpty() && pasos++ < 40) {
    for (int q = 1; q <= static_cast<int>(f.rejilla().size()); ++q) {
      if (f.rejilla()[q - 1].letra != f.Objetivo()) continue;
      QTest::mousePress(f.Campo(), Qt::LeftButton, {},
                        {APixeles(f.rejilla()[q - 1].cx), APixeles(f.rejilla()[q - 1].cy)});
      break;
    }
  }
  f.RelojEspera_Timer();
  ASSERT_TRUE(f.resultadosSinGrabar());
  // The save panel, as the clinician saves.
  f.CmdGraba_Click();
  f.CmdOKGraba_Click();
  EXPECT_FALSE(f.resultadosSinGrabar());
  EXPECT_TRUE(marca.errores.isEmpty()) << marca.errores.join(u';').toStdString();

  const QStringList ficheros = ListaFicheros(inst.Resultados("Marca"));
  ASSERT_EQ(ficheros.size(), 1);
  EXPECT_TRUE(ficheros[0].startsWith(QStringLiteral("A1(") + Reloj::Actual().Ahora().date().toString("yyyy-MM-dd") +
                                     QStringLiteral(")")))
      << ficheros[0].toStdString();
  EXPECT_EQ(f.ficheroResultados(), ficheros[0]);

  // The menu, still open, lists the patient's test and the run.
  const std::vector<int> pruebas = BuscaPruebasPaciente(inst.Resultados(), QStringLiteral("A1"));
  ASSERT_EQ(pruebas.size(), 1u);
  EXPECT_STREQ(TablaProgramas()[pruebas[0]].ejecutable, "ZEV_Marca");
  const auto sesiones = BuscaSesionesPrueba(inst.Resultados(), pruebas[0], QStringLiteral("A1"));
  ASSERT_EQ(sesiones.size(), 1u);
  EXPECT_EQ(sesiones[0].fichero, ficheros[0]);
}

}  // namespace
}  // namespace zev
