// The password panel with the keyboard and the keypad, the family switch
// and the exit, with the link files they leave.

#include "FormVision.h"

#include "ApoyoMenu.h"
#include "ArranqueVision.h"

#include "Comunes.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::ArranqueVision;
using prueba::InstalacionPrueba;

// A name that finds no widget counts as hidden, so a false result does not prove that the widget
// exists. Qt also reports a widget as not visible while a parent of it is hidden.
bool Visible(FormVision& f, const char* nombre) {
  auto* w = f.findChild<QWidget*>(QString::fromLatin1(nombre));
  return w && w->isVisible();
}

// Reads the file from disk on each call, so it shows what the menu saved and not what the form
// holds in memory. The file must be readable, because the result is dereferenced unchecked.
QString DoctorDeComunes(const InstalacionPrueba& inst) {
  return LeeComunes(inst.Pref("Comunes"))->Doctor();
}

// A second start with a doctors file of two doctors sharing one password.
struct MenuConDoctores {
  // The first start is destroyed before the doctors file is written, and the start under test is
  // built after it, so it is the one that meets these three doctors.
  MenuConDoctores() {
    { ArranqueVision primera(inst); }
    GrabaDoctores(inst.Resultados("Doctores"),
                  FicheroDoctores{QStringLiteral("4321"),
                                  {Doctor{"D1", "Ana", "1111"}, Doctor{"D2", "Luis", "2222"}, Doctor{"D3", "Eva", "2222"}}});
    a = std::make_unique<ArranqueVision>(inst);
  }
  // Declared before the start so that it is destroyed after it: the form goes while its
  // installation still stands.
  InstalacionPrueba inst;
  std::unique_ptr<ArranqueVision> a;
};

// A password, with the caption and the doctor ID that entering it must leave. The administrator's
// ID is empty.
struct CasoClave {
  const char* clave;
  const char* caption;
  const char* doctor;
};

// Its cases run under the suite name Menu/Clave, apart from the plain TEST(Clave, ...) ones, which
// do not use this fixture.
class Clave : public ::testing::TestWithParam<CasoClave> {};

TEST_P(Clave, ConElTecladoEntraYGrabaElDoctor) {
  const CasoClave c = GetParam();
  MenuConDoctores m;
  FormVision& f = *m.a->form;
  f.PulsaMenuPrincipal(0);
  ASSERT_TRUE(Visible(f, "FrmClave"));
  prueba::Teclea(QString::fromLatin1(c.clave));
  // The panel closes on the fourth character; the test itself sends no Enter.
  EXPECT_FALSE(Visible(f, "FrmClave"));
  EXPECT_TRUE(Visible(f, "FrmID"));
  EXPECT_EQ(f.findChild<QLabel*>("Tdoctor")->text(), QString::fromLatin1(c.caption));
  EXPECT_EQ(DoctorDeComunes(m.inst), QString::fromLatin1(c.doctor));
}

// Two passwords enter as administrator: 4321 from the doctors file, and 8526, which that file does
// not hold. Luis (D2) and Eva (D3) share 2222, and the later entry, D3, wins.
INSTANTIATE_TEST_SUITE_P(Menu, Clave,
                         ::testing::Values(CasoClave{"8526", "Admin.", ""}, CasoClave{"4321", "Admin.", ""},
                                           CasoClave{"1111", "Dr. Ana", "D1"}, CasoClave{"2222", "Dr. Eva", "D3"}));

TEST(Clave, ErroneaConElTecladoSigueAbiertaYConElTecladoEnPantallaSeCierra) {
  MenuConDoctores m;
  FormVision& f = *m.a->form;
  f.PulsaMenuPrincipal(1);
  prueba::Teclea(QStringLiteral("1112"));
  EXPECT_TRUE(Visible(f, "FrmClave"));
  // After a wrong fourth character the cursor is back in the first box, so the next attempt can be
  // typed at once.
  EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Clave(0)"));
  prueba::Teclea(QStringLiteral("111"));
  // Backspace turns 111 into 11, and the two digits that follow complete 1111, Ana's password.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
  prueba::Teclea(QStringLiteral("11"));
  EXPECT_TRUE(Visible(f, "FrmPrefe"));
  EXPECT_EQ(DoctorDeComunes(m.inst), QStringLiteral("D1"));

  f.PulsaMenuPrincipal(1);
  // 9999 belongs to nobody in the doctors file. Entered by clicks, it closes the panel and returns
  // to the main page, where the same mistake typed leaves the panel open.
  for (int tecla : {9, 9, 9, 9}) QTest::mouseClick(f.findChild<QWidget*>(QStringLiteral("Tecla(%1)").arg(tecla)), Qt::LeftButton);
  EXPECT_FALSE(Visible(f, "FrmClave"));
  EXPECT_TRUE(Visible(f, "Menu(0)"));
  // A wrong password leaves the doctor logged in before.
  EXPECT_EQ(DoctorDeComunes(m.inst), QStringLiteral("D1"));
}

