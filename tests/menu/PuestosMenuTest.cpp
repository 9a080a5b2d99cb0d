// Two menus started on one installation, as two rooms run them: the patients
// each one adds or renames survive the other's writes, a rename of a patient
// the other room changed meanwhile is refused, and a patient handed over
// that is no longer in the list is said to be gone.

#include "FormVision.h"

#include "ApoyoMenu.h"
#include "ArranqueVision.h"

#include "Pacientes.h"
#include "RegistroCambios.h"
#include "Reloj.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <array>

namespace zev {
namespace {

using prueba::ArranqueVision;
using prueba::InstalacionPrueba;

template <typename T = QWidget>
T* C(FormVision& f, const char* nombre) {
  return f.findChild<T*>(QString::fromLatin1(nombre));
}

class DosMenus : public ::testing::Test {
 protected:
  DosMenus() : m_reloj(QDateTime(QDate(2024, 5, 3), QTime(10, 7))) {
    Reloj::Instala(&m_reloj);
    { ArranqueVision primera(m_inst); }
    prueba::EscribePacientes(m_inst, {QStringLiteral("P1"), QStringLiteral("P2")});
    m_inst.Escribe("Resul/AV/P1(2024-05-03)17h05m", "de P1");
    // Each started and in its manager before either writes.
    for (auto* m : {&m_uno, &m_dos}) {
      *m = std::make_unique<ArranqueVision>(m_inst);
      (*m)->form->PulsaMenuPrincipal(0);
      prueba::Teclea(QStringLiteral("8526"));
    }
  }
  ~DosMenus() override { Reloj::Instala(nullptr); }

  static void Alta(FormVision& f, const QString& id) {
    f.CmdNuevo_Click();
    C<QLineEdit>(f, "DNI1")->setText(id);
    C<QLineEdit>(f, "Nombre2")->setText(QStringLiteral("Nombre ") + id);
    f.CmdIncluye_Click();
  }
  static void CambiaID(FormVision& f, const QString& viejo, const QString& nuevo) {
    C<QLineEdit>(f, "DNI2")->setText(viejo);
    f.DNI2_KeyPress(13);
    f.CmdCambiaID_Click();
    C<QLineEdit>(f, "ID2")->setText(nuevo);
    f.CmdCambia_Click();
  }
  QStringList IDsGuardados() const {
    QStringList ids;
    for (const Paciente& p : LeePacientes(m_inst.Resultados(QStringLiteral("Pacientes"))).pacientes) ids << p.id;
    ids.sort();
    return ids;
  }

  RelojFijo m_reloj;
  InstalacionPrueba m_inst;
  std::unique_ptr<ArranqueVision> m_uno;
  std::unique_ptr<ArranqueVision> m_dos;
};

TEST_F(DosMenus, LasAltasYLosCambiosDeIDDeCadaSalaQuedan) {
  Alta(*m_uno->form, QStringLiteral("A1"));
  Alta(*m_dos->form, QStringLiteral("B2"));  // its table still lacks A1
  CambiaID(*m_uno->form, QStringLiteral("P1"), QStringLiteral("P9"));
  Alta(*m_dos->form, QStringLiteral("C3"));  // its table still shows P1
  EXPECT_EQ(IDsGuardados(), (QStringList{"A1", "B2", "C3", "P2", "P9"}));
  EXPECT_EQ(m_inst.Lee("Resul/AV/P9(2024-05-03)17h05m"), "de P1");
  // The change log keeps the additions of both rooms.
  const auto cambios = LeeFicheroCambios(m_inst.Resultados(QStringLiteral("Cam-2024-05")));
  ASSERT_TRUE(cambios);
  ASSERT_EQ(cambios->registros.size(), 3u);
  for (const RegistroCambio& r : cambios->registros) EXPECT_EQ(r.codigo, 1);
}

TEST_F(DosMenus, UnCambioDeIDDeUnPacienteQueElOtroCambioSeRechaza) {
  CambiaID(*m_uno->form, QStringLiteral("P1"), QStringLiteral("P9"));
  CambiaID(*m_dos->form, QStringLiteral("P1"), QStringLiteral("P7"));
  EXPECT_EQ(IDsGuardados(), (QStringList{"P2", "P9"}));
  EXPECT_TRUE(m_inst.Existe("Resul/AV/P9(2024-05-03)17h05m"));
  EXPECT_FALSE(m_inst.Existe("Resul/AV/P7(2024-05-03)17h05m"));
  EXPECT_EQ(C<QLabel>(*m_dos->form, "Lineas(0)")->text(), m_dos->form->Texto(QStringLiteral("Puestos"), 2));
}

TEST(PacienteTraspasado, UnoQueYaNoEstaSeDiceYNoSeTomaPorElCero) {
  InstalacionPrueba inst;
  { ArranqueVision primera(inst); }
  prueba::EscribePacientes(inst, {QStringLiteral("A1")});
  inst.Escribe("Pref/Programa", "\"C3\",\"\",\"#TRUE#\"\r\n");
  ArranqueVision a(inst);
  ASSERT_TRUE(a.EnMenu());
  EXPECT_EQ(a.form->idActual(), QString());
  EXPECT_FALSE(a.form->pacienteConocido());
  EXPECT_EQ(C<QLabel>(*a.form, "Lineas(0)")->text(), QStringLiteral("ID: C3"));
  EXPECT_EQ(C<QLabel>(*a.form, "Lineas(2)")->text(), a.form->Texto(QStringLiteral("Puestos"), 4));
  EXPECT_TRUE(C(*a.form, "Mensaje")->isVisible());
}

// The menu's start-up renames and split of the old folders run only while no
// program of another workstation holds the installation; the next start
// without one does them.
TEST(PuestosMenu, ElMantenimientoSoloSinProgramasDeOtroPuesto) {
  InstalacionPrueba inst;
  { ArranqueVision primera(inst); }
  inst.Escribe("Resul/AV/X(01-05-2024)10h30m", "x");
  QDir().mkpath(inst.Resultados(QStringLiteral("IgualCar")));
  const auto hecho = [&] {
    return std::array<bool, 3>{inst.Existe("Resul/AV/X(01-05-2024)10h30m"), inst.Existe("Resul/AV/X(2024-05-01)10h30m"),
                               inst.Existe("Resul/IgualCar")};
  };
  {
    const PresenciaPrograma otroPuesto(inst.Pref(QString()), QStringLiteral("S9"));
    ArranqueVision a(inst, 10, nullptr, QStringLiteral("S1"));
    ASSERT_TRUE(a.EnMenu()) << a.avisos.join(u'\n').toStdString();
    EXPECT_EQ(hecho(), (std::array<bool, 3>{true, false, true}));
  }
  const PresenciaPrograma mismoPuesto(inst.Pref(QString()), QStringLiteral("S1"));
  ArranqueVision a(inst, 10, nullptr, QStringLiteral("S1"));
  ASSERT_TRUE(a.EnMenu());
  EXPECT_EQ(hecho(), (std::array<bool, 3>{false, true, false}));
}

}  // namespace
}  // namespace zev
