// The marking exercise: the screen geometry, the shuffles, and runs driven
// with real mouse and key events on a test installation.

#include "FormMarca.h"
#include "PanelPeriferia.h"

#include "ArranqueEjercicioPrueba.h"
#include "TemaPrueba.h"

#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "ModosColor.h"
#include "PanelConmutadores.h"

#include "BuscaResultados.h"
#include "EtiquetaClic.h"
#include "Reloj.h"

#include "Azar.h"
#include "Enlace.h"
#include "Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::ArranqueEjercicio;
using prueba::InstalacionPrueba;
using Arranque = ArranqueEjercicio<FormMarca>;

// The four counts belong to sides 1 to 4. Mode 0 has a fixed split of 8 + 6 + 8 + 5 = 27 places
// whatever the number of letters, so 26 and 24 give the same row. Modes 1 to 4 put all letters on
// one side, and modes 5 and 6 halve them between opposite sides: 24 letters in mode 5 give 12 on
// side 1 and 12 on side 3. Mode 9 is split as mode 0.
TEST(ReparteLados, LugaresDeCadaModo) {
  const struct {
    int modo;
    int n;
    std::array<int, 4> lados;
  } casos[] = {{0, 26, {8, 6, 8, 5}}, {0, 24, {8, 6, 8, 5}}, {1, 26, {26, 0, 0, 0}}, {2, 24, {0, 24, 0, 0}},
               {3, 26, {0, 0, 26, 0}}, {4, 26, {0, 0, 0, 26}}, {5, 26, {13, 0, 13, 0}}, {5, 24, {12, 0, 12, 0}},
               {6, 26, {0, 13, 0, 13}}, {9, 26, {8, 6, 8, 5}}};
  for (const auto& c : casos) EXPECT_EQ(marca::ReparteLados(c.modo, c.n), c.lados) << c.modo << " " << c.n;
}

// A shuffle may only move elements, never lose or repeat one. The letters are compared after
// sorting both strings, since their order is expected to differ; nothing here requires that the
// shuffle really changed the order.
TEST(Barajas, ConservanLasLetrasYLosLugares) {
  for (uint64_t semilla : {1u, 7u, 1234u}) {
    // A new generator for each seed, so that no round depends on the numbers drawn by the one
    // before.
    Azar azar;
    azar.Siembra(semilla);
    QString cadena = marca::JuegoLetras(false, true);
    marca::BarajaCadena(cadena, azar);
    QString ordenada = cadena;
    std::sort(ordenada.begin(), ordenada.end());
    QString original = marca::JuegoLetras(false, true);
    std::sort(original.begin(), original.end());
    EXPECT_EQ(ordenada, original);
    std::vector<int> orden(26);
    // Places count from 1, not from 0, and the shuffled order must keep that base.
    for (int k = 0; k < 26; ++k) orden[k] = k + 1;
    marca::BarajaOrden(orden, azar);
    // These three checks together prove a permutation: 26 different whole numbers with a smallest
    // of 1 and a largest of 26 can only be 1 to 26, each once.
    EXPECT_EQ(std::set<int>(orden.begin(), orden.end()).size(), 26u);
    EXPECT_EQ(*std::min_element(orden.begin(), orden.end()), 1);
    EXPECT_EQ(*std::max_element(orden.begin(), orden.end()), 26);
  }
}

// Stands in for the measures of a real font: a cell of 300 by 400 twips and every letter 200 by
// 300. With it the layout tests give the same numbers on any machine, whatever fonts are
// installed.
marca::Metrica MetricaFija() {
  marca::Metrica m;
  m.cw = 300;
  m.ch = 400;
  m.ancho = [](const QString&) { return 200.0; };
  m.alto = [](const QString&) { return 300.0; };
  return m;
}

