// The patients screens: the list's fixed-width lines, the rename of results
// files for an ID change, and the screens driven with real clicks and keys:
// adding, saving a name or an ID, merging, deleting and printing.

#include "FormAdmin.h"

#include "Contraste.h"
#include "ListasAdmin.h"
#include "ManejoAdmin.h"

#include "CaracteresID.h"
#include "Codificador.h"
#include "Impresion.h"
#include "Pacientes.h"
#include "AvisoPrueba.h"
#include "RenombraResultados.h"
#include "PdfPrueba.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::AdminEnMenu;
using prueba::InstalacionPrueba;
using prueba::Pincha;

// Widths worked out: two spaces and an ID padded to ten characters put the name at offset 12, and
// padding then pushes the count right until its last digit is character 58. For A1 that is 12,
// plus 3 for Ana, 41 spaces and two digits. Test is one letter longer and its count one digit
// shorter, so it gets 41 spaces too.
TEST(LineaPaciente, CuentaTerminaEnLaColumna58) {
  struct Caso {
    Paciente p;
    QString linea;
  };
  const Caso casos[] = {
      {{"0", "Test", 0}, QStringLiteral("  0         Test") + QString(41, u' ') + u'0'},
      {{"A1", "Ana", 12}, QStringLiteral("  A1        Ana") + QString(41, u' ') + QStringLiteral("12")},
      // An ID longer than its column pushes the name, not the count.
      {{"ABCDEFGHIJKL", "Eva", 3}, QStringLiteral("  ABCDEFGHIJKLEva") + QString(40, u' ') + u'3'},
      // Too long for the column: no padding at all.
      {{"X", QString(60, u'n'), 7}, QStringLiteral("  X         ") + QString(60, u'n') + u'7'},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(LineaPaciente(c.p), c.linea) << c.p.id.toStdString();
    // The 60-letter name makes a line of 12 + 60 + 1 = 73 characters, so the fixed width is
    // checked just for the cases whose expected line fits in 58.
    if (c.linea.size() <= 58) {
      EXPECT_EQ(LineaPaciente(c.p).size(), 58);
    }
  }
}

// The screen's line keeps every column in the columns the list shows: the
// count ends at 58 where there is room, else at the last column, and a name
// that would push it out of its column is cut, so that it never meets the
// count. A line whose ID and name fit is the printed one.
TEST(LineaPacientePantalla, LaCuentaQuedaALaVista) {
  // The line ends at the smaller of 58 and the given columns. With 80 columns the long name still
  // stops at 58: 12, 43 letters, the ellipsis, one space and the 7. With 30 columns the same sum
  // leaves 15 letters. At 40, Ana fits whole and just the padding shrinks, from 41 spaces to 23.
  struct Caso {
    Paciente p;
    int columnas;
    QString linea;
  };
  const QString largo = QString(60, u'n');
  const Caso casos[] = {
      {{"A1", "Ana", 12}, 80, LineaPaciente({"A1", "Ana", 12})},
      {{"A1", "Ana", 12}, 58, LineaPaciente({"A1", "Ana", 12})},
      {{"A1", "Ana", 12}, 40, QStringLiteral("  A1        Ana") + QString(23, u' ') + QStringLiteral("12")},
      {{"X", largo, 7}, 80, QStringLiteral("  X         ") + QString(43, u'n') + QStringLiteral("\u2026 7")},
      {{"X", largo, 7}, 30, QStringLiteral("  X         ") + QString(15, u'n') + QStringLiteral("\u2026 7")},
      // Hardly any room: the count still shows, nothing breaks.
      {{"X", "Eva", 123}, 3, QStringLiteral("\u2026123")},
  };
  for (const Caso& c : casos) {
    const QString linea = LineaPacientePantalla(c.p, c.columnas);
    EXPECT_EQ(linea, c.linea) << c.columnas;
    // Below five columns the width gives way to the count: with 3 columns, the ellipsis and 123
    // take four characters, because the digits are not cut.
    if (c.columnas >= 5) {
      EXPECT_LE(linea.size(), c.columnas);
    }
  }
}

