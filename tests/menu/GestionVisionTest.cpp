// The menu's patient manager driven through its handlers on a test
// installation: typed IDs, the reopening of a saved run, the ID change with
// the rename of the results, the deletion of a patient and of its results,
// the change log, the report board, the help slides and the calendar.

#include "FormVision.h"
#include "PizarraInforme.h"

#include "ApoyoMenu.h"
#include "ArranqueVision.h"
#include "AvisoPrueba.h"
#include "Contraste.h"

#include "CaracteresID.h"
#include "Codificador.h"
#include "Impresion.h"
#include "RegistroCambios.h"
#include "Reloj.h"
#include "SistemaFicheros.h"
#include "PdfPrueba.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>

namespace zev {
namespace {

using prueba::ArranqueVision;
using prueba::InstalacionPrueba;

const char* const kAV1 = "AV/P1(2024-05-03)17h05m";
const char* const kAV2 = "AV/P1(2024-04-30)08h00m";
const char* const kHess = "Hess/P1(2024-05-03)09h30m";
const char* const kP10 = "AV/P10(2024-05-03)10h00m";
const char* const kP2 = "Hess/P2(2024-05-03)09h30m";

// A menu past the password with the manager open, patients P1, P10 and P2
// and a few results files; the clock stands on 3 May 2024.
class Gestion : public ::testing::Test {
 protected:
  Gestion() : m_reloj(QDateTime(QDate(2024, 5, 3), QTime(10, 7))) {
    Reloj::Instala(&m_reloj);
    { ArranqueVision primera(m_inst); }
    prueba::EscribePacientes(m_inst, {QStringLiteral("P1"), QStringLiteral("P10"), QStringLiteral("P2")});
    for (const char* f : {kAV1, kAV2, kHess, kP10, kP2})
      m_inst.Escribe(QStringLiteral("Resul/") + QLatin1String(f), "\"P1\",\"f\",1\r\n\"Resumen\"\r\n");
    // The help slides the build drew.
    CopiaCarpeta(prueba::InstalacionConstruida() + QStringLiteral("/Prog/Ayuda/ZEVVision4"),
                 m_inst.Ruta(QStringLiteral("Prog/Ayuda/ZEVVision4")));
    m_inst.Escribe("Pref/Programa", "\"P1\",\"\",\"#TRUE#\"\r\n");
    for (const ProgramaMenu& p : TablaProgramas())
      prueba::CreaEjecutable(m_inst, QStringLiteral("Prog/Exe/") + QLatin1String(p.ejecutable));
    m_a = std::make_unique<ArranqueVision>(m_inst);
    f().PulsaMenuPrincipal(0);
    prueba::Teclea(QStringLiteral("8526"));
  }
  ~Gestion() override { Reloj::Instala(nullptr); }

  FormVision& f() { return *m_a->form; }
  template <typename T = QWidget>
  T* C(const QString& nombre) {
    return f().findChild<T*>(nombre);
  }
  bool Existe(const char* f) const { return m_inst.Existe(QStringLiteral("Resul/") + QLatin1String(f)); }
  // Puts a results sub-folder's time so many seconds back: a folder left
  // alone since then, whose kept listing the clicks take.
  void Atrasa(const char* carpeta, int segundos) {
    const time_t t = time(nullptr) - segundos;
    const timespec tiempos[2] = {{t, 0}, {t, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(m_inst.Resultados(QLatin1String(carpeta))).constData(), tiempos, 0),
              0);
  }
  // Chooses a patient by typing the ID and Enter.
  void Elige(const QString& id) {
    C<QLineEdit>("DNI2")->setText(id);
    f().DNI2_KeyPress(13);
  }
  void PinchaFila(const char* lista, int fila) {
    C<QListWidget>(QString::fromLatin1(lista))->setCurrentRow(fila);
    QString(lista) == "ListaPruebas" ? f().ListaPruebas_Click() : f().ListaSesiones_Click();
  }
  QStringList Filas(const char* lista) {
    QStringList filas;
    auto* l = C<QListWidget>(QString::fromLatin1(lista));
    for (int i = 0; i < l->count(); ++i) filas << l->item(i)->text();
    return filas;
  }
  std::vector<RegistroCambio> Registros() {
    const auto fichero = LeeFicheroCambios(m_inst.Resultados(QStringLiteral("Cam-2024-05")));
    return fichero ? fichero->registros : std::vector<RegistroCambio>{};
  }

