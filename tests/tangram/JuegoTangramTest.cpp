// The tangram's working period driven with real events on the board and
// its buttons: picking by colour, dragging, turning by click in both centre
// modes, the turn and mirror buttons, snapping, the pixel solution check
// with its time, the shown solution, skipping, the board-game "OK", and
// leaving by time, Esc, the hot corner and "Termina".

#include "FormTangram.h"
#include "DibujoTangram.h"
#include "MesaTangram.h"
#include "PrefeTangram.h"

#include "ArranqueEjercicioPrueba.h"

#include "BarraHerramientas.h"
#include "CajaEntrada.h"
#include "PanelDatos.h"
#include "PanelConmutadores.h"
#include "TableroPixel.h"

#include "EtiquetaClic.h"

#include <QFile>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <set>

namespace zev {
namespace {

using Arranque = prueba::ArranqueEjercicio<FormTangram>;
using tangram::MesaTangram;

class JuegoTangram : public ::testing::Test {
 protected:
  JuegoTangram() {
    // The installed square as figures 1 and 2 of group 2 (the default
    // group); group 3 holds one figure.
    QFile cuadrado(QString::fromLocal8Bit(qgetenv("ZEV_DATOS")) + QStringLiteral("/Prog/Tangram/T15/F1"));
    EXPECT_TRUE(cuadrado.open(QIODevice::ReadOnly));
    figura = cuadrado.readAll();
    for (const char* f : {"Prog/Tangram/T2/F1", "Prog/Tangram/T2/F2", "Prog/Tangram/T3/F1"})
      inst.Escribe(QString::fromLatin1(f), figura);
  }
  ~JuegoTangram() override { a.reset(); }
  void Arranca(tangram::PrefeTangram p = tangram::PrefeDefecto()) {
    inst.Escribe(QStringLiteral("Pref/PrefeTangram"), tangram::BytesPrefeTangram(p));
    a = std::make_unique<Arranque>(inst);
    ASSERT_TRUE(f().arrancado());
    f().FijaReloj([this] { return reloj; });
    f().FijaAzar([this](int n) { return 1 + (sorteo++ % n); });
  }
  FormTangram& f() { return *a->form; }
  TableroPixel* t() { return f().Tablero(); }
  const MesaTangram& m() { return f().controlesJuego(); }
  void Clic(QWidget* w, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mouseClick(w, b);
    QCoreApplication::processEvents();
  }
  void Inicia() {
    Clic(f().barra()->BotonDe(Boton::Inicio));
    Arranque::Espera([&] { return f().figura().aristas.size() > 0 && !f().NuevoModelo()->isActive(); }, 3000);
    ASSERT_FALSE(f().enMuestra());
  }
  static QPoint Px(QPointF tw) { return {static_cast<int>(std::floor(tw.x() / 15)), static_cast<int>(std::floor(tw.y() / 15))}; }
  void Pulsa(QPointF tw, Qt::MouseButton b = Qt::LeftButton) { QTest::mousePress(t(), b, {}, Px(tw)); }
  void Mueve(QPointF tw) {
    QMouseEvent e(QEvent::MouseMove, Px(tw), t()->mapToGlobal(Px(tw)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(t(), &e);
  }
  void Suelta(QPointF tw, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseRelease(t(), b, {}, Px(tw)); }
  void Arrastra(QPointF desde, QPointF hasta) {
    Pulsa(desde);
    Mueve((desde + hasta) / 2);
    Mueve(hasta);
    Suelta(hasta);
  }
  // A piece moved (and turned) by hand, away from everything, redrawn.
  void Pon(int k, QPoint centro, int codigo) {
    f().piezas()[k].centro = centro;
    f().piezas()[k].codigo = codigo;
    f().RedibujaTablero();
  }
  QColor En(QPointF tw) { return t()->ColorEn(tw.x(), tw.y()); }
  tangram::PiezaTangram& P(int k) { return f().piezas()[k]; }
  // Pieces 1..n at their solution, placed.
  void ColocaSolucion(int n) {
    for (int k = 1; k <= n; ++k) {
      P(k).centro = f().figura().solucion[k];
      P(k).codigo = f().figura().fichero.codigos[k];
      P(k).colocada = true;
    }
    f().RedibujaTablero();
  }

  prueba::InstalacionPrueba inst;
  std::unique_ptr<Arranque> a;
  QByteArray figura;
  double reloj = 1000;
  int sorteo = 0;
};

TEST(TextoTiempo, MinutosYSegundos) {
  const struct { double t; const char* texto; } casos[] = {
      {75.4, "1:15"}, {59.7, "1:00"}, {0, "0:00"}, {9.2, "0:09"}, {600.4, "10:00"}, {119.5, "2:00"}};
  for (const auto& c : casos) EXPECT_EQ(FormTangram::TextoTiempo(c.t), c.texto) << c.t;
}

TEST_F(JuegoTangram, ElPeriodoEmpiezaEnLaFiguraElegida) {
  Arranca();
  ASSERT_TRUE(t()->isVisible()) << "the preview shows the figure";
  EXPECT_TRUE(f().enMuestra());
  Inicia();
  EXPECT_EQ(t()->geometry(), f().rect());
  EXPECT_TRUE(m().Salida->isVisible());
  EXPECT_TRUE(m().Comandos->isVisible());
  EXPECT_FALSE(m().Cmd[MesaTangram::Correcto]->isVisible()) << "no OK off the board game";
  EXPECT_EQ(f().registro().presentadas, 1);
  EXPECT_EQ(f().ajustes().grupo, 2);
  EXPECT_EQ(f().ajustes().figura, 1);
  EXPECT_EQ(m().Label5[0]->text(), "0 / 1");
  EXPECT_EQ(m().Label5[2]->text(), "0:00");
  const auto c = f().coloresTablero();
  // The key box past the board's corner in the background colour both
  // ways; the metronome's rate in the board's bottom right corner, model
  // colour on the background.
  QWidget* entra = f().Entra();
  EXPECT_EQ(entra->pos(), QPoint(t()->width(), t()->height()));
  EXPECT_EQ(entra->palette().color(QPalette::Base), c.fondo);
  EXPECT_EQ(entra->palette().color(QPalette::Text), c.fondo);
  QLabel* hercios = f().Hercios();
  EXPECT_LE(std::abs(hercios->x() - (f().width() - 1.2 * hercios->width())), 1);
  EXPECT_LE(std::abs(hercios->y() - (f().height() - 1.2 * hercios->height())), 1);
  EXPECT_EQ(hercios->palette().color(QPalette::WindowText), c.modelo);
  EXPECT_EQ(hercios->palette().color(QPalette::Window), c.fondo);
  EXPECT_TRUE(tangram::QuedaModelo(*t(), f().figura(), f().medidas().paso, c.modelo));
  // Each piece shows in its own colour at its centre.
  for (int k = 1; k <= 7; ++k) {
    Pon(k, QPoint(1500 + (k - 1) * 1100, static_cast<int>(t()->Alto()) - 1700), k % 2 ? 7 : 6);
  }
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(En(P(k).centro), P(k).color) << k;
}

// Esquinas: a press within the grab zone drags, outside it turns (left +1,
// right -1); a press on the background does nothing.
TEST_F(JuegoTangram, ArrastrarYGirarEnEsquinas) {
  Arranca();
  Inicia();
  const QPoint sitio(3000, static_cast<int>(t()->Alto()) - 2000);
  Pon(3, sitio, 2);
  for (int k = 1; k <= 7; ++k) P(k).colocada = false;
  Arrastra(sitio, sitio + QPoint(600, -300));
  EXPECT_EQ(P(3).centro, sitio + QPoint(600, -300));
  EXPECT_EQ(f().piezaActual(), 3);
  EXPECT_EQ(En(sitio + QPoint(600, -300)), P(3).color) << "drawn where it was dropped";
  // Near the hypotenuse's end, beyond the zone's 711 twips.
  const QPointF lejos = QPointF(P(3).centro) + QPointF(-1100, -600);
  ASSERT_EQ(En(lejos), P(3).color);
  Pulsa(lejos);
  Suelta(lejos);
  EXPECT_EQ(P(3).codigo, 3);
  // Inside the turned shape, near its acute corner.
  const QPointF otro = QPointF(P(3).centro) + QPointF(-1300, 450);
  ASSERT_EQ(En(otro), P(3).color);
  Pulsa(otro, Qt::RightButton);
  Suelta(otro, Qt::RightButton);
  EXPECT_EQ(P(3).codigo, 2);
  const int antes = f().piezaActual();
  Pulsa(QPointF(t()->Ancho() / 2, 90));
  Suelta(QPointF(t()->Ancho() / 2, 90));
  EXPECT_EQ(f().piezaActual(), antes);
  EXPECT_EQ(P(3).codigo, 2);
}

// Centro: a press on the centre dot turns the piece (and frees it); a press
// anywhere else on the piece drags it.
TEST_F(JuegoTangram, GirarPorElCentro) {
  auto p = tangram::PrefeDefecto();
  p.centro = 1;
  Arranca(p);
  Inicia();
  const QPoint sitio(2000, static_cast<int>(t()->Alto()) - 2200);
  Pon(5, sitio, 1);
  const auto c = f().coloresTablero();
  EXPECT_EQ(En(sitio), c.punto) << "the centre dot shows";
  P(5).colocada = true;
  Pulsa(sitio + QPoint(30, -30));
  Suelta(sitio + QPoint(30, -30));
  EXPECT_EQ(P(5).codigo, 2);
  EXPECT_FALSE(P(5).colocada);
  EXPECT_EQ(P(5).centro, sitio) << "a turn is no drag";
  Arrastra(QPointF(sitio) + QPointF(0, 300), QPointF(sitio) + QPointF(450, 300));
  EXPECT_EQ(P(5).centro, sitio + QPoint(450, 0));
}

TEST_F(JuegoTangram, LosBotonesDeGiroYEspejo) {
  Arranca();
  Inicia();
  const QPoint sitio(3000, static_cast<int>(t()->Alto()) - 2000);
  Pon(2, sitio, 2);
  Pulsa(sitio);
  Suelta(sitio);
  ASSERT_EQ(f().piezaActual(), 2);
  const struct { int boton, antes, despues; } casos[] = {
      {MesaTangram::GiroI, 8, 1}, {MesaTangram::GiroD, 1, 8}, {MesaTangram::FlipV, 3, 6}, {MesaTangram::FlipH, 2, 7}};
  for (const auto& c : casos) {
    P(2).codigo = c.antes;
    P(2).colocada = true;
    Clic(m().Imagenes[c.boton]);
    EXPECT_EQ(P(2).codigo, c.despues) << c.boton;
    EXPECT_TRUE(P(2).colocada) << "the buttons neither free nor snap";
  }
  // The triangles mirror by their own rule; the square does not change.
  Pon(6, sitio + QPoint(4000, 0), 1);
  Pulsa(sitio + QPoint(4000, 0));
  Suelta(sitio + QPoint(4000, 0));
  ASSERT_EQ(f().piezaActual(), 6);
  Clic(m().Imagenes[MesaTangram::FlipV]);
  EXPECT_EQ(P(6).codigo, 7);
  Clic(m().Imagenes[MesaTangram::FlipH]);
  EXPECT_EQ(P(6).codigo, 5);
  Pon(1, sitio + QPoint(8000, 0), 3);
  Pulsa(sitio + QPoint(8000, 0));
  Suelta(sitio + QPoint(8000, 0));
  Clic(m().Imagenes[MesaTangram::FlipH]);
  EXPECT_EQ(P(1).codigo, 3);
}

// A dropped piece is pushed back on the board, then its nearest vertex
// snaps onto the outline's point.
TEST_F(JuegoTangram, DentroDelTableroYEncajeEnElContorno) {
  Arranca();
  Inicia();
  const int W = static_cast<int>(std::lround(t()->Ancho()));
  Pon(6, QPoint(W - 2000, 3000), 8);
  Arrastra(QPointF(W - 2000, 3000), QPointF(W - 200, 3000));
  // Code 8: the hypotenuse on the right, 375 right of the centre.
  EXPECT_EQ(P(6).vertices[0].x(), W);
  EXPECT_FALSE(P(6).colocada);
  // The large triangle 3 dropped 150 and 90 twips off its solution: its
  // corners snap onto the outline's.
  const QPoint solucion = f().figura().solucion[3];
  Pon(3, QPoint(3000, static_cast<int>(t()->Alto()) - 2000), f().figura().fichero.codigos[3]);
  Arrastra(P(3).centro, solucion + QPoint(150, 90));
  EXPECT_EQ(P(3).centro, solucion);
  EXPECT_TRUE(P(3).colocada);
}

// The last piece snapped home: the scan finds no model pixel, the figure is
// solved with its time, drawn in the plain look and frozen.
TEST_F(JuegoTangram, ResolverUnaFigura) {
  Arranca();
  Inicia();
  ColocaSolucion(6);
  const QPoint solucion = f().figura().solucion[7];
  Pon(7, QPoint(2000, static_cast<int>(t()->Alto()) - 1500), f().figura().fichero.codigos[7]);
  reloj += 75.4;
  Arrastra(P(7).centro, solucion + QPoint(-120, 100));
  ASSERT_TRUE(f().congelado());
  EXPECT_EQ(f().registro().resueltas, 1);
  ASSERT_EQ(f().registro().lista.size(), 1u);
  EXPECT_EQ(f().registro().lista[0].grupo, 2);
  EXPECT_EQ(f().registro().lista[0].figura, 1);
  EXPECT_NEAR(f().registro().lista[0].tiempo, 75.4, 1e-9);
  EXPECT_EQ(m().Label5[0]->text(), "1 / 1");
  EXPECT_EQ(m().Label5[1]->text(), "t = 1:15");
  EXPECT_EQ(m().Label5[2]->text(), "1:15");
  const auto c = f().coloresTablero();
  EXPECT_FALSE(tangram::QuedaModelo(*t(), f().figura(), f().medidas().paso, c.modelo));
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(En(P(k).centro), c.piezas) << "plain look, piece " << k;
  // Frozen: presses, turns and "Solución" change nothing.
  const int codigo = P(4).codigo;
  Pulsa(P(4).centro);
  Suelta(P(4).centro);
  Clic(m().Imagenes[MesaTangram::GiroI]);
  Clic(m().Lb[MesaTangram::Solucion]);
  EXPECT_EQ(P(4).codigo, codigo);
  EXPECT_EQ(f().registro().lista.size(), 1u);
}

// All seven placed but a model pixel left: no solution until the gap is
// closed.
TEST_F(JuegoTangram, UnHuecoDejaLaFiguraSinResolver) {
  Arranca();
  Inicia();
  ColocaSolucion(7);
  P(1).centro += QPoint(0, 600);
  f().RedibujaTablero();
  Pulsa(QPointF(t()->Ancho() / 2, 90));
  Suelta(QPointF(t()->Ancho() / 2, 90));
  EXPECT_FALSE(f().congelado());
  EXPECT_EQ(f().registro().resueltas, 0);
}

// "Solución" on a figure in progress records minus its time and shows the
// pieces at their places; "Nuevo" then brings the next figure, a skipped one
// leaves no entry.
TEST_F(JuegoTangram, SolucionYNuevo) {
  Arranca();
  Inicia();
  reloj += 30;
  Clic(m().Lb[MesaTangram::Solucion]);
  EXPECT_TRUE(f().congelado());
  EXPECT_EQ(f().registro().resueltas, 0);
  EXPECT_EQ(f().registro().lista, (std::vector<FormTangram::EntradaFigura>{{2, 1, -30}}));
  EXPECT_EQ(f().registro().tiempos.at({2, 1}), -30);
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(P(k).centro, f().figura().solucion[k]);
  Clic(m().Lb[MesaTangram::Solucion]);
  EXPECT_EQ(f().registro().lista.size(), 1u) << "only once a figure";
  Clic(m().Lb[MesaTangram::Nuevo]);
  Arranque::Espera([&] { return !f().congelado(); }, 3000);
  EXPECT_EQ(f().ajustes().figura, 2);
  EXPECT_EQ(f().registro().presentadas, 2);
  // Past the group's last figure comes the next group; a group without
  // figures is passed over.
  Clic(m().Lb[MesaTangram::Nuevo]);
  Arranque::Espera([&] { return f().ajustes().grupo == 3; }, 3000);
  EXPECT_EQ(f().ajustes().figura, 1);
  Clic(m().Lb[MesaTangram::Nuevo]);
  Arranque::Espera([&] { return f().ajustes().grupo == 2; }, 3000);
  EXPECT_EQ(f().registro().presentadas, 4);
  EXPECT_EQ(f().registro().lista.size(), 1u);
}

TEST_F(JuegoTangram, OkEnElJuegoDeMesa) {
  auto p = tangram::PrefeDefecto();
  p.mesa = 1;
  Arranca(p);
  Inicia();
  ASSERT_TRUE(m().Cmd[MesaTangram::Correcto]->isVisible());
  reloj += 12;
  Clic(m().Lb[MesaTangram::Correcto]);
  EXPECT_EQ(f().registro().resueltas, 1);
  EXPECT_EQ(f().registro().lista, (std::vector<FormTangram::EntradaFigura>{{2, 1, 12}}));
  EXPECT_TRUE(f().congelado());
  Clic(m().Lb[MesaTangram::Correcto]);
  EXPECT_EQ(f().registro().resueltas, 1);
}

// The working time is tested when the next figure is asked for: the end
// message, then the preview; while it shows, the board, Esc and "Termina"
// are ignored and the period's time is added once.
TEST_F(JuegoTangram, ElTiempoDeTrabajoSeAcaba) {
  auto p = tangram::PrefeDefecto();
  p.minutos = 1;
  Arranca(p);
  Inicia();
  reloj += 61;
  Clic(m().Lb[MesaTangram::Nuevo]);
  Arranque::Espera([&] { return f().terminando(); }, 3000);
  EXPECT_TRUE(m().Terminado->isVisible());
  EXPECT_EQ(m().Letrero->text(), "Se ha terminado el tiempo de trabajo");
  EXPECT_DOUBLE_EQ(f().registro().total, 61);
  QTest::keyClick(f().Entra(), Qt::Key_Escape);
  Clic(m().Lb[MesaTangram::Termina]);
  Pulsa(QPointF(30, 30));
  EXPECT_TRUE(f().terminando());
  EXPECT_DOUBLE_EQ(f().registro().total, 61);
  Arranque::Espera([&] { return !f().terminando(); }, 5000);
  EXPECT_TRUE(f().enMuestra());
  EXPECT_FALSE(m().Terminado->isVisible());
  EXPECT_EQ(f().registro().presentadas, 1);
}

// Leaving play by the hot corner (even frozen), by Esc and by "Termina":
// the preview again, the time since the start added.
TEST_F(JuegoTangram, SalirPorEsquinaEscYTermina) {
  Arranca();
  Inicia();
  Clic(m().Lb[MesaTangram::Solucion]);
  ASSERT_TRUE(f().congelado());
  reloj += 10;
  Pulsa(QPointF(60, 60));
  EXPECT_TRUE(f().enMuestra());
  EXPECT_DOUBLE_EQ(f().registro().total, 10);
  EXPECT_TRUE(t()->isVisible()) << "the preview is drawn again";
  EXPECT_LT(t()->width(), f().width());

  Inicia();
  reloj += 5;
  QTest::keyClick(f().Entra(), Qt::Key_Escape);
  EXPECT_TRUE(f().enMuestra());
  EXPECT_DOUBLE_EQ(f().registro().total, 15);

  Inicia();
  reloj += 7;
  Clic(m().Lb[MesaTangram::Termina]);
  EXPECT_TRUE(f().enMuestra());
  EXPECT_DOUBLE_EQ(f().registro().total, 22);
  EXPECT_TRUE(t()->isVisible());
}

// The lines option shows, in the preview, the pieces where they were left
// on the board.
TEST_F(JuegoTangram, LasLineasMuestranLasPiezas) {
  Arranca();
  Inicia();
  Pon(6, QPoint(1500, 800), 2);
  QTest::keyClick(f().Entra(), Qt::Key_Escape);
  ASSERT_TRUE(f().enMuestra());
  ASSERT_GT(t()->Ancho(), 2300);
  ASSERT_GT(t()->Alto(), 1200);
  const QPointF centro(1500, 800), dentro(1900, 520);
  EXPECT_NE(En(centro), P(6).color);
  Clic(f().conmutadores()->BotonOpcion(FormTangram::Lineas));
  ASSERT_EQ(f().lineas(), 1);
  EXPECT_EQ(En(centro), P(6).color);
  EXPECT_EQ(En(dentro), P(6).color);
  Clic(f().conmutadores()->BotonOpcion(FormTangram::Lineas));
  EXPECT_NE(En(centro), P(6).color);
}

// In the preview a press on the sample piece shows the next one.
TEST_F(JuegoTangram, LaPiezaDeMuestra) {
  Arranca();
  ASSERT_TRUE(f().enMuestra());
  EXPECT_EQ(f().piezaMuestra(), 3);
  const auto c = f().coloresTablero();
  EXPECT_EQ(En(QPointF(600, 600)), c.piezas);
  Pulsa(QPointF(600, 600));
  EXPECT_EQ(f().piezaMuestra(), 4);
  Pulsa(QPointF(t()->Ancho() - 100, t()->Alto() - 100));
  EXPECT_EQ(f().piezaMuestra(), 4);
}

}  // namespace
}  // namespace zev