// Each column head stands over its column: the ID and the name where they
// start, the count's head ending where the counts end.
TEST(LineasImpresionPacientes, LasCabecerasEstanSobreSusColumnas) {
  const CabeceraImpresion c{QStringLiteral("Pacientes"), QStringLiteral("2024-05-14"),
                            {QStringLiteral("ID"), QStringLiteral("Nombre"), QStringLiteral("Tests")}};
  // The printed page opens with five lines before the patients: title and date stand at index 2
  // and the column heads at index 4, so the first patient is at index 5.
  const QStringList impresas = LineasImpresionPacientes(c, {LineaPaciente({"A1", "Ana", 12})});
  ASSERT_EQ(impresas.size(), 6);
  EXPECT_EQ(impresas[2], QStringLiteral("        Pacientes          2024-05-14"));
  const QString& cabecera = impresas[4];
  const QString& linea = impresas[5];
  // The heads are compared with a real line from LineaPaciente instead of with fixed offsets, so a
  // change to the column widths there has to be made in the heads as well or this fails.
  EXPECT_EQ(cabecera.indexOf(QStringLiteral("ID")), linea.indexOf(QStringLiteral("A1")));
  EXPECT_EQ(cabecera.indexOf(QStringLiteral("Nombre")), linea.indexOf(QStringLiteral("Ana")));
  // Equal length together with the ending puts the last letter of Tests over the last digit of the
  // count, at character 58.
  EXPECT_EQ(cabecera.size(), linea.size());
  EXPECT_TRUE(cabecera.endsWith(QStringLiteral(" Tests")));
}

// A temporary directory stands in for the results folder, with no administrator started, so the
// rename functions are tried on bare files. The directory and what is in it go when the fixture is
// destroyed.
class Renombre : public ::testing::Test {
 protected:
  // Makes the missing folders too, so a test can name a path at any depth. The contents matter
  // where two files compete for one name, because they tell afterwards which file ended up where.
  void Crea(const QString& relativa, const QByteArray& contenido = "x") {
    const QString ruta = m_dir.path() + u'/' + relativa;
    QDir().mkpath(QFileInfo(ruta).path());
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
  }
  QByteArray Lee(const QString& relativa) {
    QFile f(m_dir.path() + u'/' + relativa);
    // A missing file reads as a marker text and not as empty, so a comparison with the expected
    // contents fails when the file has gone.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<falta>");
  }
  bool Existe(const QString& relativa) { return QFileInfo::exists(m_dir.path() + u'/' + relativa); }
  QTemporaryDir m_dir;
};

// A results file belongs to an ID when its name is the ID followed at once by an opening
// parenthesis. Thus 0 matches neither 00(... nor 0sinparentesis. Just the folders directly under
// the results folder are searched: a file in the results folder itself or one level deeper keeps
// its name, which leaves two renames out of six files.
TEST_F(Renombre, CambiaElIDEnCadaCarpetaYNadaMas) {
  Crea("AV/0(2017-12-07)18h25m");
  Crea("Standard/0(2017-12-07)18h25m");
  Crea("AV/00(2017-12-08)09h00m");
  Crea("AV/0sinparentesis");
  Crea("0(2017-12-07)18h25m");  // directly in the results folder
  Crea("AV/Sub/0(2017-12-07)18h25m");
  const ResultadoRenombre r = RenombraResultados(m_dir.path(), QStringLiteral("0"), QStringLiteral("00"));
  EXPECT_TRUE(r.Completo());
  EXPECT_EQ(r.renombrados, 2);
  for (const char* nombre : {"AV/00(2017-12-07)18h25m", "Standard/00(2017-12-07)18h25m", "AV/00(2017-12-08)09h00m",
                             "AV/0sinparentesis", "0(2017-12-07)18h25m", "AV/Sub/0(2017-12-07)18h25m"})
    EXPECT_TRUE(Existe(QString::fromLatin1(nombre))) << nombre;
  EXPECT_FALSE(Existe("AV/0(2017-12-07)18h25m"));
}