  RelojFijo m_reloj;
  InstalacionPrueba m_inst;
  prueba::LanzadorGrabado m_lanzador;
  std::unique_ptr<ArranqueVision> m_a;
};

// A menu on its main page, with patient P1 in the table and no patient
// chosen (patient "0" of the first start is not in the table).
class NuevoPacienteDesdeElMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    { ArranqueVision primera(m_inst); }
    prueba::EscribePacientes(m_inst, {QStringLiteral("P1")});
    m_a = std::make_unique<ArranqueVision>(m_inst);
    ASSERT_TRUE(m_a->EnMenu());
  }

  InstalacionPrueba m_inst;
  std::unique_ptr<ArranqueVision> m_a;
};

// Patient "0" is not in the table: a main-page command opens the new-patient
// panel before the manager was ever opened. It is laid out as the manager's
// "+" lays it out, with its name box apart from the ID box.
TEST_F(NuevoPacienteDesdeElMenu, SeDisponeComoConElMas) {
  FormVision& f = *m_a->form;
  const QStringList nombres = {QStringLiteral("DNI1"),      QStringLiteral("Nombre2"),    QStringLiteral("Lbl(0)"),
                               QStringLiteral("Label8(1)"), QStringLiteral("CmdIncluye"), QStringLiteral("CmdCancelN")};
  const auto lugares = [&] {
    std::vector<QRect> v;
    for (const QString& n : nombres) {
      auto* w = f.findChild<QWidget*>(n);
      v.push_back(w ? QRect(w->mapTo(&f, QPoint()), w->size()) : QRect());
    }
    return v;
  };
  f.PulsaMenuPrincipal(3);
  ASSERT_TRUE(f.findChild<QWidget*>(QStringLiteral("NuevoPaciente"))->isVisible());
  const std::vector<QRect> desdeMenu = lugares();
  EXPECT_TRUE(f.findChild<QWidget*>(QStringLiteral("Nombre2"))->isVisible());
  EXPECT_FALSE(desdeMenu[0].intersects(desdeMenu[1]));
  // Esc in the ID box forgets the patient; the manager then opens.
  EXPECT_TRUE(f.DNI1_KeyPress(27));
  f.CmdCancelN_Click();
  f.PulsaMenuPrincipal(0);
  prueba::Teclea(QStringLiteral("8526"));
  ASSERT_TRUE(f.findChild<QWidget*>(QStringLiteral("FrmID"))->isVisible());
  f.CmdNuevo_Click();
  ASSERT_TRUE(f.findChild<QWidget*>(QStringLiteral("NuevoPaciente"))->isVisible());
  const std::vector<QRect> conElMas = lugares();
  for (int i = 0; i < nombres.size(); ++i) EXPECT_EQ(desdeMenu[i], conElMas[i]) << nombres[i].toStdString();
}

// However the new-patient panel opens (a main-page command, a launch with
// no chosen patient, the manager's "+"), its ID box is empty and holds the
// cursor, so what was typed before it closed is never taken for the new
// patient; an ID that cannot be one, typed and sent with Enter, shows the
// invalid-ID notice and adds nobody.
TEST_F(NuevoPacienteDesdeElMenu, SeAbreVacioConElCursorYAvisaDeUnIDNoValido) {
  FormVision& f = *m_a->form;
  auto* dni1 = f.findChild<QLineEdit*>(QStringLiteral("DNI1"));
  auto* nombre2 = f.findChild<QLineEdit*>(QStringLiteral("Nombre2"));
  QWidget* panel = f.findChild<QWidget*>(QStringLiteral("NuevoPaciente"));
  QWidget* noVale = f.findChild<QWidget*>(QStringLiteral("NoVale"));
  const std::vector<std::pair<const char*, std::function<void()>>> aperturas{
      {"orden del menu", [&] { f.PulsaMenuPrincipal(3); }},
      {"lanzamiento sin paciente", [&] { f.GrabaEnlace(); }},
  };
  for (const auto& [caso, abre] : aperturas) {
    SCOPED_TRACE(caso);
    panel->hide();
    abre();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_TRUE(dni1->text().isEmpty());
    EXPECT_TRUE(nombre2->text().isEmpty());
    EXPECT_TRUE(dni1->hasFocus());
    QTest::keyClicks(dni1, QStringLiteral("#%"));
    QTest::keyClick(dni1, Qt::Key_Return);
    EXPECT_TRUE(noVale->isVisible());
    // The notice leaves the typed ID in sight.
    const QRect caja(dni1->mapTo(&f, QPoint(0, 0)), dni1->size());
    EXPECT_FALSE(caja.intersects(QRect(noVale->mapTo(&f, QPoint(0, 0)), noVale->size())));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(f.pacientes().size(), 1u);
    nombre2->setText(QStringLiteral("Eva"));
    f.CmdCancelN_Click();
    noVale->hide();
  }
}

