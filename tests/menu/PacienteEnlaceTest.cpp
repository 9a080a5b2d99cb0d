// The patient a launch passes on in Enlace is the one the screen shows, on
// every way a patient becomes current: added from the new-patient panel over
// the main page or over a program page (the group page too), chosen from the
// list and then another one added, with a change of language in between, or
// found by name. Driven with real clicks and keys.

#include "FormVision.h"

#include "ApoyoMenu.h"
#include "ArranqueVision.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace zev {
namespace {

using prueba::ArranqueVision;
using prueba::InstalacionPrueba;

const QByteArray kEnlaceSinPaciente = "\"0\",\"\",\"#FALSE#\"\r\n\"V\",\"#FALSE#\",\"#FALSE#\"\r\n";

QByteArray EnlaceDe(const QString& id) {
  return "\"" + id.toLatin1() + "\",\"\",\"#FALSE#\"\r\n\"V\",\"#FALSE#\",\"#FALSE#\"\r\n";
}

// A menu with patients A1 and B2 and A1 handed over in session, or none
// handed over, so that the start leaves patient "0" current.
class PacienteEnlace {
 public:
  void Arranca(bool entregaA1) {
    { ArranqueVision primera(m_inst); }
    prueba::EscribePacientes(m_inst, {QStringLiteral("A1"), QStringLiteral("B2")});
    m_inst.Escribe("Pref/Programa", entregaA1 ? "\"A1\",\"\",\"#TRUE#\"\r\n" : "\"0\",\"\",\"#FALSE#\"\r\n");
    for (const ProgramaMenu& p : TablaProgramas())
      prueba::CreaEjecutable(m_inst, QStringLiteral("Prog/Exe/") + QLatin1String(p.ejecutable));
    m_a = std::make_unique<ArranqueVision>(m_inst);
  }

  FormVision& f() { return *m_a->form; }
  template <typename T = QWidget>
  T* C(const QString& nombre) {
    T* w = f().findChild<T*>(nombre);
    EXPECT_NE(w, nullptr) << nombre.toStdString();
    return w;
  }
  bool Visible(const char* nombre) { return C(QString::fromLatin1(nombre))->isVisible(); }
  void Pincha(const QString& nombre) { QTest::mouseClick(C(nombre), Qt::LeftButton, {}, QPoint(2, 2)); }
  void Escribe(const char* caja, const QString& texto) {
    auto* e = C<QLineEdit>(QString::fromLatin1(caja));
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, texto);
  }
  void PulsaEnter(const char* caja) { QTest::keyClick(C(QString::fromLatin1(caja)), Qt::Key_Return); }
  void AbreGestor() {
    Pincha(QStringLiteral("Letrero0(0)"));
    prueba::Teclea(QStringLiteral("8526"));
    ASSERT_TRUE(Visible("FrmID"));
  }
  // Fills the new-patient panel and clicks Incluye.
  void AnadePaciente(const QString& id, const QString& nombre) {
    ASSERT_TRUE(Visible("NuevoPaciente"));
    Escribe("DNI1", id);
    Escribe("Nombre2", nombre);
    Pincha(QStringLiteral("CmdIncluye"));
    ASSERT_FALSE(Visible("NuevoPaciente"));
  }
  // Leaves the manager and goes to the diagnosis page from the main page.
  void ADiagnostico() {
    if (Visible("FrmID")) Pincha(QStringLiteral("CmdVale"));
    Pincha(QStringLiteral("Letrero0(3)"));
    ASSERT_TRUE(f().menu(1)->isVisible());
  }
  // An ID that is no patient's, typed into the manager, lets the main page
  // open the diagnosis page with no patient chosen.
  void APaginaSinPaciente() {
    AbreGestor();
    Escribe("DNI2", QStringLiteral("#"));
    PulsaEnter("DNI2");
    ADiagnostico();
  }
  QString Cabecera(int pagina) { return C<QLabel>(QStringLiteral("Ident(%1)").arg(pagina - 1))->text(); }

  InstalacionPrueba m_inst;
  prueba::LanzadorGrabado m_lanzador;
  std::unique_ptr<ArranqueVision> m_a;
};

struct CaminoPaciente {
  const char* nombre;
  bool entregaA1;
  std::function<void(PacienteEnlace&)> camino;
  int pagina;             // the page the last launch is clicked on
  const char* letrero;    // its caption
  const char* ejecutable;
  const char* paciente;   // the patient the page shows and Enlace must carry
};

void PrintTo(const CaminoPaciente& c, std::ostream* os) { *os << c.nombre; }

class CaminosPaciente : public PacienteEnlace, public ::testing::TestWithParam<CaminoPaciente> {};

void ListaYOtroNuevo(PacienteEnlace& c);

