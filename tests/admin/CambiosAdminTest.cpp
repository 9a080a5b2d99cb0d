// The change list: the line of each kind of record, month files shown and
// stepped through on the screen, and a month file removed after start-up.

#include "FormAdmin.h"

#include "ListasAdmin.h"
#include "ManejoAdmin.h"

#include "Codificador.h"
#include "Pacientes.h"
#include "RegistroCambios.h"

#include <QDir>
#include <QListWidget>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::AdminEnMenu;
using prueba::InstalacionPrueba;
using prueba::Pincha;

// Checks how a change record becomes one line of text, then drives the change list with clicks
// over month files. LineaCambio takes a function such as this one to name a record's code; this
// one gives an empty name above 8. The screen tests share one fixture: month files are written
// first, the administrator is then started at a chosen time, and the rows are read back from the
// list widget.
QString Nombre(int codigo) { return codigo <= 8 ? QStringLiteral("N%1").arg(codigo) : QString(); }

TEST(LineaCambio, CadaCodigoMuestraSusCampos) {
  const QString clave = CodificaClave(QStringLiteral("ab12"));
  const QString d = QStringLiteral("2024-05-14  10h07m  ");
  struct Caso {
    RegistroCambio r;
    QString detalle;
    QString nombre;
  };
  // Passwords show as a fixed mask, and of these codes only 3 and 7 write the third text; 5 and 8
  // carry one that is left out. For -3 Nombre would give N-3, yet the expected name is empty: a
  // negative code must not reach the line as a name.
  const Caso casos[] = {
      {{"2024-05-14", "10h07m", 0, 0, clave, MascaraClave(), ""}, "**** - ****", "N0"},
      {{"2024-05-14", "10h07m", 1, 4, Codifica("A1"), Codifica("Ana"), ""}, "A1 - Ana", "N1"},
      {{"2024-05-14", "10h07m", 3, 2, Codifica("D3"), MascaraClave(), Codifica("Dra")}, "D3 - **** - Dra", "N3"},
      {{"2024-05-14", "10h07m", 5, 1, Codifica("A1"), Codifica("Eva"), "Eva"}, "A1 - Eva", "N5"},
      {{"2024-05-14", "10h07m", 7, 0, clave, clave, Codifica("x")}, "**** - **** - x", "N7"},
      {{"2024-05-14", "10h07m", 8, 1, Codifica("C3"), Codifica("Ana"), "A1"}, "C3 - Ana", "N8"},
      {{"2024-05-14", "10h07m", 9, 0, clave, clave, ""}, "**** - ****", ""},
      {{"2024-05-14", "10h07m", -3, 0, "", "", ""}, " - ", ""},  // no carrier: nothing to mask
  };
  for (const Caso& c : casos)
    EXPECT_EQ(LineaCambio(c.r, Nombre).toStdString(), (d + c.nombre.leftJustified(25) + c.detalle).toStdString());
  // A name of 25 characters or more is written whole.
  const RegistroCambio r{"2024-05-14", "10h07m", 1, 1, Codifica("A"), Codifica("B"), ""};
  // Padding to 25 never cuts, so 27 letters run straight into the detail with no space between.
  EXPECT_EQ(LineaCambio(r, [](int) { return QString(27, u'n'); }).toStdString(),
            (d + QString(27, u'n') + QStringLiteral("A - B")).toStdString());
}

// Abre must come before Lineas, as m_a is empty until then. m_inst is declared before m_a and so
// outlives the administrator that works on it.
class PantallaCambios : public ::testing::Test {
 protected:
  // The records are dated 2023-12-01 whatever the month in the file's name, so the tests tell
  // months apart by the form's month and the rows listed. A failed ASSERT_TRUE here leaves only
  // this helper, not the test that called it.
  void EscribeMes(const QString& nombre, std::initializer_list<QString> pacientes) {
    const QString ruta = m_inst.Resultados(QStringLiteral("Cambio/") + nombre);
    QDir().mkpath(m_inst.Resultados(QStringLiteral("Cambio")));
    ASSERT_TRUE(CreaFicheroCambios(ruta, QStringLiteral("2023-12-01")));
    for (const QString& id : pacientes)
      ASSERT_TRUE(AnotaCambio(ruta, QStringLiteral("2023-12-01"),
                              {"2023-12-01", "09h00m", 1, 1, Codifica(id), Codifica(QStringLiteral("P")), ""}));
  }
  QStringList Lineas() {
    QStringList r;
    auto* lista = m_a->Control<QListWidget>(QStringLiteral("ListaCambios"));
    for (int i = 0; i < lista->count(); ++i) r << lista->item(i)->text();
    return r;
  }
  void Abre(QDateTime ahora) {
    m_a = std::make_unique<AdminEnMenu>(m_inst, std::move(ahora));
    Pincha(m_a->Control(QStringLiteral("LblM0(4)")));
  }
  InstalacionPrueba m_inst;
  std::unique_ptr<AdminEnMenu> m_a;
};

