// Two administrators started on one installation, as two workstations run
// them: each one's additions, renames, merges, deletions and doctors survive
// the other's writes, and a change to a patient the other one changed
// meanwhile is refused with a message.

#include "FormAdmin.h"

#include "LanzadorPrueba.h"
#include "ManejoAdmin.h"

#include "Codificador.h"
#include "Doctores.h"
#include "Pacientes.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include <array>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::AdminEnMenu;
using prueba::InstalacionPrueba;
using prueba::Pincha;

class DosPuestos : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir().mkpath(m_inst.Resultados());
    ASSERT_TRUE(GrabaPacientes(m_inst.Resultados("Pacientes"), {{"0", "Test", 0}, {"A1", "Ana", 0}, {"B2", "Bea", 0}}));
    ASSERT_TRUE(GrabaDoctores(m_inst.Resultados("Doctores"), {QStringLiteral("9146"), {{"D1", "Uno", "1111"}}}));
    // Both started, and both on the patients screen, before either writes.
    m_uno = std::make_unique<AdminEnMenu>(m_inst);
    m_dos = std::make_unique<AdminEnMenu>(m_inst);
    for (AdminEnMenu* a : {m_uno.get(), m_dos.get()}) Pincha(a->Control(QStringLiteral("LblM0(0)")));
  }
  QStringList IDsGuardados() {
    QStringList ids;
    for (const Paciente& p : LeePacientes(m_inst.Resultados("Pacientes")).pacientes) ids << p.id;
    return ids;
  }
  static QStringList IDsEnLista(AdminEnMenu& a) {
    QStringList ids;
    auto* lista = a.Control<QListWidget>(QStringLiteral("ListPac"));
    for (int i = 0; i < lista->count(); ++i) ids << lista->item(i)->text().mid(2, 10).trimmed();
    return ids;
  }
  static void Alta(AdminEnMenu& a, const QString& id, const QString& nombre) {
    Pincha(a.Control(QStringLiteral("LblM2(0)")));
    prueba::Escribe(a.Control(QStringLiteral("DNI1")), id);
    prueba::Escribe(a.Control(QStringLiteral("Nombre1")), nombre);
    Pincha(a.Control(QStringLiteral("CmdIncluye")));
  }
  static void Elige(AdminEnMenu& a, const QString& id) {
    auto* lista = a.Control<QListWidget>(QStringLiteral("ListPac"));
    for (int i = 0; i < lista->count(); ++i)
      if (lista->item(i)->text().mid(2, 10).trimmed() == id) {
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(i)).center());
        return;
      }
    FAIL() << "no patient " << id.toStdString();
  }
  static void GuardaEditor(AdminEnMenu& a, const QString& id, const QString& nombre) {
    prueba::Escribe(a.Control(QStringLiteral("DNI0")), id);
    prueba::Escribe(a.Control(QStringLiteral("Nombre0")), nombre);
    Pincha(a.Control(QStringLiteral("CmdM2(2)")));
  }
  static QString Linea(AdminEnMenu& a, int i) { return a.Control<QLabel>(QStringLiteral("Lineas(%1)").arg(i))->text(); }
  std::vector<RegistroCambio> Cambios() { return prueba::RegistrosDe(m_inst.Resultados("Cambio/Cam-2024-05")); }
  void CompruebaRechazo(const QString& id, const QStringList& guardados);

  InstalacionPrueba m_inst;
  std::unique_ptr<AdminEnMenu> m_uno;
  std::unique_ptr<AdminEnMenu> m_dos;
};

TEST_F(DosPuestos, LasAltasDeCadaPuestoQuedan) {
  Alta(*m_uno, QStringLiteral("C3"), QStringLiteral("Carla"));
  Alta(*m_dos, QStringLiteral("D4"), QStringLiteral("Dani"));  // its list still lacks C3
  Alta(*m_uno, QStringLiteral("E5"), QStringLiteral("Eva"));
  EXPECT_EQ(IDsGuardados(), (QStringList{"0", "A1", "B2", "C3", "D4", "E5"}));
  // Each list shows the file as its last write left it.
  EXPECT_EQ(IDsEnLista(*m_uno), IDsGuardados());
  EXPECT_EQ(IDsEnLista(*m_dos), (QStringList{"0", "A1", "B2", "C3", "D4"}));
  EXPECT_EQ(Cambios().size(), 3u);

  // The same ID added at the other seat meanwhile is refused as existing.
  Alta(*m_dos, QStringLiteral("E5"), QStringLiteral("Otra"));
  EXPECT_TRUE(m_dos->Control(QStringLiteral("YaEsta2"))->isVisible());
  EXPECT_EQ(IDsGuardados().count(QStringLiteral("E5")), 1);
  EXPECT_EQ(Cambios().size(), 3u);
}