TEST(Clave, UnClicEnLabelPrefeCierraLasPreferencias) {
  MenuConDoctores m;
  FormVision& f = *m.a->form;
  f.PulsaMenuPrincipal(1);
  prueba::Teclea(QStringLiteral("1111"));
  ASSERT_TRUE(Visible(f, "FrmPrefe"));
  QTest::mouseClick(f.findChild<QWidget*>(QStringLiteral("LabelPrefe")), Qt::LeftButton);
  EXPECT_FALSE(Visible(f, "FrmPrefe"));
}

TEST(Clave, TecladoEnPantallaYEscape) {
  MenuConDoctores m;
  FormVision& f = *m.a->form;
  f.PulsaMenuPrincipal(0);
  f.FrmClave_Click();
  EXPECT_TRUE(Visible(f, "Teclado"));
  // Four 2s and key 10 are clicked here and one more 2 follows, five digits for a password of
  // four. That fits key 10 taking back one digit: 22, 2, 222 and at last 2222.
  for (int tecla : {2, 2, 10, 2, 2}) f.Tecla_Click(tecla);
  f.Tecla_Click(2);
  EXPECT_TRUE(Visible(f, "FrmID"));
  EXPECT_EQ(f.doctorActual(), QStringLiteral("D3"));
  f.PulsaMenuPrincipal(0);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(Visible(f, "FrmClave"));
}

TEST(Clave, FaltaDoctoresUsaLosAjustesDelMenu) {
  InstalacionPrueba inst;
  { ArranqueVision primera(inst); }
  // Removed between the two starts, so that the second one finds no doctors file and must fall
  // back on one general doctor and an administrator password.
  QFile::remove(inst.Resultados("Doctores"));
  ArranqueVision a(inst);
  const FicheroDoctores& d = a.form->doctores();
  EXPECT_EQ(d.claveAdmin, QStringLiteral("7461"));
  ASSERT_EQ(d.doctores.size(), 1u);
  EXPECT_EQ(d.doctores[0], (Doctor{"0", "General", "9146"}));
  a.form->PulsaMenuPrincipal(0);
  prueba::Teclea(QStringLiteral("9146"));
  EXPECT_EQ(a.form->findChild<QLabel*>("Tdoctor")->text(), QStringLiteral("Dr. General"));
}

TEST(Familias, CambioAlAdministradorConElPaciente) {
  InstalacionPrueba inst;
  { ArranqueVision primera(inst); }
  prueba::EscribePacientes(inst, {QStringLiteral("A1")});
  prueba::CreaEjecutable(inst, "ZEV_Admin");
  prueba::CreaEjecutable(inst, "ZEV_Test");
  inst.Escribe("Pref/Programa", "\"A1\",\"\",\"#TRUE#\"\r\n");
  // Records the path and focus mode of each launch for the checks below. Declared before the
  // start, it also outlives it.
  prueba::LanzadorGrabado lanzador;
  ArranqueVision a(inst);
  // ZEV_Test is present too, yet it sets none of the four flags.
  EXPECT_EQ(a.form->familiaPresente(), (std::array<bool, 4>{true, false, false, false}));
  EXPECT_TRUE(Visible(*a.form, "LogoPrograma(0)"));
  QTest::mouseClick(a.form->findChild<QWidget*>("LogoPrograma(0)"), Qt::LeftButton);
  ASSERT_EQ(lanzador.rutas, QStringList{inst.Ruta("ZEV_Admin")});
  EXPECT_EQ(lanzador.focos[0], Foco::Toma);
  EXPECT_EQ(inst.Lee("Pref/Enlace"), "\"A1\",\"\",\"#FALSE#\",\"#FALSE#\"\r\n\"V\",\"#FALSE#\",\"#FALSE#\"\r\n");
  // Handing over to another family ends the menu but keeps the session flag at #TRUE#, unlike the
  // exit, which writes #FALSE#.
  EXPECT_EQ(inst.Lee("Pref/Programa"), "\"A1\",\"\",\"#TRUE#\"\r\n");
  EXPECT_TRUE(a.terminado);
}