// The month arrows stand on the dark background beside the title and the
// month, and are drawn in their light colour.
TEST_F(PantallaCambios, LasFlechasDelMesSeLeenComoElTitulo) {
  Abre(QDateTime(QDate(2024, 5, 14), QTime(10, 7)));
  // Reads the colour through the widget's own foreground role, since a label and a button may
  // paint their text with different palette roles.
  const auto tinta = [](QWidget* w) { return w->palette().color(w->foregroundRole()); };
  const QColor titulo = tinta(m_a->Control(QStringLiteral("LbPortada(7)")));
  for (const char* flecha : {"CmdBajaMes", "CmdSubeMes"})
    EXPECT_EQ(tinta(m_a->Control(QString::fromLatin1(flecha))), titulo) << flecha;
}

TEST_F(PantallaCambios, PasaDeMesYSeQuedaDondeNoHayFichero) {
  EscribeMes(QStringLiteral("Cam-2023-12"), {QStringLiteral("Z1"), QStringLiteral("Z2")});
  EscribeMes(QStringLiteral("Cam-2024-01"), {QStringLiteral("E1")});
  Abre(QDateTime(QDate(2024, 1, 20), QTime(8, 0)));
  ASSERT_TRUE(m_a->Control(QStringLiteral("Menu(5)"))->isVisible());
  EXPECT_EQ(Lineas().size(), 1);
  // value(0) gives an empty string for an empty list, where [0] would be out of range.
  EXPECT_TRUE(Lineas().value(0).endsWith(QStringLiteral("E1 - P")));
  auto* mes = m_a->Control<QLabel>(QStringLiteral("LblCambio"));
  EXPECT_EQ(mes->text(), m_a->form().Texto(QStringLiteral("NombresMes"), 1) + QStringLiteral("  2024"));

  Pincha(m_a->Control(QStringLiteral("CmdBajaMes")));
  EXPECT_EQ(m_a->form().anioCambios(), 2023);
  EXPECT_EQ(m_a->form().mesCambios(), 12);
  EXPECT_EQ(Lineas().size(), 2);

  Pincha(m_a->Control(QStringLiteral("CmdBajaMes")));  // no file for November
  EXPECT_EQ(m_a->form().mesCambios(), 12);
  EXPECT_EQ(Lineas().size(), 2);
  EXPECT_TRUE(m_a->Control(QStringLiteral("NoExiste"))->isVisible());
  EXPECT_EQ(mes->text(), m_a->form().Texto(QStringLiteral("NombresMes"), 12) + QStringLiteral("  2023"));

  // One step up from December 2023 must reach January 2024; had the failed step moved the month to
  // November, this would stop at December.
  Pincha(m_a->Control(QStringLiteral("CmdSubeMes")));
  EXPECT_EQ(m_a->form().anioCambios(), 2024);
  EXPECT_EQ(m_a->form().mesCambios(), 1);
}

TEST_F(PantallaCambios, MesBorradoTrasElArranqueSeRehaceConSuFecha) {
  QDir().mkpath(m_inst.Resultados());
  ASSERT_TRUE(GrabaPacientes(m_inst.Resultados("Pacientes"), {{"0", "Test", 0}}));
  Abre(prueba::kAhoraPrueba);
  const QString mes = m_inst.Resultados(QStringLiteral("Cambio/Cam-2024-05"));
  // The test wrote no month file itself, so a successful removal shows that the administrator had
  // made one.
  ASSERT_TRUE(QFile::remove(mes));
  Pincha(m_a->Control(QStringLiteral("CmdM5")));
  Pincha(m_a->Control(QStringLiteral("LblM0(0)")));
  Pincha(m_a->Control(QStringLiteral("LblM2(0)")));
  prueba::Escribe(m_a->Control(QStringLiteral("DNI1")), QStringLiteral("N1"));
  Pincha(m_a->Control(QStringLiteral("CmdIncluye")));

  const auto fichero = LeeFicheroCambios(mes);
  ASSERT_TRUE(fichero);
  EXPECT_EQ(fichero->fechaCreacion, QStringLiteral("2024-05-14"));
  ASSERT_EQ(fichero->registros.size(), 1u);
  EXPECT_EQ(fichero->registros[0].hora, QStringLiteral("10h07m"));
  Pincha(m_a->Control(QStringLiteral("CmdM2(3)")));
  Pincha(m_a->Control(QStringLiteral("LblM0(4)")));
  ASSERT_EQ(Lineas().size(), 1);
  EXPECT_TRUE(Lineas()[0].startsWith(QStringLiteral("2024-05-14  10h07m  ")));
}

}  // namespace
}  // namespace zev
