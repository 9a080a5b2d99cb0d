// The stereo acuity test on a test installation, driven with real mouse
// and key events: the first start and its preferences, the pictures drawn
// with the level's disparity at the figure scale, an automatic test with
// the picture keypad and the arrows, a manual test with the level buttons,
// the right-edge reveal, the preview, a missing picture and an automatic
// run of a session.

#include "FormEstereo.h"
#include "TablaEstereo.h"
#include "TecladoEstereo.h"

#include "ArranqueEjercicioPrueba.h"
#include "DisparidadPrueba.h"
#include "PantallasEjercicio.h"

#include "EstereogramasEstereo.h"

#include "Aviso.h"
#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "GraficoProgreso.h"
#include "ResumenSesion.h"

#include "Azar.h"
#include "EtiquetaClic.h"
#include "PanelMensaje.h"
#include "SistemaFicheros.h"
#include "Twips.h"

#include <QDir>
#include <QImage>
#include <QFile>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "TemaPrueba.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

namespace zev {
namespace {

using Arranque = prueba::ArranqueEjercicio<FormEstereo>;
using namespace estereo;

// Fixture for the window's tests. SetUp fills a test installation on disk, Arranca builds the form
// on it, and the other helpers drive that form with mouse and key events. Files a test wants in
// place at the start are written or removed before Arranca runs.
class Estereo : public ::testing::Test {
 protected:
  void SetUp() override {
    // The screen entry used here must be the one Arranca hands to the form, so that the width in
    // Comunes and the simulated screen agree.
    prueba::EscribeComunesPantalla(inst, prueba::kPantallasPrueba[3]);
    const QString origen = prueba::InstalacionConstruida() + QStringLiteral("/Prog/");
    // QFile::copy does not create folders, so the target path has to exist before the loop.
    QDir().mkpath(inst.Ruta(QStringLiteral("Prog/StereoTest")));
    for (const QString& n : ListaFicheros(origen + QStringLiteral("StereoTest")))
      QFile::copy(origen + QStringLiteral("StereoTest/") + n, inst.Ruta(QStringLiteral("Prog/StereoTest/") + n));
    for (const char* grafico : {"Teclado0.png", "AvisoEstereo0.png", "AvisoEstereo1.png"})
      QFile::copy(origen + QStringLiteral("Graficos/") + QLatin1String(grafico),
                  inst.Ruta(QStringLiteral("Prog/Graficos/") + QLatin1String(grafico)));
    for (const char* ayuda : {"Ayuda/ZEV_Estereo/", "Help/ZEV_Estereo/"}) {
      QDir().mkpath(inst.Ruta(QStringLiteral("Prog/") + QLatin1String(ayuda)));
      // A fatal failure inside SetUp keeps the test body from running, so a help page that was not
      // copied shows up here and not as an odd result later.
      for (const QString& n : ListaFicheros(origen + QLatin1String(ayuda)))
        ASSERT_TRUE(QFile::copy(origen + QLatin1String(ayuda) + n, inst.Ruta(QStringLiteral("Prog/") + QLatin1String(ayuda) + n)));
    }
    // Without this file the form makes a first start with default values. A test that wants other
    // preferences writes the file again, through Arranca or directly.
    QFile::remove(inst.Pref(QStringLiteral("PrefeStereo")));
    // A fixed seed makes the random draws repeat from run to run. The tests still ask the form for
    // its current figure and do not assume a sequence.
    Azar::Actual().FijaSemilla(7);
  }
  // An empty argument leaves that file as SetUp or the test left it. Both files are written before
  // the form is built on the installation.
  void Arranca(const QByteArray& prefe = {}, const QByteArray& enlace = {}) {
    if (!prefe.isEmpty()) inst.Escribe(QStringLiteral("Pref/PrefeStereo"), prefe);
    if (!enlace.isEmpty()) inst.Escribe(QStringLiteral("Pref/Enlace"), enlace);
    a = std::make_unique<Arranque>(inst, true, prueba::Pantalla(prueba::kPantallasPrueba[3]));
  }
  // Valid after Arranca has run; before that, or after a.reset(), there is no form behind the
  // pointer.
  FormEstereo& f() { return *a->form; }
  // The instruction screen, then a click on it.
  void Inicia() {
    QTest::mouseClick(f().barra()->BotonDe(Boton::Inicio), Qt::LeftButton);
    // A fatal assertion in a helper returns from the helper alone, and the calling test goes on to
    // its next line.
    ASSERT_TRUE(f().aviso()->isVisible());
    QTest::mouseClick(f().aviso(), Qt::LeftButton, {}, f().aviso()->rect().center());
    ASSERT_TRUE(f().corriendo());
  }
  // A press on the picture keypad's cell of a figure.
  void PulsaTeclado0(int figura) {
    // Figures count from 1 and fill the keypad by rows, two to a row: figure 3 gives column 2 % 2
    // = 0 and row 2 / 2 = 1. The point lies at half the cell's width and a third of its height.
    const int x = kBordeTeclado + ((figura - 1) % 2) * (kCeldaTeclado + kBordeTeclado) + kCeldaTeclado / 2;
    const int y = kBordeTeclado + ((figura - 1) / 2) * (kCeldaTeclado + kBordeTeclado) + kCeldaTeclado / 3;
    QTest::mouseClick(f().Teclado2(), Qt::LeftButton, {}, QPoint(x, y));
  }
  // Keys go to the Entra widget, not to the field that shows the picture.
  void Tecla(int tecla) { QTest::keyClick(f().Entra(), static_cast<Qt::Key>(tecla)); }
  int Conmutador(FormEstereo::Opcion o) { return f().opcion(o); }
  // The table has three cells per level: 3i holds the angle, 3i + 1 the right answers and 3i + 2
  // the wrong ones. Level 9 therefore uses cells 27, 28 and 29.
  QString Celda(int i) { return f().tabla()->Resul(i)->text(); }