TEST(Pantalla, LaRejillaVaDeSieteEnSieteYSeAciertaPorElCentro) {
  const auto rejilla = marca::ColocaRejilla(marca::JuegoLetras(false, false), 12000, 9000, MetricaFija());
  ASSERT_EQ(rejilla.size(), 26u);
  // Counts the cells that share a height. The map is sorted by y, so the counts come out from the
  // top row down, and 26 letters in rows of seven leave 26 - 3 * 7 = 5 for the last.
  std::map<int, int> porFila;
  for (const auto& c : rejilla) ++porFila[c.y];
  std::vector<int> filas;
  for (const auto& [y, n] : porFila) filas.push_back(n);
  EXPECT_EQ(filas, (std::vector<int>{7, 7, 7, 5}));
  // Hit numbers start at 1 while the vector starts at 0, hence the q - 1. Each cell's own centre
  // must answer with its own number, which also shows that no earlier cell reaches over it.
  for (int q = 1; q <= 26; ++q) {
    const auto& c = rejilla[q - 1];
    EXPECT_EQ(marca::CeldaTocada(rejilla, c.cx, c.cy, 300, 400), q);
  }
  // A point on no cell gives 0, a value left free because cells are numbered from 1.
  EXPECT_EQ(marca::CeldaTocada(rejilla, 0, 0, 300, 400), 0);
}

TEST(Pantalla, ElBordeDelModoCeroTieneVeintisieteLugares) {
  const auto borde = marca::ColocaBorde(marca::JuegoLetras(false, false), 0, 12000, 9000, 0, MetricaFija());
  ASSERT_EQ(borde.size(), 27u);
  // There are 27 places for 26 letters, so the one left over is at the end and holds an empty
  // string. Code that walks the border has to expect places without a letter.
  EXPECT_TRUE(borde.back().letra.isEmpty());
  // With a border distance of 0 % the top letters stand half a cell below
  // the top, the left ones one cell from the left.
  EXPECT_EQ(borde[0].y, 200);
  // Index 25 lies on the fourth side: the first three take 8 + 6 + 8 = 22 places, so indexes 22 to
  // 26 are the left column.
  EXPECT_EQ(borde[25].x, 300);
  const auto dislexia = marca::ColocaBorde(marca::JuegoLetras(false, true), 0, 12000, 9000, 0, MetricaFija());
  // The dyslexia set has 24 letters, which leaves 27 - 24 = 3 places empty.
  EXPECT_EQ(std::count_if(dislexia.begin(), dislexia.end(), [](const auto& l) { return l.letra.isEmpty(); }), 3);
}

// A run on a test installation, with the settings written before the start.
class RunMarca : public ::testing::Test {
 protected:
  // Writes the preferences first and only then builds the form, so a test picks its settings by
  // the arguments. In p19a27 the first value is the font index, the fifth the periphery mode and
  // the last the colour mode, 0 being normal colours; the text must bring its own line end. The
  // second argument is the number of screens, quotes included. The function has to return void
  // because ASSERT_TRUE leaves it with a plain return.
  void Arranca(const QByteArray& p19a27 = "\"15\",\"000\",0,0,0,\"00\",0,1,1\r\n", const char* pantallas = "\"1\"") {
    inst.Escribe(QStringLiteral("Pref/PrefeMarca"),
                 QByteArray("\"0\"\r\n\"14.33\",50,\"0\",\"102\",#FALSE#,\"1\"\r\n") + pantallas +
                     ",14,5,20,6,3,\"16\",\"100\",\"100\",\"4\"\r\n\"v2.5\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n" +
                     p19a27 + "0,0,128\r\n240,240,180\r\n180,180,255\r\n86,86,86\r\n180,82,82\r\n70,140,140\r\n"
                              "180,10,40\r\n255,255,102\r\n0,204,102\r\n");
    arranque = std::make_unique<Arranque>(inst);
    ASSERT_TRUE(form().arrancado());
  }
  // Valid only after Arranca, which creates the object behind the pointer.
  FormMarca& form() { return *arranque->form; }
  QPoint Pixel(double xTwips, double yTwips) { return {APixeles(xTwips), APixeles(yTwips)}; }
  // Takes the cell number counted from 1, as CeldaTocada returns it, and gives the pixel in the
  // field where a click hits that cell.
  QPoint CentroCelda(int q) { return Pixel(form().rejilla()[q - 1].cx, form().rejilla()[q - 1].cy); }
  // A grid cell holding the target (right) or another letter (wrong).
  int Celda(bool acierto) {
    // Comparing the letter test with acierto serves both searches: true finds the target's cell,
    // false the first cell with any other letter. If the target is in cell 1, the wrong answer is
    // cell 2. Once the screen is complete the target is empty and no cell matches, so callers look
    // at Objetivo before asking for a right one.
    for (int q = 1; q <= static_cast<int>(form().rejilla().size()); ++q)
      if ((form().rejilla()[q - 1].letra == form().Objetivo()) == acierto) return q;
    return 0;
  }
  // A press without a release is enough, because the exercise answers when the button goes down.
  void Pulsa(const QPoint& p) { QTest::mousePress(form().Campo(), Qt::LeftButton, {}, p); }
  void Inicia() { QTest::mouseClick(form().BotonBarra(Boton::Inicio), Qt::LeftButton); }

