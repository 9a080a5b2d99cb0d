// A fixation disparity run saved from the save panel, found again in the
// search and opened; cancelling the search puts the run back; a file that
// does not read changes nothing; an automatic session's results file keeps
// the signed means.

#include "FormDispar.h"
#include "PruebaAnaglifo.h"

#include "Aviso.h"
#include "BuscaResultados.h"
#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "PanelConmutadores.h"
#include "PanelPregunta.h"

#include "Azar.h"
#include "Enlace.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

const QString kNombre = QStringLiteral("P-7(2026-03-05)09h04m");

class BuscaDispar : public prueba::PruebaAnaglifo<FormDispar> {
 protected:
  void SetUp() override {
    PruebaAnaglifo::SetUp();
    Azar::Actual().FijaSemilla(5);
  }
  // A horizontal series of two readings, each the arrow moved right once.
  void Corre() {
    f().panelDatos()->FijaTexto(1, QStringLiteral("2"));
    f().CmdInicio_Click();
    QTest::mouseClick(f().aviso(), Qt::LeftButton, {}, QPoint(20, 20));
    for (int k = 0; k < 2; ++k) {
      Tecla(Qt::Key_Right);
      Tecla(Qt::Key_Return);
      Arranque::Espera([] { return false; }, 30);
    }
    ASSERT_FALSE(f().corriendo());
  }
  QByteArray Fichero() const {
    QFile fichero(QDir(QDir(inst.Resultados()).filePath("Dispar")).filePath(kNombre));
    return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray();
  }
};

TEST_F(BuscaDispar, GrabaBuscaYAbre) {
  Arranca();
  Corre();
  const QString h = f().Resul(0)->text();
  const double suma = f().sumaH();
  QWidget* graba = f().BotonBarra(Boton::Graba);
  QTest::mouseClick(graba, Qt::LeftButton, {}, graba->rect().center());
  ASSERT_TRUE(f().FrmGraba()->isVisible());
  QTest::mouseClick(f().FrmGraba()->BotonOK(), Qt::LeftButton);
  EXPECT_FALSE(f().resultadosSinGrabar());
  const QByteArray bytes = Fichero();
  ASSERT_FALSE(bytes.isEmpty());
  EXPECT_TRUE(bytes.startsWith("\"P-7\",\"")) << bytes.toStdString();
  EXPECT_TRUE(bytes.contains(kNombre.toLatin1() + "\",2\r\n"));
  EXPECT_TRUE(bytes.contains("\"  Horizontal = " + h.toLatin1() + " B ")) << bytes.toStdString();
  EXPECT_TRUE(bytes.contains(" 2 medidas\"\r\n")) << bytes.toStdString();
  EXPECT_TRUE(bytes.contains("\r\n14.33,50,250,102,#FALSE#,1\r\n")) << bytes.toStdString();
  EXPECT_TRUE(bytes.contains("\r\n\"250\",\"50\",\"5\",\"2\",")) << bytes.toStdString();
  // Cleared, then found again: a click on the row shows the file at once.
  f().CmdBorra_Click();
  EXPECT_EQ(f().totalH(), 0);
  f().CmdLee_Click();
  ASSERT_TRUE(f().FrmBusca()->isVisible());
  ASSERT_EQ(f().FrmBusca()->ListaFichBusca()->count(), 1);
  f().ListaFichBusca_Click(0);
  EXPECT_EQ(f().totalH(), 2);
  EXPECT_NEAR(f().sumaH(), suma, 1e-5);
  EXPECT_EQ(f().Resul(0)->text(), h);
  EXPECT_EQ(f().TextoDato(1), QStringLiteral("2"));
  f().CmdOKLee_Click();
  EXPECT_FALSE(f().FrmBusca()->isVisible());
  EXPECT_FALSE(f().resultadosSinGrabar());
}