TEST_F(DosPuestos, UnaPantallaQueSeAbreTomaElFicheroComoEsta) {
  Alta(*m_uno, QStringLiteral("C3"), QStringLiteral("Carla"));
  EXPECT_FALSE(IDsEnLista(*m_dos).contains(QStringLiteral("C3")));
  Pincha(m_dos->Control(QStringLiteral("CmdM2(3)")));
  Pincha(m_dos->Control(QStringLiteral("LblM0(0)")));
  EXPECT_TRUE(IDsEnLista(*m_dos).contains(QStringLiteral("C3")));
}

TEST_F(DosPuestos, UnRenombreNoLoDeshaceElOtroPuesto) {
  m_inst.Escribe(QStringLiteral("Resul/AV/A1(2017-12-07)18h25m"), "de A1");
  Elige(*m_uno, QStringLiteral("A1"));
  GuardaEditor(*m_uno, QStringLiteral("A9"), QStringLiteral("Ana"));
  Alta(*m_dos, QStringLiteral("D4"), QStringLiteral("Dani"));  // its list still shows A1
  EXPECT_EQ(IDsGuardados(), (QStringList{"0", "A9", "B2", "D4"}));
  EXPECT_EQ(m_inst.Lee(QStringLiteral("Resul/AV/A9(2017-12-07)18h25m")), "de A1");
}

// Seat one, still showing A1 as Ana, saves a new ID or a merge for it
// after seat two renamed or deleted it: nothing is stored, no results file
// is renamed, and the list shows the file as it stands.
void DosPuestos::CompruebaRechazo(const QString& id, const QStringList& guardados) {
  const auto cambios = Cambios().size();
  GuardaEditor(*m_uno, id, QStringLiteral("Ana"));
  if (m_uno->Control(QStringLiteral("UnePacientes"))->isVisible()) Pincha(m_uno->Control(QStringLiteral("CmdUnePac")));
  EXPECT_EQ(IDsGuardados(), guardados);
  EXPECT_EQ(Cambios().size(), cambios);
  EXPECT_EQ(Linea(*m_uno, 0), m_uno->form().Texto(QStringLiteral("Puestos"), 2));
  EXPECT_FALSE(m_inst.Existe(QStringLiteral("Resul/AV/") + id + QStringLiteral("(2017-12-07)18h25m")));
  EXPECT_EQ(IDsEnLista(*m_uno), guardados);
}

TEST_F(DosPuestos, UnRenombreDeUnPacienteRenombradoEnElOtroPuestoSeRechaza) {
  m_inst.Escribe(QStringLiteral("Resul/AV/A1(2017-12-07)18h25m"), "de A1");
  Elige(*m_uno, QStringLiteral("A1"));
  Elige(*m_dos, QStringLiteral("A1"));
  GuardaEditor(*m_dos, QStringLiteral("A7"), QStringLiteral("Ana"));
  CompruebaRechazo(QStringLiteral("A9"), {"0", "A7", "B2"});
  EXPECT_EQ(m_inst.Lee(QStringLiteral("Resul/AV/A7(2017-12-07)18h25m")), "de A1");
}

TEST_F(DosPuestos, UnaUnionDeUnPacienteBorradoEnElOtroPuestoSeRechaza) {
  m_inst.Escribe(QStringLiteral("Resul/AV/A1(2017-12-07)18h25m"), "de A1");
  Elige(*m_uno, QStringLiteral("A1"));
  Elige(*m_dos, QStringLiteral("A1"));
  Pincha(m_dos->Control(QStringLiteral("CmdM2(1)")));
  Pincha(m_dos->Control(QStringLiteral("CmdBorra")));
  CompruebaRechazo(QStringLiteral("B2"), {"0", "B2"});
  EXPECT_EQ(m_inst.Lee(QStringLiteral("Resul/AV/A1(2017-12-07)18h25m")), "de A1");
}

