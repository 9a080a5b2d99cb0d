// The menu's start-up: the first-run files byte for byte, the session handed
// over in Programa, and the upkeep of the patients file.

#include "FormVision.h"

#include "ApoyoMenu.h"
#include "ArranqueVision.h"
#include "DiscoLleno.h"

#include "Comunes.h"
#include "Doctores.h"
#include "Fuentes.h"
#include "FuentesSistema.h"
#include "LanzadorPrueba.h"
#include "Programa.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::ArranqueVision;
using prueba::ConPref;
using prueba::InstalacionPrueba;

QByteArray Lineas(std::initializer_list<const char*> lineas) {
  QByteArray b;
  for (const char* l : lineas) b += QByteArray(l) + "\r\n";
  return b;
}

// The default list after the start-up's check: a name this system does not
// have becomes "Arial"; the Windows names of the Liberation fonts stay.
QByteArray FuentesEsperadas() {
  const QStringList sistema = FuentesDelSistema();
  const QStringList sustituidas{QStringLiteral("Arial"), QStringLiteral("Times New Roman"),
                                QStringLiteral("Courier New")};
  const bool conLiberation = sistema.contains(QStringLiteral("Liberation Sans"));
  QByteArray b;
  for (const QString& f : FuentesIniciales()) {
    const bool presente = sistema.contains(f) || (conLiberation && sustituidas.contains(f));
    b += '"' + (presente ? f : QStringLiteral("Arial")).toLatin1() + "\"\r\n";
  }
  return b;
}

// A first run with Pref holding only the installed tables, and one without
// any Pref folder: both leave the same default files.
class PrimeraVez : public ::testing::TestWithParam<ConPref> {};