// The menu's session list hands a file over in Enlace: it opens at start.
TEST_F(BuscaDispar, ElMenuAbreUnFichero) {
  Arranca();
  Corre();
  f().CmdGraba_Click();
  f().CmdOKGraba_Click();
  const QString h = f().Resul(0)->text();
  a.reset();
  GrabaEnlace(inst.Pref(QStringLiteral("Enlace")), {QStringLiteral("P-7"), kNombre, true, QStringLiteral("V")});
  Arranca();
  EXPECT_TRUE(a->errores.isEmpty()) << a->errores.join(u'|').toStdString();
  EXPECT_EQ(f().totalH(), 2);
  EXPECT_EQ(f().Resul(0)->text(), h);
  EXPECT_TRUE(f().CmdPrograma()->text().endsWith(kNombre));
  EXPECT_FALSE(f().resultadosSinGrabar());
}

// Cancel puts back the run on show, unsaved, with its settings.
TEST_F(BuscaDispar, CancelarDevuelveLaCorrida) {
  Arranca();
  Corre();
  f().CmdGraba_Click();
  f().CmdOKGraba_Click();
  f().CmdBorra_Click();
  f().panelDatos()->FijaTexto(0, QStringLiteral("300"));
  f().conmutadores()->FijaValorOpcion(FormDispar::Filtro, 0);
  Corre();
  const double suma = f().sumaH();
  const QString h = f().Resul(0)->text();
  ASSERT_TRUE(f().resultadosSinGrabar());
  f().CmdLee_Click();
  f().ListaFichBusca_Click(0);
  EXPECT_EQ(f().TextoDato(0), QStringLiteral("250"));
  EXPECT_EQ(f().opcion(FormDispar::Filtro), 1);
  f().CmdCancelaBusca_Click();
  EXPECT_FALSE(f().FrmBusca()->isVisible());
  EXPECT_DOUBLE_EQ(f().sumaH(), suma);
  EXPECT_EQ(f().totalH(), 2);
  EXPECT_EQ(f().Resul(0)->text(), h);
  EXPECT_TRUE(f().resultadosSinGrabar());
  EXPECT_EQ(f().TextoDato(0), QStringLiteral("300"));
  EXPECT_EQ(f().opcion(FormDispar::Filtro), 0);
}

// A file cut short: "Error en lectura de datos", and the run on show stays.
TEST_F(BuscaDispar, FicheroCortadoNoCambiaNada) {
  Arranca();
  Corre();
  f().CmdGraba_Click();
  f().CmdOKGraba_Click();
  const QByteArray bytes = Fichero();
  QFile fichero(QDir(QDir(inst.Resultados()).filePath("Dispar")).filePath(kNombre));
  ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
  fichero.write(bytes.left(bytes.lastIndexOf("\r\n", bytes.size() - 3) + 8));
  fichero.close();
  const double suma = f().sumaH();
  f().CmdLee_Click();
  f().ListaFichBusca_Click(0);
  ASSERT_EQ(a->errores.size(), 1);
  EXPECT_TRUE(a->errores[0].startsWith(QStringLiteral("Error en lectura de datos"))) << a->errores[0].toStdString();
  EXPECT_DOUBLE_EQ(f().sumaH(), suma);
  EXPECT_EQ(f().totalH(), 2);
}

// The results file of an automatic session keeps the signed means; the
// summary has their absolute values.
TEST_F(BuscaDispar, SesionAutomaticaGrabaTambienElFichero) {
  GrabaEnlace(inst.Pref(QStringLiteral("Enlace")), {QStringLiteral("P-7"), {}, false, QStringLiteral("X7"), true, true});
  Arranca();
  QTest::mouseClick(f().aviso(), Qt::LeftButton, {}, QPoint(20, 20));
  for (int k = 0; k < 3; ++k) Tecla(Qt::Key_Left);
  Tecla(Qt::Key_Return);
  Arranque::Espera([] { return false; }, 30);
  const double media = f().sumaH();
  Tecla(Qt::Key_Escape);
  ASSERT_TRUE(a->terminado);
  const QByteArray bytes = Fichero();
  ASSERT_FALSE(bytes.isEmpty());
  const auto f2 = dispar::FormatoDispar().Lee(bytes);
  ASSERT_TRUE(f2);
  const dispar::ResultadoDispar& r = dispar::FormatoDispar::DatosDe(*f2);
  EXPECT_EQ(r.totalH, 1);
  EXPECT_NEAR(r.mediaH, media, 1e-5);
  EXPECT_EQ(r.mediaH < 0, media < 0);
}

}  // namespace
}  // namespace zev
