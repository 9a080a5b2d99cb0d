// The doctors screen: the list line, and adding, editing, refusing and
// deleting doctors through real clicks and keys, with what reaches the
// doctors file and the change log.

#include "FormAdmin.h"

#include "ListasAdmin.h"
#include "ManejoAdmin.h"

#include "Codificador.h"
#include "Doctores.h"
#include "Impresion.h"
#include "SinModulos.h"
#include "PdfPrueba.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace zev {
namespace {

using prueba::AdminEnMenu;
using prueba::InstalacionPrueba;
using prueba::Pincha;

// Checks the text line of a doctor, then the doctors screen through its list, boxes and buttons,
// and last the messages when printing is impossible. The screen tests start from a file with two
// doctors and judge what was saved by reading the doctors file and the May 2024 change log back
// from disk. An accepted save or deletion leaves one log record, a refused save none.
TEST(LineaDoctor, CodigoYClaveAlineadosALaDerecha) {
  struct Caso {
    Doctor d;
    QString linea;
  };
  // The code is right-aligned in 7 columns, then come three spaces, a mask of four and three more
  // spaces before the name. An empty password gives blanks in place of the mask, so the empty
  // doctor is 7 + 3 + 4 + 3 = 17 spaces.
  const Caso casos[] = {
      {{"12", "Doctor A", "ab1Z"}, QStringLiteral("     12   ****   Doctor A")},
      {{"ABCDE", "B", "1234"}, QStringLiteral("  ABCDE   ****   B")},
      {{"", "", ""}, QString(17, u' ')},
  };
  for (const Caso& c : casos) EXPECT_EQ(LineaDoctor(c.d), c.linea) << c.d.codigo.toStdString();
}

class PantallaDoctores : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir().mkpath(m_inst.Resultados());
    // The file must be there before the administrator is built, since the tests choose its doctors
    // from the list right away.
    ASSERT_TRUE(GrabaDoctores(m_inst.Resultados("Doctores"),
                              {QStringLiteral("9146"), {{"D1", "Doctora Uno", "1111"}, {"D2", "Doctor Dos", "2222"}}}));
    m_a = std::make_unique<AdminEnMenu>(m_inst);
    Pincha(m_a->Control(QStringLiteral("LblM0(1)")));
    ASSERT_TRUE(m_a->Control(QStringLiteral("Menu(3)"))->isVisible());
  }
  // Reads the file again at each call, so it shows what was really saved.
  std::vector<Doctor> Guardados() { return LeeDoctores(m_inst.Resultados("Doctores")).fichero.doctores; }
  std::vector<RegistroCambio> Cambios() { return prueba::RegistrosDe(m_inst.Resultados("Cambio/Cam-2024-05")); }
  QLineEdit* Dato(int i) { return m_a->Control<QLineEdit>(QStringLiteral("DatDoc(%1)").arg(i)); }
  // The texts are typed into the boxes, so their filters apply as they do for a user.
  void Rellena(const QString& codigo, const QString& nombre, const QString& clave) {
    prueba::Escribe(Dato(0), codigo);
    prueba::Escribe(Dato(1), nombre);
    prueba::Escribe(Dato(2), clave);
  }
  void Elige(int fila) {
    auto* lista = m_a->Control<QListWidget>(QStringLiteral("ListDoc"));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(fila)).center());
  }
  void Guarda() { Pincha(m_a->Control(QStringLiteral("CmdM3(2)"))); }
  InstalacionPrueba m_inst;
  std::unique_ptr<AdminEnMenu> m_a;
};

TEST_F(PantallaDoctores, AltaSinClaveEnElRegistro) {
  Pincha(m_a->Control(QStringLiteral("LblM3(0)")));
  Rellena(QStringLiteral("D3"), QStringLiteral("Tercera"), QStringLiteral("Ñu9a"));
  Guarda();
  Rellena(QStringLiteral("D4"), QStringLiteral("Cuarto"), QStringLiteral("4444"));
  Guarda();  // the screen stays in adding mode
  const auto guardados = Guardados();
  ASSERT_EQ(guardados.size(), 4u);
  EXPECT_EQ(guardados[2], (Doctor{"D3", "Tercera", QStringLiteral("Ñu9a")}));
  const auto cambios = Cambios();
  ASSERT_EQ(cambios.size(), 2u);
  EXPECT_EQ(cambios[0].codigo, 3);
  // The log counts doctors from 1: D3 is guardados[2] and has index 3.
  EXPECT_EQ(cambios[0].indice, 3);
  EXPECT_EQ(Descodifica(cambios[0].texto1), QStringLiteral("D3"));
  EXPECT_EQ(DescodificaClave(cambios[0].texto2), QStringLiteral("****"));
  EXPECT_EQ(Descodifica(cambios[0].texto3), QStringLiteral("Tercera"));
  // Searches the raw file too, because the password must not be in any field, even encoded.
  EXPECT_FALSE(m_inst.Lee(QStringLiteral("Resul/Cambio/Cam-2024-05")).contains(Codifica(QStringLiteral("Ñu9a")).toLatin1()));
}

TEST_F(PantallaDoctores, DuplicadosYDatosNoValidosSeRechazan) {
  struct Caso {
    const char* codigo;
    const char* nombre;
    const char* clave;
  };
  // Each row breaks one rule and is otherwise acceptable, so a count of three would point to that
  // rule.
  const Caso casos[] = {
      {"D9", "Doctora Uno", "9999"},  // name of another doctor
      {"D1", "Nueva", "9999"},        // code of another doctor
      {"D9", "Nueva", "2222"},        // password of another doctor
      {"D9", "Nueva", "99"},          // short password
      {"D9", "Nueva", ""},            // empty password
  };
  for (const Caso& c : casos) {
    Pincha(m_a->Control(QStringLiteral("LblM3(0)")));
    Rellena(QString::fromUtf8(c.codigo), QString::fromUtf8(c.nombre), QString::fromUtf8(c.clave));
    Guarda();
    EXPECT_EQ(Guardados().size(), 2u) << c.nombre << " " << c.clave;
  }
  EXPECT_TRUE(Cambios().empty());
}