TEST_F(Gestion, AbreElGestorConSusBarras) {
  ASSERT_TRUE(C("FrmID")->isVisible());
  EXPECT_TRUE(C("Botones1")->isVisible());
  EXPECT_FALSE(C("Botones3")->isVisible());
  EXPECT_TRUE(f().idActual().isEmpty());
  // The month file of the change log lies in the results folder.
  EXPECT_EQ(m_inst.Lee("Resul/Cam-2024-05"), "\"2024-05-03\"\r\n");
}

struct CasoTecleado {
  const char* tecleado;
  const char* actual;
  bool nuevoPaciente;
  bool aviso;
};

class Tecleado : public Gestion, public ::testing::WithParamInterface<CasoTecleado> {};

TEST_P(Tecleado, ElIDTecleadoSeValida) {
  const CasoTecleado c = GetParam();
  Elige(QString::fromLatin1(c.tecleado));
  EXPECT_EQ(f().idActual(), QString::fromLatin1(c.actual));
  EXPECT_EQ(C("NuevoPaciente")->isVisible(), c.nuevoPaciente);
  EXPECT_EQ(C("NoVale")->isVisible(), c.aviso);
}

INSTANTIATE_TEST_SUITE_P(Menu, Tecleado,
                         ::testing::Values(CasoTecleado{"ab#12", "ab12", true, false},
                                           CasoTecleado{"abcdefghijk", "abcdefghi", true, false},
                                           CasoTecleado{"###", "###", false, true},
                                           CasoTecleado{"P1", "P1", false, false}));

TEST_F(Gestion, ReabreUnaSesionPorPruebaYPorFecha) {
  Elige(QStringLiteral("P1"));
  ASSERT_TRUE(f().pacienteConocido());
  EXPECT_EQ(Filas("ListaPruebas"), (QStringList{f().Texto("Cabe", 0), f().Texto("Cabe", 5)}));
  PinchaFila("ListaPruebas", 0);
  EXPECT_EQ(Filas("ListaSesiones"), (QStringList{"2024-05-03  17h05m", "2024-04-30  08h00m"}));
  PinchaFila("ListaSesiones", 1);
  EXPECT_EQ(m_inst.Lee("Pref/Enlace"),
            "\"P1\",\"P1(2024-04-30)08h00m\",\"#TRUE#\"\r\n\"V\",\"#FALSE#\",\"#FALSE#\"\r\n");
  ASSERT_EQ(m_lanzador.rutas.size(), 1);
  EXPECT_EQ(m_lanzador.rutas[0], m_inst.Ruta("Prog/Exe/ZEV_AVisP"));
  EXPECT_EQ(m_lanzador.focos[0], Foco::NoToma);

  f().CmdCambio_Click(0);
  EXPECT_EQ(Filas("ListaSesiones"), (QStringList{"2024-05-03", "2024-04-30"}));
  PinchaFila("ListaSesiones", 0);
  EXPECT_EQ(Filas("ListaPruebas"), (QStringList{"09h30m " + f().Texto("Cabe", 5), "17h05m " + f().Texto("Cabe", 0)}));
  f().Lbl_Click(2);
  EXPECT_EQ(Filas("ListaPruebas").first(), "17h05m " + f().Texto("Cabe", 0));
  f().Lbl_Click(2);
  PinchaFila("ListaPruebas", 0);
  ASSERT_EQ(m_lanzador.rutas.size(), 2);
  EXPECT_EQ(m_lanzador.rutas[1], m_inst.Ruta("Prog/Exe/ZEV_Hess"));
  EXPECT_TRUE(m_inst.Lee("Pref/Enlace").startsWith("\"P1\",\"P1(2024-05-03)09h30m\",\"#TRUE#\""));
  EXPECT_FALSE(m_a->terminado);
}