// A rename never overwrites: the file whose new name is taken is reported in conflictos, with its
// folder, and the others still go ahead. Here AV/A of 2017 is blocked by AV/B, while AV/A of 2018
// and CSF/A are renamed. The two CSF files differ just in case, so the test needs a file system
// that tells a from A.
TEST_F(Renombre, UnDestinoQueExisteNoSeSustituye) {
  Crea("AV/A(2017-12-07)18h25m", "de A");
  Crea("AV/B(2017-12-07)18h25m", "de B");
  Crea("CSF/a(2017-12-07)18h25m", "de a");
  Crea("CSF/A(2017-12-07)18h25m", "de A en CSF");
  Crea("AV/A(2018-01-01)10h00m", "otro de A");
  const ResultadoRenombre r = RenombraResultados(m_dir.path(), QStringLiteral("A"), QStringLiteral("B"));
  EXPECT_EQ(r.renombrados, 2);
  EXPECT_EQ(r.conflictos, QStringList{QStringLiteral("AV/A(2017-12-07)18h25m")});
  EXPECT_EQ(Lee("AV/A(2017-12-07)18h25m"), "de A");
  EXPECT_EQ(Lee("AV/B(2017-12-07)18h25m"), "de B");
  EXPECT_EQ(Lee("AV/B(2018-01-01)10h00m"), "otro de A");
  EXPECT_EQ(Lee("CSF/B(2017-12-07)18h25m"), "de A en CSF");

  // A name that differs only in case is the same name on Windows.
  const ResultadoRenombre r2 = RenombraResultados(m_dir.path(), QStringLiteral("a"), QStringLiteral("B"));
  // The file in the way this time is CSF/B, which the first rename made out of CSF/A.
  EXPECT_EQ(r2.conflictos, QStringList{QStringLiteral("CSF/a(2017-12-07)18h25m")});
  EXPECT_EQ(Lee("CSF/a(2017-12-07)18h25m"), "de a");
}

TEST_F(Renombre, ElMismoIDNoTocaNada) {
  Crea("AV/A(2017-12-07)18h25m");
  // Planning is separate from renaming: PlaneaRenombre lists what would be done. With equal IDs
  // the plan must be empty, otherwise each file would be set to replace itself.
  EXPECT_TRUE(PlaneaRenombre(m_dir.path(), QStringLiteral("A"), QStringLiteral("A")).renombres.empty());
  EXPECT_TRUE(Existe("AV/A(2017-12-07)18h25m"));
}

// Targets are compared without regard to case, but a file is not a conflict with itself. The 2017
// file becomes A(2017-12-07)18h25m, which matches just its own old name, so it is planned. The
// 2018 target matches a second file that ends in a capital M, so that one is a conflict.
TEST_F(Renombre, UnCambioSoloDeMayusculasNoChocaConSuPropioFichero) {
  Crea("AV/a(2017-12-07)18h25m", "de a");
  Crea("AV/a(2018-01-01)10h00m", "otro de a");
  Crea("AV/A(2018-01-01)10h00M", "ajeno");  // the other one's name in another case
  const PlanRenombre plan = PlaneaRenombre(m_dir.path(), QStringLiteral("a"), QStringLiteral("A"));
  ASSERT_EQ(plan.renombres.size(), 1u);
  EXPECT_EQ(plan.renombres[0].origen, QStringLiteral("a(2017-12-07)18h25m"));
  ASSERT_EQ(plan.conflictos.size(), 1u);
  EXPECT_EQ(plan.conflictos[0].origen, QStringLiteral("a(2018-01-01)10h00m"));
}