  // Declared before the form so that it is destroyed after it: the installation's files outlive
  // the form that uses them.
  InstalacionPrueba inst;
  std::unique_ptr<Arranque> arranque;
};

TEST_F(RunMarca, UnaPantallaCompletaSeCuentaYTerminaLaCorrida) {
  Arranca();
  Inicia();
  ASSERT_TRUE(form().corriendo());
  ASSERT_TRUE(form().Campo()->isVisible());
  Pulsa(CentroCelda(Celda(false)));
  EXPECT_EQ(form().serie().fallos, 1);
  // The screen takes 26 right clicks. The limit of 30 keeps a target that never moves on from
  // turning into an endless loop; the hit count below then reports the failure.
  int pasos = 0;
  while (!form().Objetivo().isEmpty() && pasos++ < 30) Pulsa(CentroCelda(Celda(true)));
  EXPECT_EQ(form().serie().aciertos, 26);
  EXPECT_EQ(form().serie().pantallas, 1);
  // The field stays up for two seconds after the last letter. The test checks that the wait is set
  // and calls its handler itself, so it need not sit through the time.
  EXPECT_TRUE(form().fases().pendiente());
  EXPECT_EQ(form().fases().intervaloMs(), 2000);
  form().RelojEspera_Timer();
  EXPECT_FALSE(form().Campo()->isVisible());
  EXPECT_EQ(form().Resul(0)->text(), QStringLiteral("1"));
  EXPECT_EQ(form().Resul(1)->text(), QStringLiteral("26"));
  EXPECT_EQ(form().Resul(2)->text(), QStringLiteral("1"));
  // The percentages are of all 27 answers: 26 / 27 = 96.3, shown as 96, and 1 / 27 = 3.7, shown as
  // 4.
  EXPECT_EQ(form().Resul(4)->text(), QStringLiteral("96"));
  EXPECT_EQ(form().Resul(5)->text(), QStringLiteral("4"));
  ASSERT_EQ(form().resumen().size(), 4);
  EXPECT_EQ(form().resumen()[0], QStringLiteral("Marca Caracteres"));
  EXPECT_TRUE(form().resumen()[2].startsWith(QStringLiteral("  Aciertos = 26    Fallos = 1")));
  EXPECT_TRUE(form().resultadosSinGrabar());
}