// The logo of a family installed beside the menu shows its picture on the
// main page from the start; another family's logo stays hidden.
TEST(Familias, ElLogoDeLaFamiliaInstaladaMuestraSuImagen) {
  InstalacionPrueba inst;
  // Both pictures are copied but just one program is created below, so logo 3 stays hidden for
  // want of its program, not of its picture.
  for (const char* nombre : {"LogoAdmin.png", "LogoPrograma3.png"})
    QFile::copy(prueba::InstalacionConstruida() + QStringLiteral("/Prog/Graficos/") + QLatin1String(nombre),
                inst.Ruta(QStringLiteral("Prog/Graficos/") + QLatin1String(nombre)));
  { ArranqueVision primera(inst); }
  prueba::CreaEjecutable(inst, "ZEV_Admin");
  ArranqueVision a(inst);
  auto* admin = a.form->findChild<QLabel*>("LogoPrograma(0)");
  ASSERT_NE(admin, nullptr);
  EXPECT_TRUE(Visible(*a.form, "LogoPrograma(0)"));
  EXPECT_EQ(admin->pixmap().size(), QSize(256, 256));
  EXPECT_FALSE(Visible(*a.form, "LogoPrograma(3)"));
}

TEST(Familias, UnIDQueNoEsPacienteNoSeEntrega) {
  InstalacionPrueba inst;
  { ArranqueVision primera(inst); }
  prueba::CreaEjecutable(inst, "ZEV_Admin");
  prueba::LanzadorGrabado lanzador;
  ArranqueVision a(inst);
  // setText sends no key events, so the text reaches the box without passing any check made on
  // typed keys. The handover must then leave the patient field empty.
  a.form->findChild<QLineEdit*>("DNI2")->setText(QStringLiteral("../x"));
  a.form->LogoPrograma_Click(0);
  EXPECT_EQ(inst.Lee("Pref/Programa"), "\"\",\"\",\"#TRUE#\"\r\n");
}

TEST(Familias, SalidaReiniciaEnlaceYCierraLaSesion) {
  MenuConDoctores m;
  prueba::EscribePacientes(m.inst, {QStringLiteral("A1")});
  // Written after the fixture's own start, so the start below is the one that resumes with patient
  // A1.
  m.inst.Escribe("Pref/Programa", "\"A1\",\"D2\",\"#TRUE#\"\r\n");
  ArranqueVision a(m.inst);
  ASSERT_EQ(a.form->idActual(), QStringLiteral("A1"));
  a.form->PulsaCaracteres(5);
  // The exit may finish after the call returns, so events are processed until it does, for five
  // seconds at most.
  QDeadlineTimer limite(5000);
  while (!a.terminado && !limite.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_TRUE(a.terminado);
  EXPECT_EQ(m.inst.Lee("Pref/Enlace"), "\"0\",\"\",\"#FALSE#\"\r\n\"V\",\"#FALSE#\",\"#FALSE#\"\r\n");
  // Patient and doctor stay in the file; just the session flag changes.
  EXPECT_EQ(m.inst.Lee("Pref/Programa"), "\"A1\",\"D2\",\"#FALSE#\"\r\n");
}

// A close from outside (the window manager, a task bar) runs the menu's
// exit as its exit entries do: the link file reset, the session cleared;
// the window stays until the program ends.
TEST(Familias, UnCierreDesdeFueraHaceLaSalida) {
  MenuConDoctores m;
  prueba::EscribePacientes(m.inst, {QStringLiteral("A1")});
  m.inst.Escribe("Pref/Programa", "\"A1\",\"D2\",\"#TRUE#\"\r\n");
  ArranqueVision a(m.inst);
  ASSERT_TRUE(a.EnMenu());
  // The exercise the menu started wrote its own link meanwhile.
  m.inst.Escribe("Pref/Enlace", "\"A1\",\"\",\"#FALSE#\"\r\n\"V\",\"#FALSE#\",\"#FALSE#\"\r\n");
  // close() returns false because the window refuses the close event, while the exit it set off
  // goes on in the loop below.
  EXPECT_FALSE(a.form->close());
  QDeadlineTimer limite(5000);
  while (!a.terminado && !limite.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_TRUE(a.terminado);
  // The link written above named A1, so finding patient 0 here proves that the exit rewrote the
  // file.
  EXPECT_EQ(m.inst.Lee("Pref/Enlace"), "\"0\",\"\",\"#FALSE#\"\r\n\"V\",\"#FALSE#\",\"#FALSE#\"\r\n");
  EXPECT_EQ(m.inst.Lee("Pref/Programa"), "\"A1\",\"D2\",\"#FALSE#\"\r\n");
}

}  // namespace
}  // namespace zev
