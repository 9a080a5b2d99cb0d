// The launch of an exercise from the pages: what Enlace holds, which path
// is started, and that the menu keeps the focus and stays open.

#include "FormVision.h"

#include "ApoyoMenu.h"
#include "ArranqueVision.h"

#include "Enlace.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::ArranqueVision;
using prueba::InstalacionPrueba;

const QByteArray kEnlaceSinPaciente = "\"0\",\"\",\"#FALSE#\"\r\n\"V\",\"#FALSE#\",\"#FALSE#\"\r\n";

// An installation that ran once, with patients A1 and B2 and A1 handed over.
struct MenuConPaciente {
  MenuConPaciente() {
    { ArranqueVision primera(inst); }
    prueba::EscribePacientes(inst, {QStringLiteral("A1"), QStringLiteral("B2")});
    inst.Escribe("Pref/Programa", "\"A1\",\"\",\"#TRUE#\"\r\n");
    for (const ProgramaMenu& p : TablaProgramas())
      prueba::CreaEjecutable(inst, QStringLiteral("Prog/Exe/") + QLatin1String(p.ejecutable));
    a = std::make_unique<ArranqueVision>(inst);
  }
  InstalacionPrueba inst;
  std::unique_ptr<ArranqueVision> a;
  prueba::LanzadorGrabado lanzador;
};

struct CasoLanzamiento {
  int pagina;
  int grupo;  // the treatment entry that opens the group page, or -1
  int entrada;
  const char* ejecutable;
};

class Lanzamiento : public ::testing::TestWithParam<CasoLanzamiento> {};

TEST_P(Lanzamiento, EscribeEnlaceEIniciaSinFoco) {
  const CasoLanzamiento c = GetParam();
  MenuConPaciente m;
  FormVision& f = *m.a->form;
  ASSERT_TRUE(m.a->EnMenu());
  if (c.grupo >= 0) f.PulsaTratamiento(c.grupo);
  // A click on the entry's caption, as the clinician does it.
  const QString nombre = QStringLiteral("Letrero%1(%2)").arg(c.pagina).arg(c.entrada);
  auto* letrero = f.findChild<QWidget*>(nombre);
  ASSERT_NE(letrero, nullptr) << nombre.toStdString();
  QTest::mouseClick(letrero, Qt::LeftButton, {}, QPoint(1, 1));
  ASSERT_EQ(m.lanzador.rutas.size(), 1);
  EXPECT_EQ(m.lanzador.rutas[0], m.inst.Ruta(QStringLiteral("Prog/Exe/") + QLatin1String(c.ejecutable)));
  EXPECT_EQ(m.lanzador.focos[0], Foco::NoToma);
  EXPECT_EQ(m.inst.Lee("Pref/Enlace"), "\"A1\",\"\",\"#FALSE#\"\r\n\"V\",\"#FALSE#\",\"#FALSE#\"\r\n");
  EXPECT_FALSE(m.a->terminado);
}

INSTANTIATE_TEST_SUITE_P(Menu, Lanzamiento,
                         ::testing::Values(CasoLanzamiento{1, -1, 0, "ZEV_AVisP"}, CasoLanzamiento{1, -1, 1, "ZEV_Dispar"},
                                           CasoLanzamiento{2, -1, 8, "ZEV_VisPeri"},
                                           CasoLanzamiento{3, 7, 1, "ZEV_Tangram"},
                                           CasoLanzamiento{3, 9, 2, "ZEV_GeoBoard"},
                                           CasoLanzamiento{5, -1, 3, "ZEV_Distintos"},
                                           CasoLanzamiento{7, -1, 4, "ZEV_Metronomo"}));

TEST(Lanzamiento, EjecutableConOtrasMayusculas) {
  InstalacionPrueba inst;
  { ArranqueVision primera(inst); }
  prueba::CreaEjecutable(inst, "Prog/Exe/ZEV_Geoboard");
  prueba::LanzadorGrabado lanzador;
  ArranqueVision a(inst);
  a.form->PulsaTratamiento(9);
  a.form->PulsaGrupo(2);
  ASSERT_EQ(lanzador.rutas.size(), 1);
  EXPECT_EQ(lanzador.rutas[0], inst.Ruta("Prog/Exe/ZEV_Geoboard"));
}

