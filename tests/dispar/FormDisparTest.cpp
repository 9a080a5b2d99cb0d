// The fixation disparity test driven as an operator drives it, headless:
// the first start with its defaults, series by keys and by the mouse in one
// and two orientations, the results in both units with the base direction,
// the flash re-armed by a key, and an automatic session that writes its
// summary and ends.

#include "FormDispar.h"
#include "PruebaAnaglifo.h"

#include "Aviso.h"
#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "Parpadeo.h"
#include "Prismas.h"
#include "ResumenSesion.h"

#include "Azar.h"
#include "Enlace.h"
#include "Twips.h"

#include <QDir>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace zev {
namespace {

class Dispar : public prueba::PruebaAnaglifo<FormDispar> {
 protected:
  void SetUp() override {
    PruebaAnaglifo::SetUp();
    Azar::Actual().FijaSemilla(11);
  }
  // A series of `n` presentations in orientation `o`, started from the
  // toolbar through the instruction screen.
  void IniciaSerie(int n, int o) {
    f().panelDatos()->FijaTexto(1, QString::number(n));
    f().conmutadores()->FijaValorOpcion(FormDispar::Orientacion, o);
    f().CmdInicio_Click();
    ASSERT_TRUE(f().aviso()->isVisible());
    QTest::mouseClick(f().aviso(), Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_TRUE(f().corriendo());
  }
  // Waits for the pause between two presentations to pass.
  void Pausa() {
    Arranque::Espera([&] { return false; }, 30);
  }
};

TEST_F(Dispar, PrimerArranqueConLosValoresPorDefecto) {
  QFile::remove(inst.Pref(QStringLiteral("PrefeDispar")));
  Arranca();
  EXPECT_TRUE(a->errores.isEmpty()) << a->errores.join(u'|').toStdString();
  const QStringList esperados = {"250", "36", "50", "5", "2.5", "50", "40", "106"};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(f().TextoDato(k), esperados[k]) << k;
  EXPECT_EQ(f().opcion(FormDispar::Orientacion), 0);
  EXPECT_EQ(f().opcion(FormDispar::Filtro), 1);
  EXPECT_EQ(f().opcion(FormDispar::SonidoOpcion), 1);
  EXPECT_EQ(f().opcion(FormDispar::Leyendas), 0);
  EXPECT_EQ(f().opcion(FormDispar::Flash), 0);
  // Colours from lines 1 to 3 of Color0.
  EXPECT_EQ(f().coloresEnUso(), (FilaColores{20, 20, 20, 200, 0, 0, 0, 200, 0}));
  EXPECT_TRUE(f().Campo()->isVisible());
  Arranque::Espera([&] { return inst.Existe(QStringLiteral("Pref/PrefeDispar")); }, 3000);
  EXPECT_TRUE(inst.Lee(QStringLiteral("Pref/PrefeDispar"))
                  .startsWith("\"P-7\"\r\n\"250\",\"50\",\"5\",\"36\",\"2.5\",\"50\",\"40\",\"106\",100,70\r\n"
                              "\"20\",\"20\",\"20\",\"200\",\"0\",\"0\",\"0\",\"200\",\"0\"\r\n"));
}

TEST_F(Dispar, SinColor0LosColoresPorDefectoYUnAviso) {
  QFile::remove(inst.Pref(QStringLiteral("Color0")));
  Arranca();
  EXPECT_EQ(a->errores.size(), 1);
  EXPECT_EQ(f().coloresEnUso(), (FilaColores{86, 86, 86, 180, 82, 82, 70, 140, 140}));
}

// A damaged file: the defaults, and the file kept aside; a rate of 0 from
// a file is held to its row's limits.
TEST_F(Dispar, FicheroDanadoYPulsosCero) {
  inst.Escribe(QStringLiteral("Pref/PrefeDispar"), "\"x\"\r\n\"250\",\"50\"\r\n");
  Arranca();
  EXPECT_EQ(f().TextoDato(1), QStringLiteral("36"));
  a.reset();
  QByteArray cero = dispar::BytesFicheroDispar(dispar::DefectoDispar());
  cero.replace("\"2.5\"", "\"0\"");
  inst.Escribe(QStringLiteral("Pref/PrefeDispar"), cero);
  Arranca();
  EXPECT_EQ(f().TextoDato(4), QStringLiteral("1"));
}

// Horizontal, N = 3: three Enter presses end the series; the arrow moved
// by the arrow keys reads its offset, the counter steps 0/3, 1/3, 2/3.
TEST_F(Dispar, SerieHorizontalPorTeclado) {
  Arranca();
  IniciaSerie(3, 0);
  const auto& e = *f().escala();
  double suma = 0;
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(f().Cuenta()->text(), QStringLiteral("%1/3").arg(k));
    EXPECT_TRUE(f().faseHorizontal());
    const double ax = f().posicion().ax;
    Tecla(Qt::Key_Right);
    EXPECT_NEAR(f().posicion().ax, ax + 10000 * e.kH, 1e-9);
    // The keypad's 4 is not the main row's 4.
    QTest::keyClick(f().Entra(), Qt::Key_4, Qt::KeypadModifier);
    EXPECT_NEAR(f().posicion().ax, ax + 10000 * e.kH, 1e-9);
    Tecla(Qt::Key_6);
    suma += (f().posicion().ax - f().posicion().cx) * e.kH;
    Tecla(Qt::Key_Return);
    Pausa();
  }
  EXPECT_FALSE(f().corriendo());
  EXPECT_EQ(f().totalH(), 3);
  EXPECT_EQ(f().totalV(), 0);
  EXPECT_NEAR(f().sumaH(), suma, 1e-9);
  EXPECT_EQ(f().Resul(2)->text(), QStringLiteral("3"));
  EXPECT_EQ(f().Resul(0)->text(), TextoNumero(RedondeaDecimales(std::abs(suma / 3), 2)).trimmed());
  EXPECT_TRUE(f().Resul(3)->text().isEmpty());
  EXPECT_TRUE(f().resultadosSinGrabar());
}

// Both orientations, N = 2: four confirmations by the mouse, horizontal
// first in each presentation, the pointer placing the active arrow.
TEST_F(Dispar, SerieEnAmbasOrientacionesConElRaton) {
  Arranca();
  IniciaSerie(2, 2);
  const auto& e = *f().escala();
  for (int k = 0; k < 2; ++k) {
    ASSERT_TRUE(f().faseHorizontal());
    const dispar::Posicion p = f().posicion();
    const QPoint derecha(APixeles(p.cx) + 4, APixeles(p.cy));
    QTest::mouseMove(f().Campo(), derecha);
    EXPECT_NEAR(f().posicion().ax, ATwips(derecha.x()), 1e-9);
    QTest::mouseClick(f().Campo(), Qt::LeftButton, {}, derecha);
    ASSERT_FALSE(f().faseHorizontal());
    const QPoint arriba(APixeles(p.cx), APixeles(p.cy) - 3);
    QTest::mouseMove(f().Campo(), arriba);
    QTest::mouseClick(f().Campo(), Qt::LeftButton, {}, arriba);
    Pausa();
  }
  EXPECT_FALSE(f().corriendo());
  EXPECT_EQ(f().totalH(), 2);
  EXPECT_EQ(f().totalV(), 2);
  EXPECT_GT(f().sumaH(), 0);
  EXPECT_GT(f().sumaV(), 0);
  (void)e;
}

// Esc ends at once and keeps the readings taken; a second series adds to
// the first until the results are cleared.
TEST_F(Dispar, EscTerminaYOtraSerieSuma) {
  Arranca();
  IniciaSerie(5, 0);
  Tecla(Qt::Key_Return);
  Pausa();
  Tecla(Qt::Key_Escape);
  EXPECT_FALSE(f().corriendo());
  EXPECT_EQ(f().totalH(), 1);
  const double primera = f().sumaH();
  IniciaSerie(1, 0);
  Tecla(Qt::Key_Return);
  Pausa();
  EXPECT_EQ(f().totalH(), 2);
  EXPECT_NE(f().sumaH(), primera);
  f().CmdBorra_Click();
  EXPECT_EQ(f().totalH(), 0);
  EXPECT_TRUE(f().Resul(0)->text().isEmpty());
}

// The units switch and the base direction as the colours and settings
// give it; showing the results again changes nothing.
TEST_F(Dispar, ResultadosEnAmbasUnidadesYBase) {
  Arranca();
  IniciaSerie(1, 0);
  const dispar::Posicion p = f().posicion();
  QTest::mouseMove(f().Campo(), QPoint(APixeles(p.cx) + 20, APixeles(p.cy)));
  QTest::mouseClick(f().Campo(), Qt::LeftButton, {}, QPoint(APixeles(p.cx) + 20, APixeles(p.cy)));
  Pausa();
  ASSERT_EQ(f().totalH(), 1);
  const double media = f().sumaH();
  ASSERT_GT(media, 0);
  // Dark background, red arrow (0), filter 1: not equal, "B Ext".
  EXPECT_EQ(f().LblDispar(0)->text(), QStringLiteral("B Ext"));
  f().conmutadores()->FijaValorOpcion(FormDispar::Filtro, 0);
  f().MuestraResultados();
  EXPECT_EQ(f().LblDispar(0)->text(), QStringLiteral("B Int"));
  EXPECT_EQ(f().totalH(), 1);
  f().LblResultados_Click();
  EXPECT_TRUE(f().enMinutos());
  EXPECT_EQ(f().Resul(0)->text(),
            TextoNumero(RedondeaDecimales(PasaAMinutos(static_cast<float>(media)), 1)).trimmed() + u'\'');
  f().LblResultados_Click();
  EXPECT_EQ(f().Resul(0)->text(), TextoNumero(RedondeaDecimales(media, 2)).trimmed());
  EXPECT_EQ(f().totalH(), 1);
}

// The flash: in mode 1 with the red arrow the arrow hides in the dark
// part and the cross stays; a key starts the light part again.
TEST_F(Dispar, ElFlashSeRearmaConUnaTecla) {
  Arranca();
  f().conmutadores()->FijaValorOpcion(FormDispar::Flash, 1);
  IniciaSerie(3, 0);
  EXPECT_TRUE(f().parpadeo().apagaDebido());
  f().parpadeo().Apaga_Timer();
  EXPECT_TRUE(f().parpadeo().enciendeDebido());
  const QImage apagado = f().Campo()->Imagen().copy();
  Tecla(Qt::Key_Left);
  EXPECT_TRUE(f().parpadeo().apagaDebido());
  EXPECT_NE(f().Campo()->Imagen(), apagado);
  Tecla(Qt::Key_Escape);
  // The preview flashes as the test does.
  EXPECT_FALSE(f().corriendo());
  EXPECT_TRUE(f().parpadeo().activo());
}

// An automatic session: the instruction screen at once, the summary in
// Standard with the absolute means, and the end.
TEST_F(Dispar, SesionAutomaticaGrabaElResumenYTermina) {
  Enlace enlace{QStringLiteral("P-7"), {}, false, QStringLiteral("X7"), true, true};
  GrabaEnlace(inst.Pref(QStringLiteral("Enlace")), enlace);
  Arranca();
  ASSERT_TRUE(f().aviso()->isVisible());
  EXPECT_TRUE(inst.Existe(QStringLiteral("Pref/Sta/StaDisX7")));
  QTest::mouseClick(f().aviso(), Qt::LeftButton, {}, QPoint(20, 20));
  ASSERT_TRUE(f().corriendo());
  Tecla(Qt::Key_Left);
  Tecla(Qt::Key_Return);
  Pausa();
  EXPECT_FALSE(a->terminado);
  Tecla(Qt::Key_Escape);
  Arranque::Espera([&] { return a->terminado; }, 3000);
  ASSERT_TRUE(a->terminado);
  EXPECT_TRUE(a->errores.isEmpty()) << a->errores.join(u'|').toStdString();
  const QStringList resumenes = QDir(QDir(inst.Resultados()).filePath("Standard")).entryList(QDir::Files);
  ASSERT_EQ(resumenes.size(), 1) << resumenes.join(u'|').toStdString();
  EXPECT_TRUE(resumenes[0].startsWith(QStringLiteral("P-7(2026-03-05)09h04mDisX7")));
  QFile fichero(QDir(QDir(inst.Resultados()).filePath("Standard")).filePath(resumenes[0]));
  ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
  const auto r = LeeResumen(fichero.readAll());
  ASSERT_TRUE(r);
  ASSERT_EQ(r->lineas.size(), 2u);
  EXPECT_NEAR(r->lineas[0].valor, RedondeaDecimales(std::abs(f().sumaH() / f().totalH()), 2), 1e-6);
  EXPECT_EQ(r->lineas[1].valor, 0);
}

// Ended with Esc before any reading, a session writes nothing and ends.
TEST_F(Dispar, SesionSinLecturasTerminaSinResumen) {
  GrabaEnlace(inst.Pref(QStringLiteral("Enlace")), {QStringLiteral("P-7"), {}, false, QStringLiteral("A1"), true, true});
  Arranca();
  QTest::mouseClick(f().aviso(), Qt::LeftButton, {}, QPoint(20, 20));
  Tecla(Qt::Key_Escape);
  EXPECT_TRUE(a->terminado);
  EXPECT_FALSE(QDir(QDir(inst.Resultados()).filePath("Standard")).exists() &&
               !QDir(QDir(inst.Resultados()).filePath("Standard")).isEmpty());
}

}  // namespace
}  // namespace zev