// A run shown in the list and removed from its folder since is not
// reopened, though the folder's listing was kept from before: the run left
// in the folder still is.
TEST_F(Gestion, UnaSesionQueYaNoEstaEnSuCarpetaNoSeReabre) {
  Atrasa("AV", 3600);
  Elige(QStringLiteral("P1"));
  PinchaFila("ListaPruebas", 0);
  ASSERT_EQ(Filas("ListaSesiones"), (QStringList{"2024-05-03  17h05m", "2024-04-30  08h00m"}));
  ASSERT_TRUE(QFile::remove(m_inst.Resultados(QStringLiteral("AV/P1(2024-04-30)08h00m"))));
  Atrasa("AV", 1800);
  const QByteArray enlace = m_inst.Lee("Pref/Enlace");
  PinchaFila("ListaSesiones", 1);
  EXPECT_TRUE(m_lanzador.rutas.isEmpty());
  EXPECT_EQ(m_inst.Lee("Pref/Enlace"), enlace);
  PinchaFila("ListaSesiones", 0);
  ASSERT_EQ(m_lanzador.rutas.size(), 1);
  EXPECT_TRUE(m_inst.Lee("Pref/Enlace").startsWith("\"P1\",\"P1(2024-05-03)17h05m\",\"#TRUE#\""));
}

// The report of a date takes the runs of that date as their folders stand
// when it opens: one written since the dates were listed is in it, one
// removed since is not, nor the run of an ID that only begins with the
// patient's.
TEST_F(Gestion, ElInformeDeUnaFechaTomaLasCarpetasComoEstan) {
  Atrasa("AV", 3600);
  Atrasa("Hess", 3600);
  Elige(QStringLiteral("P1"));
  f().CmdCambio_Click(0);
  PinchaFila("ListaSesiones", 0);
  ASSERT_EQ(Filas("ListaPruebas").size(), 2);
  m_inst.Escribe(QStringLiteral("Resul/AV/P1(2024-05-03)18h00m"), "\"P1\",\"f\",1\r\n\"Nuevo\"\r\n");
  ASSERT_TRUE(QFile::remove(m_inst.Resultados(QLatin1String(kHess))));
  Atrasa("AV", 1800);
  Atrasa("Hess", 1800);
  f().CmdInforme_Click();
  auto* pizarra = C<PizarraInforme>("Pizarra");
  ASSERT_TRUE(pizarra->isVisible());
  QStringList lineas;
  for (const LineaInforme& l : pizarra->Lineas())
    if (!l.texto.trimmed().isEmpty()) lineas << l.texto.trimmed();
  EXPECT_EQ(lineas, (QStringList{"Resumen", "Nuevo"}));
}

TEST_F(Gestion, SinPacienteElegidoNoSeAbreNada) {
  C<QLineEdit>("DNI2")->setText(QStringLiteral("P1"));
  f().CmdBusca_Click();
  C<QLineEdit>("DNI2")->setText(QStringLiteral("P"));
  f().CmdBusca_Click();
  EXPECT_EQ(Filas("ListaID").size(), 3);
  f().CmdCambio_Click(1);
  EXPECT_TRUE(Filas("ListaPruebas").isEmpty());
  PinchaFila("ListaPruebas", 0);
  PinchaFila("ListaSesiones", 0);
  EXPECT_TRUE(m_lanzador.rutas.isEmpty());
}

TEST_F(Gestion, CambioDeIDNuevoRenombraTodo) {
  Elige(QStringLiteral("P1"));
  f().CmdCambiaID_Click();
  C<QLineEdit>("ID2")->setText(QStringLiteral("P3"));
  f().CmdCambia_Click();
  EXPECT_TRUE(m_inst.Existe("Resul/AV/P3(2024-05-03)17h05m"));
  EXPECT_TRUE(m_inst.Existe("Resul/Hess/P3(2024-05-03)09h30m"));
  EXPECT_FALSE(Existe(kAV1));
  EXPECT_TRUE(Existe(kP10));
  QStringList ids;
  for (const Paciente& p : f().pacientes()) ids << p.id;
  EXPECT_EQ(ids, (QStringList{"P10", "P2", "P3"}));
  EXPECT_EQ(C<QLabel>("Lineas(0)")->text(), f().Texto("Men", 12));
  EXPECT_EQ(f().idActual(), QStringLiteral("P3"));
}