// The patients screen of a started administrator.
class PantallaPacientes : public ::testing::Test {
 protected:
  // The patients file has to be written before AdminEnMenu is built, because the start reads it.
  // No doctors file is written, so the start creates one with the password that AdminEnMenu types.
  void SetUp() override {
    QDir().mkpath(m_inst.Resultados());
    ASSERT_TRUE(GrabaPacientes(m_inst.Resultados("Pacientes"),
                               {{"0", "Test", 0}, {"A1", "Ana", 0}, {"B2", "Bea", 0}}));
    m_a = std::make_unique<AdminEnMenu>(m_inst);
    Pincha(m_a->Control(QStringLiteral("LblM0(0)")));
    ASSERT_TRUE(m_a->Control(QStringLiteral("Menu(2)"))->isVisible());
  }
  // Reads the file on disk and not the form's own list, so the tests check what was really stored.
  std::vector<Paciente> Guardados() { return LeePacientes(m_inst.Resultados("Pacientes")).pacientes; }
  QStringList IDsGuardados() {
    QStringList ids;
    for (const Paciente& p : Guardados()) ids << p.id;
    return ids;
  }
  // The month in the file name comes from the fixed clock, 2024-05-14. A test that moves the clock
  // to another month would find no records here.
  std::vector<RegistroCambio> Cambios() { return prueba::RegistrosDe(m_inst.Resultados("Cambio/Cam-2024-05")); }
  QListWidget* Lista() { return m_a->Control<QListWidget>(QStringLiteral("ListPac")); }
  // Finds the row by the ID column, characters 2 to 11 of the line, so that a name containing the
  // ID does not match. The click goes to the viewport, the widget of a list that receives the
  // mouse. FAIL leaves just this helper; the calling test runs on.
  void Elige(const QString& id) {
    for (int i = 0; i < Lista()->count(); ++i)
      if (Lista()->item(i)->text().mid(2, 10).trimmed() == id) {
        QListWidgetItem* item = Lista()->item(i);
        QTest::mouseClick(Lista()->viewport(), Qt::LeftButton, {}, Lista()->visualItemRect(item).center());
        return;
      }
    FAIL() << "no patient " << id.toStdString();
  }
  // Needs a patient picked with Elige first. Both boxes are emptied and typed again, so a caller
  // changing one value must pass the other one unchanged.
  void GuardaEditor(const QString& id, const QString& nombre) {
    prueba::Escribe(m_a->Control(QStringLiteral("DNI0")), id);
    prueba::Escribe(m_a->Control(QStringLiteral("Nombre0")), nombre);
    Pincha(m_a->Control(QStringLiteral("CmdM2(2)")));
  }
  // Declared before m_a so that it is destroyed after it: the form is gone before the installation
  // it works on.
  InstalacionPrueba m_inst;
  std::unique_ptr<AdminEnMenu> m_a;
};

TEST_F(PantallaPacientes, ListaYCabecera) {
  // Ordered by ID the rows are 0, A1, B2. A click on the name head orders them Ana, Bea, Test,
  // which moves patient 0 from first to last.
  ASSERT_EQ(Lista()->count(), 3);
  // The screen's list is narrower than a whole line here: the count ends at
  // the list's last column instead of character 58.
  const QString linea = Lista()->item(1)->text();
  EXPECT_TRUE(linea.startsWith(QStringLiteral("  A1        Ana   "))) << linea.toStdString();
  EXPECT_TRUE(linea.endsWith(QStringLiteral(" 0"))) << linea.toStdString();
  EXPECT_EQ(m_a->Control<QLabel>(QStringLiteral("CabePac(4)"))->text(), QStringLiteral("3 ") + m_a->form().Textos(0));
  Pincha(m_a->Control(QStringLiteral("CabePac(7)")));
  EXPECT_FALSE(m_a->form().ordenadoPorID());
  EXPECT_EQ(Lista()->item(0)->text().mid(2, 2), QStringLiteral("A1"));
  EXPECT_EQ(Lista()->item(2)->text().mid(2, 2), QStringLiteral("0 "));
}

