// A Worth run saved, found again in the search and opened, also from the
// menu's list through Enlace; cancelling the search puts the run back with
// its unsaved mark; a file that does not read changes nothing.

#include "FormWorth.h"
#include "BuscaCanceladaPrueba.h"
#include "PruebaAnaglifo.h"

#include "BarraHerramientas.h"
#include "BuscaResultados.h"
#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "PanelPregunta.h"

#include "Comunes.h"
#include "Enlace.h"
#include "Reloj.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::InstalacionPrueba;

const QString kNombre = QStringLiteral("P-7(2026-03-05)09h04m");

class BuscaWorthTest : public prueba::PruebaAnaglifo<FormWorth> {
 protected:
  // A run in automatic mode drifting for `ms`, ended with Esc.
  void Corre(int ms) {
    f().CmdInicio_Click();
    QTest::mouseClick(f().Campo(), Qt::LeftButton, {}, QPoint(40, 40));
    reloj.Avanza(ms);
    f().Mueve_Timer();
    QTest::keyClick(f().Entra(), Qt::Key_Escape);
  }
  void Graba() {
    f().CmdGraba_Click();
    ASSERT_TRUE(f().FrmGraba()->isVisible());
    f().CmdOKGraba_Click();
  }
};

TEST_F(BuscaWorthTest, GrabaBuscaYAbre) {
  Arranca();
  Corre(2000);
  ASSERT_TRUE(f().resultadosSinGrabar());
  const QString mm = f().Resul(0)->text(), dp = f().Resul(1)->text();
  const int s = f().separacion();
  Graba();
  EXPECT_FALSE(f().resultadosSinGrabar());
  const QString ruta = QStringLiteral("Resul/Worth/") + kNombre;
  const QByteArray bytes = inst.Lee(ruta);
  ASSERT_FALSE(bytes.isEmpty());
  EXPECT_TRUE(bytes.startsWith("\"P-7\",\"" + kNombre.toLatin1() + "\",3\r\n")) << bytes.toStdString();
  EXPECT_TRUE(bytes.endsWith("," + QByteArray::number(s) + "\r\n")) << bytes.toStdString();
  EXPECT_TRUE(bytes.contains("= " + mm.toLatin1() + " mm\"\r\n")) << bytes.toStdString();
  EXPECT_TRUE(f().CmdPrograma()->text().endsWith(kNombre));
  // Saving again in the same minute asks before replacing the file.
  Graba();
  EXPECT_EQ(a->preguntas.size(), 1);

  // Erased, then found again: a click on the row shows the file at once.
  f().CmdBorra_Click();
  EXPECT_TRUE(f().Resul(1)->text().isEmpty());
  f().CmdLee_Click();
  ASSERT_TRUE(f().FrmBusca()->isVisible());
  ASSERT_EQ(f().FrmBusca()->ListaFichBusca()->count(), 1);
  f().ListaFichBusca_Click(0);
  EXPECT_EQ(f().Resul(0)->text(), mm);
  EXPECT_EQ(f().Resul(1)->text(), dp);
  f().CmdOKLee_Click();
  EXPECT_FALSE(f().FrmBusca()->isVisible());
  EXPECT_TRUE(f().Campo()->isVisible());
  EXPECT_FALSE(f().resultadosSinGrabar());
  // The search never rewrites a Worth file.
  EXPECT_EQ(inst.Lee(ruta), bytes);
}