TEST_F(DosPuestos, UnaUnionYUnaAltaDelOtroPuestoQuedanAmbas) {
  Elige(*m_uno, QStringLiteral("B2"));
  GuardaEditor(*m_uno, QStringLiteral("A1"), QStringLiteral("Bea"));
  Pincha(m_uno->Control(QStringLiteral("CmdUnePac")));
  Alta(*m_dos, QStringLiteral("D4"), QStringLiteral("Dani"));  // its list still shows B2
  EXPECT_EQ(IDsGuardados(), (QStringList{"0", "A1", "D4"}));
}

TEST_F(DosPuestos, LosDoctoresYLaClaveDeCadaPuestoQuedan) {
  for (AdminEnMenu* a : {m_uno.get(), m_dos.get()}) {
    Pincha(a->Control(QStringLiteral("CmdM2(3)")));
    Pincha(a->Control(QStringLiteral("LblM0(1)")));
  }
  const auto alta = [](AdminEnMenu& a, const QString& codigo, const QString& nombre, const QString& clave) {
    Pincha(a.Control(QStringLiteral("LblM3(0)")));
    prueba::Escribe(a.Control(QStringLiteral("DatDoc(0)")), codigo);
    prueba::Escribe(a.Control(QStringLiteral("DatDoc(1)")), nombre);
    prueba::Escribe(a.Control(QStringLiteral("DatDoc(2)")), clave);
    Pincha(a.Control(QStringLiteral("CmdM3(2)")));
  };
  alta(*m_uno, QStringLiteral("D2"), QStringLiteral("Dos"), QStringLiteral("2222"));
  alta(*m_dos, QStringLiteral("D3"), QStringLiteral("Tres"), QStringLiteral("3333"));
  // A doctor the other seat added meanwhile still counts as a duplicate.
  alta(*m_dos, QStringLiteral("D2"), QStringLiteral("Otro"), QStringLiteral("4444"));
  // The administrator password changed at seat one keeps seat two's doctor.
  Pincha(m_uno->Control(QStringLiteral("CmdM3(3)")));
  Pincha(m_uno->Control(QStringLiteral("LblM0(3)")));
  for (QChar c : QStringLiteral("56785678")) QTest::keyClicks(m_uno->form().focusWidget(), QString(c));

  const LecturaDoctores leidos = LeeDoctores(m_inst.Resultados("Doctores"));
  ASSERT_EQ(leidos.estado, EstadoDoctores::Bien);
  EXPECT_EQ(leidos.fichero.claveAdmin, QStringLiteral("5678"));
  QStringList codigos;
  for (const Doctor& d : leidos.fichero.doctores) codigos << d.codigo;
  EXPECT_EQ(codigos, (QStringList{"D1", "D2", "D3"}));
}

// Each workstation's hand-over goes to its own files once two use the
// installation: the first administrator, alone, keeps the shared files; the
// second, started while the first runs, gets a folder of its own, whose
// Comunes starts as the shared one. The files keep their layout.
TEST(PuestosAdmin, CadaPuestoEntregaSuPacienteEnSusFicheros) {
  InstalacionPrueba inst;
  prueba::CreaEjecutable(inst, "ZEV_Vision");
  prueba::LanzadorGrabado lanzador;
  inst.Escribe("Pref/Programa", "\"A1\",\"\",#TRUE#\r\n");
  prueba::ArranqueAdmin uno(inst, 10, nullptr, QStringLiteral("S1"));
  inst.Escribe("Pref/Programa", "\"B2\",\"\",#TRUE#\r\n");
  prueba::ArranqueAdmin dos(inst, 10, nullptr, QStringLiteral("S2"));
  EXPECT_FALSE(QFileInfo::exists(inst.Pref(QStringLiteral("Puestos/S1"))));
  ASSERT_TRUE(QFileInfo(inst.Pref(QStringLiteral("Puestos/S2"))).isDir());
  EXPECT_EQ(inst.Lee("Pref/Puestos/S2/Comunes"), inst.Lee("Pref/Comunes"));
  // Seat two had no hand-over of its own: no patient, not seat one's.
  EXPECT_EQ(uno.form->idActual(), QStringLiteral("A1"));
  EXPECT_EQ(dos.form->idActual(), QString());
  for (auto* a : {&uno, &dos}) {
    QTest::keyClicks(a->form->focusWidget(), QStringLiteral("9146"));
    a->form->LogoPrograma_Click(0);
  }
  EXPECT_EQ(inst.Lee("Pref/Enlace"), QByteArray("\"A1\",\"\",\"#FALSE#\"\r\n\"A\",\"#FALSE#\",\"#FALSE#\"\r\n"));
  EXPECT_EQ(inst.Lee("Pref/Puestos/S2/Enlace"), QByteArray("\"\",\"\",\"#FALSE#\"\r\n\"A\",\"#FALSE#\",\"#FALSE#\"\r\n"));
  EXPECT_EQ(inst.Lee("Pref/Programa"), QByteArray("\"A1\",\"\",#TRUE#\r\n"));
  EXPECT_EQ(inst.Lee("Pref/Puestos/S2/Programa"), QByteArray("\"\",\"\",#FALSE#\r\n"));
}