TEST_F(PantallaPacientes, NuevoPacienteLimpiaYCortaElID) {
  struct Caso {
    QString escrito;
    QString guardado;
  };
  // An ID loses its space, and one of eleven characters is cut to its first nine.
  const Caso casos[] = {{QStringLiteral("ab c"), QStringLiteral("abc")},
                        {QStringLiteral("ABCDEFGHIJK"), QStringLiteral("ABCDEFGHI")}};
  for (const Caso& c : casos) {
    Pincha(m_a->Control(QStringLiteral("LblM2(0)")));
    ASSERT_TRUE(m_a->Control(QStringLiteral("Menu(1)"))->isVisible());
    prueba::Escribe(m_a->Control(QStringLiteral("DNI1")), c.escrito);
    prueba::Escribe(m_a->Control(QStringLiteral("Nombre1")), QStringLiteral("Nuevo \"X\""));
    // and the user is told why.
    EXPECT_EQ(m_a->Control<QLabel>(QStringLiteral("Lineas(0)"))->text(), TextoSinComillas(0));
    Pincha(m_a->Control(QStringLiteral("CmdIncluye")));
    EXPECT_TRUE(IDsGuardados().contains(c.guardado)) << c.escrito.toStdString();
    EXPECT_TRUE(m_a->Control(QStringLiteral("Menu(2)"))->isVisible());
  }
  // The double quote was refused as it was typed.
  for (const Paciente& p : Guardados())
    if (p.id == u"abc") {
      EXPECT_EQ(p.nombre, QStringLiteral("Nuevo X"));
    }
  // Each addition leaves one record. With 0, A1 and B2 already there, abc is the fourth patient,
  // and indice counts from 1. The ID is stored coded, hence the decoding before it is compared.
  const auto cambios = Cambios();
  ASSERT_EQ(cambios.size(), 2u);
  EXPECT_EQ(cambios[0].codigo, 1);
  EXPECT_EQ(cambios[0].indice, 4);
  EXPECT_EQ(Descodifica(cambios[0].texto1), QStringLiteral("abc"));
}

TEST_F(PantallaPacientes, IDRepetidoOInvalidoNoSeGuarda) {
  const QByteArray antes = m_inst.Lee(QStringLiteral("Resul/Pacientes"));
  // One ID that is taken, one made up of dots and one empty. The same panel refuses all three, but
  // its LabelN(6) line belongs to the repeated ID alone.
  for (const QString& id : {QStringLiteral("A1"), QStringLiteral("..."), QString()}) {
    Pincha(m_a->Control(QStringLiteral("LblM2(0)")));
    prueba::Escribe(m_a->Control(QStringLiteral("DNI1")), id);
    Pincha(m_a->Control(QStringLiteral("LblIncluye")));
    EXPECT_TRUE(m_a->Control(QStringLiteral("YaEsta2"))->isVisible()) << id.toStdString();
    EXPECT_EQ(m_a->Control(QStringLiteral("LabelN(6)"))->isVisibleTo(m_a->Control(QStringLiteral("YaEsta2"))),
              id == u"A1");
    // Leaves the new-patient screen, so that the next round can open it again from the list.
    Pincha(m_a->Control(QStringLiteral("CmdM1")));
  }
  EXPECT_EQ(m_inst.Lee(QStringLiteral("Resul/Pacientes")), antes);
  EXPECT_TRUE(Cambios().empty());
}

TEST_F(PantallaPacientes, CambioDeNombreYDeID) {
  m_inst.Escribe(QStringLiteral("Resul/AV/A1(2017-12-07)18h25m"), "a");
  m_inst.Escribe(QStringLiteral("Resul/Standard/A1(2017-12-07)18h25m"), "s");
  Elige(QStringLiteral("A1"));
  EXPECT_EQ(m_a->form().idActual(), QStringLiteral("A1"));
  // The first save keeps the ID and changes the name, the second does the reverse, so each gives a
  // record of its own kind: codigo 5 for the name and 8 for the ID.
  GuardaEditor(QStringLiteral("A1"), QStringLiteral("Ana María"));
  Elige(QStringLiteral("A1"));
  GuardaEditor(QStringLiteral("C3"), QStringLiteral("Ana María"));

  EXPECT_EQ(IDsGuardados(), (QStringList{"0", "B2", "C3"}));
  EXPECT_TRUE(m_inst.Existe(QStringLiteral("Resul/AV/C3(2017-12-07)18h25m")));
  EXPECT_TRUE(m_inst.Existe(QStringLiteral("Resul/Standard/C3(2017-12-07)18h25m")));
  EXPECT_EQ(m_a->form().idActual(), QStringLiteral("C3"));
  const auto cambios = Cambios();
  ASSERT_EQ(cambios.size(), 2u);
  EXPECT_EQ(cambios[0].codigo, 5);
  EXPECT_EQ(Descodifica(cambios[0].texto2), QStringLiteral("Ana María"));
  EXPECT_NE(cambios[0].texto3, QStringLiteral("Ana María"));  // the name is not written in clear
  EXPECT_EQ(cambios[1].codigo, 8);
  EXPECT_EQ(Descodifica(cambios[1].texto1), QStringLiteral("C3"));
  // After a plain ID change texto1 holds the new ID, coded, and texto3 the previous one as it is.
  EXPECT_EQ(cambios[1].texto3, QStringLiteral("A1"));
}