const CaminoPaciente kCaminos[] = {
    {"NuevoSobreLaPortada", false,
     [](PacienteEnlace& c) {
       // Patient "0" is no patient of the table: the main page's command
       // opens the panel instead of the diagnosis page.
       c.Pincha(QStringLiteral("Letrero0(3)"));
       c.AnadePaciente(QStringLiteral("P1"), QStringLiteral("Eva Sol"));
       c.ADiagnostico();
     },
     1, "Letrero1(0)", "ZEV_AVisP", "P1"},
    {"NuevoSobreUnaPaginaDeProgramas", true,
     [](PacienteEnlace& c) {
       c.APaginaSinPaciente();
       c.Pincha(QStringLiteral("Letrero1(2)"));
       ASSERT_TRUE(c.Visible("NuevoPaciente"));
       ASSERT_EQ(c.m_inst.Lee("Pref/Enlace").toStdString(), kEnlaceSinPaciente.toStdString());
       c.AnadePaciente(QStringLiteral("P1"), QStringLiteral("Eva Sol"));
     },
     1, "Letrero1(1)", "ZEV_Dispar", "P1"},
    {"NuevoSobreLaPaginaDeGrupo", true,
     [](PacienteEnlace& c) {
       c.APaginaSinPaciente();
       c.Pincha(QStringLiteral("Letrero1(8)"));
       // Opening a group runs the link step, which opens the panel.
       c.Pincha(QStringLiteral("Letrero2(7)"));
       ASSERT_TRUE(c.f().menu(3)->isVisible());
       c.AnadePaciente(QStringLiteral("P1"), QStringLiteral("Eva Sol"));
     },
     3, "Letrero3(1)", "ZEV_Tangram", "P1"},
    {"YaExistenteSobreUnaPagina", true,
     [](PacienteEnlace& c) {
       c.APaginaSinPaciente();
       c.Pincha(QStringLiteral("Letrero1(2)"));
       ASSERT_TRUE(c.Visible("NuevoPaciente"));
       // A patient of the table is refused as new, and becomes the current one.
       c.Escribe("DNI1", QStringLiteral("B2"));
       c.Pincha(QStringLiteral("CmdIncluye"));
       ASSERT_TRUE(c.Visible("YaEsta"));
       c.Pincha(QStringLiteral("CmdCancelN"));
     },
     1, "Letrero1(4)", "ZEV_Estereo", "B2"},
    {"ElegidoDeLaListaYOtroAnadido", true, ListaYOtroNuevo, 1, "Letrero1(0)", "ZEV_AVisP",
     "P1"},
    {"CambioDeIdiomaEntreMedias", true,
     [](PacienteEnlace& c) {
       ListaYOtroNuevo(c);
       c.Pincha(QStringLiteral("Letrero1(7)"));
       c.Pincha(QStringLiteral("Letrero0(1)"));
       prueba::Teclea(QStringLiteral("8526"));
       ASSERT_TRUE(c.Visible("FrmPrefe"));
       c.Pincha(QStringLiteral("LblIdioma"));
       auto* lista = c.C<QListWidget>(QStringLiteral("ListIdioma"));
       ASSERT_GE(lista->count(), 2);
       QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(1)).center());
       c.Pincha(QStringLiteral("CmdValeP"));
       c.ADiagnostico();
       c.Pincha(QStringLiteral("Letrero1(8)"));
     },
     2, "Letrero2(0)", "ZEV_Vision3D", "P1"},
    {"EncontradoPorNombre", true,
     [](PacienteEnlace& c) {
       c.AbreGestor();
       c.Escribe("Nombre1", QStringLiteral("nombre b2"));
       c.PulsaEnter("Nombre1");
       c.ADiagnostico();
     },
     1, "Letrero1(0)", "ZEV_AVisP", "B2"},
};

// A patient chosen from the whole list, then a new one added with "+": the
// new one is current.
void ListaYOtroNuevo(PacienteEnlace& c) {
  c.AbreGestor();
  c.Pincha(QStringLiteral("CmdListaID"));
  auto* lista = c.C<QListWidget>(QStringLiteral("ListaID"));
  ASSERT_EQ(lista->count(), 2);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
  ASSERT_EQ(c.f().idActual(), QStringLiteral("A1"));
  c.Pincha(QStringLiteral("CmdNuevo"));
  c.AnadePaciente(QStringLiteral("P1"), QStringLiteral("Eva Sol"));
  c.ADiagnostico();
}

TEST_P(CaminosPaciente, ElEnlaceLlevaElPacienteQueMuestraLaPantalla) {
  const CaminoPaciente& c = GetParam();
  Arranca(c.entregaA1);
  c.camino(*this);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(f().menu(c.pagina)->isVisible());
  const QString paciente = QString::fromLatin1(c.paciente);
  EXPECT_EQ(Cabecera(c.pagina), QStringLiteral("ID: ") + paciente);
  m_lanzador.rutas.clear();
  Pincha(QString::fromLatin1(c.letrero));
  EXPECT_EQ(m_inst.Lee("Pref/Enlace").toStdString(), EnlaceDe(paciente).toStdString());
  EXPECT_FALSE(Visible("NuevoPaciente"));
  ASSERT_EQ(m_lanzador.rutas.size(), 1);
  EXPECT_EQ(m_lanzador.rutas[0], m_inst.Ruta(QStringLiteral("Prog/Exe/") + QLatin1String(c.ejecutable)));
}

INSTANTIATE_TEST_SUITE_P(Menu, CaminosPaciente, ::testing::ValuesIn(kCaminos),
                         [](const ::testing::TestParamInfo<CaminoPaciente>& i) { return std::string(i.param.nombre); });

}  // namespace
}  // namespace zev
