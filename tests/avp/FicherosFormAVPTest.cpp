// The acuity program's results files through the real form: a run read
// from the search list and saved again, a damaged file, and the end of a
// standard session with its summary.

#include "FormAVP.h"

#include "ArranqueEjercicioPrueba.h"
#include "FicherosAV.h"
#include "PanelProgresoAV.h"

#include "BuscaResultados.h"
#include "ResumenSesion.h"

#include "Reloj.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <QPushButton>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::InstalacionPrueba;
using Arranque = prueba::ArranqueEjercicio<FormAVP>;

// Drives the real form through its click handlers on a test installation and judges it by its
// accessors and by the files it leaves on disk. The link file and the earlier results are written
// first, and the form is started on them afterwards. A clock fixed by the fixture makes the names
// of newly saved files predictable. Saved files are then read back with the same readers the
// program uses, so the checks compare parsed content and not raw bytes.
QByteArray Crlf(const char* texto) { return QByteArray(texto).replace("\n", "\r\n"); }

class FicherosFormAVP : public ::testing::Test {
 protected:
  // The clock is installed by address, so it has to be taken out again before the member goes
  // away; the destructor body runs before members are destroyed, which gives that order.
  FicherosFormAVP() : m_reloj(QDateTime(QDate(2026, 12, 21), QTime(10, 30))) { Reloj::Instala(&m_reloj); }
  ~FicherosFormAVP() override { Reloj::Instala(nullptr); }

  // The first line names patient P01. The second holds the session code and two flags: the first
  // flag opens a session, and with the second one also set the session is a standard one.
  void Enlace(const QByteArray& linea2) {
    m_inst.Escribe("Pref/Enlace", "\"P01\",\"\",#FALSE#\r\n" + linea2 + "\r\n");
  }
  QString AV(const QString& nombre) const { return QDir(m_inst.Resultados()).filePath("AV/" + nombre); }

  // As a fixture member it outlives the forms, which are local to the test bodies.
  RelojFijo m_reloj;
  InstalacionPrueba m_inst;
};