TEST_F(PantallaPacientes, UnirDejaUnaEntradaPorIDYNoPisaFicheros) {
  m_inst.Escribe(QStringLiteral("Resul/AV/B2(2017-12-07)18h25m"), "de B2");
  m_inst.Escribe(QStringLiteral("Resul/AV/B2(2018-02-02)08h00m"), "otro de B2");
  m_inst.Escribe(QStringLiteral("Resul/AV/A1(2017-12-07)18h25m"), "de A1");
  // Giving B2 an ID that another patient has opens the question instead of saving.
  Elige(QStringLiteral("B2"));
  GuardaEditor(QStringLiteral("A1"), QStringLiteral("Bea"));
  ASSERT_TRUE(m_a->Control(QStringLiteral("UnePacientes"))->isVisible());
  EXPECT_EQ(IDsGuardados(), (QStringList{"0", "A1", "B2"}));  // nothing stored before the answer
  Pincha(m_a->Control(QStringLiteral("CmdUnePac")));

  const auto guardados = Guardados();
  ASSERT_EQ(guardados.size(), 2u);
  EXPECT_EQ(guardados[1].id, QStringLiteral("A1"));
  // The patient who already had the ID keeps the name: Ana stays, and the Bea typed in the editor
  // is dropped along with the B2 entry.
  EXPECT_EQ(guardados[1].nombre, QStringLiteral("Ana"));
  // Both patients have a file of the same date and time, so that one of B2 cannot take the new
  // name and stays under the old one. The 2018 file has no rival and moves to A1.
  EXPECT_EQ(m_inst.Lee(QStringLiteral("Resul/AV/A1(2017-12-07)18h25m")), "de A1");
  EXPECT_EQ(m_inst.Lee(QStringLiteral("Resul/AV/B2(2017-12-07)18h25m")), "de B2");
  EXPECT_EQ(m_inst.Lee(QStringLiteral("Resul/AV/A1(2018-02-02)08h00m")), "otro de B2");
  // The message names the file that kept its name, and the one in its way.
  EXPECT_EQ(m_a->Control<QLabel>(QStringLiteral("Lineas(0)"))->text(), QStringLiteral("El fichero AV/B2(2017-12-07)18h25m"));
  EXPECT_EQ(m_a->Control<QLabel>(QStringLiteral("Lineas(1)"))->text(), QStringLiteral("conserva su nombre porque ya existe"));
  EXPECT_EQ(m_a->Control<QLabel>(QStringLiteral("Lineas(2)"))->text(), QStringLiteral("AV/A1(2017-12-07)18h25m"));
  prueba::CompruebaAvisoHastaClic(m_a->Control(QStringLiteral("Mensaje")));
  const auto cambios = Cambios();
  ASSERT_EQ(cambios.size(), 1u);
  EXPECT_EQ(cambios[0].codigo, 8);
  // In a union texto3 is the ID that remains, A1, and not the B2 that was given up.
  EXPECT_EQ(cambios[0].texto3, QStringLiteral("A1"));
}