TEST_F(PantallaDoctores, LasCajasRehusanLoQueNoSePuedeGuardar) {
  Pincha(m_a->Control(QStringLiteral("LblM3(0)")));
  // Code and name lose the quotes, and the code also the slash and the dot. The password loses é
  // and the hyphen, which leaves 12345, and is cut to four characters: 1234.
  Rellena(QStringLiteral("a/b.c\"9"), QStringLiteral("Dr \"Q\""), QStringLiteral("é1-2345"));
  EXPECT_EQ(Dato(0)->text(), QStringLiteral("abc9"));
  EXPECT_EQ(Dato(1)->text(), QStringLiteral("Dr Q"));
  EXPECT_EQ(Dato(2)->text(), QStringLiteral("1234"));
  QTest::keyClick(Dato(1), Qt::Key_Escape);
  EXPECT_TRUE(Dato(1)->text().isEmpty());
}

TEST_F(PantallaDoctores, EditarSinCambiosSeAceptaYDesactivaGuardar) {
  Elige(0);
  EXPECT_EQ(Dato(0)->text(), QStringLiteral("D1"));
  // D1 keeps its own name, code and password here, so the duplicate check has to leave out the
  // doctor being edited.
  Guarda();
  ASSERT_EQ(Cambios().size(), 1u);
  EXPECT_EQ(Cambios()[0].codigo, 6);
  EXPECT_FALSE(m_a->Control(QStringLiteral("CmdM3(2)"))->isEnabled());
  Guarda();  // emptied fields are never saved over a doctor
  EXPECT_EQ(Guardados()[0], (Doctor{"D1", "Doctora Uno", "1111"}));
  EXPECT_EQ(Cambios().size(), 1u);

  Elige(1);
  // Going to adding mode drops the chosen row: D2 is then a code already taken, and the save adds
  // nothing.
  Pincha(m_a->Control(QStringLiteral("LblM3(0)")));
  Rellena(QStringLiteral("D2"), QStringLiteral("Otro"), QStringLiteral("7777"));
  Guarda();
  EXPECT_EQ(Guardados().size(), 2u);
}

TEST_F(PantallaDoctores, BorrarEImprimir) {
  prueba::ImpresoraPdf pdf(QStringLiteral("doctores.pdf"));
  Pincha(m_a->Control(QStringLiteral("CmdPrintDoctores")));
  pdf.Retira();
  const QString texto = pdf.Texto();
  // The gap between columns may vary in the PDF text, hence one or more spaces.
  EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("D1 +\\*\\*\\*\\* +Doctora Uno")))) << texto.toStdString();
  EXPECT_FALSE(texto.contains(QStringLiteral("1111")));

  Elige(0);
  Pincha(m_a->Control(QStringLiteral("LblM3(1)")));
  Pincha(m_a->Control(QStringLiteral("CmdBorra")));
  ASSERT_EQ(Guardados().size(), 1u);
  EXPECT_EQ(Guardados()[0].codigo, QStringLiteral("D2"));
  ASSERT_EQ(Cambios().size(), 1u);
  EXPECT_EQ(Cambios()[0].codigo, 4);
  // The name comes from the log record, since the doctor is no longer in the file.
  EXPECT_EQ(Descodifica(Cambios()[0].texto3), QStringLiteral("Doctora Uno"));
  EXPECT_FALSE(m_a->Control(QStringLiteral("CmdM3(1)"))->isEnabled());
}

// Without a printer, or where the printing module cannot be loaded, the
// message says so in the program's language.
TEST(ImprimeDoctores, SinImpresoraLoDiceEnSuLengua) {
  struct Caso {
    bool modulo;
    int idioma;
    const char* texto;
  } const casos[] = {
      {true, 0, "No hay impresora instalada"},
      {true, 1, "No printer is installed"},
      {false, 0, "No se puede imprimir"},
      {false, 1, "Cannot print"},
  };
  const bool hayImpresora = !QPrinterInfo::defaultPrinter().isNull();
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.texto);
    // The no-printer messages cannot be provoked on a machine that has a default printer, so these
    // two rows are skipped there.
    if (caso.modulo && hayImpresora) continue;
    // Lives for one pass of the loop; being declared before the administrator, it is destroyed
    // after it.
    std::optional<prueba::SinModuloImpresion> sinModulo;
    if (!caso.modulo) sinModulo.emplace();
    InstalacionPrueba inst;
    inst.Escribe("Pref/Comunes",
                 QStringLiteral("\"102\",\"57\",#FALSE#,%1,\"\"\r\n0,60,1,50,900,500\r\n\"\"\r\n")
                     .arg(caso.idioma)
                     .toLatin1());
    AdminEnMenu a(inst);
    Pincha(a.Control(QStringLiteral("LblM0(1)")));
    Pincha(a.Control(QStringLiteral("CmdPrintDoctores")));
    ASSERT_TRUE(a.Control(QStringLiteral("Mensaje"))->isVisible());
    EXPECT_EQ(a.Control<QLabel>(QStringLiteral("Lineas(0)"))->text(), QString::fromUtf8(caso.texto));
  }
}

}  // namespace
}  // namespace zev