TEST(Lanzamiento, SinPacienteNuncaReabreOtraSesion) {
  MenuConPaciente m;
  FormVision& f = *m.a->form;
  // The first opening of the patient manager leaves no patient chosen.
  f.PulsaMenuPrincipal(0);
  prueba::Teclea(QStringLiteral("8526"));
  m.inst.Escribe("Pref/Enlace", "\"B2\",\"B2(2024-01-02)10h05m\",\"#TRUE#\"\r\n\"V\",\"#FALSE#\",\"#FALSE#\"\r\n");
  ASSERT_TRUE(f.findChild<QWidget*>("FrmID")->isVisible());
  f.PulsaDiagnostico(2);
  EXPECT_EQ(m.inst.Lee("Pref/Enlace"), kEnlaceSinPaciente);
  EXPECT_TRUE(f.findChild<QWidget*>("NuevoPaciente")->isVisible());
  ASSERT_EQ(m.lanzador.rutas.size(), 1);
  EXPECT_TRUE(m.lanzador.rutas[0].endsWith(QStringLiteral("ZEV_Contraste")));
}

TEST(Lanzamiento, FaltaElEjecutableSeAvisaYElAvisoDeEsperaSeVa) {
  InstalacionPrueba inst;
  { ArranqueVision primera(inst); }
  prueba::LanzadorGrabado lanzador;
  ArranqueVision a(inst);
  a.form->PulsaMenuPrincipal(3);
  a.form->PulsaDiagnostico(0);
  EXPECT_TRUE(lanzador.rutas.isEmpty());
  EXPECT_TRUE(a.form->findChild<QWidget*>("Mensaje")->isVisible());
  EXPECT_TRUE(a.form->findChild<QWidget*>("Espere(1)")->isVisible());
  a.form->Respere_Timer();
  EXPECT_FALSE(a.form->findChild<QWidget*>("Espere(1)")->isVisible());
}

TEST(Paginas, LasEntradasCambianDePagina) {
  MenuConPaciente m;
  FormVision& f = *m.a->form;
  f.PulsaMenuPrincipal(3);
  EXPECT_TRUE(f.menu(1)->isVisible());
  f.PulsaDiagnostico(8);
  EXPECT_TRUE(f.menu(2)->isVisible());
  f.PulsaTratamiento(7);
  EXPECT_TRUE(f.menu(3)->isVisible());
  EXPECT_EQ(f.grupo(), 2);
  EXPECT_EQ(f.findChild<QLabel*>("TituloComun")->text(), QString::fromUtf8("Lógica y construcción"));
  EXPECT_EQ(f.findChild<QLabel*>("Letrero3(0)")->text(), QString::fromUtf8("Cartas Lógicas"));
  f.PulsaGrupo(3);
  EXPECT_TRUE(f.menu(2)->isVisible());
  f.PulsaTratamiento(5);
  EXPECT_TRUE(f.menu(4)->isVisible());
  f.PulsaCoordinacion(5);
  f.PulsaTratamiento(1);
  EXPECT_TRUE(f.menu(5)->isVisible());
  EXPECT_FALSE(f.menu(2)->isVisible());
  EXPECT_TRUE(m.lanzador.rutas.isEmpty());
}

// The ID header of every page reads as the main page shows the patient, also
// on the group page, which is laid out again each time it opens.
TEST(Paginas, CabeceraDelIDIgualEnTodas) {
  MenuConPaciente m;
  FormVision& f = *m.a->form;
  f.PulsaMenuPrincipal(3);
  f.PulsaDiagnostico(8);
  f.PulsaTratamiento(3);
  ASSERT_TRUE(f.menu(3)->isVisible());
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("Ident(%1)").arg(i))->text(), QStringLiteral("ID: A1")) << i;
}


// The open group page's title and program captions follow a change of
// language at once, both ways, and are laid out for their new texts.
TEST(Paginas, ElGrupoAbiertoCambiaDeIdioma) {
  MenuConPaciente m;
  FormVision& f = *m.a->form;
  f.PulsaMenuPrincipal(3);
  f.PulsaDiagnostico(8);
  f.PulsaTratamiento(9);
  ASSERT_TRUE(f.menu(3)->isVisible());
  struct Textos {
    int idioma;
    std::array<const char*, 4> titulo_y_letreros;
  };
  for (const Textos& t : {Textos{1, {"Mazes and paths", "Mazes", "Path", "GeoBoard"}},
                          Textos{0, {"Laberintos y caminos", "Laberintos", "Caminos", "GeoBoard"}}}) {
    SCOPED_TRACE(t.idioma);
    f.ListIdioma_Click(t.idioma);
    auto* titulo = f.findChild<QLabel*>("TituloComun");
    EXPECT_EQ(titulo->text().toStdString(), t.titulo_y_letreros[0]);
    EXPECT_GE(titulo->width(), titulo->sizeHint().width());
    for (int i = 0; i < 3; ++i) {
      auto* letrero = f.findChild<QLabel*>(QStringLiteral("Letrero3(%1)").arg(i));
      EXPECT_EQ(letrero->text().toStdString(), t.titulo_y_letreros[i + 1]) << i;
      EXPECT_GE(letrero->width(), letrero->fontMetrics().horizontalAdvance(letrero->text())) << i;
    }
  }
}

}  // namespace
}  // namespace zev
