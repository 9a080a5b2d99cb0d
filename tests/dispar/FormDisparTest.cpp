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
#include "PanelPregunta.h"
#include "Parpadeo.h"
#include "Prismas.h"
#include "ResumenSesion.h"

#include "Azar.h"
#include "Comunes.h"
#include "Disposicion.h"
#include "TextosEjercicio.h"
#include "Enlace.h"
#include "Twips.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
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

// A language table that cannot be read gives the program's own texts in
// the language of Comunes: captions, the readings' labels and unit, and the
// instruction screen as designed; with the tables in place the results
// panel names its totals "medidas".
TEST_F(Dispar, SinTablaLegibleTomaSusTextosEnSuLengua) {
  Arranca();
  EXPECT_FALSE(f().textosIncorporadosEnUso());
  EXPECT_EQ(f().LabelR(2)->text(), QStringLiteral("medidas"));
  const QByteArray comunes = inst.Lee(QStringLiteral("Pref/Comunes"));
  const struct {
    int lengua;
    const char* tabla;
    const char* titulo;
    const char* cruz;
    const char* lecturaH;
    const char* medidas;
  } casos[] = {
      {0, "Idioma0", "Disparidad de fijación", "Tamaño de la cruz", "Disparidad horizontal ", "medidas"},
      {1, "Grupos1", "Fixation Disparity", "Cross size", "Horizontal disparity", "readings"},
  };
  for (const auto& c : casos) {
    a.reset();
    QByteArray lengua = comunes;
    lengua.replace("#FALSE#,0,", "#FALSE#," + QByteArray::number(c.lengua) + ',');
    inst.Escribe(QStringLiteral("Pref/Comunes"), lengua);
    inst.Escribe(QStringLiteral("Pref/") + QLatin1String(c.tabla), "12\r\n\"corto\"\r\n");
    Arranca();
    ASSERT_TRUE(f().arrancado()) << c.lengua;
    EXPECT_TRUE(f().textosIncorporadosEnUso()) << c.lengua;
    EXPECT_EQ(f().CmdPrograma()->text(), QString::fromUtf8(c.titulo)) << c.lengua;
    EXPECT_EQ(f().panelDatos()->LabelD(2)->text().trimmed(), QString::fromUtf8(c.cruz)) << c.lengua;
    EXPECT_EQ(f().Mensaje(8), QString::fromUtf8(c.lecturaH)) << c.lengua;
    EXPECT_EQ(f().Mensaje(10), c.lengua == 0 ? QStringLiteral(" dp") : QStringLiteral(" PD")) << c.lengua;
    EXPECT_EQ(f().LabelR(2)->text(), QString::fromUtf8(c.medidas)) << c.lengua;
    EXPECT_EQ(f().aviso()->LblAviso(1)->text(),
              QStringLiteral("Mueva la flecha usando el ratón o las flechas del teclado,")) << c.lengua;
    // A series runs and its readings are labelled in full.
    IniciaSerie(1, 0);
    Tecla(Qt::Key_Return);
    Pausa();
    EXPECT_FALSE(f().corriendo()) << c.lengua;
    EXPECT_EQ(f().totalH(), 1) << c.lengua;
    QFile::remove(inst.Pref(QLatin1String(c.tabla)));
    inst.Escribe(QStringLiteral("Pref/Comunes"), comunes);
  }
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
  // The session's preset is seeded from the preferences the installation
  // has.
  inst.Escribe(QStringLiteral("Pref/PrefeDispar"),
               "\"0\"\r\n"
      "\"250\",\"50\",\"5\",\"36\",\"2.5\",\"50\",\"40\",\"106\",100,70\r\n"
      "\"86\",\"86\",\"86\",\"180\",\"82\",\"82\",\"70\",\"140\",\"140\"\r\n"
      "0,0,1,2,0,1,14,28,160\r\n"
      "14,28,160\r\n"
      "600,40\r\n"
      "20,1\r\n"
      "150,10\r\n"
      "30,1\r\n"
      "60,1\r\n"
      "90,10\r\n"
      "100,10\r\n"
      "200,10\r\n");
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

// Comunes with a screen `anchoCm` wide (and 9/16 of that high).
void PantallaDe(const prueba::InstalacionPrueba& inst, double anchoCm) {
  auto comunes = LeeComunes(inst.Pref(QStringLiteral("Comunes")));
  ASSERT_TRUE(comunes);
  comunes->linea1[0] = Valor::Texto(QString::number(anchoCm));
  comunes->linea1[1] = Valor::Texto(QString::number(anchoCm * 9 / 16));
  ASSERT_TRUE(GrabaComunes(inst.Pref(QStringLiteral("Comunes")), *comunes));
}

// The run of pixels of one colour through a point, along x or y.
int Tramo(const QImage& img, QPoint p, QPoint paso, QRgb color) {
  while (img.rect().contains(p - paso) && img.pixel(p - paso) == color) p -= paso;
  int n = 0;
  while (img.rect().contains(p) && img.pixel(p) == color) p += paso, ++n;
  return n;
}

// The preview's cross arm measures the data panel's cross size on the
// screen Comunes describes, whatever the cross size typed.
TEST_F(Dispar, LaMuestraTieneElTamanoReal) {
  PantallaDe(inst, 40);
  Arranca();
  const QColor cruz = ColorDeFila(f().coloresEnUso(), 6);
  for (const char* mm : {"50", "30"}) {
    QLineEdit* dato = f().panelDatos()->Dato(2);
    dato->setFocus();
    dato->selectAll();
    QTest::keyClicks(dato, QString::fromLatin1(mm));
    QTest::keyClick(dato, Qt::Key_Return);
    const QImage img = f().Campo()->Imagen();
    const double pxPorMm = f().width() / 400.0 * img.devicePixelRatio();
    const QPoint centro(img.width() / 2, static_cast<int>((f().posicion().cy - f().figura().w / 2.0) / 15 *
                                                              img.devicePixelRatio()));
    EXPECT_NEAR(Tramo(img, centro + QPoint(static_cast<int>(3 * f().figura().w * img.devicePixelRatio()), 0),
                      {1, 0}, cruz.rgb()),
                QString::fromLatin1(mm).toDouble() * pxPorMm, 1.5)
        << mm;
  }
}

// The preview button opens the prism scale: one tick a prism dioptre out
// to the half width, from the screen and the distance.
TEST_F(Dispar, EscalaDePrismas) {
  struct Caso {
    double anchoCm;
    const char* distancia;
    int m;
  };
  for (const Caso& c : std::initializer_list<Caso>{{40, "250", 8}, {60, "100", 30}}) {
    PantallaDe(inst, c.anchoCm);
    QByteArray prefe = dispar::BytesFicheroDispar(dispar::DefectoDispar());
    prefe.replace("\"250\"", QByteArray("\"") + c.distancia + "\"");
    inst.Escribe(QStringLiteral("Pref/PrefeDispar"), prefe);
    Arranca();
    QWidget* vista = f().BotonBarra(Boton::Ajustes);
    QTest::mouseClick(vista, Qt::LeftButton, {}, vista->rect().center());
    ASSERT_TRUE(f().CampoA()->isVisible());
    const QImage img = f().CampoA()->Imagen();
    // Ticks hang from the line across the middle; count them a little below.
    const QColor escala = ColorDeFila(f().coloresEnUso(), 6);
    const int y = img.height() / 2 + static_cast<int>(5 * img.devicePixelRatio());
    std::vector<int> ticks;
    for (int x = 0; x < img.width(); ++x)
      if (img.pixel(x, y) == escala.rgb() && (x == 0 || img.pixel(x - 1, y) != escala.rgb())) ticks.push_back(x);
    // The outermost ticks stand on the screen's edges, half of each seen.
    EXPECT_EQ(static_cast<int>(ticks.size()), 2 * c.m + 1) << c.anchoCm;
    const double pitch = img.width() / (2.0 * c.m);
    for (size_t k = 2; k + 1 < ticks.size(); ++k) EXPECT_NEAR(ticks[k] - ticks[k - 1], pitch, 1) << k;
    QTest::mouseClick(f().CampoA(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(f().CampoA()->isVisible());
    a.reset();
  }
}

// A click on the results' title switches the units; the eye caption names
// both eyes.
TEST_F(Dispar, ClicEnElTituloCambiaLasUnidades) {
  Arranca();
  const auto* ojo = qobject_cast<QLabel*>(f().control(QStringLiteral("Ojo")));
  ASSERT_NE(ojo, nullptr);
  EXPECT_EQ(ojo->text(), QStringLiteral("Ambos ojos"));
  QTest::mouseClick(f().LabelR(5), Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_TRUE(f().enMinutos());
  EXPECT_TRUE(f().LabelR(5)->text().contains(f().textos().Idioma(297)));
  QTest::mouseClick(f().LabelR(5), Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_FALSE(f().enMinutos());
}

// A language table whose line 39 passes 32 characters cannot pad the save
// question: "Error en idioma" and the end.
TEST_F(Dispar, LineaDeGrabarDemasiadoLargaEsErrorEnIdioma) {
  QFile tabla(inst.Pref(QStringLiteral("Idioma0")));
  ASSERT_TRUE(tabla.open(QIODevice::ReadOnly));
  QList<QByteArray> lineas = tabla.readAll().split('\n');
  tabla.close();
  lineas[39] = "\"" + QByteArray(40, 'x') + "\"\r";
  inst.Escribe(QStringLiteral("Pref/Idioma0"), lineas.join('\n'));
  a = std::make_unique<Arranque>(inst);
  EXPECT_TRUE(a->terminado);
  EXPECT_TRUE(a->errores.contains(QStringLiteral("Error en idioma"))) << a->errores.join(u'|').toStdString();
}

// The instruction screen: the word for horizontal under the left sample and
// the word for vertical under the right one, between their arrow glyphs;
// the sample arrows in colour A and the crosses in colour B.
TEST_F(Dispar, PantallaDeInstrucciones) {
  Arranca();
  f().conmutadores()->FijaValorOpcion(FormDispar::Flecha, 1);
  QWidget* inicio = f().BotonBarra(Boton::Inicio);
  QTest::mouseClick(inicio, Qt::LeftButton, {}, inicio->rect().center());
  Aviso* aviso = f().aviso();
  ASSERT_TRUE(aviso->isVisible());
  EXPECT_EQ(aviso->LblAviso(4)->text(), QString(QChar(0x2B05)) + QStringLiteral(" Horizontal ") + QChar(0x27A1));
  EXPECT_EQ(aviso->LblAviso(5)->text(), QString(QChar(0x2B07)) + QStringLiteral(" Vertical ") + QChar(0x2B06));
  EXPECT_LT(aviso->LblAviso(4)->geometry().center().x(), aviso->width() / 2);
  EXPECT_GT(aviso->LblAviso(5)->geometry().center().x(), aviso->width() / 2);
  const QImage img = aviso->grab().toImage();
  const double r = img.devicePixelRatio();
  const QColor a = ColorDeFila(f().coloresEnUso(), 3), b = ColorDeFila(f().coloresEnUso(), 6);
  const int x = static_cast<int>(0.3 * aviso->width() * r), y = static_cast<int>(0.55 * aviso->height() * r);
  EXPECT_EQ(QColor(img.pixel(x, y)), b);
  // The shaft of the arrow under the left cross.
  EXPECT_EQ(QColor(img.pixel(x, static_cast<int>(0.55 * aviso->height() * r + 0.05 * aviso->height() * r * 1.6))), a);
  QTest::mouseClick(aviso->LblAviso(0), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_FALSE(aviso->isVisible());
  EXPECT_TRUE(f().corriendo());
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

namespace zev {
namespace {

// The preferences and print questions: each line after 18 - length / 2
// blanks, none once the line reaches 36 characters.
TEST_F(Dispar, PreguntasConSuRelleno) {
  Arranca();
  const TextosEjercicio& t = f().textos();
  const auto relleno = [](const QString& l) { return QString(std::max(0, 18 - static_cast<int>(l.size()) / 2), u' ') + l; };
  struct Caso {
    PanelPregunta* panel;
    int linea1, linea2;
  };
  for (const Caso& c : {Caso{f().FrmPrefe(), 100, 101}, Caso{f().FrmImprime(), 102, 103}}) {
    EXPECT_TRUE(c.panel->Linea(0).isEmpty());
    EXPECT_EQ(c.panel->Linea(1), relleno(t.Idioma(c.linea1))) << c.linea1;
    EXPECT_EQ(c.panel->Linea(2), relleno(t.Idioma(c.linea2))) << c.linea2;
    EXPECT_TRUE(c.panel->Linea(3).isEmpty());
  }
  EXPECT_EQ(RellenoPregunta({18, 2}).Aplica(QString(40, u'x')), QString(40, u'x'));
}

// The results panel shows the readings' caption over their column, above
// the counts and clear of the title.
TEST_F(Dispar, ElPanelDeResultadosNombraLasMedidas) {
  Arranca();
  QLabel* medidas = f().LabelR(2);
  EXPECT_TRUE(medidas->isVisible());
  EXPECT_EQ(medidas->text(), f().textos().Idioma(305));
  const QRect m = medidas->geometry(), titulo = f().LabelR(5)->geometry();
  for (int k : {2, 3}) {
    const QRect cuenta = f().Resul(k)->geometry();
    EXPECT_LE(m.bottom(), cuenta.top()) << k;
    EXPECT_LE(m.left(), cuenta.left()) << k;
    EXPECT_GE(m.right(), cuenta.right()) << k;
  }
  EXPECT_GE(m.top(), titulo.bottom());
  EXPECT_TRUE(f().FrmResultados()->rect().contains(m));
  // Each base word stands on its row.
  for (int k : {0, 1}) EXPECT_EQ(f().LblDispar(k)->y(), f().Resul(k)->y()) << k;
}

}  // namespace
}  // namespace zev