TEST_P(PrimeraVez, EscribeLosFicherosPorDefecto) {
  InstalacionPrueba inst(GetParam());
  ArranqueVision a(inst);
  ASSERT_TRUE(a.EnMenu());
  EXPECT_EQ(inst.Lee("Pref/PrefeZEVV"),
            Lineas({R"("102","57",#FALSE#,0,"")", "0,60,1,50,900,500", R"("14.33",18,18,0)", R"("ZEV Vision")",
                    "10,5000", "10,240", "1,100", "1,1000", "10,3000", "10,3000"}));
  EXPECT_EQ(inst.Lee("Pref/Comunes"), Lineas({R"("102","57",#FALSE#,0,"")", "0,60,1,50,900,500", R"("")"}));
  EXPECT_EQ(inst.Lee("Pref/ColorZV"), Lineas({"0,0,100", "240,240,180", "180,180,255", "86,86,86", "180,82,82",
                                              "70,140,140", "180,10,40", "255,255,102", "0,204,102", "30,30,30",
                                              "140,26,26", "0,80,80"}));
  EXPECT_EQ(inst.Lee("Pref/Color0"),
            Lineas({"86,86,86", "180,82,82", "70,140,140", "30,30,30", "140,26,26", "0,80,80"}));
  EXPECT_EQ(inst.Lee("Pref/Fuentes"), FuentesEsperadas());
  EXPECT_EQ(inst.Lee("Pref/Programa"), Lineas({R"("","","#FALSE#")"}));
  EXPECT_EQ(inst.Lee("Pref/CUE"), Lineas({"0,0"}));
  EXPECT_EQ(inst.Lee("Pref/Enlace"), Lineas({R"("0","","#FALSE#")", R"("V","#FALSE#","#FALSE#")"}));

  const QByteArray syntonic = inst.Lee("Pref/ColorSyntonic");
  EXPECT_TRUE(syntonic.startsWith(Lineas({R"(31,"")", R"("a",255,0,0)", R"("d",255,204,0)"})));
  EXPECT_TRUE(syntonic.endsWith(Lineas({R"("N",255,255,255)", R"("",227,227,227)"}) + "\"\",199,199,199\r\n" +
                                Lineas({R"("",171,171,171)", R"("",143,143,143)", R"("",115,115,115)",
                                        R"("",87,87,87)", R"("",59,59,59)", R"("",28,28,28)", R"("",0,0,0)"})));
  EXPECT_EQ(syntonic.count("\r\n"), 33);
  const QByteArray normal = inst.Lee("Pref/ColorNormal");
  EXPECT_TRUE(normal.startsWith(Lineas({R"(44,"")", "255,255,255", "255,192,192"})));
  EXPECT_TRUE(normal.endsWith(Lineas({"0,0,0", "160,160,160", "96,96,96", "176,176,176", "192,192,192"})));
  EXPECT_EQ(normal.count("\r\n"), 46);

  // Every results folder of the table exists, used or not.
  for (const ProgramaMenu& p : TablaProgramas())
    EXPECT_TRUE(inst.Existe(QStringLiteral("Resul/") + QLatin1String(p.carpeta))) << p.carpeta;
}

INSTANTIATE_TEST_SUITE_P(Menu, PrimeraVez, ::testing::Values(ConPref::Si, ConPref::No));

TEST(Arranque, SegundaVezNoReescribePreferencias) {
  InstalacionPrueba inst;
  { ArranqueVision a(inst); }
  inst.Escribe("Pref/CUE", "x");
  inst.Escribe("Pref/Programa", "\"\",\"\",\"#FALSE#\"\r\n");
  ArranqueVision b(inst);
  ASSERT_TRUE(b.EnMenu());
  EXPECT_EQ(inst.Lee("Pref/CUE"), "x");
}

// The menu's first start after an installation: the administrator has
// written Comunes (language and screen) and handed a patient over in
// Programa; both files stand, and the menu takes both.
TEST(Arranque, PrimeraVezTrasElAdministradorConservaComunesYPrograma) {
  InstalacionPrueba inst;
  prueba::EscribePacientes(inst, {QStringLiteral("A1")});
  const QByteArray comunes = "\"40\",\"30\",#FALSE#,1,\"\"\r\n0,72,2,50,900,500\r\n\"\"\r\n";
  const QByteArray programa = "\"A1\",\"\",#TRUE#\r\n";
  inst.Escribe("Pref/Comunes", comunes);
  inst.Escribe("Pref/Programa", programa);
  ArranqueVision a(inst);
  ASSERT_TRUE(a.EnMenu());
  EXPECT_EQ(inst.Lee("Pref/Comunes"), comunes);
  EXPECT_EQ(inst.Lee("Pref/Programa"), programa);
  EXPECT_EQ(a.form->idActual(), QStringLiteral("A1"));
  EXPECT_EQ(a.form->findChild<QLabel*>("DNI0")->text(), QStringLiteral("ID: A1"));
  // Every page's header reads as the main page, the group page's too.
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(a.form->findChild<QLabel*>(QStringLiteral("Ident(%1)").arg(i))->text(), QStringLiteral("ID: A1")) << i;
  EXPECT_EQ(a.form->idioma(), 1);
  EXPECT_TRUE(inst.Lee("Pref/PrefeZEVV").startsWith("\"40\",\"30\",#FALSE#,1,\"\"\r\n0,72,2,50,900,500\r\n"))
      << inst.Lee("Pref/PrefeZEVV").toStdString();
}

// A damaged Comunes is kept aside and mended at the menu's start, and the
// user is told to check the screen size.
TEST(Arranque, ComunesDanadoSeApartaYSeAvisa) {
  InstalacionPrueba inst;
  { ArranqueVision primera(inst); }
  const QByteArray danado = "\"34,5\",\"19,4\",#TRUE#,0,\"\"\r\n0,72\r\n";
  inst.Escribe("Pref/Comunes", danado);
  ArranqueVision a(inst);
  ASSERT_TRUE(a.EnMenu());
  EXPECT_EQ(inst.Lee("Pref/Comunes.dañado"), danado);
  EXPECT_TRUE(inst.Lee("Pref/Comunes").startsWith("\"34,5\",\"19,4\",#TRUE#,0,\"\"\r\n"));
  ASSERT_EQ(a.avisos.size(), 1);
  EXPECT_TRUE(a.avisos[0].contains(QStringLiteral("tamaño de la pantalla"))) << a.avisos[0].toStdString();
}

TEST(Arranque, DoctoresExistentesSeConservan) {
  InstalacionPrueba inst(ConPref::No);
  QDir().mkpath(inst.Resultados());
  GrabaPacientesPorDefecto(inst.Resultados("Pacientes"));
  const FicheroDoctores doctores{QStringLiteral("4321"), {Doctor{"D7", "Ana", "1111"}}};
  ASSERT_TRUE(GrabaDoctores(inst.Resultados("Doctores"), doctores));
  ArranqueVision a(inst);
  ASSERT_TRUE(a.EnMenu());
  EXPECT_EQ(a.form->doctores(), doctores);
}

TEST(Arranque, ResultadosNuevosSembradosComoElAdministrador) {
  InstalacionPrueba inst;
  ArranqueVision a(inst);
  ASSERT_TRUE(a.EnMenu());
  // A new results folder is seeded as the administrator seeds it; the
  // menu's first run keeps that file.
  const LecturaDoctores leidos = LeeDoctores(inst.Resultados("Doctores"));
  ASSERT_EQ(leidos.estado, EstadoDoctores::Bien);
  EXPECT_EQ(leidos.fichero.claveAdmin, QStringLiteral("9146"));
  EXPECT_TRUE(leidos.fichero.doctores.empty());
}

struct CasoPrograma {
  const char* programa;
  const char* id;
  bool conocido;
  const char* caption;
};

class TraspasoPrograma : public ::testing::TestWithParam<CasoPrograma> {};

TEST_P(TraspasoPrograma, TomaElPacienteSoloSiEsDeLaTabla) {
  const CasoPrograma c = GetParam();
  InstalacionPrueba inst;
  { ArranqueVision primera(inst); }
  prueba::EscribePacientes(inst, {QStringLiteral("A1"), QStringLiteral("B2")});
  GrabaDoctores(inst.Resultados("Doctores"), FicheroDoctores{QStringLiteral("9146"), {Doctor{"D1", "Luis", "2222"}}});
  inst.Escribe("Pref/Programa", QByteArray(c.programa) + "\r\n");
  ArranqueVision a(inst);
  ASSERT_TRUE(a.EnMenu());
  EXPECT_EQ(a.form->idActual(), QString::fromLatin1(c.id));
  EXPECT_EQ(a.form->pacienteConocido(), c.conocido);
  EXPECT_EQ(a.form->findChild<QLabel*>("DNI0")->text(), QStringLiteral("ID: ") + QLatin1String(c.id));
  EXPECT_EQ(a.form->findChild<QLabel*>("Tdoctor")->text(), QString::fromLatin1(c.caption));
}

INSTANTIATE_TEST_SUITE_P(
    Menu, TraspasoPrograma,
    ::testing::Values(CasoPrograma{R"("A1","","#TRUE#")", "A1", true, "Admin."},
                      CasoPrograma{R"("A1","D1",#TRUE#)", "A1", true, "Dr. Luis"},
                      CasoPrograma{R"("A1","","#FALSE#")", "0", false, "Admin."},
                      CasoPrograma{R"("","ZZ","#TRUE#")", "0", false, "Admin."},
                      CasoPrograma{R"("../A1","","#TRUE#")", "0", false, "Admin."},
                      CasoPrograma{R"("C3","","#TRUE#")", "", false, "Admin."}));

TEST(Arranque, LimpiaIDsYSoloEntoncesReescribe) {
  InstalacionPrueba inst;
  { ArranqueVision primera(inst); }
  prueba::EscribePacientes(inst, {QStringLiteral("B 2"), QStringLiteral("A1")});
  {
    ArranqueVision a(inst);
    ASSERT_TRUE(a.EnMenu());
    ASSERT_EQ(a.form->pacientes().size(), 2u);
    EXPECT_EQ(a.form->pacientes()[0].id, QStringLiteral("A1"));
    EXPECT_EQ(a.form->pacientes()[1].id, QStringLiteral("B2"));
  }
  const QByteArray limpio = inst.Lee("Resul/Pacientes");
  EXPECT_TRUE(limpio.contains("\"B2\""));
  ArranqueVision b(inst);
  EXPECT_EQ(inst.Lee("Resul/Pacientes"), limpio);
}

TEST(Arranque, CopiaMensualUnaVezAlMes) {
  InstalacionPrueba inst;
  { ArranqueVision primera(inst); }
  QDir resultados(inst.Resultados());
  const QStringList copias = resultados.entryList({QStringLiteral("Copy-*")}, QDir::Files);
  ASSERT_EQ(copias.size(), 1);
  const QByteArray copia = inst.Lee(QStringLiteral("Resul/") + copias[0]);
  prueba::EscribePacientes(inst, {QStringLiteral("A1"), QStringLiteral("B2")});
  ArranqueVision b(inst);
  EXPECT_EQ(inst.Lee(QStringLiteral("Resul/") + copias[0]), copia);
}

// The cover's full-screen background is let go once the main page shows
// (painting the page does not read it again), and a screen that shows it
// later, the new-patient panel, paints it from its file.
TEST(Arranque, ElFondoDeLaPortadaSeSueltaYLoPintaLaPantallaQueLoMuestra) {
  InstalacionPrueba inst;
  const QString fondo = inst.Ruta(QStringLiteral("Prog/Graficos/Fondito0.png"));
  ASSERT_TRUE(QFile::copy(prueba::InstalacionConstruida() + QStringLiteral("/Prog/Graficos/Fondito0.png"), fondo));
  ArranqueVision a(inst);
  ASSERT_TRUE(a.EnMenu());
  a.form->repaint();
  EXPECT_FALSE(a.form->fondito().Decodificada());

  a.form->CmdNuevo_Click();
  auto* nuevo = a.form->findChild<QWidget*>(QStringLiteral("NuevoPaciente"));
  ASSERT_NE(nuevo, nullptr);
  ASSERT_TRUE(nuevo->isVisible());
  const QColor esperado = QImage(fondo).pixelColor(0, 0);
  ASSERT_NE(esperado, QColor(24, 52, 84)) << "the picture's corner is the panel's own colour";
  EXPECT_EQ(nuevo->grab(QRect(0, 0, 1, 1)).toImage().pixelColor(0, 0), esperado);
  a.form->CmdCancelN_Click();
}

// The hand and wait cursors are made ahead once the main page is painted:
// nothing more shows for them, and the window keeps the cursor it had.
TEST(Arranque, LosCursoresSeHacenSinQueNadaSeVea) {
  InstalacionPrueba inst;
  ArranqueVision a(inst);
  ASSERT_TRUE(a.EnMenu());
  QTest::qWait(100);
  // The form's window is the only one, shown or not.
  EXPECT_EQ(QGuiApplication::topLevelWindows(), QWindowList{a.form->windowHandle()});
  EXPECT_NE(a.form->windowHandle()->cursor().shape(), Qt::WaitCursor);
  EXPECT_FALSE(a.form->testAttribute(Qt::WA_SetCursor));
}

TEST(Arranque, SinTablasDeIdiomaAvisaYSigue) {
  InstalacionPrueba inst;
  QFile::remove(inst.Pref("General0"));
  ArranqueVision a(inst);
  EXPECT_TRUE(a.EnMenu());
  EXPECT_EQ(a.avisos.size(), 1);
}

// The language chosen last, in the administrator (which writes Comunes) or
// in the menu's preferences (saved or not), is the one of the menu and of
// every program started afterwards, all of which read it from Comunes.
TEST(Arranque, ElIdiomaElegidoEsElDeTodoLoQueSeIniciaDespues) {
  InstalacionPrueba inst;
  const auto idiomaComunes = [&] { return LeeComunes(inst.Pref("Comunes")).value_or(Comunes{}).Idioma(); };
  { ArranqueVision primera(inst); ASSERT_TRUE(primera.EnMenu()); }
  const QByteArray prefe = inst.Lee("Pref/PrefeZEVV");
  ASSERT_EQ(idiomaComunes(), 0);

  // The administrator switches to English.
  Comunes c = *LeeComunes(inst.Pref("Comunes"));
  c.FijaIdioma(1);
  ASSERT_TRUE(GrabaComunes(inst.Pref("Comunes"), c));
  {
    ArranqueVision a(inst);
    ASSERT_TRUE(a.EnMenu());
    EXPECT_EQ(a.form->idioma(), 1);
    auto* caja = a.form->findChild<QLabel*>("LblIdioma");
    EXPECT_EQ(caja->text(), QStringLiteral("English"));

    // The menu switches back to Spanish and leaves without saving.
    QTest::mouseClick(a.form->findChild<QWidget*>("Letrero0(1)"), Qt::LeftButton);
    prueba::Teclea(QStringLiteral("8526"));
    ASSERT_TRUE(a.form->findChild<QWidget*>("FrmPrefe")->isVisible());
    QTest::mouseClick(a.form->findChild<QWidget*>("LblIdioma"), Qt::LeftButton);
    auto* lista = a.form->findChild<QListWidget*>("ListIdioma");
    ASSERT_GE(lista->count(), 2);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
    // The preferences' title takes the room of its Spanish text, longer
    // than the English one it was laid out for.
    auto* titulo = a.form->findChild<QLabel*>("LabelPrefe");
    EXPECT_EQ(titulo->text(), QStringLiteral("Preferencias"));
    EXPECT_GE(titulo->width(), titulo->fontMetrics().horizontalAdvance(titulo->text()));
    QTest::mouseClick(a.form->findChild<QWidget*>("CmdValeP"), Qt::LeftButton);
    EXPECT_EQ(a.form->idioma(), 0);
    EXPECT_EQ(caja->text(), QStringLiteral("Español"));
    EXPECT_EQ(idiomaComunes(), 0);
  }
  EXPECT_EQ(inst.Lee("Pref/PrefeZEVV"), prefe);
  ArranqueVision b(inst);
  ASSERT_TRUE(b.EnMenu());
  EXPECT_EQ(b.form->idioma(), 0);
}

// Every start resets Enlace: one a launch left is replaced, and one that
// holds the reset already is left as it is, not written again.
TEST(ReinicioEnlace, ReemplazaElDeUnLanzamientoYNoReescribeElReiniciado) {
  const QByteArray reiniciado = Lineas({R"("0","","#FALSE#")", R"("V","#FALSE#","#FALSE#")"});
  InstalacionPrueba inst;
  inst.Escribe("Pref/Enlace", Lineas({R"("A1","A1(2024-05-03)09h30m","#TRUE#")", R"("V","#FALSE#","#FALSE#")"}));
  {
    ArranqueVision a(inst);
    ASSERT_TRUE(a.EnMenu());
  }
  EXPECT_EQ(inst.Lee("Pref/Enlace"), reiniciado);

  const QString ruta = inst.Base() + QStringLiteral("/Pref/Enlace");
  const QDateTime antes = QDateTime::currentDateTime().addSecs(-3600);
  {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(antes, QFileDevice::FileModificationTime));
  }
  {
    ArranqueVision a(inst);
    ASSERT_TRUE(a.EnMenu());
  }
  EXPECT_EQ(inst.Lee("Pref/Enlace"), reiniciado);
  EXPECT_EQ(QFileInfo(ruta).lastModified().toSecsSinceEpoch(), antes.toSecsSinceEpoch());
}

// The first start's writes are checked one by one: the doctors file (here
// too large for the room left on the disk) and Comunes (here a folder holds
// its name, which no write replaces) that cannot be written stop the start
// with a message, as a preferences file that cannot be written does; the
// doctors file stays whole.
TEST(Arranque, PrimeraVezUnFicheroQueNoSeGrabaSeAvisaYTermina) {
  InstalacionPrueba inst;
  { ArranqueVision primera(inst); }
  ASSERT_TRUE(QFile::remove(inst.Pref("PrefeZEVV")));
  FicheroDoctores muchos{QStringLiteral("4321"), {}};
  for (int i = 0; i < 80; ++i)
    muchos.doctores.push_back(
        Doctor{QStringLiteral("D%1").arg(i), QStringLiteral("Doctora de la consulta %1").arg(i), QStringLiteral("1111")});
  ASSERT_TRUE(GrabaDoctores(inst.Resultados("Doctores"), muchos));
  const QByteArray doctores = inst.Lee("Resul/Doctores");
  ASSERT_GT(doctores.size(), 3000);
  const int salida = prueba::EnDiscoLleno(2000, [&] {
    ArranqueVision a(inst);
    if (!a.terminado) return 1;
    if (a.avisos.size() != 1) return 2;
    return 0;
  });
  EXPECT_EQ(salida, 0);
  EXPECT_EQ(inst.Lee("Resul/Doctores"), doctores);
  EXPECT_FALSE(inst.Existe("Pref/PrefeZEVV"));

  ASSERT_TRUE(QFile::remove(inst.Pref("Comunes")));
  ASSERT_TRUE(QDir().mkdir(inst.Pref("Comunes")));
  ArranqueVision b(inst);
  EXPECT_TRUE(b.terminado);
  EXPECT_FALSE(b.form->iniciado());
  ASSERT_FALSE(b.avisos.isEmpty());
  EXPECT_TRUE(QFileInfo(inst.Pref("Comunes")).isDir());
}

// A reset of Enlace that cannot be written (here a folder holds its name,
// which no write replaces, even for root) stops the start-up with the step
// number: the menu never shows its pages and starts no program.
TEST(ReinicioEnlace, SiNoSePuedeGrabarAvisaYTermina) {
  InstalacionPrueba inst;
  { ArranqueVision primera(inst); }
  ASSERT_TRUE(QFile::remove(inst.Pref("Enlace")));
  ASSERT_TRUE(QDir().mkdir(inst.Pref("Enlace")));
  prueba::LanzadorGrabado lanzador;
  ArranqueVision a(inst);
  EXPECT_TRUE(a.terminado);
  EXPECT_FALSE(a.form->iniciado());
  EXPECT_FALSE(a.form->menu(0)->isVisible());
  EXPECT_EQ(a.avisos, QStringList{QStringLiteral("Error: 0\r")});
  EXPECT_TRUE(lanzador.rutas.isEmpty());
  EXPECT_TRUE(QFileInfo(inst.Pref("Enlace")).isDir());
}

}  // namespace
}  // namespace zev
