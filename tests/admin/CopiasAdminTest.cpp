// The backup screen: name proposal, backup, restore and its safeguards.

#include "FormAdmin.h"

#include "Contraste.h"
#include "ManejoAdmin.h"
#include "NombresCrudos.h"

#include "Pacientes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMap>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::AdminEnMenu;
using prueba::InstalacionPrueba;
using prueba::Pincha;

// Every file below a folder, by relative path, with its bytes; empty
// folders count as entries of their own.
QMap<QString, QByteArray> Arbol(const QString& carpeta) {
  // A map sorts by path, so two trees compare equal whatever order the iterator returns their
  // entries in.
  QMap<QString, QByteArray> arbol;
  // Hidden brings in names such as .oculto, and AllEntries the folders, without which an empty one
  // would go unnoticed.
  QDirIterator it(carpeta, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString ruta = it.next();
    // Relative paths make the results folder and its backup comparable, though they stand in
    // different places.
    const QString relativa = QDir(carpeta).relativeFilePath(ruta);
    QFile f(ruta);
    // A folder and an unreadable file get a marker for content, so that neither drops out of the
    // comparison.
    arbol.insert(relativa, it.fileInfo().isDir() ? QByteArray("<carpeta>") : (f.open(QIODevice::ReadOnly) ? f.readAll() : "<?>"));
  }
  return arbol;
}

QLabel* Nombre(AdminEnMenu& m) { return m.Control<QLabel>(QStringLiteral("LblDirec(0)")); }

// A failed ASSERT_TRUE returns from this helper only; the calling test goes on.
void AbreCopias(AdminEnMenu& m) {
  Pincha(m.Control(QStringLiteral("LblM0(5)")));
  ASSERT_TRUE(m.Control(QStringLiteral("Menu(7)"))->isVisible());
}

// The plain name and - 1 are taken, so the proposal is - 2 and the next backup - 3. The folders
// are made before the administrator starts.
TEST(Copias, LaPropuestaSigueHastaUnNombreLibre) {
  InstalacionPrueba inst;
  QDir().mkpath(inst.Ruta("BackUp/Resul(2024-05-14)"));
  QDir().mkpath(inst.Ruta("BackUp/Resul(2024-05-14)- 1"));
  AdminEnMenu m(inst);
  AbreCopias(m);
  EXPECT_EQ(m.Control<QListWidget>(QStringLiteral("ListaCopias"))->count(), 2);
  EXPECT_FALSE(m.Control(QStringLiteral("Frame1"))->isVisible());
  Pincha(m.Control(QStringLiteral("CmdCreaCopia")));
  EXPECT_TRUE(m.Control(QStringLiteral("CmdCopiaResul"))->isVisible());
  EXPECT_FALSE(m.Control(QStringLiteral("CmdRecuperaResul"))->isVisible());
  EXPECT_EQ(Nombre(m)->text(), QStringLiteral("Resul(2024-05-14)- 2"));
  // Two presses make two backups, the second under the next free name.
  Pincha(m.Control(QStringLiteral("CmdCopiaResul")));
  Pincha(m.Control(QStringLiteral("CmdCopiaResul")));
  EXPECT_FALSE(m.arranque->terminado);
  EXPECT_TRUE(inst.Existe("BackUp/Resul(2024-05-14)- 2"));
  EXPECT_TRUE(inst.Existe("BackUp/Resul(2024-05-14)- 3"));
  EXPECT_EQ(m.arranque->avisos.size(), 2);
  EXPECT_EQ(m.form().nombresCopia().size(), 4);
}

