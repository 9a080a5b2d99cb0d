// The self-test of a standard session on the real form: the notice, the
// rows answered with real key events, the arrow on the chart, and the end
// that writes the summary and the results file.

#include "FormAVP.h"

#include "ArranqueEjercicioPrueba.h"
#include "AvisoAutoTestAV.h"
#include "FicherosAV.h"

#include "CajaEntrada.h"
#include "CuadroFinal.h"
#include "DiscoLleno.h"
#include "LienzoEjercicio.h"
#include "ResumenSesion.h"

#include "EtiquetaClic.h"
#include "Reloj.h"
#include "Twips.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::InstalacionPrueba;
using Arranque = prueba::ArranqueEjercicio<FormAVP>;

void Teclea(FormAVP& f, QChar c) { QTest::keyClick(f.Entra(), Qt::Key(Qt::Key_A + (c.toUpper().unicode() - u'A'))); }

// Answers the row on show with `bien` of its letters right.
void RespondeFila(FormAVP& f, int bien) {
  const QString letras = f.dibujo().letras;
  for (int i = 0; i < letras.size(); ++i) {
    const QChar mal = letras[i] == u'Z' ? u'Y' : u'Z';
    Teclea(f, i < bien ? letras[i] : mal);
  }
}

TEST(AutoTestFormAVP, SesionEstandarCompleta) {
  RelojFijo reloj(QDateTime(QDate(2026, 12, 21), QTime(10, 30)));
  Reloj::Instala(&reloj);
  InstalacionPrueba inst;
  inst.Escribe("Pref/Enlace", "\"P01\",\"\",#FALSE#\r\n\"B3\",#TRUE#,#TRUE#\r\n");
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  // A standard session starts the self-test by itself.
  ASSERT_TRUE(a.form->Maviso());
  EXPECT_TRUE(a.form->cartaActiva());
  EXPECT_TRUE(a.form->Maviso()->isVisible());
  EXPECT_TRUE(a.form->Maviso()->Tape(0)->isVisible());
  EXPECT_TRUE(a.form->Maviso()->LblAviso(1)->text().contains("derecho")) << a.form->Maviso()->LblAviso(1)->text().toStdString();
  EXPECT_NEAR(a.form->tablaAV().Fila(4).av, 0.4, 1e-9);

  QTest::mouseClick(a.form->Maviso(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(a.form->Maviso()->isVisible());
  ASSERT_EQ(a.form->dibujo().letras.size(), 5);
  EXPECT_EQ(a.form->autoTest().fila(), 4);
  // One letter: the arrow stands under the second.
  Teclea(*a.form, a.form->dibujo().letras[0]);
  EXPECT_EQ(a.form->autoTest().posicion(), 2);
  const double tpp = TwipsPorPixelPantalla();
  const double y = (a.form->dibujo().puntaFlecha + 0.6 * ATwips(a.form->Campo()->height())) / 2;
  EXPECT_EQ(QColor(a.form->ImagenCampo().pixel(int(a.form->dibujo().centrosX[1] / tpp), int(y / tpp))), QColor(255, 0, 0));
  QTest::keyClick(a.form->Entra(), Qt::Key_Backspace);
  EXPECT_EQ(a.form->autoTest().posicion(), 1);

  while (a.form->autoTest().ojo() == 0) RespondeFila(*a.form, 5);
  EXPECT_DOUBLE_EQ(a.form->autoTest().resultados()[0], 1.2);
  EXPECT_TRUE(a.form->Maviso()->Tape(1)->isVisible());
  QTest::keyClick(a.form->Entra(), Qt::Key_F5);  // any key starts the eye
  // The chart names the eye under test.
  EXPECT_EQ(a.form->LabelOjo()->text(), "O.I.");
  RespondeFila(*a.form, 2);
  RespondeFila(*a.form, 2);
  EXPECT_DOUBLE_EQ(a.form->autoTest().resultados()[1], 0.26);
  a.form->IniciaOjo();
  EXPECT_EQ(a.form->LabelOjo()->text(), "A.O.");
  QTest::keyClick(a.form->Entra(), Qt::Key_Space);
  QTest::keyClick(a.form->Entra(), Qt::Key_Space);
  ASSERT_TRUE(a.form->autoTest().avisoResultados());
  EXPECT_TRUE(a.form->Maviso()->LblAviso(7)->isVisible());
  EXPECT_FALSE(a.terminado);

  QTest::mouseClick(a.form->Maviso()->Aviso(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(a.terminado);
  const QDir standard(QDir(inst.Resultados()).filePath("Standard"));
  ASSERT_EQ(standard.entryList(QDir::Files), QStringList{"P01(2026-12-21)10h30mAViB3"});
  QFile f(standard.filePath("P01(2026-12-21)10h30mAViB3"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const auto r = LeeResumen(f.readAll());
  ASSERT_TRUE(r);
  ASSERT_EQ(r->lineas.size(), 3u);
  EXPECT_FLOAT_EQ(r->lineas[0].valor, 0);    // A.O.
  EXPECT_FLOAT_EQ(r->lineas[1].valor, 1.2f);  // O.D.
  EXPECT_FLOAT_EQ(r->lineas[2].valor, 0.26f);
  const auto resultados = av::LeeResultadosAV(QDir(inst.Resultados()).filePath("AV"), "P01(2026-12-21)10h30m");
  ASSERT_TRUE(resultados);
  EXPECT_EQ(resultados->series[0], (std::vector<av::TextosFila>{{"1.20", "0.26", "0.00", "1.00"}}));
  Reloj::Instala(nullptr);
}

// Esc and a click on the field's top-left corner both end the chart; in a
// standard session that stores what the self-test has so far and ends.
TEST(AutoTestFormAVP, EscOEsquinaEnSesionEstandarGuardaYTermina) {
  for (const bool esquina : {false, true}) {
    InstalacionPrueba inst;
    inst.Escribe("Pref/Enlace", "\"P01\",\"\",#FALSE#\r\n\"B3\",#TRUE#,#TRUE#\r\n");
    Arranque a(inst);
    ASSERT_TRUE(a.form->arrancado());
    a.form->IniciaOjo();
    RespondeFila(*a.form, 5);
    if (esquina) QTest::mouseClick(a.form->Campo(), Qt::LeftButton, {}, QPoint(3, 3));
    else QTest::keyClick(a.form->Entra(), Qt::Key_Escape);
    EXPECT_TRUE(a.terminado) << esquina;
    const QDir standard(QDir(inst.Resultados()).filePath("Standard"));
    ASSERT_EQ(standard.entryList(QDir::Files).size(), 1) << esquina;
    QFile f(standard.filePath(standard.entryList(QDir::Files).front()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FLOAT_EQ(LeeResumen(f.readAll())->lineas[1].valor, 0.4f) << esquina;
  }
}

// On a full disk the self-test's results are kept: the failure is told,
// the table stays on show unsaved and the program open; once there is room,
// leaving asks, and Yes writes the results file and the summary and ends.
TEST(AutoTestFormAVP, SesionEstandarEnDiscoLlenoGuardaLaMedidaHastaQueHaySitio) {
  RelojFijo reloj(QDateTime(QDate(2026, 12, 21), QTime(10, 30)));
  Reloj::Instala(&reloj);
  InstalacionPrueba inst;
  inst.Escribe("Pref/Enlace", "\"P01\",\"\",#FALSE#\r\n\"B3\",#TRUE#,#TRUE#\r\n");
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  a.form->IniciaOjo();
  RespondeFila(*a.form, 5);
  const QDir standard(QDir(inst.Resultados()).filePath("Standard"));
  const int salida = prueba::EnDiscoLleno(16, [&] {
    QTest::keyClick(a.form->Entra(), Qt::Key_Escape);
    int fallos = 0;
    if (a.terminado) fallos |= 1;
    if (a.errores.size() != 1 || !a.errores[0].contains("No se puede escribir")) fallos |= 2;
    if (!a.form->resultadosSinGrabar() || !a.form->FrmResulAV()->isVisible()) fallos |= 4;
    if (!standard.entryList(QDir::Files).isEmpty()) fallos |= 8;
    prueba::HazSitio();
    QTest::mouseClick(a.form->BotonBarra(Boton::Vuelve), Qt::LeftButton, {}, QPoint(5, 5));
    if (!a.form->cuadroFinal()->isVisible()) fallos |= 16;
    QTest::mouseClick(a.form->cuadroFinal()->BotonSi(), Qt::LeftButton, {}, QPoint(5, 5));
    if (!a.terminado || a.errores.size() != 1) fallos |= 32;
    if (fallos) std::fprintf(stderr, "%s\n", qPrintable(a.errores.join(u'|')));
    return fallos;
  });
  EXPECT_EQ(salida, 0);
  EXPECT_EQ(standard.entryList(QDir::Files), QStringList{"P01(2026-12-21)10h30mAViB3"});
  const auto resultados = av::LeeResultadosAV(QDir(inst.Resultados()).filePath("AV"), "P01(2026-12-21)10h30m");
  ASSERT_TRUE(resultados);
  EXPECT_EQ(resultados->series[0].size(), 1u);
  Reloj::Instala(nullptr);
}

TEST(AutoTestFormAVP, SaltarTodosSinSesionEstandarMuestraLaTabla) {
  InstalacionPrueba inst;
  inst.Escribe("Pref/Enlace", "\"P01\",\"\",#FALSE#\r\n\"B3\",#TRUE#,#FALSE#\r\n");
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  a.form->CmdInicio_Click();
  for (int i = 0; i < 3; ++i) QTest::mouseClick(a.form->Maviso()->CmdSalta(), Qt::LeftButton);
  EXPECT_FALSE(a.form->Maviso()->isVisible());
  EXPECT_FALSE(a.form->Campo()->isVisible());
  EXPECT_TRUE(a.form->FrmResulAV()->isVisible());
  EXPECT_TRUE(a.form->resultadosSinGrabar());
  EXPECT_FALSE(a.terminado);
}

}  // namespace
}  // namespace zev