TEST_F(Gestion, CambioSobreUnIDQueExistePideConfirmacionYConservaLoQueNoSeRenombra) {
  Elige(QStringLiteral("P1"));
  f().CmdCambiaID_Click();
  C<QLineEdit>("ID2")->setText(QStringLiteral("P2"));
  f().CmdCambia_Click();
  EXPECT_TRUE(C("Label82")->isVisible());
  EXPECT_TRUE(Existe(kHess));
  f().CmdCambia_Click();
  // The Hess run of P2 at the same minute is never replaced: the P1 file
  // keeps its name and P1 stays a patient, so it can still be found.
  EXPECT_TRUE(Existe(kHess));
  EXPECT_TRUE(Existe(kP2));
  EXPECT_TRUE(m_inst.Existe("Resul/AV/P2(2024-05-03)17h05m"));
  EXPECT_FALSE(Existe(kAV1));
  QStringList ids;
  for (const Paciente& p : f().pacientes()) ids << p.id;
  EXPECT_EQ(ids, (QStringList{"P1", "P10", "P2"}));
  EXPECT_NE(C<QLabel>("Lineas(0)")->text(), f().Texto("Men", 12));
  // The message names the file that kept its name, and the one in its way.
  EXPECT_EQ(C<QLabel>("Lineas(0)")->text(), QStringLiteral("El fichero Hess/P1(2024-05-03)09h30m"));
  EXPECT_EQ(C<QLabel>("Lineas(1)")->text(), QStringLiteral("conserva su nombre porque ya existe"));
  EXPECT_EQ(C<QLabel>("Lineas(2)")->text(), QStringLiteral("Hess/P2(2024-05-03)09h30m"));
  prueba::CompruebaAvisoHastaClic(C("Mensaje"));
}

TEST_F(Gestion, BorrarUnPacienteYSusResultadosSoloLosDeSuID) {
  Elige(QStringLiteral("P1"));
  f().CmdBorra_Click();
  EXPECT_EQ(m_a->preguntas.size(), 1);
  QStringList ids;
  for (const Paciente& p : f().pacientes()) ids << p.id;
  EXPECT_EQ(ids, (QStringList{"P10", "P2"}));
  EXPECT_TRUE(C("FrmElimina")->isVisible());
  EXPECT_TRUE(C<QLabel>("LblElimina")->text().endsWith(QStringLiteral(" P1?")));
  EXPECT_TRUE(Existe(kAV1));
  f().CmdSiElimina_Click();
  for (const char* borrado : {kAV1, kAV2, kHess}) EXPECT_FALSE(Existe(borrado)) << borrado;
  EXPECT_TRUE(Existe(kP10));
  EXPECT_TRUE(Existe(kP2));
  EXPECT_TRUE(f().idActual().isEmpty());
  const auto registros = Registros();
  ASSERT_EQ(registros.size(), 1u);
  EXPECT_EQ(registros[0].codigo, 2);
  EXPECT_EQ(Descodifica(registros[0].texto1), QStringLiteral("P1"));
  EXPECT_EQ(registros[0].texto3, QString());  // the administrator is logged in
}

TEST_F(Gestion, BorrarYContestarNoConservaLosResultados) {
  Elige(QStringLiteral("P1"));
  f().CmdBorra_Click();
  f().CmdNoElimina_Click();
  EXPECT_TRUE(Existe(kAV1));
  m_a->respuesta = false;
  Elige(QStringLiteral("P2"));
  f().CmdBorra_Click();
  EXPECT_EQ(f().pacientes().size(), 2u);
}

// However the current patient changes, nothing of the previous one stays
// on the lists, the report board or the report and print commands.
TEST_F(Gestion, OtroPacienteNoMuestraLosDatosDelAnterior) {
  const std::vector<std::pair<const char*, std::function<void()>>> cambios{
      {"nuevo con +",
       [&] {
         f().CmdNuevo_Click();
         C<QLineEdit>("DNI1")->setText(QStringLiteral("N9"));
         C<QLineEdit>("Nombre2")->setText(QStringLiteral("Eva"));
         f().CmdIncluye_Click();
       }},
      {"ID tecleado", [&] { Elige(QStringLiteral("P10")); }},
      {"ID nuevo tecleado", [&] { Elige(QStringLiteral("Q7")); }},
      {"busqueda por ID",
       [&] {
         C<QLineEdit>("DNI2")->setText(QStringLiteral("P2"));
         f().CmdBusca_Click();
       }},
      {"busqueda por nombre",
       [&] {
         C<QLineEdit>("Nombre1")->setText(QStringLiteral("Nombre P2"));
         f().CmdBuscaNom_Click();
       }},
  };
  for (const auto& [caso, cambia] : cambios) {
    SCOPED_TRACE(caso);
    f().CmdCambio_Click(1);
    Elige(QStringLiteral("P1"));
    PinchaFila("ListaPruebas", 0);
    f().CmdInforme_Click();
    ASSERT_EQ(Filas("ListaSesiones").size(), 2);
    ASSERT_TRUE(C("Pizarra")->isVisible());
    cambia();
    EXPECT_NE(f().idActual(), QStringLiteral("P1"));
    EXPECT_FALSE(C("Pizarra")->isVisible());
    EXPECT_FALSE(C("CmdInforme")->isEnabled());
    EXPECT_FALSE(C("CmdPrinter")->isEnabled());
    EXPECT_TRUE(Filas("ListaSesiones").isEmpty());
    C("NuevoPaciente")->hide();
  }
}