// The question hides the editor under a panel of its own and shows both of
// its lines whole, in either language.
TEST_F(PantallaPacientes, LaPreguntaDeUnionTapaElEditorYSeLeeEntera) {
  // Cancelling at the end of each round stores nothing, so B2 is still in the list for the second
  // language.
  for (int idioma : {0, 1}) {
    m_a->form().ListIdioma_Click(idioma);
    Elige(QStringLiteral("B2"));
    GuardaEditor(QStringLiteral("A1"), QStringLiteral("Bea"));
    QWidget* une = m_a->Control(QStringLiteral("UnePacientes"));
    QWidget* editor = m_a->Control(QStringLiteral("DatosPaciente"));
    ASSERT_TRUE(une->isVisible()) << idioma;
    EXPECT_TRUE(une->geometry().contains(editor->geometry())) << idioma;
    // A child widget that does not fill its background lets what lies beneath show through, so
    // covering the editor's area is not enough by itself.
    EXPECT_TRUE(une->autoFillBackground()) << idioma;
    auto* pregunta = m_a->Control<QLabel>(QStringLiteral("MensaUne"));
    const QStringList lineas = pregunta->text().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lineas.size(), 2) << idioma;
    EXPECT_TRUE(lineas[1].trimmed().startsWith(idioma == 0 ? QStringLiteral("los pacientes") : QStringLiteral("to unite")));
    // The size hint is the room the label needs for its text; a smaller label would cut the
    // question, and the two languages need different widths.
    EXPECT_GE(pregunta->width(), pregunta->sizeHint().width()) << idioma;
    EXPECT_GE(pregunta->height(), pregunta->sizeHint().height()) << idioma;
    EXPECT_TRUE(une->rect().contains(pregunta->geometry())) << idioma;
    Pincha(m_a->Control(QStringLiteral("CmdCancelUne")));
    EXPECT_FALSE(une->isVisible());
  }
}

// What is typed in the boxes of the patient and doctor editors and of the
// new-patient screen is drawn in a colour that can be read on the box.
TEST_F(PantallaPacientes, LoEscritoEnLasCajasSeLee) {
  Elige(QStringLiteral("A1"));
  for (const char* nombre : {"DNI0", "Nombre0", "DNI1", "Nombre1", "DatDoc(0)", "DatDoc(1)", "DatDoc(2)"}) {
    auto* caja = m_a->Control<QLineEdit>(QString::fromLatin1(nombre));
    ASSERT_NE(caja, nullptr) << nombre;
    // The colours come from the palette, so the boxes of screens that are not open, such as the
    // doctor's, can be checked as well.
    const QPalette p = caja->palette();
    EXPECT_GE(prueba::Contraste(p.color(QPalette::Text), p.color(QPalette::Base)), 3.0) << nombre;
  }
}

TEST_F(PantallaPacientes, CancelarLaUnionNoGuardaNada) {
  Elige(QStringLiteral("B2"));
  GuardaEditor(QStringLiteral("A1"), QStringLiteral("Bea"));
  Pincha(m_a->Control(QStringLiteral("CmdCancelUne")));
  EXPECT_EQ(IDsGuardados(), (QStringList{"0", "A1", "B2"}));
  EXPECT_TRUE(Cambios().empty());
}

TEST_F(PantallaPacientes, BorrarQuitaElPacienteActualYGuardaSusResultados) {
  m_inst.Escribe(QStringLiteral("Resul/AV/B2(2017-12-07)18h25m"), "b");
  Elige(QStringLiteral("B2"));
  // Asks whether the label would show if Menu(0) did, since the patients screen is the one open
  // now.
  EXPECT_TRUE(m_a->Control(QStringLiteral("Paciente"))->isVisibleTo(m_a->Control(QStringLiteral("Menu(0)"))));
  Pincha(m_a->Control(QStringLiteral("LblM2(1)")));
  ASSERT_TRUE(m_a->Control(QStringLiteral("FrmBorra"))->isVisible());
  Pincha(m_a->Control(QStringLiteral("CmdBorra")));
  EXPECT_EQ(IDsGuardados(), (QStringList{"0", "A1"}));
  // Deleting removes the entry from the list; the results files stay on disk under the old ID.
  EXPECT_TRUE(m_inst.Existe(QStringLiteral("Resul/AV/B2(2017-12-07)18h25m")));
  EXPECT_TRUE(m_a->form().idActual().isEmpty());
  EXPECT_FALSE(m_a->Control(QStringLiteral("Paciente"))->isVisibleTo(m_a->Control(QStringLiteral("Menu(0)"))));
  ASSERT_EQ(Cambios().size(), 1u);
  EXPECT_EQ(Cambios()[0].codigo, 2);
  // B2 is third of 0, A1, B2, counted from 1 in the list as it was before the deletion.
  EXPECT_EQ(Cambios()[0].indice, 3);

  for (const QString& id : {QStringLiteral("A1"), QStringLiteral("0")}) {
    Elige(id);
    Pincha(m_a->Control(QStringLiteral("LblM2(1)")));
    Pincha(m_a->Control(QStringLiteral("CmdBorra")));
  }
  // With the last patient gone the file still holds its count line. It must not become empty,
  // because a start that finds an empty patients file ends with Error 2.
  EXPECT_EQ(m_inst.Lee(QStringLiteral("Resul/Pacientes")), "0\r\n");
  EXPECT_EQ(m_a->Control<QLabel>(QStringLiteral("CabePac(4)"))->text(), QStringLiteral("0 ") + m_a->form().Textos(0));
}