// The start-up upkeep (the date-order renames, the split of the old
// folders, the gathering of the menus' change files) runs only while no
// program of another workstation holds the installation; programs of its
// own workstation do not hold it. Left undone, the next start does it.
TEST(PuestosAdmin, ElMantenimientoSoloSinProgramasDeOtroPuesto) {
  InstalacionPrueba inst;
  QDir().mkpath(inst.Resultados());
  const auto escribeViejos = [&] {
    inst.Escribe("Resul/Cam-2024-04", "\"2024-04-02\"\r\n");
    inst.Escribe("Resul/AV/X(01-05-2024)10h30m", "x");
    QDir().mkpath(inst.Resultados(QStringLiteral("CuentaCar")));
  };
  const auto hecho = [&] {
    return std::array<bool, 6>{inst.Existe("Resul/Cam-2024-04"),         inst.Existe("Resul/Cambio/Cam-2024-04"),
                               inst.Existe("Resul/AV/X(01-05-2024)10h30m"), inst.Existe("Resul/AV/X(2024-05-01)10h30m"),
                               inst.Existe("Resul/CuentaCar"),            inst.Existe("Resul/Cuenta")};
  };
  constexpr std::array<bool, 6> kSinHacer{true, false, true, false, true, false};
  constexpr std::array<bool, 6> kHecho{false, true, false, true, false, true};
  escribeViejos();
  {
    const PresenciaPrograma otroPuesto(inst.Pref(QString()), QStringLiteral("S9"));
    prueba::ArranqueAdmin a(inst, 10, nullptr, QStringLiteral("S1"));
    ASSERT_TRUE(a.EnPortada()) << a.errores.join(u'\n').toStdString();
    EXPECT_EQ(hecho(), kSinHacer);
  }
  {
    const PresenciaPrograma mismoPuesto(inst.Pref(QString()), QStringLiteral("S1"));
    prueba::ArranqueAdmin a(inst, 10, nullptr, QStringLiteral("S1"));
    ASSERT_TRUE(a.EnPortada());
    EXPECT_EQ(hecho(), kHecho);
  }
}

// While it waits, the start says so; once the other workstation's program
// ends, the same start runs the upkeep.
TEST(PuestosAdmin, ElArranqueDiceQueEsperaYMantieneAlTerminarElOtro) {
  InstalacionPrueba inst;
  QDir().mkpath(inst.Resultados());
  inst.Escribe("Resul/AV/X(01-05-2024)10h30m", "x");
  auto otro = std::make_unique<PresenciaPrograma>(inst.Pref(QString()), QStringLiteral("S9"));
  const QString espera = QStringLiteral("Esperando a que terminen los programas\nabiertos en otro puesto...");
  bool dicho = false;
  QTimer mira;
  QObject::connect(&mira, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* aviso = w->findChild<QLabel*>(QStringLiteral("Aviso")); aviso && aviso->isVisible() && aviso->text() == espera) {
        // Both lines stand whole inside the label.
        const QRect texto = aviso->fontMetrics().boundingRect(aviso->contentsRect(), Qt::AlignCenter, espera);
        EXPECT_TRUE(aviso->contentsRect().contains(texto)) << texto.height() << " > " << aviso->contentsRect().height();
        dicho = true;
        otro.reset();
      }
  });
  mira.start(10);
  prueba::ArranqueAdmin a(inst, 10, nullptr, QStringLiteral("S1"), 600000);
  EXPECT_TRUE(dicho);
  ASSERT_TRUE(a.EnPortada());
  EXPECT_TRUE(inst.Existe("Resul/AV/X(2024-05-01)10h30m"));
}

}  // namespace
}  // namespace zev