TEST_F(Gestion, NuevoPacienteSeAnotaEnElRegistro) {
  f().CmdNuevo_Click();
  C<QLineEdit>("DNI1")->setText(QStringLiteral("ab#12"));
  C<QLineEdit>("Nombre2")->setText(QStringLiteral("Eva Sol"));
  f().CmdIncluye_Click();
  EXPECT_FALSE(C("NuevoPaciente")->isVisible());
  EXPECT_EQ(f().idActual(), QStringLiteral("ab12"));
  const auto lectura = LeePacientes(m_inst.Resultados(QStringLiteral("Pacientes")));
  ASSERT_EQ(lectura.pacientes.size(), 4u);
  const auto registros = Registros();
  ASSERT_EQ(registros.size(), 1u);
  EXPECT_EQ(registros[0].codigo, 1);
  EXPECT_EQ(registros[0].indice, 4);
  EXPECT_EQ(registros[0].hora, QStringLiteral("10h07m"));
  EXPECT_EQ(Descodifica(registros[0].texto2), QStringLiteral("Eva Sol"));
  // The same ID again is refused.
  f().CmdNuevo_Click();
  C<QLineEdit>("DNI1")->setText(QStringLiteral("ab12"));
  f().CmdIncluye_Click();
  EXPECT_TRUE(C("YaEsta")->isVisible());
  EXPECT_EQ(f().pacientes().size(), 4u);
}

// A double quote is refused as it is typed in a name box, and the user is
// told why.
TEST_F(Gestion, LasComillasDeUnNombreSeRechazanDiciendoPorQue) {
  f().CmdNuevo_Click();
  for (const char* caja : {"Nombre2", "Nombre1"}) {
    f().findChild<QWidget*>(QStringLiteral("Mensaje"))->hide();
    auto* nombre = C<QLineEdit>(caja);
    nombre->clear();
    nombre->setFocus();
    QTest::keyClicks(nombre, QStringLiteral("Eva \"Sol\""));
    EXPECT_EQ(nombre->text(), QStringLiteral("Eva Sol")) << caja;
    EXPECT_EQ(C<QLabel>("Lineas(0)")->text(), TextoSinComillas(0)) << caja;
    f().CmdCancelN_Click();
  }
}

// The manager's captions, boxes and lists are drawn in the theme's light
// text colour on its panel or box colour, and the header's title can be
// read on its strip.
TEST_F(Gestion, ElGestorSeLeeConLosColoresDelTema) {
  const QColor texto(233, 237, 244);
  const auto tinta = [](QWidget* w) { return w->palette().color(w->foregroundRole()); };
  for (const char* nombre : {"Lbl(1)", "Lbl(2)", "Lbl(3)", "Label12", "OptOrden(0)", "OptOrden(1)"})
    EXPECT_EQ(tinta(C(nombre)), texto) << nombre;
  for (const char* nombre : {"Nombre1", "ListaID", "ListaPruebas", "ListaSesiones"}) {
    EXPECT_EQ(C(nombre)->palette().color(QPalette::Text), texto) << nombre;
    EXPECT_EQ(C(nombre)->palette().color(QPalette::Base), QColor(71, 78, 112)) << nombre;
  }
  const QImage franja = C("Gestion")->grab().toImage();
  EXPECT_GE(prueba::Contraste(tinta(C("LabelGestion")), franja.pixelColor(2, 2)), 3.0);
}