// The capitals of the grid stand the letter size in millimetres within a
// pixel in the installed font, from the screen width of Comunes (102 cm),
// whatever the preferences were.
TEST_F(RunMarca, LasLetrasMidenSuTamanoEnMilimetros) {
  // Font 0 (Arial), whose solid capitals show their edges plainly.
  Arranca("\"0\",\"000\",0,0,0,\"00\",0,1,1\r\n");
  // Size and capitals are set before the start, so that the run builds its grid with them. Without
  // capitals the search below for H, E and T would find no cell.
  form().FijaTextoDato(2, QStringLiteral("50"));
  form().conmutadores()->FijaValor(Conmutador::Capital, 1);
  Inicia();
  ASSERT_TRUE(form().Campo()->isVisible());
  const QImage img = form().Campo()->Imagen();
  // The image spans the screen's 102 cm, or 1020 mm. On an image 1920 pixels wide that is 1.88
  // pixels per millimetre, so a letter of 50 mm should cover about 94 rows.
  const double pixelesPorMm = img.width() / 1020.0;
  for (const QString& letra : {QStringLiteral("H"), QStringLiteral("E"), QStringLiteral("T")}) {
    const auto celda = std::find_if(form().rejilla().begin(), form().rejilla().end(),
                                    [&](const marca::CeldaRejilla& c) { return c.letra == letra; });
    ASSERT_NE(celda, form().rejilla().end());
    const QRect caja(APixeles(celda->x), APixeles(celda->y), APixeles(form().anchoCelda() / 2),
                     APixeles(form().altoCelda()));
    // The corner pixel of the cell serves as the background sample, so the letter must not reach
    // it.
    const QColor fondo = img.pixelColor(caja.topLeft());
    const QColor tinta = form().colores().texto;
    const auto distancia = [](const QColor& a, const QColor& b) {
      return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    // First and last row with ink, with -1 for none found yet. A pixel counts as ink when its
    // colour is nearer to the text than to the background, which settles the blended pixels at a
    // letter's edge. One such pixel is enough for a row, so the break leaves only the inner loop.
    int primera = -1, ultima = -1;
    for (int y = caja.top(); y <= caja.bottom(); ++y)
      for (int x = caja.left(); x <= caja.right(); ++x)
        if (distancia(img.pixelColor(x, y), tinta) < distancia(img.pixelColor(x, y), fondo)) {
          if (primera < 0) primera = y;
          ultima = y;
          break;
        }
    // Both end rows belong to the letter, hence the + 1: ink from row 10 to row 103 is 94 rows
    // high.
    EXPECT_NEAR(ultima - primera + 1, 50 * pixelesPorMm, 1.0) << letra.toStdString() << ' ' << img.width();
  }
}

TEST_F(RunMarca, LosClicsDuranteElDestelloEsperanYCuentanUnaVez) {
  Arranca();
  Inicia();
  // Both points are worked out before any click is sent, because a right answer changes the target
  // and with it the cell that Celda would return.
  const QPoint fallo = CentroCelda(Celda(false));
  const QPoint acierto = CentroCelda(Celda(true));
  // Posting leaves the click in the event queue instead of delivering it at once, as QTest does.
  // The second click is therefore already waiting while the first one, a miss, is still flashing.
  // Qt's queue takes ownership of the event and deletes it.
  const auto encola = [&](const QPoint& p) {
    QCoreApplication::postEvent(form().Campo(), new QMouseEvent(QEvent::MouseButtonPress, p, form().Campo()->mapToGlobal(p),
                                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  };
  encola(fallo);
  encola(acierto);
  QCoreApplication::processEvents();
  EXPECT_EQ(form().serie().fallos, 1);
  EXPECT_EQ(form().serie().aciertos, 1);
  EXPECT_EQ(form().paso(), 2);
  // A second pass through the queue: a click that had been put back or delivered twice would raise
  // one of the counts here.
  QCoreApplication::processEvents();
  EXPECT_EQ(form().serie().fallos, 1);
  EXPECT_EQ(form().serie().aciertos, 1);
}

// A monotonic clock that moves 5 ms at every reading and lets the test look
// at the screen while the exercise waits on it.
class RelojEspia final : public Reloj {
 public:
  QDateTime Ahora() const override { return QDateTime::currentDateTime(); }
  int64_t MonotonicoMs() const override {
    // The spy runs before the time moves, so it sees the screen as it is at that moment of the
    // wait. An empty std::function throws when called, hence the check.
    if (espia) espia();
    // Time passes only by being read, so a loop that polls the clock ends after a fixed number of
    // readings: a wait of 100 ms would take about 20. The method is const in the interface, which
    // is why the counter is mutable.
    return m_ms += 5;
  }
  std::function<void()> espia;

 private:
  mutable int64_t m_ms = 0;
};

TEST_F(RunMarca, UnFalloDestellaEnRojoDuranteLaEsperaYVuelveAlTexto) {
  // Normal colours: a navy background and a pale text, so that any pixel of
  // the red letter, even at its soft edges, tells apart.
  Arranca("\"15\",\"000\",0,0,0,\"00\",0,1,0\r\n");
  Inicia();
  const int q = Celda(false);
  const auto& c = form().rejilla()[q - 1];
  const QRect letra(Pixel(c.x, c.y), QSize(APixeles(form().anchoCelda()), APixeles(form().altoCelda())));
  // Red pixels of the letter's cell on the screen: the window as its
  // backing store holds it, what the display was sent.
  const auto cuentaRojos = [&] {
    // The letter's rectangle is in the field's coordinates and the picture is of the whole window,
    // so each point is shifted by the field's origin within the form.
    const QImage pantalla = QGuiApplication::primaryScreen()->grabWindow(form().winId()).toImage();
    const QPoint origen = form().Campo()->mapTo(&form(), QPoint());
    int rojos = 0;
    for (int y = letra.top(); y <= letra.bottom(); ++y)
      for (int x = letra.left(); x <= letra.right(); ++x) {
        const QColor c = pantalla.pixelColor(origen + QPoint(x, y));
        // Navy (0,0,128) and the pale text (240,240,180) both have red equal to green, and so has
        // any blend of the two. A surplus of more than 60 can then come only from the red letter.
        if (c.red() > c.green() + 60) ++rojos;
      }
    return rojos;
  };
  RelojEspia reloj;
  int lecturas = 0;
  int rojosDurante = 0;
  reloj.espia = [&] {
    ++lecturas;
    // Keeps the highest count, since some readings may fall before the red letter is painted or
    // after it is gone.
    rojosDurante = std::max(rojosDurante, cuentaRojos());
  };
  // The spy is installed for this one press only. It is a local object, so it must be taken out
  // again before the test ends, or the program would be left with a pointer to a dead clock.
  Reloj::Instala(&reloj);
  Pulsa(CentroCelda(q));
  Reloj::Instala(nullptr);
  EXPECT_GT(lecturas, 2);
  EXPECT_GT(rojosDurante, 0);
  EXPECT_EQ(cuentaRojos(), 0);
  EXPECT_EQ(form().serie().fallos, 1);
  // A miss leaves the step where it was: the same letter is still to be found.
  EXPECT_EQ(form().paso(), 1);
}

TEST_F(RunMarca, EscEnLaPrimeraPantallaNoDejaResultados) {
  Arranca();
  Inicia();
  Pulsa(CentroCelda(Celda(true)));
  QTest::keyClick(form().Entra(), Qt::Key_Escape);
  EXPECT_FALSE(form().Campo()->isVisible());
  // The hit stays in the running count, but with no screen completed nothing goes to the result
  // boxes or the summary, and there is nothing to save.
  EXPECT_EQ(form().serie().aciertos, 1);
  EXPECT_TRUE(form().Resul(0)->text().isEmpty());
  EXPECT_TRUE(form().resumen().isEmpty());
  EXPECT_FALSE(form().resultadosSinGrabar());
}

TEST_F(RunMarca, LaEsquinaDeSalidaTerminaLaCorrida) {
  Arranca();
  Inicia();
  // This point lies in the field's top left corner. A press there ends the run and counts neither
  // as a hit nor as a miss.
  Pulsa(Pixel(30, 30));
  EXPECT_FALSE(form().Campo()->isVisible());
  EXPECT_EQ(form().serie().fallos + form().serie().aciertos, 0);
  // The run is over: a size typed into its field redraws the preview.
  EXPECT_FALSE(form().corriendo());
  // A deep copy, because QImage shares its pixels and the comparison below needs the picture as it
  // was before the redraw.
  const QImage antes = form().Campo0()->Imagen().copy();
  auto* dato = form().findChild<QLineEdit*>(QStringLiteral("Dato2"));
  ASSERT_NE(dato, nullptr);
  QTest::mouseClick(dato, Qt::LeftButton);
  // Selecting the old text makes the typed digits replace it; Return then confirms the value.
  dato->selectAll();
  QTest::keyClicks(dato, QStringLiteral("40"));
  QTest::keyClick(dato, Qt::Key_Return);
  EXPECT_EQ(form().TextoDato(2), QStringLiteral("40"));
  EXPECT_NE(form().Campo0()->Imagen(), antes);
}

TEST_F(RunMarca, ConPausaElClicSiguienteTraeLaPantallaSinContar) {
  // Two settings differ from the fixture's defaults: the fourth value is 1 and the number of
  // screens is "0". The run does not end after its first screen here, but goes on to a second.
  Arranca("\"15\",\"000\",0,1,0,\"00\",0,1,1\r\n", "\"0\"");
  Inicia();
  while (!form().Objetivo().isEmpty()) Pulsa(CentroCelda(Celda(true)));
  // With the pause no timer is running. The exercise stays as it is until the user clicks, unlike
  // the timed wait after a screen without it.
  EXPECT_TRUE(form().esperandoClic());
  EXPECT_FALSE(form().fases().pendiente());
  // The place of this click does not matter. It only brings the next screen, so the counts stay at
  // 26 and 0 even if it falls where a letter stands.
  Pulsa(Pixel(6000, 6000));
  EXPECT_FALSE(form().esperandoClic());
  EXPECT_EQ(form().pantallaActual(), 2);
  EXPECT_EQ(form().serie().aciertos, 26);
  EXPECT_EQ(form().serie().fallos, 0);
}

TEST_F(RunMarca, ElEspacioCambiaLosColoresSoloEnAnaglifo) {
  Arranca();
  Inicia();
  const bool antes = form().cambioColores();
  QTest::keyClick(form().Entra(), Qt::Key_Space);
  EXPECT_NE(form().cambioColores(), antes);
  // Swapping the colours is no answer, so the run stays on its first letter.
  EXPECT_EQ(form().paso(), 1);
}

TEST_F(RunMarca, ElEspacioNoCambiaNadaEnColorNormal) {
  // The last value, 0, selects normal colours, the one difference from the test above.
  Arranca("\"15\",\"000\",0,0,0,\"00\",0,1,0\r\n");
  Inicia();
  const bool antes = form().cambioColores();
  QTest::keyClick(form().Entra(), Qt::Key_Space);
  EXPECT_EQ(form().cambioColores(), antes);
}

TEST_F(RunMarca, ElOrdenCeroSigueElBordeDesdeSuPrimerLugar) {
  Arranca();
  Inicia();
  // The expected order is 1, 2, 3 and so on, as long as the form's own, so the check holds for any
  // number of letters.
  std::vector<int> esperado(form().orden().size());
  for (size_t k = 0; k < esperado.size(); ++k) esperado[k] = static_cast<int>(k) + 1;
  EXPECT_EQ(form().orden(), esperado);
}

TEST_F(RunMarca, SietePulsacionesEnLaPeriferiaVuelvenAlModo) {
  Arranca();
  const int antes = form().modoEjercicio();
  // There are seven modes, 0 to 6, so seven clicks go once round and end where they began. One
  // more click then leads from 0 to 1, where only the first side is used.
  for (int i = 0; i < 7; ++i) QTest::mouseClick(form().panelPeriferia(), Qt::LeftButton, {}, {5, 5});
  EXPECT_EQ(form().modoEjercicio(), antes);
  form().FrmMarca_Click();
  EXPECT_EQ(form().modoEjercicio(), 1);
  EXPECT_TRUE(form().panelPeriferia()->LadoVisible(1));
  EXPECT_FALSE(form().panelPeriferia()->LadoVisible(2));
  // A click on a side caption of the sketch moves one mode, not one for
  // the caption and one for each panel around it.
  for (QWidget* w : {form().panelPeriferia()->findChild<QWidget*>(QStringLiteral("LT1")),
                     form().panelPeriferia()->findChild<QWidget*>(QStringLiteral("CmdPerif")),
                     form().panelPeriferia()->findChild<QWidget*>(QStringLiteral("LblPerif"))}) {
    ASSERT_NE(w, nullptr);
    const int modo = form().modoEjercicio();
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    // The remainder covers the step from mode 6 back to 0. Qt hands a mouse event that a widget
    // ignores on to its parent, so a click handled at several levels would show here as a jump of
    // two or three modes.
    EXPECT_EQ(form().modoEjercicio(), (modo + 1) % 7) << w->objectName().toStdString();
  }
}

// Two clicks on "ID:" bring the first theme back as it was.
TEST(TemaMarca, DosClicsEnIDDevuelvenLaPantallaTalCual) {
  InstalacionPrueba inst;
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  prueba::CompruebaDosClicsEnID(*a.form);
}

TEST(LeeResultadosMarca, LasPantallasNoPasanDeLasRespuestasEntreVeinticinco) {
  const struct {
    int pantallas, aciertos, fallos, esperadas;
  } casos[] = {{10, 100, 20, 5}, {3, 100, 0, 3}};
  // The screen count read from the file is capped by the answers divided by 25. With 100 + 20 =
  // 120 answers that is 4.8, taken as 5, so a stored 10 becomes 5. With 100 answers the cap is 4
  // and a stored 3 stays.
  for (const auto& c : casos) {
    InstalacionPrueba inst;
    const QByteArray fichero = QStringLiteral(
        "\"7\",\"v2.57(2024-01-01)10h00m\",0\r\n\"14.33\",50,\"0\",\"102\",#FALSE#,\"1\"\r\n"
        "\"10\",14,5,20,6,3,\"16\",\"100\",\"100\",\"4\"\r\n\"v2.5\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
        "\"15\",\"000\",1,0,0,\"10\",0,1,1\r\n%1,%2,%3,0,100,10\r\n"
        "0,0,128,240,240,180,180,180,255\r\n86,86,86,180,82,82,70,140,140\r\n180,10,40,255,255,102,0,204,102\r\n")
                                   .arg(c.pantallas).arg(c.aciertos).arg(c.fallos).toLatin1();
    inst.Escribe(QStringLiteral("Resul/Marca/7(2024-01-01)10h00m"), fichero);
    // The link is written before the form starts. It names the patient and the results file, so
    // the form comes up with that file's counts already shown and nothing waiting to be saved.
    ASSERT_TRUE(GrabaEnlace(inst.Pref(QStringLiteral("Enlace")),
                            {QStringLiteral("7"), QStringLiteral("7(2024-01-01)10h00m"), true, QStringLiteral("V")}));
    Arranque a(inst);
    ASSERT_TRUE(a.form->arrancado());
    EXPECT_TRUE(a.errores.isEmpty());
    EXPECT_EQ(a.form->serie().pantallas, c.esperadas);
    EXPECT_EQ(a.form->Resul(0)->text(), QString::number(c.esperadas));
    EXPECT_FALSE(a.form->resultadosSinGrabar());
  }
}

// Cancel after viewing a file shows the run it restores, here none: no
// percentages of the viewed file stay beside the empty counts.
TEST(BuscaMarca, CancelarTrasVerUnFicheroNoDejaSusPorcentajes) {
  InstalacionPrueba inst;
  inst.Escribe(QStringLiteral("Resul/Marca/7(2024-01-01)10h00m"),
               "\"7\",\"v2.57(2024-01-01)10h00m\",0\r\n\"14.33\",50,\"0\",\"102\",#FALSE#,\"1\"\r\n"
               "\"10\",14,5,20,6,3,\"16\",\"100\",\"100\",\"4\"\r\n\"v2.5\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
               "\"15\",\"000\",1,0,0,\"10\",0,1,1\r\n3,60,15,0,100,10\r\n"
               "0,0,128,240,240,180,180,180,255\r\n86,86,86,180,82,82,70,140,140\r\n180,10,40,255,255,102,0,204,102\r\n");
  // Here the link names no file, so the form starts without results and Cancel has an empty state
  // to go back to.
  ASSERT_TRUE(GrabaEnlace(inst.Pref(QStringLiteral("Enlace")), {QStringLiteral("7"), {}, false, QStringLiteral("V")}));
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  a.form->CmdLee_Click();
  a.form->ListaFichBusca_Click(0);
  // The file holds 60 hits and 15 misses: 60 / 75 = 80 %. Checking it first proves that the file
  // was really on view before Cancel.
  ASSERT_EQ(a.form->Resul(4)->text(), QStringLiteral("80"));
  a.form->CmdCancelaBusca_Click();
  for (int k = 0; k < 6; ++k) EXPECT_TRUE(a.form->Resul(k)->text().isEmpty()) << k;
}

// A file viewed in the search puts its font and periphery mode in force;
// Cancel, pressed on the panel, puts back the ones of before, on the
// periphery sketch too, and the next run starts with them.
TEST(BuscaMarca, CancelarDevuelveLaLetraYElModoDePeriferia) {
  InstalacionPrueba inst;
  inst.Escribe(QStringLiteral("Resul/Marca/7(2024-01-01)10h00m"),
               "\"7\",\"v2.57(2024-01-01)10h00m\",0\r\n\"14.33\",50,\"0\",\"102\",#FALSE#,\"1\"\r\n"
               "\"10\",14,5,20,6,3,\"16\",\"100\",\"100\",\"4\"\r\n\"v2.5\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
               "\"3\",\"000\",1,0,2,\"10\",0,1,1\r\n3,60,15,0,100,10\r\n"
               "0,0,128,240,240,180,180,180,255\r\n86,86,86,180,82,82,70,140,140\r\n180,10,40,255,255,102,0,204,102\r\n");
  ASSERT_TRUE(GrabaEnlace(inst.Pref(QStringLiteral("Enlace")), {QStringLiteral("7"), {}, false, QStringLiteral("V")}));
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  FormMarca& f = *a.form;
  // The sketch is read apart from the mode number, because it keeps its own view of the sides and
  // could lag behind when the mode is put back.
  const auto lados = [&f] {
    std::vector<bool> v;
    for (int lado = 1; lado <= 4; ++lado) v.push_back(f.panelPeriferia()->LadoVisible(lado));
    return v;
  };
  const int letra = f.indiceLetra();
  const int modo = f.modoEjercicio();
  const std::vector<bool> ladosAntes = lados();
  // The file carries font 3 and mode 2. Had the form started with either of them, putting it back
  // could not be told from leaving it alone.
  ASSERT_NE(letra, 3);
  ASSERT_NE(modo, 2);

  QTest::mouseClick(f.BotonBarra(Boton::Lee), Qt::LeftButton);
  ASSERT_TRUE(f.FrmBusca()->isVisible());
  QListWidget* lista = f.FrmBusca()->ListaFichBusca();
  ASSERT_EQ(lista->count(), 1);
  // An item view receives its mouse events in its viewport, and visualItemRect gives coordinates
  // in it, so the click goes there and not to the list itself.
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
  ASSERT_EQ(f.indiceLetra(), 3);
  ASSERT_EQ(f.modoEjercicio(), 2);
  QTest::mouseClick(f.FrmBusca()->CmdCancelaBusca(), Qt::LeftButton);
  EXPECT_FALSE(f.FrmBusca()->isVisible());
  EXPECT_EQ(f.indiceLetra(), letra);
  EXPECT_EQ(f.fuenteLetra(), f.FuenteDeIndice(letra));
  EXPECT_EQ(f.modoEjercicio(), modo);
  EXPECT_EQ(lados(), ladosAntes);
}

// Builds a results file of the older kind that holds two exercises at once. The first line of
// counts belongs to Cuenta and the second to Marca, each beginning with its number of screens; 0
// means that the exercise was not done.
QByteArray FicheroCuentaCar(int pantallasCuenta, int pantallasMarca) {
  return QStringLiteral(
             "\"7\",\"Cuenta\",0\r\n\"14.33\",50,\"0\",\"102\",#FALSE#,\"1\"\r\n"
             "\"10\",14,5,20,6,3,\"16\",\"100\",\"100\",\"4\"\r\n\"v2.5\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
             "\"15\",\"000\",1,0,0,\"10\",0,1,1\r\n%1,5,1,0,30,10\r\n%2,26,2,0,40,20\r\n"
             "0,0,128,240,240,180,180,180,255\r\n86,86,86,180,82,82,70,140,140\r\n180,10,40,255,255,102,0,204,102\r\n")
      .arg(pantallasCuenta)
      .arg(pantallasMarca)
      .toLatin1();
}

TEST(CreaResultadosMarca, ReparteCuentaCarUnaSolaVez) {
  InstalacionPrueba inst;
  // With no Cuenta screens and two Marca screens, only the Marca half gives a new file when the
  // form starts.
  inst.Escribe(QStringLiteral("Resul/CuentaCar/7(2020-01-01)10h00m"), FicheroCuentaCar(0, 2));
  {
    Arranque a(inst);
    ASSERT_TRUE(a.form->arrancado());
  }
  EXPECT_TRUE(inst.Existe(QStringLiteral("Resul/Marca/7(2020-01-01)10h00m")));
  EXPECT_FALSE(inst.Existe(QStringLiteral("Resul/Cuenta/7(2020-01-01)10h00m")));
  // This file arrives after the first split and has three Cuenta screens, so a second split would
  // create a Cuenta file. Its absence below shows that a later start leaves the old folder alone.
  inst.Escribe(QStringLiteral("Resul/CuentaCar/7(2020-01-02)10h00m"), FicheroCuentaCar(3, 0));
  {
    Arranque a(inst);
    ASSERT_TRUE(a.form->arrancado());
  }
  EXPECT_FALSE(inst.Existe(QStringLiteral("Resul/Cuenta/7(2020-01-02)10h00m")));
  EXPECT_TRUE(inst.Existe(QStringLiteral("Resul/CuentaCar/7(2020-01-02)10h00m")));
}

TEST(CreaResultadosMarca, SinCarpetaViejaSoloCreaLasNuevas) {
  InstalacionPrueba inst;
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  // Both folders are made at the start even when there is nothing to split.
  EXPECT_TRUE(inst.Existe(QStringLiteral("Resul/Marca")));
  EXPECT_TRUE(inst.Existe(QStringLiteral("Resul/Cuenta")));
}

}  // namespace
}  // namespace zev