// Goes through a whole cycle: back up, change the results, refuse the restore once, then accept it
// and compare with the tree taken at the beginning.
TEST(Copias, CopiaYRestauraDevuelvenElMismoArbol) {
  InstalacionPrueba inst;
  // Control bytes, a CR LF pair and a byte above 127 would show up any copying done as text.
  inst.Escribe("Resul/AV/P1(2024-05-01)10h30m", QByteArray("\x01\x02\r\n\xE9", 5));
  inst.Escribe("Resul/Hess/.oculto", "h");
  inst.Escribe("Resul/Notas", "n");
  QDir().mkpath(inst.Ruta("Resul/Vacia"));
  // A name that does not decode, copied from another system.
  ASSERT_TRUE(prueba::EscribeCrudo(inst.Resultados(), "Nota\xE9", "crudo"));
  AdminEnMenu m(inst);
  // Taken after the administrator has started, so that whatever start-up writes into the folder
  // belongs to the expected tree.
  const QMap<QString, QByteArray> antes = Arbol(inst.Resultados());
  AbreCopias(m);
  Pincha(m.Control(QStringLiteral("CmdCreaCopia")));
  Pincha(m.Control(QStringLiteral("CmdCopiaResul")));
  ASSERT_EQ(m.arranque->avisos, QStringList{QStringLiteral("Se ha copiado el directorio de resultados")});
  EXPECT_EQ(Arbol(inst.Ruta("BackUp/Resul(2024-05-14)")), antes);
  // Arbol holds names as QString, so the undecodable one is looked up by its raw bytes.
  EXPECT_EQ(prueba::LeeCrudo(inst.Ruta("BackUp/Resul(2024-05-14)"), "Nota\xE9"), QByteArray("crudo"));

  // Changes made after the backup: a new test folder, a changed and a
  // removed file, and another patient.
  inst.Escribe("Resul/CSF/P1(2024-05-14)11h00m", "nuevo");
  inst.Escribe("Resul/Notas", "cambiada");
  QFile::remove(inst.Resultados("AV/P1(2024-05-01)10h30m"));
  ASSERT_TRUE(GrabaPacientes(inst.Resultados("Pacientes"), {{"0", "Test"}, {"Z9", "Otro"}}));

  Pincha(m.Control(QStringLiteral("CmdRecuperaCopia")));
  auto* recupera = m.Control(QStringLiteral("CmdRecuperaResul"));
  EXPECT_TRUE(recupera->isVisible());
  EXPECT_FALSE(recupera->isEnabled());
  EXPECT_TRUE(m.Control(QStringLiteral("LblDirec(2)"))->isVisible());
  auto* lista = m.Control<QListWidget>(QStringLiteral("ListaCopias"));
  ASSERT_EQ(lista->count(), 1);
  // visualItemRect gives viewport coordinates, so the click has to go to the viewport and not to
  // the list itself.
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
  ASSERT_EQ(Nombre(m)->text(), QStringLiteral("Resul(2024-05-14)"));
  ASSERT_TRUE(recupera->isEnabled());

  // A refused question must leave the newer files in place.
  m.arranque->respuestaConfirma = false;
  Pincha(recupera);
  EXPECT_EQ(inst.Lee("Resul/CSF/P1(2024-05-14)11h00m"), "nuevo");

  m.arranque->respuestaConfirma = true;
  Pincha(recupera);
  EXPECT_EQ(m.arranque->preguntas.size(), 2);
  // Equality of the whole trees also means that the file added after the backup is gone: restoring
  // replaces the folder and does not merge into it.
  EXPECT_EQ(Arbol(inst.Resultados()), antes);
  ASSERT_EQ(m.arranque->avisos.size(), 2);
  EXPECT_TRUE(m.arranque->avisos[1].startsWith(QStringLiteral("Resultados leidos de: ") + inst.Ruta("BackUp/Resul(2024-05-14)")));
  // The replaced folder is kept as a backup of its own, and the
  // administrator holds the restored patients.
  EXPECT_EQ(inst.Lee("BackUp/Resul(2024-05-14)- 1/CSF/P1(2024-05-14)11h00m"), "nuevo");
  // The two are the original backup and the folder just replaced.
  EXPECT_EQ(m.form().nombresCopia().size(), 2);
  ASSERT_EQ(m.form().pacientes().size(), 1u);
  EXPECT_EQ(m.form().pacientes()[0].id, QStringLiteral("0"));
}

TEST(Copias, SoloSeRestauraUnaCopiaDeLaLista) {
  InstalacionPrueba inst;
  inst.Escribe("Resul/Notas", "actual");
  inst.Escribe("Fuera/Notas", "de fuera");
  AdminEnMenu m(inst);
  AbreCopias(m);
  Pincha(m.Control(QStringLiteral("CmdRecuperaCopia")));
  // Fuera exists beside the backups' folder, so a missing folder cannot be what stops the first
  // name.
  for (const QString& nombre : {QStringLiteral("../Fuera"), QStringLiteral("")}) {
    Nombre(m)->setText(nombre);
    // The handler is called directly because the name was put in the label and not chosen in the
    // list, which is what enables the button.
    m.form().CmdRecuperaResul_Click();
  }
  EXPECT_TRUE(m.arranque->preguntas.isEmpty());
  EXPECT_EQ(inst.Lee("Resul/Notas"), "actual");
}

// A failed backup is told in the program's language.
TEST(Copias, UnFalloSeDiceEnLaLenguaDelPrograma) {
  const std::pair<int, const char*> casos[] = {{0, "existe y no es una carpeta"}, {1, "exists and is not a folder"}};
  for (const auto& [idioma, texto] : casos) {
    InstalacionPrueba inst;
    inst.Escribe("Resul/Notas", "actual");
    inst.Escribe("Pref/Comunes", QStringLiteral("\"102\",\"57\",#FALSE#,%1,\"\"\r\n0,60,1,50,900,500\r\n\"\"\r\n")
                                     .arg(idioma)
                                     .toLatin1());
    AdminEnMenu m(inst);
    AbreCopias(m);
    // The backups' folder is a file.
    QDir(inst.Ruta(QStringLiteral("BackUp"))).removeRecursively();
    // A file where the backups' folder should be makes the copy fail; the swap waits until the
    // screen is open.
    inst.Escribe("BackUp", "un fichero");
    m.form().CmdCopiaResul_Click();
    ASSERT_EQ(m.arranque->errores.size(), 1) << idioma;
    EXPECT_TRUE(m.arranque->errores[0].contains(QString::fromUtf8(texto))) << m.arranque->errores[0].toStdString();
    // The failure must not touch the results.
    EXPECT_EQ(inst.Lee("Resul/Notas"), "actual");
  }
}

// On the frames' darkest colour the name, the list's title and the buttons'
// captions can be read.
TEST(Copias, LosMarcosSeLeen) {
  InstalacionPrueba inst;
  AdminEnMenu m(inst);
  AbreCopias(m);
  Pincha(m.Control(QStringLiteral("CmdCreaCopia")));
  for (const char* marco : {"Frame1", "Frame2"}) {
    const QPalette p = m.Control(QString::fromLatin1(marco))->palette();
    EXPECT_GE(prueba::Contraste(p.color(QPalette::WindowText), p.color(QPalette::Window)), 3.0) << marco;
  }
  const QPalette nombre = Nombre(m)->palette();
  EXPECT_GE(prueba::Contraste(nombre.color(QPalette::WindowText), nombre.color(QPalette::Window)), 3.0);
  // A button draws its caption with the button roles of the palette, not the window roles used for
  // the frames.
  const QPalette graba = m.Control(QStringLiteral("CmdCopiaResul"))->palette();
  EXPECT_GE(prueba::Contraste(graba.color(QPalette::ButtonText), graba.color(QPalette::Button)), 3.0);
}

}  // namespace
}  // namespace zev