// The doctor's caption and the ID captions are not covered by the frames
// and bars around them, and the ID typed in DNI2 is drawn in a colour that
// can be read on its box.
TEST_F(Gestion, ElDoctorYLosRotulosDeIDSeVen) {
  const auto descubierto = [this](const char* nombre, const QString& texto) {
    auto* l = C<QLabel>(nombre);
    ASSERT_NE(l, nullptr) << nombre;
    EXPECT_TRUE(l->isVisible()) << nombre;
    EXPECT_EQ(l->text(), texto) << nombre;
    const QPoint centro = l->mapTo(&f(), l->rect().center());
    EXPECT_EQ(f().childAt(centro), l) << nombre;
    for (const char* barra : {"Botones1", "Botones3"})
      if (C(barra)->isVisible()) {
        const QRect b(C(barra)->mapTo(&f(), QPoint()), C(barra)->size());
        EXPECT_FALSE(b.intersects(QRect(l->mapTo(&f(), QPoint()), l->size()))) << nombre << " on " << barra;
      }
  };
  descubierto("Tdoctor1", QStringLiteral("Admin."));
  descubierto("Label3(0)", QStringLiteral("ID"));
  EXPECT_LE(C("Label3(0)")->geometry().bottom(), C("DNI2")->geometry().top());
  EXPECT_EQ(C("Label3(0)")->x(), C("DNI2")->x());

  Elige(QStringLiteral("P1"));
  const QImage caja = C("DNI2")->grab().toImage();
  const QColor fondo = C("DNI2")->palette().color(QPalette::Base);
  double mejor = 1;
  for (int y = 4; y < caja.height() - 4; ++y)
    for (int x = 4; x < caja.width() - 4; ++x) mejor = std::max(mejor, prueba::Contraste(caja.pixelColor(x, y), fondo));
  EXPECT_GE(mejor, 3.0);

  f().CmdNuevo_Click();
  descubierto("Label3(1)", QStringLiteral("ID:"));
  EXPECT_LE(C("Label3(1)")->geometry().bottom(), C("DNI1")->geometry().top());
}

// The yellow ID notices stand on a colour they can be read on.
TEST_F(Gestion, LosAvisosDeIDSeLeen) {
  for (const char* aviso : {"Label2", "Label11"}) {
    QWidget* l = C(aviso);
    EXPECT_GE(prueba::Contraste(l->palette().color(QPalette::WindowText), l->parentWidget()->palette().color(QPalette::Window)), 3.0)
        << aviso;
  }
}

// The print command shows a picture, not a glyph the fonts lack.
TEST_F(Gestion, ElComandoDeImprimirSeVe) {
  auto* imprime = C<QLabel>("CmdPrinter");
  EXPECT_FALSE(imprime->pixmap().isNull());
  for (QChar c : imprime->text()) EXPECT_TRUE(QFontMetrics(imprime->font()).inFont(c)) << static_cast<int>(c.unicode());
}

TEST_F(Gestion, ActualizarElNombreGuardaElAnterior) {
  f().CmdListaID_Click();
  auto* lista = C<QListWidget>("ListaID");
  lista->setCurrentRow(2);
  f().ListaID_Click();
  ASSERT_EQ(f().idActual(), QStringLiteral("P2"));
  f().Nombre1_Click();
  C<QLineEdit>("Nombre1")->setText(QStringLiteral("Luis"));
  f().CmdActualiza_Click();
  const auto registros = Registros();
  ASSERT_EQ(registros.size(), 1u);
  EXPECT_EQ(registros[0].codigo, 5);
  EXPECT_EQ(Descodifica(registros[0].texto3), QStringLiteral("Nombre P2"));
  EXPECT_EQ(LeePacientes(m_inst.Resultados(QStringLiteral("Pacientes"))).pacientes.back().nombre, QStringLiteral("Luis"));
}