TEST_F(BuscaWorthTest, CancelarDevuelveLaCorridaSinGrabar) {
  inst.Escribe(QStringLiteral("Resul/Worth/P-7(2026-03-01)10h00m"),
               "\"P-7\",\"P-7(2026-03-01)10h00m\",3\r\n\"Worth's Lights\"\r\n\"Distance = 14 mm\"\r\n"
               "\"Prism Diopters = 1.25\"\r\n14.33,500,70,40,#FALSE#,30\r\n"
               "250,\"70\",\"0.2\",\"25\",\"2.5\",\"50\",40,200,40,0\r\n86,86,86,180,82,82,70,140,140\r\n"
               "1,0,1,1,1,0,0,40,#FALSE#\r\n14,1.25,210\r\n");
  inst.Escribe(QStringLiteral("Resul/Worth/P-7(2026-03-02)10h00m"), "\"P-7\",\"roto\"\r\n");
  Arranca();
  Corre(3000);
  const QString mm = f().Resul(0)->text(), dp = f().Resul(1)->text();
  const int s = f().separacion();
  f().CmdLee_Click();
  ASSERT_EQ(f().FrmBusca()->ListaFichBusca()->count(), 2);
  // Newest first: the damaged file says so, naming itself, and shows no
  // results, neither the run's nor, after another file, that file's.
  const QString danado = QStringLiteral("P-7(2026-03-02)10h00m");
  for (const int otra : {-1, 1}) {
    if (otra >= 0) {
      f().ListaFichBusca_Click(otra);
      EXPECT_EQ(f().Resul(1)->text(), QStringLiteral("1.25"));
    }
    a->errores.clear();
    f().ListaFichBusca_Click(0);
    ASSERT_EQ(a->errores.size(), 1);
    EXPECT_TRUE(a->errores[0].endsWith(danado)) << a->errores[0].toStdString();
    EXPECT_TRUE(f().Resul(0)->text().isEmpty());
    EXPECT_TRUE(f().Resul(1)->text().isEmpty());
    EXPECT_TRUE(f().FrmBusca()->FileBusca()->text().isEmpty());
    EXPECT_FALSE(f().CmdPrograma()->text().contains(danado));
  }
  f().CmdCancelaBusca_Click();
  EXPECT_EQ(f().Resul(0)->text(), mm);
  EXPECT_EQ(f().Resul(1)->text(), dp);
  EXPECT_EQ(f().separacion(), s);
  EXPECT_TRUE(f().resultadosSinGrabar());
}

// An option toggle and a data field changed by clicks, then a file of
// other settings chosen in the search and the search cancelled: the
// settings on show before the search are back.
TEST_F(BuscaWorthTest, CancelarDevuelveLosAjustesEnPantalla) {
  inst.Escribe(QStringLiteral("Resul/Worth/P-7(2026-03-01)10h00m"),
               "\"P-7\",\"P-7(2026-03-01)10h00m\",3\r\n\"Worth's Lights\"\r\n\"Distance = 14 mm\"\r\n"
               "\"Prism Diopters = 1.25\"\r\n14.33,500,70,40,#FALSE#,30\r\n"
               "250,\"70\",\"0.2\",\"25\",\"2.5\",\"50\",40,200,40,0\r\n86,86,86,180,82,82,70,140,140\r\n"
               "1,0,1,1,1,0,0,40,#FALSE#\r\n14,1.25,210\r\n");
  Arranca();
  QTest::mouseClick(f().conmutadores()->BotonOpcion(FormWorth::Flash), Qt::LeftButton);
  ASSERT_EQ(f().opcion(FormWorth::Flash), 1);
  const QString dato = f().TextoDato(1);
  prueba::SubeDato(f(), 1);
  ASSERT_NE(f().TextoDato(1), dato);
  prueba::CompruebaCancelaBusca(f(), 0, [this] {
    return QStringList{QString::number(f().separacion()), QString::number(f().automatico()),
                       QString::number(f().opcionCirculo()), QString::number(f().distanciaCm()),
                       f().Resul(0)->text(), f().Resul(1)->text()};
  });
}

