// The exposure layer through the clock and frame seams: a requested time
// becomes whole frames, is on the screen exactly those frames whatever the
// paint costs, and input that arrives meanwhile waits and is handled after.

#include "Exposicion.h"

#include "Fotogramas.h"
#include "Reloj.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zev {
namespace {

// Installs a clock and a display for one test and restores the system's.
class Costura {
 public:
  Costura(int64_t milihercios, int64_t pasoNs = 1'000) : m_reloj(pasoNs, 5'000'000'000), m_pantalla(milihercios) {
    Reloj::Instala(&m_reloj);
    Fotogramas::Instala(&m_pantalla);
  }
  ~Costura() {
    Reloj::Instala(nullptr);
    Fotogramas::Instala(nullptr);
  }
  RelojPasos& reloj() { return m_reloj; }
  double periodo() const { return m_pantalla.PeriodoNs(); }

 private:
  RelojPasos m_reloj;
  FotogramasFijos m_pantalla;
};

struct CasoFotogramas {
  double segundos;
  int64_t milihercios;
  int fotogramas;
};

TEST(Exposicion, ElTiempoPedidoSeVuelveFotogramasEnteros) {
  const std::vector<CasoFotogramas> casos = {
      {0.6, 60'000, 36},      {0.01, 60'000, 1},       {0.005, 60'000, 1},  // at least one frame
      {0.025, 60'000, 2},     {0.075, 60'000, 4},      {0.0125, 120'000, 2},  // halves to even
      {0.0375, 120'000, 4},   {0.05, 75'000, 4},       {0.02, 100'000, 2},
      {1.0, 59'940, 60},      {0.1, 144'000, 14},      {0.3, 50'000, 15},
      {0.0, 60'000, 1},       {-1.0, 60'000, 1},       {0.6f, 60'000, 36},  // single precision as the fields hold it
  };
  for (const auto& c : casos)
    EXPECT_EQ(Exposicion::FotogramasDe(c.segundos, c.milihercios), c.fotogramas)
        << c.segundos << " s at " << c.milihercios << " mHz";
}

// Shown exactly its frames, measured from the flush of the stimulus to the
// flush of the blank, with the paint of each costing some milliseconds.
TEST(Exposicion, LaExposicionDuraSusFotogramasExactos) {
  QWidget campo;
  campo.resize(200, 100);
  campo.show();
  const std::vector<CasoFotogramas> casos = {
      {0.6, 60'000, 36}, {0.01, 60'000, 1}, {0.025, 60'000, 2}, {0.05, 75'000, 4},
      {0.1, 144'000, 14}, {0.02, 100'000, 2}, {0.2, 59'940, 12}, {0.0125, 120'000, 2},
  };
  for (const auto& c : casos) {
    Costura costura(c.milihercios);
    bool encendido = false;
    const MedidaExposicion m = Exposicion(&campo).Expone(
        [&] {
          encendido = true;
          costura.reloj().Avanza(3'000'000 % static_cast<int64_t>(costura.periodo() / 2));
        },
        c.segundos,
        [&] {
          encendido = false;
          costura.reloj().Avanza(1'000'000);
        });
    EXPECT_EQ(m.fotogramas, c.fotogramas) << c.segundos;
    const double esperado = c.fotogramas * costura.periodo();
    EXPECT_NEAR(static_cast<double>(m.EncendidaNs()), esperado, 2'000) << c.segundos << " s at " << c.milihercios;
    EXPECT_FALSE(encendido);
  }
}

// A blank whose paint outlasts the frame lands one frame late, and the
// measure says so rather than the frames requested.
TEST(Exposicion, UnaPinturaQueNoCabeEnElFotogramaSeMide) {
  QWidget campo;
  campo.resize(50, 50);
  Costura costura(60'000);
  const MedidaExposicion m = Exposicion(&campo).Expone(
      [] {}, 0.05, [&] { costura.reloj().Avanza(static_cast<int64_t>(costura.periodo())); });
  EXPECT_EQ(m.fotogramas, 3);
  EXPECT_EQ(std::lround(m.EncendidaNs() / costura.periodo()), 4);
}

// Keys typed before and during the ready sign, the pause and the
// exposure: none is handled while the program is held; afterwards each is
// handled once, in the order typed.
TEST(Exposicion, LasTeclasDeLaEsperaSeAtiendenDespuesEnOrdenUnaVez) {
  QLineEdit caja;
  caja.show();
  caja.setFocus();
  Costura costura(60'000);
  const auto teclea = [&](QChar c) {
    QCoreApplication::postEvent(&caja, new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, QString(c)));
  };
  teclea(u'1');
  const Exposicion exposicion(&caja);
  exposicion.Muestra([&] { teclea(u'2'); }, 1.0);
  exposicion.Muestra([&] { teclea(u'3'); }, 0.6);
  exposicion.Expone([&] { teclea(u'4'); }, 0.03, [&] { teclea(u'5'); });
  Exposicion::Espera(0.1);
  Exposicion::Pita(440, 50);
  EXPECT_EQ(caja.text(), QString());
  QCoreApplication::processEvents();
  EXPECT_EQ(caja.text(), QStringLiteral("12345"));
  QCoreApplication::processEvents();
  EXPECT_EQ(caja.text(), QStringLiteral("12345"));
}

// The waits of the ready sign and the pause, and the beep's hold, last
// their length on the clock, not a fraction of a millisecond less.
TEST(Exposicion, LaEsperaYElPitidoRetienenLoQueDuran) {
  Costura costura(60'000, 7'000);
  for (double s : {0.001, 0.0154, 0.6, 1.0}) {
    const int64_t retenido = Exposicion::Espera(s);
    EXPECT_GE(retenido, std::llround(s * 1e9));
    EXPECT_LT(retenido, std::llround(s * 1e9) + 20'000);
  }
  const int64_t antes = costura.reloj().MonotonicoNs();
  Exposicion::Pita(880, 120);
  EXPECT_GE(costura.reloj().MonotonicoNs() - antes, 120'000'000);
  EXPECT_EQ(Exposicion::Espera(0), 0);
}

// Each presentation's onset sits one whole number of frames after the last.
TEST(Exposicion, LosInicioCaenEnLaRejillaDeRetrazos) {
  QWidget campo;
  Costura costura(75'000, 13'000);
  const Exposicion e(&campo);
  const MedidaExposicion listo = e.Muestra([] {}, 1.0);
  const MedidaExposicion pausa = e.Muestra([] {}, 0.6);
  const MedidaExposicion grupos = e.Expone([] {}, 0.04, [] {});
  EXPECT_EQ(listo.fotogramas, 75);
  EXPECT_EQ(pausa.fotogramas, 45);
  EXPECT_EQ(grupos.fotogramas, 3);
  EXPECT_NEAR(static_cast<double>(pausa.encendidoNs - listo.encendidoNs), 75 * costura.periodo(), 30'000);
  EXPECT_NEAR(static_cast<double>(grupos.encendidoNs - pausa.encendidoNs), 45 * costura.periodo(), 30'000);
  EXPECT_NEAR(static_cast<double>(grupos.EncendidaNs()), 3 * costura.periodo(), 30'000);
}

// A box made before a sibling that overlaps it, shown for an exposure: it
// is the topmost child and its pixels, not the sibling's, are in the frame.
TEST(Exposicion, LoMostradoQuedaEncimaDeSusHermanos) {
  Costura costura(60'000);
  QWidget campo;
  campo.resize(60, 40);
  QLineEdit caja(&campo);
  caja.setGeometry(10, 10, 40, 20);
  caja.setStyleSheet(QStringLiteral("QLineEdit{background:#ff0000;border:none;}"));
  caja.hide();
  QWidget tapa(&campo);
  tapa.setGeometry(0, 0, 60, 40);
  tapa.setStyleSheet(QStringLiteral("background:#0000ff;"));
  tapa.setAttribute(Qt::WA_StyledBackground);
  campo.show();
  const Exposicion e(&campo);
  e.Muestra([&] { MuestraEncima(&caja); }, 0.1);
  EXPECT_TRUE(caja.isVisible());
  EXPECT_EQ(campo.children().last(), &caja);
  EXPECT_EQ(campo.grab().toImage().pixelColor(30, 20), QColor(255, 0, 0));
  MuestraEncima(nullptr);
}

}  // namespace
}  // namespace zev