TEST_F(Gestion, LaHojaDeInformeSeLeeYSeImprime) {
  Elige(QStringLiteral("P1"));
  PinchaFila("ListaPruebas", 0);
  f().CmdInforme_Click();
  ASSERT_TRUE(C("Pizarra")->isVisible());
  EXPECT_EQ(C<QPushButton>("CmdPagina")->text(), QStringLiteral("1/1"));
  prueba::ImpresoraPdf pdf(QStringLiteral("i.pdf"));
  f().CmdPrinter_Click();
  pdf.Retira();
  EXPECT_EQ(pdf.impresora().docName(), QStringLiteral("test_menu – report P1 page 1"));
  const QString texto = pdf.Texto();
  EXPECT_TRUE(texto.contains(QStringLiteral("2024-05-03 - Resumen"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("2024-04-30 - Resumen")));
  EXPECT_EQ(C<QLabel>("Lineas(0)")->text(), f().Texto("Men", 20) + u'1');
  f().CmdPagina_Click();
  EXPECT_FALSE(C("Pizarra")->isVisible());
  // Cancel prints nothing.
  f().CmdInforme_Click();
  m_a->respuesta = false;
  prueba::ImpresoraPdf otro(QStringLiteral("no.pdf"));
  f().CmdPrinter_Click();
  otro.Retira();
  EXPECT_FALSE(QFile::exists(otro.Ruta()));
}

TEST_F(Gestion, DiapositivasDeAyuda) {
  f().CmdAyuda2_Click();
  auto visibles = [this] {
    QList<int> v;
    for (int j = 0; j < 20; ++j)
      if (auto* a = C(QStringLiteral("Ayuda(%1)").arg(j)); a && a->isVisible()) v << j;
    return v;
  };
  EXPECT_EQ(visibles(), QList<int>{18});
  f().Ayuda_MouseDown(18, Qt::LeftButton, {});
  EXPECT_EQ(visibles(), QList<int>{19});
  f().Ayuda_MouseDown(19, Qt::LeftButton, {});
  EXPECT_EQ(visibles(), QList<int>{0});
  f().Ayuda_MouseDown(0, Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(visibles(), QList<int>{19});
  f().CmdAyuda_Click();
  EXPECT_TRUE(visibles().isEmpty());
  f().CmdAyuda_Click();
  EXPECT_EQ(visibles(), QList<int>{15});
  f().Ayuda_MouseDown(15, Qt::RightButton, {});
  EXPECT_TRUE(visibles().isEmpty());
}

TEST_F(Gestion, LosRotulosSiguenALaBarra) {
  f().MouseMoveComando(QStringLiteral("CmdBusca"));
  EXPECT_TRUE(C("LbM(0)")->isVisible());
  f().MouseMoveComando(QStringLiteral("CmdNuevo"));
  EXPECT_FALSE(C("LbM(0)")->isVisible());
  EXPECT_TRUE(C("LbM(7)")->isVisible());
  Elige(QStringLiteral("P1"));
  f().CmdEditor_Click();
  ASSERT_TRUE(C("Botones3")->isVisible());
  const auto centroX = [](QWidget* w) { return w->mapTo(w->window(), w->rect().center()).x(); };
  EXPECT_NEAR(centroX(C("LbM(3)")), centroX(C("CmdAyuda2")), 3);
  f().CmdExit_Click();
  EXPECT_NEAR(centroX(C("LbM(3)")), centroX(C("CmdAyuda")), 3);
}

// A tip shown under its command never lies over the doctor's caption: where
// the two meet the caption stands aside, and returns once the pointer
// leaves the commands.
TEST_F(Gestion, UnRotuloNoSeLeeSobreElDoctor) {
  const auto rect = [this](QWidget* w) { return QRect(w->mapTo(&f(), QPoint()), w->size()); };
  bool alguno = false;
  for (const char* comando : {"CmdBusca", "CmdBuscaNom", "CmdListaID", "CmdNuevo", "CmdEditor", "CmdAyuda", "CmdVale"}) {
    QWidget* c = C(comando);
    ASSERT_NE(c, nullptr) << comando;
    QTest::mouseMove(c, c->rect().center());
    QApplication::processEvents();
    for (int i = 0; i < 15; ++i) {
      QWidget* tip = C(QStringLiteral("LbM(%1)").arg(i));
      if (!tip || !tip->isVisible() || i == 8 || i == 9) continue;
      alguno = true;
      if (C("Tdoctor1")->isVisible()) {
        EXPECT_FALSE(rect(tip).intersects(rect(C("Tdoctor1")))) << comando << " tip " << i;
      }
    }
  }
  EXPECT_TRUE(alguno);
  QTest::mouseMove(C("FrmID"), QPoint(2, C("FrmID")->height() - 2));
  QApplication::processEvents();
  EXPECT_TRUE(C("Tdoctor1")->isVisible());
}

TEST_F(Gestion, ElCalendarioSeAbreYSeCierra) {
  f().CmdVale_Click();
  ASSERT_TRUE(f().menu(0)->isVisible());
  f().PulsaMenuPrincipal(5);
  ASSERT_TRUE(C("Agenda")->isVisible());
  EXPECT_TRUE(C<QLabel>("LblMes")->text().endsWith(QStringLiteral(" 2024")));
  QTest::mouseClick(C("Dias(3)"), Qt::LeftButton);
  EXPECT_FALSE(C("Agenda")->isVisible());
}

}  // namespace
}  // namespace zev