// A save that fails is told in the language the program runs in, and the
// run stays unsaved.
TEST_F(BuscaWorthTest, UnFalloAlGrabarSeDiceEnSuLenguaYLaCorridaSigueSinGrabar) {
  for (const int lengua : {0, 1}) {
    SCOPED_TRACE(lengua);
    auto comunes = LeeComunes(inst.Pref(QStringLiteral("Comunes")));
    ASSERT_TRUE(comunes);
    comunes->FijaIdioma(lengua);
    ASSERT_TRUE(GrabaComunes(inst.Pref(QStringLiteral("Comunes")), *comunes));
    QDir(inst.Resultados(QStringLiteral("Worth"))).removeRecursively();
    inst.Escribe(QStringLiteral("Resul/Worth"), "un fichero, no una carpeta");
    Arranca();
    Corre(2000);
    Graba();
    ASSERT_EQ(a->errores.size(), 1) << a->errores.join(u'|').toStdString();
    const QString esperado = lengua == 0 ? QStringLiteral("No se puede escribir ") : QStringLiteral("Cannot write ");
    EXPECT_TRUE(a->errores[0].startsWith(QStringLiteral("Error\n") + esperado)) << a->errores[0].toStdString();
    EXPECT_TRUE(f().resultadosSinGrabar());
    a.reset();
    QFile::remove(inst.Ruta(QStringLiteral("Resul/Worth")));
  }
}

TEST_F(BuscaWorthTest, ElMenuAbreUnaCorridaGrabada) {
  inst.Escribe(QStringLiteral("Resul/Worth/P-7(2026-03-01)10h00m"),
               "\"P-7\",\"P-7(2026-03-01)10h00m\",3\r\n\"Worth's Lights\"\r\n\"Distance = 14 mm\"\r\n"
               "\"Prism Diopters = 1.25\"\r\n14.33,500,70,40,#FALSE#,30\r\n"
               "250,\"90\",\"0.2\",\"25\",\"2.5\",\"50\",40,200,40,0\r\n86,86,86,180,82,82,70,140,140\r\n"
               "1,0,1,5,1,0,0,40,#FALSE#\r\n14,1.25,210\r\n");
  GrabaEnlace(inst.Pref(QStringLiteral("Enlace")),
              {QStringLiteral("P-7"), QStringLiteral("P-7(2026-03-01)10h00m"), true, QStringLiteral("V")});
  Arranca();
  EXPECT_EQ(f().TextoDato(0), QStringLiteral("90"));
  EXPECT_EQ(f().Resul(1)->text(), QStringLiteral("1.25"));
  EXPECT_EQ(f().Resul(0)->text().trimmed(), QStringLiteral("14"));
  // An automatic-mode slot of 5 reads as automatic.
  EXPECT_EQ(f().opcion(FormWorth::Auto), 1);
  EXPECT_TRUE(f().CmdPrograma()->text().endsWith(QStringLiteral("P-7(2026-03-01)10h00m")));
  EXPECT_FALSE(f().resultadosSinGrabar());
}

// A damaged file handed over by the menu is named in the message and
// nowhere else: the caption is the program's title over empty results.
TEST_F(BuscaWorthTest, UnFicheroDanadoDelMenuSoloSeNombraEnElAviso) {
  inst.Escribe(QStringLiteral("Resul/Worth/P-7(2026-03-02)10h00m"), "\"P-7\",\"roto\"\r\n");
  GrabaEnlace(inst.Pref(QStringLiteral("Enlace")),
              {QStringLiteral("P-7"), QStringLiteral("P-7(2026-03-02)10h00m"), true, QStringLiteral("V")});
  Arranca();
  ASSERT_EQ(a->errores.size(), 1);
  EXPECT_TRUE(a->errores[0].endsWith(QStringLiteral("P-7(2026-03-02)10h00m")));
  EXPECT_FALSE(f().CmdPrograma()->text().contains(QStringLiteral("2026-03-02")));
  EXPECT_TRUE(f().Resul(0)->text().isEmpty());
  EXPECT_TRUE(f().Resul(1)->text().isEmpty());
  EXPECT_TRUE(f().ficheroResultados().isEmpty());
}

