// The vergence test's results on disk, driven as an operator drives them:
// a run saved in the program's own layout and read back, the search's
// preview and Cancel, a damaged file, and an older file opened.

#include "FormVergencias.h"
#include "PruebaAnaglifo.h"

#include "Aviso.h"
#include "BuscaResultados.h"
#include "LienzoEjercicio.h"
#include "PanelPregunta.h"

#include "Decimales.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using namespace vergencias;

class BuscaVergencias : public prueba::PruebaAnaglifo<FormVergencias> {
 protected:
  // One automatic run of the condition on show: a press, ms later the
  // break, Esc.
  void Corre(int ms) {
    f().CmdInicio_Click();
    ASSERT_TRUE(f().corriendo());
    QTest::mouseClick(f().aviso(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseClick(f().Campo(), Qt::LeftButton, {}, QPoint(30, 30));
    reloj.Avanza(ms);
    f().Mueve_Timer();
    QTest::mouseClick(f().Campo(), Qt::LeftButton, {}, QPoint(30, 30));
    Tecla(Qt::Key_Escape);
    ASSERT_FALSE(f().corriendo());
  }
  QString Carpeta() const { return QDir(inst.Resultados()).filePath(QStringLiteral("Vergencias")); }
  QStringList Ficheros() const { return QDir(Carpeta()).entryList(QDir::Files); }
  QByteArray Fichero(const QString& nombre) const {
    QFile fichero(QDir(Carpeta()).filePath(nombre));
    return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray();
  }
  void Escribe(const QString& nombre, const QByteArray& bytes) const {
    QDir().mkpath(Carpeta());
    QFile fichero(QDir(Carpeta()).filePath(nombre));
    ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
    fichero.write(bytes);
  }
  void Graba() {
    QWidget* graba = f().BotonBarra(Boton::Graba);
    QTest::mouseClick(graba, Qt::LeftButton, {}, graba->rect().center());
    ASSERT_TRUE(f().FrmGraba()->isVisible());
    QTest::mouseClick(f().FrmGraba()->BotonOK(), Qt::LeftButton);
  }
};

TEST_F(BuscaVergencias, GrabaEnSuDisposicionYLaLeeDeNuevo) {
  Arranca();
  Corre(1000);
  Corre(1400);
  const QString rotura = f().Resul(1)->text();
  const MedidaCondicion antes = f().medidas()[0];
  Graba();
  EXPECT_FALSE(f().resultadosSinGrabar());
  ASSERT_EQ(Ficheros().size(), 1);
  const QString nombre = Ficheros()[0];
  const QByteArray bytes = Fichero(nombre);
  EXPECT_TRUE(bytes.startsWith("\"P-7\",\"" + nombre.toLatin1() + "\",")) << bytes.toStdString();
  EXPECT_TRUE(bytes.contains("\r\n14.33,50,300,117,#FALSE#,1\r\n")) << bytes.toStdString();
  EXPECT_TRUE(bytes.contains("\r\n#TRUE#,#FALSE#\r\n2,2,2\r\n")) << bytes.toStdString();
  EXPECT_TRUE(bytes.contains("\"-\",\"" + rotura.toLatin1() + "\",")) << bytes.toStdString();
  const auto r = FormatoVergencias().LeeResultado(bytes);
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->viejo);
  EXPECT_NEAR(r->condiciones[0].suma[Rotura], antes.suma[Rotura], 1e-9);
  // Cleared, then found again and opened.
  f().CmdBorra_Click();
  EXPECT_TRUE(f().Resul(1)->text().isEmpty());
  f().CmdLee_Click();
  ASSERT_TRUE(f().FrmBusca()->isVisible());
  ASSERT_EQ(f().FrmBusca()->ListaFichBusca()->count(), 1);
  f().ListaFichBusca_Click(0);
  EXPECT_EQ(f().Resul(1)->text(), rotura);
  f().CmdOKLee_Click();
  EXPECT_FALSE(f().FrmBusca()->isVisible());
  EXPECT_EQ(f().medidas()[0].cuenta, antes.cuenta);
  EXPECT_TRUE(f().hayHorizontales());
  EXPECT_FALSE(f().resultadosSinGrabar());
  EXPECT_TRUE(f().CmdPrograma()->text().endsWith(nombre));
}

// A preview followed by Cancel leaves the run as it was: its values, its
// orientation flags and its unsaved flag.
TEST_F(BuscaVergencias, CancelarDevuelveLaCorrida) {
  Arranca();
  Corre(1000);
  Graba();
  f().CmdBorra_Click();
  Corre(2000);
  const QString rotura = f().Resul(1)->text();
  f().CmdBorra_Click();
  f().FijaOrientacion(1);
  ASSERT_FALSE(f().hayHorizontales());
  ASSERT_FALSE(f().resultadosSinGrabar());
  f().CmdLee_Click();
  f().ListaFichBusca_Click(0);
  EXPECT_TRUE(f().hayHorizontales());
  f().CmdCancelaBusca_Click();
  EXPECT_FALSE(f().hayHorizontales());
  EXPECT_FALSE(f().resultadosSinGrabar());
  EXPECT_TRUE(f().Resul(1)->text().isEmpty());
  EXPECT_NE(rotura, QString());
}

// A file cut short: a message, and nothing on screen changes.
TEST_F(BuscaVergencias, FicheroCortadoNoCambiaNada) {
  Arranca();
  Corre(1000);
  Graba();
  const QString nombre = Ficheros()[0];
  const QByteArray bytes = Fichero(nombre);
  Escribe(nombre, bytes.left(bytes.size() / 2));
  Corre(2000);
  const QString rotura = f().Resul(1)->text();
  const QString distancia = f().TextoDato(0);
  a->errores.clear();
  f().CmdLee_Click();
  f().ListaFichBusca_Click(0);
  EXPECT_EQ(a->errores.size(), 1);
  EXPECT_EQ(f().Resul(1)->text(), rotura);
  EXPECT_EQ(f().TextoDato(0), distancia);
  EXPECT_TRUE(f().resultadosSinGrabar());
}

// An older file shows its horizontal values, one run each, by the base
// words of its filter.
TEST_F(BuscaVergencias, UnFicheroViejoSeAbre) {
  const QString nombre = QStringLiteral("P-7(2020-01-02)10h00m");
  Escribe(nombre, "\"P-7\",\"" + nombre.toLatin1() + "\",1\r\n\"Vergencias fusionales\"\r\n"
               "14.33,50,250,117,#FALSE#,1\r\n"
               "\"250\",\"16\",\"0.1\",\"2.5\",\"40\",\"5\",\"1\",125,230,140\r\n"
               "10,10,10,180,82,82,70,140,140\r\n0,4,1,1,0,1,0,117,#FALSE#\r\n"
               "0,12.5,6\r\n0,-10,4\r\n");
  Arranca();
  f().CmdLee_Click();
  ASSERT_EQ(f().FrmBusca()->ListaFichBusca()->count(), 1);
  f().ListaFichBusca_Click(0);
  f().CmdOKLee_Click();
  const QChar s = SignosActuales().local;
  EXPECT_EQ(f().Resul(0)->text(), QStringLiteral("-"));
  EXPECT_EQ(f().Resul(1)->text(), QStringLiteral("12") + s + u'5' + u' ' + f().PalabraBase(0, 0));
  EXPECT_EQ(f().Resul(4)->text(), QStringLiteral("10") + s + u'0' + u' ' + f().PalabraBase(0, 0));
  EXPECT_TRUE(f().Resul(7)->text().isEmpty());
  EXPECT_EQ(f().TextoDato(0), QStringLiteral("250"));
  EXPECT_EQ(f().medidas()[1].cuenta, (std::array<int, 3>{1, 1, 1}));
  EXPECT_TRUE(f().hayHorizontales());
  EXPECT_FALSE(f().hayVerticales());
}

// The search of every patient brings an older file to the current layout
// from its own values and ID, leaves a damaged one as it is and names it,
// and Cancel gives the run on show back.
TEST_F(BuscaVergencias, LaBusquedaDeTodosReescribe) {
  const QByteArray viejo =
      "\"8\",\"8(2020-01-02)10h00m\",1\r\n\"Vergencias fusionales\"\r\n"
      "14.33,50,250,117,#FALSE#,1\r\n"
      "\"250\",\"16\",\"0.1\",\"2.5\",\"40\",\"5\",\"1\",125,230,140\r\n"
      "10,10,10,180,82,82,70,140,140\r\n0,4,1,1,0,1,0,117,#FALSE#\r\n"
      "0,12.5,6\r\n0,-10,4\r\n";
  const QByteArray malo = "\"9\",\"9(2020-01-01)10h00m\",0\r\n1,2,3\r\n";
  Escribe(QStringLiteral("8(2020-01-02)10h00m"), viejo);
  Escribe(QStringLiteral("9(2020-01-01)10h00m"), malo);
  Arranca();
  Corre(1000);
  const QString rotura = f().Resul(1)->text();
  a->errores.clear();
  f().CmdLee_Click();
  f().FrmBusca()->IDBusca()->clear();
  f().CmdIniciaBusca_Click();
  EXPECT_EQ(Fichero(QStringLiteral("9(2020-01-01)10h00m")), malo);
  ASSERT_FALSE(a->errores.isEmpty());
  EXPECT_TRUE(a->errores.last().contains(QStringLiteral("9(2020-01-01)10h00m")));
  const QByteArray nuevo = Fichero(QStringLiteral("8(2020-01-02)10h00m"));
  EXPECT_TRUE(nuevo.startsWith("\"8\",\"8(2020-01-02)10h00m\",")) << nuevo.toStdString();
  EXPECT_TRUE(nuevo.contains("\r\n14.33,50,250,117,#FALSE#,1\r\n")) << nuevo.toStdString();
  EXPECT_TRUE(nuevo.contains("\r\n#TRUE#,#FALSE#\r\n1,1,1\r\n0,12.5,6\r\n")) << nuevo.toStdString();
  const auto r = FormatoVergencias().LeeResultado(nuevo);
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->viejo);
  EXPECT_EQ(r->condiciones[1].texto[Rotura], QStringLiteral("10") + SignosActuales().local + u'0' + u' ' + f().PalabraBase(0, 0));
  f().CmdCancelaBusca_Click();
  EXPECT_EQ(f().Resul(1)->text(), rotura);
  EXPECT_TRUE(f().resultadosSinGrabar());
}

}  // namespace
}  // namespace zev