  // Declared before the form's holder, because members are destroyed in reverse order: the form
  // goes first, while its installation still exists.
  prueba::InstalacionPrueba inst;
  std::unique_ptr<Arranque> a;
};

TEST_F(Estereo, PrimerArranqueConLosValoresPorDefecto) {
  Arranca();
  ASSERT_TRUE(f().arrancado());
  EXPECT_TRUE(a->errores.isEmpty()) << a->errores.join(u'|').toStdString();
  EXPECT_TRUE(f().imagenesQueFaltan().isEmpty());
  EXPECT_FALSE(f().textosIncorporadosEnUso());
  // The instruction screen's lines from Grupos, the installed click line.
  EXPECT_EQ(f().aviso()->LblAviso(4)->text(), QStringLiteral("Pulse sobre este cuadro para continuar"));
  // The row order used throughout these tests: 0 the distance, 1 the figures at each disparity, 2
  // the figures in a row, 3 the minimum disparity, 4 the computed scale.
  const QStringList esperados = {QStringLiteral("500"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("20")};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(f().TextoDato(k), esperados[k]) << k;
  EXPECT_EQ(Conmutador(FormEstereo::Leyendas), 1);
  EXPECT_EQ(Conmutador(FormEstereo::Sonidos), 1);
  EXPECT_EQ(Conmutador(FormEstereo::Auto), 0);
  // The scale from the screen's width and the width of Comunes.
  const Geometria g = CalculaGeometria(AnchoPantallaTwips(), f().anchoPantalla(), 500, 20);
  EXPECT_EQ(f().TextoDato(4), TextoLocal(g.escala));
  EXPECT_EQ(f().panelDatos()->limites(3).maximo, g.anguloPixel);
  // The angle column is filled at the start, before any answer has been counted.
  for (int i = 0; i < kNiveles; ++i) EXPECT_EQ(Celda(3 * i), QString::number(f().angulos()[i])) << i;
  EXPECT_FALSE(f().Campo()->isVisible());
  EXPECT_FALSE(f().FrmResultados()->isVisible());
  EXPECT_TRUE(f().tabla()->isVisible());
  // SetUp removed the file, so its appearance within the wait means the form wrote it.
  Arranque::Espera([&] { return inst.Existe(QStringLiteral("Pref/PrefeStereo")); }, 3000);
  const QByteArray prefe = inst.Lee(QStringLiteral("Pref/PrefeStereo"));
  // The line is checked in pieces because the scale between them depends on the screen. The
  // closing 1,1,0 are the legends, the sounds and the automatic mode, in the order of the toggles
  // checked above.
  EXPECT_TRUE(prefe.startsWith("\"0\"\r\n\"500\",") && prefe.contains(",\"3\",\"1\",\"20\",\"") &&
              prefe.contains("\",1,1,0\r\n\"14.33\",50,\"500\","))
      << prefe.toStdString();
  // The tail holds pairs of limits, maximum first: 500,20 are the ends at which the distance
  // stops. Fractions are written without a leading zero, as in .1.
  EXPECT_TRUE(prefe.endsWith("500,20\r\n10,2\r\n5,1\r\n500,10\r\n1,.1\r\n")) << prefe.toStdString();
}

TEST_F(Estereo, LasPreferenciasDeTresLineasYElCampoBooleano) {
  // The text ends after its third line, with no pairs of limits, so the limits checked below
  // cannot come from the file.
  Arranca("\"0\"\r\n\"300\",90,\"4\",\"2\",\"30\",\"1\",0,0,#TRUE#\r\n14.33,50,300,40,#FALSE#,1\r\n");
  ASSERT_TRUE(f().arrancado());
  EXPECT_EQ(f().TextoDato(0), QStringLiteral("300"));
  EXPECT_EQ(f().TextoDato(1), QStringLiteral("4"));
  EXPECT_EQ(f().TextoDato(2), QStringLiteral("2"));
  EXPECT_EQ(f().TextoDato(3), QStringLiteral("30"));
  // The legends always on after the start; true was the manual mode.
  EXPECT_EQ(Conmutador(FormEstereo::Leyendas), 1);
  EXPECT_EQ(Conmutador(FormEstereo::Sonidos), 0);
  EXPECT_EQ(Conmutador(FormEstereo::Auto), 0);
  EXPECT_EQ(f().panelDatos()->limites(0).maximo, 500);
  EXPECT_EQ(f().panelDatos()->limites(1).minimo, 2);
  // The figures in a row stop at the figures at each disparity.
  EXPECT_EQ(f().panelDatos()->limites(2).maximo, 4);
}

TEST_F(Estereo, UnasPreferenciasDanadasDanLosValoresPorDefectoSinPerderElFichero) {
  // The second line breaks off after three fields. The 300 in it is readable, yet the file is
  // rejected as a whole and the distance becomes 500.
  Arranca("\"0\"\r\n\"300\",90,\"4\"\r\n");
  ASSERT_TRUE(f().arrancado());
  EXPECT_EQ(f().TextoDato(0), QStringLiteral("500"));
  EXPECT_EQ(f().TextoDato(1), QStringLiteral("3"));
  // Waits until the defaults have replaced the damaged content, since the file exists from the
  // beginning and its mere presence would prove nothing.
  Arranque::Espera([&] { return inst.Lee(QStringLiteral("Pref/PrefeStereo")).startsWith("\"0\"\r\n\"500\""); }, 3000);
  // The damaged file must survive under another name that still begins with PrefeStereo; the exact
  // name is left open.
  bool apartado = false;
  for (const QString& n : ListaFicheros(inst.Ruta(QStringLiteral("Pref"))))
    apartado = apartado || (n.startsWith(QStringLiteral("PrefeStereo")) && n != QStringLiteral("PrefeStereo"));
  EXPECT_TRUE(apartado);
}

// The red-to-cyan shift over the figure is the level's pixels times the
// scale in device pixels, within one, at scale 1, 2 and a fraction.
TEST_F(Estereo, LaDisparidadDibujadaEsLaDelNivelPorLaEscala) {
  Arranca();
  ASSERT_TRUE(f().arrancado());
  const double S = f().anchoPantalla();
  for (double objetivo : {1.0, 2.0, 1.37}) {
    SCOPED_TRACE(objetivo);
    // The scale cannot be typed, so the loops look for a distance and a minimum disparity that
    // yield it. The first exact match wins, and a non-zero distancia stops both loops.
    int distancia = 0, minimo = 0;
    for (int D = 500; D >= 25 && !distancia; --D)
      for (int d = 10; d <= 200 && !distancia; ++d)
        if (CalculaGeometria(AnchoPantallaTwips(), S, D, d).escala == objetivo) {
          distancia = D;
          minimo = d;
        }
    // Guards the search: with no match, both inputs would be set to 0 and the checks below would
    // mean nothing.
    ASSERT_GT(distancia, 0);
    f().FijaTextoDato(0, QString::number(distancia));
    f().FijaTextoDato(3, QString::number(minimo));
    Inicia();
    ASSERT_DOUBLE_EQ(f().geometria().escala, objetivo);
    for (int paso = 0; paso < 3; ++paso) {
      const int nivel = f().nivel();
      SCOPED_TRACE(nivel);
      const QImage img = f().Campo()->Imagen().convertToFormat(QImage::Format_RGB32);
      const QRect r = f().rectoImagen();
      // Device pixels per pixel of the stimulus picture, measured on the rectangle really drawn
      // and then compared with the scale times the device pixel ratio.
      const double s = r.width() / static_cast<double>(kLadoEstimulo);
      EXPECT_NEAR(s, objetivo * img.devicePixelRatio(), 0.01);
      const int figura = f().figura();
      // Level 0 is one pixel of disparity and level 9 is ten.
      const int d = nivel + 1;
      // Takes a device pixel back to the stimulus and keeps it if the displaced figure covers both
      // of its horizontal neighbours, which trims a pixel off the figure's sides. At level 9, d is
      // 10, so stimulus column 100 is looked up in the figure at columns 89 and 91.
      const auto region = [&](int x, int y) {
        // The drawn rectangle may reach past the field, so a point has to lie inside both.
        if (!r.contains(x, y) || !img.rect().contains(x, y)) return false;
        const int px = static_cast<int>((x - r.left()) / s), py = static_cast<int>((y - r.top()) / s);
        return EnFiguraEstimulo(figura, px - d - 1, py) && EnFiguraEstimulo(figura, px - d + 1, py);
      };
      // The search reaches a little past the expected shift. At level 9, scale 1.37 and pixel
      // ratio 1 the shift is 13.7, the search limit is 17, and whole shifts of 13 or 14 pass.
      EXPECT_NEAR(prueba::Disparidad(img, region, static_cast<int>(d * s) + 4), d * s, 1.0);
      // Two levels down with the "2" key.
      for (int k = 0; k < 4; ++k) QTest::keyClick(f().Entra(), Qt::Key_2);
    }
    // The run has to end before the next pass types new values and starts again.
    QTest::keyClick(f().Entra(), Qt::Key_Escape);
    EXPECT_FALSE(f().corriendo());
  }
}

TEST_F(Estereo, UnaPruebaAutomaticaConElTecladoYLasFlechas) {
  Arranca();
  ASSERT_TRUE(f().arrancado());
  QTest::mouseClick(f().conmutadores()->BotonOpcion(FormEstereo::Auto), Qt::LeftButton);
  ASSERT_EQ(Conmutador(FormEstereo::Auto), 1);
  // Sounds start switched on, so this click switches them off for the run.
  QTest::mouseClick(f().conmutadores()->BotonOpcion(FormEstereo::Sonidos), Qt::LeftButton);
  Inicia();
  EXPECT_TRUE(f().Teclado2()->isVisible());
  EXPECT_FALSE(f().Teclado()->isVisible());
  // Indexed by figure minus one: left answers figure 1, right 2, up 3 and down 4.
  const int flechas[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
  int anterior = 0;
  for (int k = 0; k < kNiveles; ++k) {
    ASSERT_TRUE(f().corriendo()) << k;
    // With one figure in a row required, the default, each right answer goes down a level: the run
    // opens at 9 and is at 6 when k is 3.
    EXPECT_EQ(f().nivel(), 9 - k);
    // The same figure is not shown twice running. Figures start at 1, so the initial 0 lets the
    // first one pass.
    EXPECT_NE(f().figura(), anterior);
    EXPECT_EQ(f().LBDis()->text(), QString::number(f().angulos()[9 - k]));
    anterior = f().figura();
    // Odd steps answer with an arrow and even ones with the keypad, so one run covers both ways of
    // answering.
    if (k % 2) Tecla(flechas[f().figura() - 1]);
    else PulsaTeclado0(f().figura());
  }
  // The tenth right answer, at level 0, ends the run with no button pressed.
  EXPECT_FALSE(f().corriendo());
  EXPECT_FALSE(f().Campo()->isVisible());
  for (int i = 0; i < kNiveles; ++i) {
    EXPECT_EQ(Celda(3 * i + 1), QStringLiteral("1")) << i;
    EXPECT_EQ(Celda(3 * i + 2), QStringLiteral("0")) << i;
  }
  // No level has a wrong answer, so the minimum without errors is the smallest angle, that of
  // level 0.
  EXPECT_EQ(f().minimo(), f().angulos()[0]);
  EXPECT_TRUE(f().tabla()->LblMinimo()->text().endsWith(u' ' + QString::number(f().angulos()[0])));
  EXPECT_TRUE(f().resultadosSinGrabar());
  ASSERT_EQ(f().resumen().size(), 4);
  EXPECT_EQ(f().resumen()[0], f().tituloPrograma());

  // A second test adds to the counts: three wrong answers at the largest
  // disparity end it, and level 9 no longer counts for the minimum.
  Inicia();
  // The remainder picks a figure that is not the one shown: 2 gives 3 and 4 gives 1. Three misses
  // use up the three figures allowed at a disparity by default.
  for (int k = 0; k < 3; ++k) {
    ASSERT_TRUE(f().corriendo());
    PulsaTeclado0(f().figura() % 4 + 1);
  }
  EXPECT_FALSE(f().corriendo());
  // Level 9 keeps the hit of the first run and adds the three misses of this one.
  EXPECT_EQ(Celda(28), QStringLiteral("1"));
  EXPECT_EQ(Celda(29), QStringLiteral("3"));
  EXPECT_EQ(f().minimo(), f().angulos()[0]);

  // Clearing empties the counts.
  QTest::mouseClick(f().barra()->BotonDe(Boton::Borra), Qt::LeftButton);
  // A cleared cell is empty text, unlike the 0 shown for a level that was answered without misses.
  // A minimum of 0 stands for no result.
  EXPECT_TRUE(Celda(1).isEmpty());
  EXPECT_EQ(f().minimo(), 0);
  EXPECT_FALSE(f().resultadosSinGrabar());
}

TEST_F(Estereo, OtrasTeclasYPulsacionesFueraDeLasFigurasNoResponden) {
  Arranca();
  ASSERT_TRUE(f().arrancado());
  Inicia();
  // A copy taken before the input, so that a hit or a miss counted at whatever level would show in
  // the comparison.
  const Conteos antes = f().conteos();
  Tecla(Qt::Key_A);
  Tecla(Qt::Key_Space);
  // The border between the picture keypad's cells.
  QTest::mouseClick(f().Teclado2(), Qt::LeftButton, {}, QPoint(kBordeTeclado / 2, kBordeTeclado / 2));
  EXPECT_EQ(f().conteos(), antes);
  EXPECT_TRUE(f().corriendo());
  // A right press ends the test.
  QTest::mouseClick(f().Campo(), Qt::RightButton, {}, QPoint(f().width() / 2, f().height() / 2));
  EXPECT_FALSE(f().corriendo());
}

TEST_F(Estereo, UnaPruebaManualConLosBotonesDeNivel) {
  Arranca();
  ASSERT_TRUE(f().arrancado());
  ASSERT_EQ(Conmutador(FormEstereo::Auto), 0);
  Inicia();
  EXPECT_TRUE(f().CMayor()->isVisible());
  // The run already opens at the top level, so raising it has no effect.
  QTest::mouseClick(f().CMayor(), Qt::LeftButton);
  EXPECT_EQ(f().nivel(), 9);
  // Nine presses go from level 9 to 0 and the three left over must not pass below it.
  for (int k = 0; k < 12; ++k) QTest::mouseClick(f().CMenor(), Qt::LeftButton);
  EXPECT_EQ(f().nivel(), 0);
  // Answers never change the level in the manual mode.
  for (int k = 0; k < 4; ++k) PulsaTeclado0(f().figura());
  EXPECT_EQ(f().nivel(), 0);
  // The four hits pile up on level 0, where an automatic run would already have ended.
  EXPECT_EQ(f().conteos()[0].aciertos, 4);
  // A left press on the field shows the next figure; one in the top-right
  // corner raises the level and the test goes on.
  const int figura = f().figura();
  // A third across and half way down keeps clear of the right-hand corners, which change the level
  // instead of the figure.
  QTest::mouseClick(f().Campo(), Qt::LeftButton, {}, QPoint(f().width() / 3, f().height() / 2));
  EXPECT_NE(f().figura(), figura);
  QTest::mouseClick(f().Campo(), Qt::LeftButton, {}, QPoint(f().width() - 5, 5));
  EXPECT_EQ(f().nivel(), 1);
  EXPECT_TRUE(f().corriendo());
  // The bottom-right corner is the counterpart of the top-right one and takes the level from 1
  // back to 0.
  QTest::mouseClick(f().Campo(), Qt::LeftButton, {}, QPoint(f().width() - 5, f().height() - 5));
  EXPECT_EQ(f().nivel(), 0);
  QTest::mouseClick(f().COK(), Qt::LeftButton);
  EXPECT_FALSE(f().corriendo());
  // The presses on the field and its corners moved the figure and the level without counting as
  // answers, so the four hits stand.
  EXPECT_EQ(Celda(1), QStringLiteral("4"));
}

TEST_F(Estereo, SinLeyendasLosBotonesAparecenEnElBordeDerecho) {
  Arranca();
  ASSERT_TRUE(f().arrancado());
  // The legends come on at every start, so they have to be switched off here, after Arranca and
  // before the run.
  QTest::mouseClick(f().conmutadores()->BotonOpcion(FormEstereo::Leyendas), Qt::LeftButton);
  ASSERT_EQ(Conmutador(FormEstereo::Leyendas), 0);
  Inicia();
  EXPECT_FALSE(f().CMayor()->isVisible());
  QTest::mouseMove(f().Campo(), QPoint(f().width() - 10, f().height() / 4));
  EXPECT_TRUE(f().CMayor()->isVisible());
  EXPECT_TRUE(f().Teclado()->isVisible());
  // Moving back to the middle hides the buttons and the keypad again; the reveal lasts while the
  // pointer is near the edge.
  QTest::mouseMove(f().Campo(), QPoint(f().width() / 2, f().height() / 4));
  EXPECT_FALSE(f().CMayor()->isVisible());
  EXPECT_FALSE(f().Teclado()->isVisible());
}

TEST_F(Estereo, LaMuestraDaLasCuatroDisparidadesYSeCierraConUnClic) {
  Arranca();
  ASSERT_TRUE(f().arrancado());
  QTest::mouseClick(f().barra()->BotonDe(Boton::Ajustes), Qt::LeftButton);
  ASSERT_TRUE(f().enMuestra());
  EXPECT_TRUE(f().Teclado()->isVisible());
  EXPECT_FALSE(f().Teclado2()->isVisible());
  // Each label is its area's shift in pixels times the seconds of arc of one pixel: at 20 seconds
  // a pixel they would read 600, 400, 200 and 100.
  const int u = f().segundosPorPixel();
  const int esperados[] = {30 * u, 20 * u, 10 * u, 5 * u};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_TRUE(f().Teclado()->LBAjuste(k)->isVisible());
    EXPECT_EQ(f().Teclado()->LBAjuste(k)->text(), QString::number(esperados[k - 1]));
  }
  // The close is triggered by a press on a figure of the keypad, not on the field.
  QTest::mouseClick(f().Teclado()->Figura(0), Qt::LeftButton);
  EXPECT_FALSE(f().enMuestra());
  EXPECT_FALSE(f().Campo()->isVisible());
}

// The instruction screen shows the installed figures centred at 5/20 of
// the height and the glasses at the right edge, level with them, both at
// their natural size; a click on a picture starts the test.
TEST_F(Estereo, ElAvisoMuestraSusDosImagenes) {
  Arranca();
  ASSERT_TRUE(f().arrancado());
  QTest::mouseClick(f().barra()->BotonDe(Boton::Inicio), Qt::LeftButton);
  Aviso* aviso = f().aviso();
  ASSERT_TRUE(aviso->isVisible());
  const QString graficos = inst.Ruta(QStringLiteral("Prog/Graficos/"));
  const std::array<QImage, 2> instaladas = {QImage(graficos + QStringLiteral("AvisoEstereo0.png")),
                                            QImage(graficos + QStringLiteral("AvisoEstereo1.png"))};
  for (int k = 0; k < 2; ++k) {
    // Rules out comparing one empty image with another, which would pass.
    ASSERT_FALSE(instaladas[k].isNull()) << k;
    QLabel* img = aviso->ImgAviso(k);
    ASSERT_TRUE(img->isVisible()) << k;
    EXPECT_EQ(img->size(), instaladas[k].size()) << k;
    // Both sides go to one pixel format first, since the comparison is about the colours and not
    // about how a pixmap stores them.
    EXPECT_EQ(img->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              instaladas[k].convertToFormat(QImage::Format_RGB32)) << k;
  }
  const QRect cero = aviso->ImgAviso(0)->geometry();
  const QRect uno = aviso->ImgAviso(1)->geometry();
  EXPECT_EQ(cero.left(), (aviso->width() - cero.width()) / 2);
  // The quarter of the height is taken in whole twips and then turned into pixels, so the rounding
  // follows that route: 9000 twips give 2250.
  EXPECT_EQ(cero.top(), APixeles(qRound(ATwips(aviso->height())) * 5 / 20));
  // Leaves a fifth of the picture's own width free at the right: a picture of 100 pixels in a
  // window of 800 starts at 680 and ends 20 short of the edge.
  EXPECT_EQ(uno.left(), qRound(aviso->width() - 1.2 * uno.width()));
  // One pixel of slack, because centring pictures of odd and even height rounds differently.
  EXPECT_LE(std::abs(uno.center().y() - cero.center().y()), 1);
  EXPECT_LT(cero.right(), uno.left());
  EXPECT_GT(cero.top(), aviso->LblAviso(3)->geometry().bottom());
  QTest::mouseClick(aviso, Qt::LeftButton, {}, cero.center());
  EXPECT_FALSE(aviso->isVisible());
  EXPECT_TRUE(f().corriendo());
}

TEST_F(Estereo, UnaImagenQueFaltaSeNombraYLaPruebaNoEmpieza) {
  // Removed after SetUp has copied it and before the form starts. The program still starts; the
  // error comes when a run is asked for.
  QFile::remove(inst.Ruta(QStringLiteral("Prog/StereoTest/060 tri.jpg")));
  Arranca();
  ASSERT_TRUE(f().arrancado());
  // Inicia cannot be used here, because it asserts that the run has begun.
  QTest::mouseClick(f().barra()->BotonDe(Boton::Inicio), Qt::LeftButton);
  QTest::mouseClick(f().aviso(), Qt::LeftButton, {}, f().aviso()->rect().center());
  EXPECT_FALSE(f().corriendo());
  ASSERT_EQ(a->errores.size(), 1);
  EXPECT_TRUE(a->errores[0].contains(QStringLiteral("060 tri.jpg")));
}

// A language table that cannot be read gives the program's own texts in
// the language of Comunes, the instruction screen as designed; the
// English set has no summary labels.
TEST_F(Estereo, SinTablaLegibleTomaSusTextosEnSuLengua) {
  // The original bytes are kept so that each case edits a fresh copy and puts them back at its
  // end.
  const QByteArray comunes = inst.Lee(QStringLiteral("Pref/Comunes"));
  const struct {
    int lengua;
    const char* tabla;
    const char* titulo;
    const char* figuras;
    const char* espere;
    bool conEtiquetas;
  } casos[] = {
      {0, "Idioma0", "Estereo-test", "Número de figuras en cada disparidad", "Espere...", true},
      {1, "Grupos1", "Stereo Test", "Figures shown at each disparity", "Please wait...", false},
  };
  for (const auto& c : casos) {
    // Assigning a new form would build it while the old one is still alive, so the old one is
    // destroyed first, before the files it worked on change.
    a.reset();
    QByteArray lengua = comunes;
    lengua.replace("#FALSE#,0,", "#FALSE#," + QByteArray::number(c.lengua) + ',');
    inst.Escribe(QStringLiteral("Pref/Comunes"), lengua);
    // A table cut short is enough to be rejected. The two cases damage different files, Idioma0
    // and Grupos1, and either one brings in the built-in texts.
    inst.Escribe(QStringLiteral("Pref/") + QLatin1String(c.tabla), "12\r\n\"corto\"\r\n");
    Arranca();
    ASSERT_TRUE(f().arrancado()) << c.lengua;
    EXPECT_TRUE(f().textosIncorporadosEnUso()) << c.lengua;
    EXPECT_EQ(f().CmdPrograma()->text(), QString::fromUtf8(c.titulo)) << c.lengua;
    EXPECT_EQ(f().panelDatos()->LabelD(1)->text().trimmed(), QString::fromUtf8(c.figuras)) << c.lengua;
    EXPECT_EQ(f().Portada()->findChild<QLabel*>(QStringLiteral("Espere"))->text(), QString::fromUtf8(c.espere));
    // The same Spanish sentence is expected for both languages: the instruction screen keeps its
    // designed texts even where the title and rows are English.
    EXPECT_EQ(f().aviso()->LblAviso(1)->text(),
              QStringLiteral("Se puede ver un triángulo, un círculo, un cuadrado o un aspa")) << c.lengua;
    EXPECT_EQ(f().aviso()->LblAviso(4)->text(), QStringLiteral("Pulse para continuar")) << c.lengua;
    // Three misses at the largest disparity end an automatic test: its
    // summary lines.
    QTest::mouseClick(f().conmutadores()->BotonOpcion(FormEstereo::Auto), Qt::LeftButton);
    Inicia();
    for (int k = 0; k < 3; ++k) PulsaTeclado0(f().figura() % 4 + 1);
    ASSERT_FALSE(f().corriendo());
    ASSERT_EQ(f().resumen().size(), 4);
    const auto etiquetas = c.conEtiquetas ? ComponeEtiquetas(QStringLiteral("Ángulo"), QStringLiteral("Aciertos"),
                                                             QStringLiteral("Fallos"))
                                          : std::array<QString, 3>{};
    // Values are padded to four places, so 200 becomes a space and three digits. The angle is that
    // of level 9, where the three misses fell. With English texts the labels are empty and the
    // bare number remains.
    EXPECT_EQ(f().resumen()[1], etiquetas[0] + QString::number(f().angulos()[9]).rightJustified(4)) << c.lengua;
    EXPECT_EQ(f().resumen()[3], etiquetas[2] + QStringLiteral("   3")) << c.lengua;
    QFile::remove(inst.Pref(QLatin1String(c.tabla)));
    inst.Escribe(QStringLiteral("Pref/Comunes"), comunes);
  }
}

TEST_F(Estereo, UnaCorridaAutomaticaDeSesionEmpiezaSolaYTerminaElPrograma) {
  // The session's preset is seeded from the plain preferences file.
  const QByteArray plano = "\"0\"\r\n\"300\",90,\"3\",\"1\",\"20\",\"1\",1,0,0\r\n14.33,50,300,40,#FALSE#,1\r\n";
  // The first line of Enlace carries the patient's ID and the second the code B, which comes back
  // in the preset's name, in the summary's file name and in its content.
  Arranca(plano, "\"P-1\",\"\",#FALSE#\r\n\"B\",#TRUE#,#TRUE#\r\n");
  ASSERT_TRUE(f().arrancado());
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/Sta/StaSteB")), plano);
  EXPECT_EQ(f().TextoDato(0), QStringLiteral("300"));
  // The preferences hold 0 as their last toggle, the value a first start writes for the manual
  // mode, yet the session's run is automatic.
  EXPECT_EQ(Conmutador(FormEstereo::Auto), 1);
  // The instruction screen is already up without a press on the start button, so the test clicks
  // it directly instead of calling Inicia.
  ASSERT_TRUE(f().aviso()->isVisible());
  QTest::mouseClick(f().aviso(), Qt::LeftButton, {}, f().aviso()->rect().center());
  ASSERT_TRUE(f().corriendo());
  for (int k = 0; k < kNiveles && f().corriendo(); ++k) PulsaTeclado0(f().figura());
  EXPECT_FALSE(f().corriendo());
  EXPECT_TRUE(a->terminado) << a->errores.join(u'|').toStdString();
  const QStringList resumenes = ListaFicheros(inst.Resultados(QStringLiteral("Standard")));
  ASSERT_EQ(resumenes.size(), 1);
  EXPECT_TRUE(resumenes[0].startsWith(QStringLiteral("P-1(")) && resumenes[0].endsWith(QStringLiteral("EstB")));
  const auto resumen = LeeResumen(inst.Lee(QStringLiteral("Resul/Standard/") + resumenes[0]));
  ASSERT_TRUE(resumen);
  EXPECT_EQ(resumen->id, QStringLiteral("P-1"));
  EXPECT_EQ(resumen->codigo, QStringLiteral("B"));
  ASSERT_EQ(resumen->lineas.size(), 1u);
  EXPECT_EQ(resumen->lineas[0].etiqueta, QStringLiteral("Min. dispar. sin error"));
  // All answers were right down to level 0, so the summary carries the smallest angle.
  EXPECT_EQ(resumen->lineas[0].valor, f().angulos()[0]);
}

TEST_F(Estereo, DosClicsEnIDDevuelvenElTemaYLasLetras) {
  Arranca();
  ASSERT_TRUE(f().arrancado());
  prueba::CompruebaDosClicsEnID(f());
}

// A run saved through the save panel reads back from the search list with
// its counts, rows and toggles; cancelling a search puts the run on show
// back.
TEST_F(Estereo, UnaPruebaGrabadaSeLeeDeNuevoYCancelarLaBusquedaLaDevuelve) {
  // With an empty code and both flags false the patient is known but no automatic run begins.
  Arranca({}, "\"P-1\",\"\",#FALSE#\r\n\"\",#FALSE#,#FALSE#\r\n");
  ASSERT_TRUE(f().arrancado());
  // Differs from the default 500 and from the 100 typed later, so each check shows which source
  // the value came from.
  f().FijaTextoDato(0, QStringLiteral("300"));
  Inicia();
  for (int k = 0; k < 3; ++k) PulsaTeclado0(f().figura());
  // The run is manual and would not end by itself after three answers.
  QTest::keyClick(f().Entra(), Qt::Key_Escape);
  ASSERT_FALSE(f().corriendo());
  const Conteos corrida = f().conteos();
  f().CmdGraba_Click();
  f().CmdOKGraba_Click();
  EXPECT_FALSE(f().resultadosSinGrabar());
  const QStringList ficheros = ListaFicheros(inst.Resultados(QStringLiteral("Estereo")));
  ASSERT_EQ(ficheros.size(), 1);
  const QByteArray bytes = inst.Lee(QStringLiteral("Resul/Estereo/") + ficheros[0]);
  // The header holds the ID, the file's own name followed by a percent sign, and the number of
  // summary lines.
  EXPECT_TRUE(bytes.startsWith("\"P-1\",\"" + ficheros[0].toUtf8() + "%\",4\r\n")) << bytes.toStdString();
  EXPECT_TRUE(bytes.contains("\r\n\"300\",")) << bytes.toStdString();
  QTest::mouseClick(f().barra()->BotonDe(Boton::Borra), Qt::LeftButton);
  EXPECT_EQ(f().conteos(), Conteos{});
  f().FijaTextoDato(0, QStringLiteral("100"));
  f().CmdLee_Click();
  f().ListaFichBusca_Click(0);
  EXPECT_EQ(f().conteos(), corrida);
  EXPECT_EQ(f().TextoDato(0), QStringLiteral("300"));
  // A run read from disk does not count as unsaved.
  EXPECT_FALSE(f().resultadosSinGrabar());
  // A search cancelled: the cleared window of before comes back.
  f().CmdCancelaBusca_Click();
  EXPECT_EQ(f().conteos(), Conteos{});
  EXPECT_EQ(f().TextoDato(0), QStringLiteral("100"));
}

TEST_F(Estereo, UnFicheroIlegibleDiceFileErrorYNoCambiaNada) {
  // The header announces four summary lines and the file stops after one.
  inst.Escribe(QStringLiteral("Resul/Estereo/P-1(2026-01-01)10h00m"), "\"P-1\",\"x%\",4\r\n\"a\"\r\n");
  Arranca({}, "\"P-1\",\"\",#FALSE#\r\n\"\",#FALSE#,#FALSE#\r\n");
  ASSERT_TRUE(f().arrancado());
  f().FijaTextoDato(1, QStringLiteral("4"));
  // Answers no to the question that follows the error; the file must then still be on disk.
  a->respuestaPregunta = false;
  f().CmdLee_Click();
  f().ListaFichBusca_Click(0);
  EXPECT_TRUE(a->errores.contains(QStringLiteral("File Error")));
  ASSERT_FALSE(a->preguntas.isEmpty());
  EXPECT_TRUE(a->preguntas.last().contains(QStringLiteral("P-1(2026-01-01)10h00m")));
  EXPECT_TRUE(inst.Existe(QStringLiteral("Resul/Estereo/P-1(2026-01-01)10h00m")));
  EXPECT_EQ(f().TextoDato(1), QStringLiteral("4"));
}

// An older file: angles 20 .. 200, the boolean toggles, the minimum
// disparity from its level 0.
TEST_F(Estereo, UnFicheroViejoSeLeeConSusAngulos) {
  // In this layout the name has no percent sign and the ten closing lines hold hits and misses
  // without an angle. The second of them is a lone comma, which reads as no hits and no misses.
  inst.Escribe(QStringLiteral("Resul/Estereo/P-1(2020-01-01)10h00m"),
               "\"P-1\",\"P-1(2020-01-01)10h00m\",4\r\n\"T\"\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n"
               "\"300\",0,\"4\",\"2\",0,1,#TRUE#\r\n14.33,50,300,40,#FALSE#,1\r\n"
               "1,0\r\n,\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n1,2\r\n");
  Arranca({}, "\"P-1\",\"\",#FALSE#\r\n\"\",#FALSE#,#FALSE#\r\n");
  ASSERT_TRUE(f().arrancado());
  f().CmdLee_Click();
  f().ListaFichBusca_Click(0);
  EXPECT_TRUE(a->errores.isEmpty()) << a->errores.join(u'|').toStdString();
  EXPECT_EQ(f().TextoDato(0), QStringLiteral("300"));
  EXPECT_EQ(f().TextoDato(1), QStringLiteral("4"));
  EXPECT_EQ(f().TextoDato(3), QStringLiteral("20"));
  EXPECT_EQ(Conmutador(FormEstereo::Auto), 0);
  // Here the legends keep the 0 of the file, while at a start from the preferences they are
  // switched on whatever the file says.
  EXPECT_EQ(Conmutador(FormEstereo::Leyendas), 0);
  EXPECT_EQ(Conmutador(FormEstereo::Sonidos), 1);
  // Level 0 has one hit and no miss, so its angle of 20 is the minimum; level 9 has a hit too, but
  // its two misses rule it out.
  EXPECT_EQ(f().minimo(), 20);
  EXPECT_EQ(Celda(4), QStringLiteral("0"));
  EXPECT_EQ(Celda(29), QStringLiteral("2"));
}

// A search of every patient brings each listed file to the current layout
// from its own values, another patient's file too with its own ID and name
// and its summary rebuilt, and says so; cancelling puts the run on show back.
TEST_F(Estereo, LaBusquedaDeTodosReescribeCadaFicheroConSusValores) {
  const QString viejo = QStringLiteral("Resul/Estereo/P-1(2020-01-01)10h00m");
  const QString otro = QStringLiteral("Resul/Estereo/Q-2(2021-03-04)11h30m");
  inst.Escribe(viejo, "\"P-1\",\"P-1(2020-01-01)10h00m\",4\r\n\"T\"\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n"
                      "\"300\",0,\"4\",\"2\",0,1,#TRUE#\r\n14.33,50,300,40,#FALSE#,1\r\n"
                      "1,0\r\n,\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n1,2\r\n");
  FormatoEstereo formato;
  DatosEstereo d;
  d.id = QStringLiteral("Q-2");
  d.nombre = QStringLiteral("Q-2(2021-03-04)11h30m");
  // Filler lines, so that a rebuilt summary can be told from one merely copied.
  d.resumen = {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"), QStringLiteral("w")};
  for (Valor& v : d.ajustes) v = Valor::Texto(QStringLiteral("1"));
  d.ajustes[6] = Valor::Texto(QStringLiteral("110"));
  for (Valor& v : d.comun) v = Valor::Numero(1);
  // Angles rise in steps of the minimum: 20 at level 0, 60 at level 2, 200 at level 9.
  d.angulos = AngulosNiveles(20);
  d.conteos[2] = {2, 1};
  inst.Escribe(otro, formato.BytesDe(d));
  Arranca({}, "\"P-1\",\"\",#FALSE#\r\n\"\",#FALSE#,#FALSE#\r\n");
  ASSERT_TRUE(f().arrancado());
  f().CmdLee_Click();
  // An empty ID widens the search to all patients.
  f().FrmBusca()->IDBusca()->clear();
  f().BuscaFicheros();
  EXPECT_TRUE(a->errores.isEmpty()) << a->errores.join(u'|').toStdString();
  EXPECT_TRUE(f().panelMensaje()->Linea(1).startsWith(f().Mensaje(30))) << f().panelMensaje()->Linea(1).toStdString();
  const auto v = formato.LeeDatos(inst.Lee(viejo));
  ASSERT_TRUE(v);
  // The percent sign after the name now marks the rewritten file.
  EXPECT_TRUE(inst.Lee(viejo).startsWith("\"P-1\",\"P-1(2020-01-01)10h00m%\",4\r\n"));
  EXPECT_EQ(v->angulos[9], 200);
  EXPECT_EQ(v->conteos[9], (Conteo{1, 2}));
  EXPECT_EQ(v->conteos[1], (Conteo{0, 0}));
  const auto o = formato.LeeDatos(inst.Lee(otro));
  ASSERT_TRUE(o);
  EXPECT_EQ(o->id, QStringLiteral("Q-2"));
  EXPECT_EQ(o->nombre, d.nombre);
  EXPECT_EQ(o->conteos, d.conteos);
  ASSERT_EQ(o->resumen.size(), 4);
  EXPECT_EQ(o->resumen[0], f().tituloPrograma());
  // Level 2 is the one level with answers in that file, and its angle of 60 is what the summary
  // shows although it has a miss.
  EXPECT_TRUE(o->resumen[1].endsWith(QStringLiteral("  60"))) << o->resumen[1].toStdString();
  f().CmdCancelaBusca_Click();
  EXPECT_EQ(f().conteos(), Conteos{});
}

// An automatic run whose every level had a wrong answer still leaves its
// results file, and no summary.
TEST_F(Estereo, UnaCorridaAutomaticaSinMinimoGrabaSoloElFichero) {
  inst.Escribe(QStringLiteral("Pref/PrefeStereo"),
               "\"0\"\r\n\"300\",90,\"3\",\"1\",\"20\",\"1\",1,0,0\r\n14.33,50,300,40,#FALSE#,1\r\n");
  Arranca({}, "\"P-1\",\"\",#FALSE#\r\n\"B\",#TRUE#,#TRUE#\r\n");
  ASSERT_TRUE(f().arrancado());
  QTest::mouseClick(f().aviso(), Qt::LeftButton, {}, f().aviso()->rect().center());
  for (int k = 0; k < 3 && f().corriendo(); ++k) PulsaTeclado0(f().figura() % 4 + 1);
  EXPECT_TRUE(a->terminado);
  EXPECT_TRUE(ListaFicheros(inst.Resultados(QStringLiteral("Standard"))).isEmpty());
  const QStringList ficheros = ListaFicheros(inst.Resultados(QStringLiteral("Estereo")));
  ASSERT_EQ(ficheros.size(), 1);
  // Each result line now holds angle, hits and misses: level 9 at 200 seconds with no hit and
  // three misses.
  EXPECT_TRUE(inst.Lee(QStringLiteral("Resul/Estereo/") + ficheros[0]).contains("\r\n200,0,3\r\n"));
}

// The chart takes four files at least and the newest 31 at most; each
// session shows both series.
TEST_F(Estereo, ElGraficoPideCuatroFicherosYMuestraLos31MasNuevos) {
  FormatoEstereo formato;
  // Writes the k-th file in order of date: k from 0 to 27 gives 1 to 28 January, and from 28 on
  // February, so 39 gives the 12th.
  const auto fichero = [&](int k) {
    DatosEstereo d;
    d.id = QStringLiteral("P-1");
    d.nombre = QStringLiteral("P-1(2026-01-%1)10h00m").arg(k + 1, 2, 10, QChar(u'0'));
    if (k >= 28) d.nombre = QStringLiteral("P-1(2026-02-%1)10h00m").arg(k - 27, 2, 10, QChar(u'0'));
    for (Valor& v : d.ajustes) v = Valor::Texto(QStringLiteral("1"));
    for (Valor& v : d.comun) v = Valor::Numero(1);
    d.angulos = AngulosNiveles(20);
    // Level 3 has a hit and no miss, level 1 a hit and a miss. With angles in steps of 20 the
    // series without errors gives 80 and the one with a hit gives 40.
    d.conteos[3] = {1, 0};
    d.conteos[1] = {1, 1};
    inst.Escribe(QStringLiteral("Resul/Estereo/") + d.nombre, formato.BytesDe(d));
  };
  // Three files are one short of the minimum, so the chart must stay closed.
  for (int k = 0; k < 3; ++k) fichero(k);
  Arranca({}, "\"P-1\",\"\",#FALSE#\r\n\"\",#FALSE#,#FALSE#\r\n");
  ASSERT_TRUE(f().arrancado());
  f().CmdProgreso_Click();
  EXPECT_FALSE(f().FrmProgreso()->isVisible());
  for (int k = 3; k < 40; ++k) fichero(k);
  f().CmdProgreso_Click();
  ASSERT_TRUE(f().FrmProgreso()->isVisible());
  const auto& sesiones = f().FrmProgreso()->entradas();
  // Of the 40 files the nine oldest drop out; the last entry is the newest, 12 February.
  ASSERT_EQ(sesiones.size(), 31u);
  EXPECT_EQ(sesiones.back().etiqueta, QStringLiteral(" 2026-02-12 - 10h00m"));
  EXPECT_EQ(sesiones.back().valores, (std::vector<double>{80, 40}));
  PanelProgreso* panel = f().FrmProgreso();
  EXPECT_EQ(panel->ChkHorizontal()->text(), QStringLiteral("Disparidad mínima sin errores"));
  EXPECT_EQ(panel->ChkVertical()->text(), QStringLiteral("Disparidad mínima con un acierto"));
  ASSERT_EQ(panel->ListProg()->count(), 31);
  // Whole seconds of arc in the list.
  EXPECT_FALSE(panel->ListProg()->item(30)->text().contains(QStringLiteral(".0")));
  EXPECT_TRUE(panel->ListProg()->item(30)->text().contains(QStringLiteral("  80")));
  f().CmdClose_Click();
}

// The distance steps to multiples of its step within its limits, and the
// scale follows; the scale row is computed only.
TEST_F(Estereo, LosPasosDeLaDistanciaYLaEscalaSoloCalculada) {
  Arranca();
  ASSERT_TRUE(f().arrancado());
  PanelDatos* d = f().panelDatos();
  struct Caso {
    const char* antes;
    bool mas;
    const char* despues;
  };
  // The step is 10 and lands on its multiples: 105 goes up to 110 and 25 down to 20, not to 115
  // and 15. At 500 and 20 the value stays.
  const Caso casos[] = {{"105", true, "110"}, {"495", true, "500"}, {"500", true, "500"},
                        {"25", false, "20"},  {"100", false, "90"}, {"20", false, "20"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.antes);
    f().FijaTextoDato(0, QString::fromLatin1(c.antes));
    // A click on the row brings up the slider whose plus and minus buttons are pressed next.
    QTest::mouseClick(d->Dato(0), Qt::LeftButton);
    ASSERT_TRUE(d->deslizadorVisible());
    QTest::mouseClick(c.mas ? d->DatMas() : d->DatMenos(), Qt::LeftButton);
    EXPECT_EQ(f().TextoDato(0), QString::fromLatin1(c.despues));
    const Geometria g = CalculaGeometria(AnchoPantallaTwips(), f().anchoPantalla(), QString::fromLatin1(c.despues).toDouble(), 20);
    EXPECT_EQ(f().TextoDato(4), TextoLocal(g.escala));
  }
  QTest::mouseClick(d->Dato(4), Qt::LeftButton);
  EXPECT_FALSE(d->deslizadorVisible());
  EXPECT_TRUE(d->Dato(4)->isReadOnly());
}

// The maximum of the figures in a row follows the figures at each
// disparity once a press on the panel lands on a row without a slider (the
// title band, the computed scale row), not before.
TEST_F(Estereo, UnaBandaSinDeslizadorRefrescaLosLimites) {
  Arranca();
  ASSERT_TRUE(f().arrancado());
  PanelDatos* d = f().panelDatos();
  PanelPulsable* p = d->FrmDatos();
  const int bandas = d->Bandas(0);
  const struct {
    int banda;  // 0 the title band, 5 the scale row
    const char* figuras;
  } casos[] = {{0, "6"}, {5, "4"}};
  // The figures go from the default 3 to 6 and then to 4, so each case differs from the maximum
  // left before it and a refresh is visible.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.banda);
    QLineEdit* dato = d->Dato(1);
    dato->setFocus();
    // Selecting the text first makes the typed digit replace the old value instead of joining it;
    // Return then enters it.
    dato->selectAll();
    QTest::keyClicks(dato, QString::fromLatin1(c.figuras));
    QTest::keyClick(dato, Qt::Key_Return);
    ASSERT_EQ(f().TextoDato(1), QString::fromLatin1(c.figuras));
    // Read after the new value is entered and before the press, to show that typing alone leaves
    // the old maximum in place.
    const double antes = d->limites(2).maximo;
    // Aims at the middle of the band: with 6 bands in 120 pixels, band 0 gives 10 and band 5 gives
    // 110. The press goes to the panel itself, close to its left edge.
    QTest::mousePress(p, Qt::LeftButton, {}, QPoint(2, p->height() * (2 * c.banda + 1) / (2 * bandas)));
    EXPECT_NE(antes, QString::fromLatin1(c.figuras).toDouble());
    EXPECT_EQ(d->limites(2).maximo, QString::fromLatin1(c.figuras).toDouble());
    EXPECT_FALSE(d->deslizadorVisible());
  }
}

}  // namespace
}  // namespace zev