TEST_F(FicherosFormAVP, LeeDeLaListaYGrabaDeNuevo) {
  Enlace("\"A\",#FALSE#,#FALSE#");
  // Opening a file for writing does not create its folder.
  QDir().mkpath(QDir(m_inst.Resultados()).filePath("AV"));
  // Both series have rows, one of contrast and two of power, so the test also shows which of them
  // becomes current.
  const QByteArray potencia = Crlf(
      "\"P01\",\"v2.5P01(2026-01-02)10h00m\",4\n\"T\"\n\"Potencia\"\n\"a\"\n\"b\"\n"
      "\"14.33\",\"30\",\"250\",\"40\",#FALSE#\n1\n\"0.50\",\"0.40\",\"0.60\",\"1.00\"\n"
      "2\n\"0.90\",\"0.80\",\"1.00\",\"-0.50\"\n\"1.00\",\"0.90\",\"1.20\",\"0.00\"\n");
  QFile f(AV("P01(2026-01-02)10h00m"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(potencia);
  // Closed explicitly because f stays in scope, and the bytes must be on disk before the form
  // reads them.
  f.close();
  QFile danado(AV("P01(2026-01-03)10h00m"));
  ASSERT_TRUE(danado.open(QIODevice::WriteOnly));
  // The header promises 7 text lines and one follows.
  danado.write("\"P01\",\"v2.5x\",7\r\n\"T\"\r\n");
  danado.close();

  Arranque a(m_inst);
  ASSERT_TRUE(a.form->arrancado());
  // Drops whatever was reported during start-up, so that the checks below speak of reading alone.
  a.errores.clear();
  a.form->CmdLee_Click();
  const QStringList nombres = a.form->busqueda().Nombres();
  ASSERT_EQ(nombres.size(), 2);
  // The order of the list is not assumed. With exactly two names the damaged file is the other
  // index, 1 - bueno.
  const int bueno = static_cast<int>(nombres.indexOf("P01(2026-01-02)10h00m"));
  a.form->ListaFichBusca_Click(bueno);
  EXPECT_TRUE(a.errores.isEmpty()) << a.errores.join('|').toStdString();
  // The power rows decide, even though the file has a contrast row too.
  EXPECT_EQ(a.form->tipoSerie(), av::TipoSerie::Potencia);
  ASSERT_EQ(a.form->medidas().series[1].filas.size(), 2u);
  EXPECT_FLOAT_EQ(a.form->medidas().series[1].filas[1].av[2], 1.2f);
  // A power series with acuities read from a file has a curve to show.
  EXPECT_TRUE(a.form->CmdCurva()->isEnabled());
  EXPECT_EQ(a.form->medidas().series[0].filas.size(), 1u);
  EXPECT_EQ(a.form->TextoDato(0), "250");
  // Results that come from a file do not count as unsaved.
  EXPECT_FALSE(a.form->resultadosSinGrabar());

  // A damaged file is reported and changes nothing.
  a.form->ListaFichBusca_Click(1 - bueno);
  // Must hold before back() is called on the list.
  ASSERT_FALSE(a.errores.isEmpty());
  EXPECT_TRUE(a.errores.back().contains("Reading data error"));
  EXPECT_EQ(a.form->medidas().series[1].filas.size(), 2u);

  // Composed from the patient and the fixed clock, so the save makes a new file and the one that
  // was read keeps its own.
  const QString nombre = a.form->ComponeNombreFichero();
  EXPECT_EQ(nombre, "P01(2026-12-21)10h30m");
  a.form->CmdOKGraba_Click();
  const auto grabado = av::LeeResultadosAV(QDir(m_inst.Resultados()).filePath("AV"), nombre);
  ASSERT_TRUE(grabado);
  // Both series survive the trip through the form, including the contrast row that was not the
  // current series.
  EXPECT_EQ(grabado->series, av::LeeFicheroAV(potencia)->series);
  EXPECT_EQ(grabado->cabecera, "v2.5" + nombre);
  // The text lines are made anew from the table: title, column heading and one for each of the two
  // power rows. Index 2 is thus the first power row, where the file that was read had just "a".
  ASSERT_EQ(grabado->lineas.size(), 4);
  EXPECT_TRUE(grabado->lineas[2].trimmed().startsWith("-0.50")) << grabado->lineas[2].toStdString();
  EXPECT_EQ(grabado->comun.distancia, "250");
}

TEST_F(FicherosFormAVP, SesionEstandarEscribeElResumenYTermina) {
  // A session in which nothing was measured must still end, but without a summary.
  const struct {
    std::array<double, 3> av;
    bool resumen;
  } casos[] = {{{0.8, 0.63, 1}, true}, {{0, 0, 0}, false}};
  for (const auto& c : casos) {
    // A new installation for each case, so that the summary of the first is not counted in the
    // second.
    InstalacionPrueba inst;
    inst.Escribe("Pref/Enlace", "\"P01\",\"\",#FALSE#\r\n\"B3\",#TRUE#,#TRUE#\r\n");
    Arranque a(inst);
    ASSERT_TRUE(a.form->arrancado());
    ASSERT_TRUE(a.form->sesionEstandar());
    a.form->GrabaStandard(c.av);
    EXPECT_TRUE(a.terminado);
    const QDir standard(QDir(inst.Resultados()).filePath("Standard"));
    // Listing a folder that does not exist gives an empty list, so the case without a summary
    // needs no check for it.
    const QStringList resumenes = standard.entryList(QDir::Files);
    EXPECT_EQ(resumenes.size(), c.resumen ? 1 : 0);
    if (!c.resumen) continue;
    EXPECT_EQ(resumenes.front(), "P01(2026-12-21)10h30mAViB3");
    QFile f(standard.filePath(resumenes.front()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto r = LeeResumen(f.readAll());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->id, "P01");
    EXPECT_EQ(r->fecha, "2026-12-21");
    EXPECT_EQ(r->codigo, "B3");
    ASSERT_EQ(r->lineas.size(), 3u);
    EXPECT_TRUE(r->lineas[0].etiqueta.startsWith("A.V.(")) << r->lineas[0].etiqueta.toStdString();
    // The summary starts with A.O., followed by O.D. and O.I.; hence 1 at index 0 and 0.63 at
    // index 2, although the input order is 0.8, 0.63, 1.
    EXPECT_FLOAT_EQ(r->lineas[0].valor, 1);
    EXPECT_FLOAT_EQ(r->lineas[2].valor, 0.63f);
    const auto resultados = av::LeeResultadosAV(QDir(inst.Resultados()).filePath("AV"), "P01(2026-12-21)10h30m");
    ASSERT_TRUE(resultados);
    ASSERT_EQ(resultados->series[0].size(), 1u);
    // The full results are saved as well as the summary. The three acuities come first and the
    // last text is the key, contrast 1.
    EXPECT_EQ(resultados->series[0][0], (av::TextosFila{"0.80", "0.63", "1.00", "1.00"}));
  }
}

TEST_F(FicherosFormAVP, ProgresoDeLasSesionesDelPaciente) {
  Enlace("\"A\",#FALSE#,#FALSE#");
  const QString carpeta = QDir(m_inst.Resultados()).filePath("AV");
  // Saves a session with a single contrast row; `clave` decides whether it gives a progress point,
  // which needs contrast 1.
  const auto graba = [&](const QString& nombre, double od, double clave) {
    av::TablaMedidas t;
    t.series[0].filas = {{clave, {od, 0.5, 0.6}}};
    const auto comun = av::ComponeComunAV(14.33, 30, 300, 40, false);
    ASSERT_TRUE(av::GrabaResultadosAV(carpeta, nombre, av::ComponeFicheroAV("P01", nombre, {"T", "x Contraste"}, comun, t, 2)));
  };
  graba("P01(2026-01-01)10h00m", 0.3, 1);
  Arranque pocos(m_inst);
  ASSERT_TRUE(pocos.form->arrancado());
  pocos.form->CmdProgreso_Click();
  // One session is not enough to show progress, so the panel stays hidden.
  EXPECT_FALSE(pocos.form->FrmProgresoAV()->isVisible());

  graba("P01(2026-01-02)10h00m", 0.4, 0.5);  // no row of contrast 1: no point
  graba("P01(2026-01-03)10h00m", 0.5, 1);
  graba("P01(2026-01-04)10h00m", 0.6, 1);
  // Another patient's file in the same folder; its 0.9 must not appear in the chart.
  graba("Q02(2026-01-05)10h00m", 0.9, 1);
  Arranque a(m_inst);
  ASSERT_TRUE(a.form->arrancado());
  a.form->CmdProgreso_Click();
  av::PanelProgresoAV* panel = a.form->FrmProgresoAV();
  ASSERT_TRUE(panel->isVisible());
  // Of the five files, one has no point and one is not P01's. The remaining three run from oldest
  // to newest: 0.3, 0.5, 0.6.
  ASSERT_EQ(panel->sesiones().size(), 3u);
  EXPECT_FLOAT_EQ(panel->sesiones().front().valores[0], 0.3f);
  EXPECT_FLOAT_EQ(panel->sesiones().back().valores[0], 0.6f);
  EXPECT_EQ(panel->ListProg()->count(), 3);
  EXPECT_TRUE(panel->ListProg()->item(0)->text().contains("2026-01-01"));
  EXPECT_EQ(panel->LblFicheros(0)->text(), a.form->textos().Idioma(125));
  EXPECT_EQ(panel->LblFicheros(3)->text(), a.form->textos().Idioma(34));
  EXPECT_EQ(panel->LblProg(2)->text(), a.form->textos().Idioma(121));
  // The program title stands upwards between the list and the chart: its
  // ink is taller than wide.
  const QImage imagen = panel->grab().toImage();
  // Grows to the rectangle around the pixels that have exactly the title's colour; blended edge
  // pixels are passed over. Image pixels are used as widget coordinates, which requires a device
  // pixel ratio of 1.
  QRect tinta;
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = panel->ListProg()->geometry().right() + 1; x < panel->Pizarra()->x(); ++x)
      if (QColor(imagen.pixel(x, y)) == QColor(20, 20, 70)) tinta |= QRect(x, y, 1, 1);
  ASSERT_FALSE(tinta.isEmpty());
  EXPECT_GT(tinta.height(), 3 * tinta.width());
  EXPECT_NEAR(tinta.center().y(), panel->Pizarra()->geometry().center().y(), 3);
  // While the panel is open the form works with the contrast series; closing it brings back the
  // earlier one, as the last check shows.
  EXPECT_EQ(a.form->tipoSerie(), av::TipoSerie::Contraste);

  // The point near the left edge falls on the box itself; a click in the middle of a wide check
  // box can miss its active area.
  QTest::mouseClick(panel->ChkProgreso(0), Qt::LeftButton, {}, QPoint(6, 12));
  QTest::mouseClick(panel->ChkProgreso(2), Qt::LeftButton, {}, QPoint(6, 12));
  QTest::mouseClick(panel->ChkProgreso(1), Qt::LeftButton, {}, QPoint(6, 12));  // the last one: O.D. comes back
  EXPECT_EQ(panel->marcadas(), (std::array<bool, 3>{true, false, false}));
  panel->ListProg_Click(1);
  // Clicking a session takes it out of the selection but not out of the list, where its text then
  // starts with blanks.
  EXPECT_FALSE(panel->sesiones()[1].elegida);
  EXPECT_TRUE(panel->ListProg()->item(1)->text().startsWith("  "));
  panel->CmdClose_Click();
  EXPECT_FALSE(panel->isVisible());
  EXPECT_EQ(a.form->tipoSerie(), av::TipoSerie::Potencia);  // as the preferences had it
}

}  // namespace
}  // namespace zev