// A file name from the link file that is not one entry of the results
// folder is refused when the run is opened, and a later save of the run
// under that name writes nothing outside the folder.
TEST_F(BuscaWorthTest, UnNombreDelEnlaceNoSaleDeLaCarpeta) {
  for (const char* nombre : {"../fuera", "..", "../../Pref/Comunes"}) {
    SCOPED_TRACE(nombre);
    const QByteArray comunes = inst.Lee(QStringLiteral("Pref/Comunes"));
    GrabaEnlace(inst.Pref(QStringLiteral("Enlace")), {QStringLiteral("P-7"), QString::fromLatin1(nombre), true, QStringLiteral("V")});
    Arranca();
    EXPECT_FALSE(static_cast<FormEjercicio&>(f()).GrabaResultados());
    EXPECT_FALSE(inst.Existe(QStringLiteral("Resul/fuera")));
    EXPECT_EQ(inst.Lee(QStringLiteral("Pref/Comunes")), comunes);
    a.reset();
  }
}

// The ID that reaches the run from the list ends up in later file names:
// one that could not name a file safely is refused and the patient stays.
TEST_F(BuscaWorthTest, ElIDDeLaListaSeCompruebaAntesDeUsarse) {
  const QByteArray cuerpo =
      "3\r\n\"Worth's Lights\"\r\n\"Distance = 14 mm\"\r\n\"Prism Diopters = 1.25\"\r\n14.33,500,70,40,#FALSE#,30\r\n"
      "250,\"70\",\"0.2\",\"25\",\"2.5\",\"50\",40,200,40,0\r\n86,86,86,180,82,82,70,140,140\r\n"
      "1,0,1,1,1,0,0,40,#FALSE#\r\n14,1.25,210\r\n";
  inst.Escribe(QStringLiteral("Resul/Worth/Q-8(2026-03-01)10h00m"), "\"Q-8\",\"Q-8(2026-03-01)10h00m\"," + cuerpo);
  inst.Escribe(QStringLiteral("Resul/Worth/a b(2026-03-02)10h00m"), "\"a b\",\"a b(2026-03-02)10h00m\"," + cuerpo);
  Arranca();
  f().CmdLee_Click();
  f().FrmBusca()->IDBusca()->clear();
  f().CmdIniciaBusca_Click();
  QListWidget* lista = f().FrmBusca()->ListaFichBusca();
  ASSERT_EQ(lista->count(), 2);
  const int seguro = lista->item(0)->text().contains(QStringLiteral("Q-8")) ? 0 : 1;
  f().ListaFichBusca_Click(seguro);
  EXPECT_EQ(f().IDPaciente(), QStringLiteral("Q-8"));
  f().ListaFichBusca_Click(1 - seguro);
  EXPECT_EQ(f().IDPaciente(), QStringLiteral("Q-8"));
}

}  // namespace
// The search hides the preview while it is open; putting it away by any
// button that closes it brings the preview back, and a preview that was
// off before stays off. The preview button still shows it.
TEST_F(BuscaWorthTest, ElPreviewVuelveComoSeCierreLaBusqueda) {
  Arranca();
  const auto pulsa = [&](Boton b) { QTest::mouseClick(f().barra()->BotonDe(b), Qt::LeftButton); };
  for (const Boton cierra : {Boton::Graba, Boton::Prefe, Boton::Borra, Boton::Ayuda, Boton::Lee, Boton::Ajustes}) {
    SCOPED_TRACE(static_cast<int>(cierra));
    ASSERT_TRUE(f().Campo()->isVisible());
    pulsa(Boton::Lee);
    ASSERT_TRUE(f().FrmBusca()->isVisible());
    EXPECT_FALSE(f().Campo()->isVisible());
    pulsa(cierra);
    EXPECT_FALSE(f().FrmBusca()->isVisible());
    EXPECT_TRUE(f().Campo()->isVisible());
    f().OcultaPaneles();
  }
  // With the preview turned off, the search leaves it off as it closes.
  pulsa(Boton::Ajustes);
  ASSERT_FALSE(f().Campo()->isVisible());
  pulsa(Boton::Lee);
  ASSERT_TRUE(f().FrmBusca()->isVisible());
  pulsa(Boton::Graba);
  EXPECT_FALSE(f().FrmBusca()->isVisible());
  EXPECT_FALSE(f().Campo()->isVisible());
}

}  // namespace zev