TEST_F(PantallaPacientes, ImprimeLaLista) {
  prueba::ImpresoraPdf pdf(QStringLiteral("lista.pdf"));
  Elige(QStringLiteral("A1"));
  Pincha(m_a->Control(QStringLiteral("CmdPrintPacientes")));
  // The printer is withdrawn before the text is read from the PDF.
  pdf.Retira();
  const QString texto = pdf.Texto();
  EXPECT_TRUE(texto.contains(QStringLiteral("2024-05-14"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(m_a->Control<QLabel>(QStringLiteral("CabePac(0)"))->text()));
  // Any number of spaces is accepted between the columns, but the count has to be the last thing
  // on its line.
  EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("A1 +Ana +0\\n"))));
  EXPECT_EQ(m_a->form().pacienteElegido() >= 0, true);  // reading the list keeps the choice
}

// Without a printer the message says so, whole and on top, in the middle of
// the window as it is now (it may have been resized since the start).
TEST_F(PantallaPacientes, SinImpresoraElAvisoSeVeEntero) {
  Elige(QStringLiteral("A1"));
  QWidget* mensaje = m_a->Control(QStringLiteral("Mensaje"));
  QWidget* ventana = mensaje->window();
  // Resized after the start and before the click, so a message placed by the window's first size
  // would be off centre.
  ventana->resize(ventana->width() + 400, ventana->height() + 300);
  Pincha(m_a->Control(QStringLiteral("CmdPrintPacientes")));
  ASSERT_TRUE(mensaje->isVisible());
  EXPECT_EQ(mensaje->geometry().center(), ventana->rect().center());
  const QLabel* linea = m_a->Control<QLabel>(QStringLiteral("Lineas(0)"));
  EXPECT_FALSE(linea->text().isEmpty());
  // childAt gives the topmost widget at that point, so the line has to be uncovered and not merely
  // marked visible.
  QWidget* arriba = ventana->childAt(linea->mapTo(ventana, linea->rect().center()));
  EXPECT_TRUE(arriba == mensaje || mensaje->isAncestorOf(arriba));
  prueba::CompruebaAvisoHastaClic(mensaje);
}

// A new ID whose results files exist already: the files in the way keep
// their names and the notice saying so stays until it is read.
TEST_F(PantallaPacientes, ElAvisoDeUnRenombreIncompletoQueda) {
  // No patient has the ID C3, just a leftover file, so no union is asked for. The ID change is
  // stored even though the file of A1 cannot follow it.
  m_inst.Escribe(QStringLiteral("Resul/AV/A1(2017-12-07)18h25m"), "de A1");
  m_inst.Escribe(QStringLiteral("Resul/AV/C3(2017-12-07)18h25m"), "de C3");
  Elige(QStringLiteral("A1"));
  GuardaEditor(QStringLiteral("C3"), QStringLiteral("Ana"));
  EXPECT_EQ(IDsGuardados(), (QStringList{"0", "B2", "C3"}));
  EXPECT_EQ(m_inst.Lee(QStringLiteral("Resul/AV/A1(2017-12-07)18h25m")), "de A1");
  EXPECT_EQ(m_a->Control<QLabel>(QStringLiteral("Lineas(0)"))->text(), QStringLiteral("El fichero AV/A1(2017-12-07)18h25m"));
  prueba::CompruebaAvisoHastaClic(m_a->Control(QStringLiteral("Mensaje")));
}

}  // namespace
}  // namespace zev
