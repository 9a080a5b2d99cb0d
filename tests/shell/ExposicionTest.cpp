// The exposure layer through the clock and frame seams: a requested time
// becomes whole frames, is on the screen exactly those frames whatever the
// paint costs, and input that arrives meanwhile waits and is handled after.

#include "Exposicion.h"

#include "Fotogramas.h"
#include "Reloj.h"

#include <QApplication>
#include <QGuiApplication>
#include <QColor>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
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

// A display at 60 Hz that looks at what the window shows at each retrace,
// before the frame due is sent.
class FotogramasVistos final : public Fotogramas {
 public:
  FotogramasVistos(const QWidget& ventana, QPoint punto) : m_ventana(ventana), m_punto(punto) {}
  int64_t Milihercios() const override { return 60'000; }
  int64_t EsperaRetrazo() const override {
    const QImage pantalla = QGuiApplication::primaryScreen()->grabWindow(m_ventana.winId()).toImage();
    vistos.push_back(pantalla.pixelColor(m_punto));
    return Fotogramas::EsperaRetrazo();
  }
  mutable std::vector<QColor> vistos;

 private:
  const QWidget& m_ventana;
  QPoint m_punto;
};

// The stimulus and the blank are painted before the onset: a paint slower
// than a frame neither reaches the screen before its retrace nor shortens
// or lengthens the exposure, and the screen holds the stimulus until the
// blank is sent.
TEST(Exposicion, UnaPinturaLentaNoMueveNiAcortaLaExposicion) {
  const QColor gris(128, 128, 128), rojo(255, 0, 0);
  QWidget campo;
  campo.resize(80, 60);
  campo.setAutoFillBackground(true);
  campo.setPalette(QPalette(gris));
  QWidget grupo(&campo);
  grupo.setGeometry(20, 20, 30, 20);
  grupo.setAutoFillBackground(true);
  grupo.setPalette(QPalette(rojo));
  grupo.hide();
  campo.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&campo));
  Costura costura(60'000);
  FotogramasVistos pantalla(campo, QPoint(30, 30));
  Fotogramas::Instala(&pantalla);
  const int64_t frame = std::llround(pantalla.PeriodoNs());
  const MedidaExposicion m = Exposicion(&campo).Expone(
      [&] {
        grupo.show();
        costura.reloj().Avanza(3 * frame);
      },
      0.05,
      [&] {
        grupo.hide();
        costura.reloj().Avanza(2 * frame);
      });
  Fotogramas::Instala(nullptr);
  EXPECT_EQ(m.fotogramas, 3);
  EXPECT_NEAR(static_cast<double>(m.EncendidaNs()), 3 * pantalla.PeriodoNs(), 2'000);
  EXPECT_EQ(pantalla.vistos, (std::vector<QColor>{gris, rojo}));
  QCoreApplication::processEvents();
  EXPECT_EQ(QGuiApplication::primaryScreen()->grabWindow(campo.winId()).toImage().pixelColor(30, 30), gris);
}

// A widget that keeps what it was asked to paint.
class Contador final : public QWidget {
 public:
  using QWidget::QWidget;
  QRegion pintado;

 protected:
  void paintEvent(QPaintEvent* e) override {
    pintado += e->region();
    QPainter(this).fillRect(rect(), QColor(128, 128, 128));
  }
};

// Taking the frame away after the blank leaves the screen as the frame
// left it: the field is not painted again and sent whole to the display
// right after the blank, only what the exposure's own paints changed; what
// changes after the exposure is painted as usual.
TEST(Exposicion, AlRetirarElCuadroNoSeRepintaElCampo) {
  Costura costura(60'000);
  Contador campo;
  campo.resize(80, 60);
  QWidget grupo(&campo);
  grupo.setGeometry(20, 20, 30, 20);
  grupo.setAutoFillBackground(true);
  grupo.setPalette(QPalette(QColor(255, 0, 0)));
  grupo.hide();
  campo.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&campo));
  const auto pantalla = [&](QPoint p) {
    return QGuiApplication::primaryScreen()->grabWindow(campo.winId()).toImage().pixelColor(p);
  };
  Exposicion(&campo).Expone([&] { grupo.show(); }, 0.05, [&] { grupo.hide(); });
  campo.pintado = QRegion();
  QTest::qWait(50);
  EXPECT_TRUE((campo.pintado - QRegion(grupo.geometry())).isEmpty())
      << campo.pintado.boundingRect().width() << " x " << campo.pintado.boundingRect().height();
  EXPECT_EQ(pantalla({30, 30}), QColor(128, 128, 128));
  // Shown after the exposure: on the screen at the next paint.
  grupo.show();
  QTest::qWait(50);
  EXPECT_EQ(pantalla({30, 30}), QColor(255, 0, 0));
  EXPECT_EQ(pantalla({5, 5}), QColor(128, 128, 128));
}

// A 60 Hz display whose sends reach the server a set time after the
// retrace they were made at (the program or the server held a moment):
// the next sends take the delays listed, one each.
class FotogramasTardios final : public Fotogramas {
 public:
  explicit FotogramasTardios(RelojPasos& reloj) : m_reloj(reloj) {}
  int64_t Milihercios() const override { return 60'000; }
  int64_t EsperaRetrazo() const override {
    const int64_t retrazo = Fotogramas::EsperaRetrazo();
    if (!tardes.empty()) {
      m_reloj.Avanza(tardes.front());
      tardes.erase(tardes.begin());
    }
    return retrazo;
  }
  mutable std::vector<int64_t> tardes;

 private:
  RelojPasos& m_reloj;
};

// A stimulus that reaches the server late is followed by its blank the
// same time late (not when it is less than 0.3 ms late), so it is on the screen its whole frames; a delay past a
// quarter of a frame is followed only that far, so the blank keeps to its
// frame; a late blank is not made up for, and the retraces stay on the grid.
TEST(Exposicion, UnEstimuloTardioLlevaTrasDeSiSuBlanco) {
  QWidget campo;
  campo.resize(173, 41);  // an area no other test sends
  campo.show();
  Costura costura(60'000);
  FotogramasTardios pantalla(costura.reloj());
  Fotogramas::Instala(&pantalla);
  const double periodo = pantalla.PeriodoNs();
  const double cuarto = std::llround(periodo / 4);
  const auto expone = [&] {
    return Exposicion(&campo).Expone([&] { campo.setStyleSheet(QStringLiteral("background:red")); }, 0.05,
                                     [&] { campo.setStyleSheet(QStringLiteral("background:gray")); });
  };
  struct Caso {
    int64_t estimuloTarde, blancoTarde;
    double esperado;  // the time on the screen less its three frames
  };
  const std::vector<Caso> casos = {
      {0, 0, 0}, {250'000, 0, -250'000}, {2'000'000, 0, 0}, {9'000'000, 0, -(9'000'000 - cuarto)}, {0, 1'500'000, 1'500'000}};
  for (const Caso& c : casos) {
    for (int i = 0; i < 6; ++i) expone();  // sends of the usual cost first
    pantalla.tardes = {c.estimuloTarde, c.blancoTarde};
    const MedidaExposicion m = expone();
    EXPECT_NEAR(static_cast<double>(m.EncendidaNs()) - 3 * periodo, c.esperado, 20'000)
        << "stimulus " << c.estimuloTarde << " ns late, blank " << c.blancoTarde << " ns late";
    EXPECT_NEAR(static_cast<double>(m.retrazoApagadoNs - m.retrazoEncendidoNs), 3 * periodo, 1);
  }
  Fotogramas::Instala(nullptr);
}

// A stimulus the program wrote late is followed by its whole delay; of an
// answer that came late, the part the program's threads spent waiting for
// a processor is not followed and the rest is, and where that wait is not
// known, half the delay; the ordinary spread of a send is not followed,
// nor is a send with no like sends before it.
TEST(Exposicion, ElBlancoSigueAlEstimuloSegunDondeSeRetraso) {
  const double periodo = 1e9 / 60;
  struct Caso {
    const char* que;
    int64_t escrito, respuesta, esperaPrograma, area, esperado;
  };
  const int64_t area = 400 * 300;
  const std::vector<Caso> casos = {
      {"usual send", 20'000, 600'000, 0, area, 0},
      {"written 2 ms late", 2'020'000, 600'000, 0, area, 2'000'000},
      {"answered 1.28 ms late, the program not held", 20'000, 1'880'000, 0, area, 1'280'000},
      {"answered 1.28 ms late, the program held as long", 20'000, 1'880'000, 1'280'000, area, 0},
      {"answered 2 ms late, the program held 0.5 ms", 20'000, 2'600'000, 500'000, area, 1'500'000},
      {"answered 1.28 ms late, the program's wait unknown", 20'000, 1'880'000, -1, area, 640'000},
      {"written and answered 1 ms late, wait unknown", 1'020'000, 1'600'000, -1, area, 1'500'000},
      {"answered 0.5 ms late, wait unknown", 20'000, 1'100'000, -1, area, 0},
      {"written 0.25 ms late", 270'000, 600'000, 0, area, 0},
      {"written 9 ms late", 9'020'000, 600'000, 0, area, std::llround(periodo / 4)},
      {"a send of another size", 2'020'000, 600'000, 0, area * 4, 0},
  };
  for (const Caso& c : casos) {
    RetencionBlanco retencion;
    for (int i = 0; i < 6; ++i) retencion.Retraso(20'000, 600'000, 0, area, periodo);
    EXPECT_EQ(retencion.Retraso(c.escrito, c.respuesta, c.esperaPrograma, c.area, periodo), c.esperado) << c.que;
  }
}

// The copy an exposure sends is where the stimulus and the blank differ,
// in whole tiles of 32 pixels, runs of a row of tiles merged.
TEST(Exposicion, LaCopiaEsDondeDifierenLosDosCuadros) {
  struct Caso {
    const char* que;
    std::vector<QPoint> distintos;
    std::vector<QRect> region;
  };
  const std::vector<Caso> casos = {
      {"iguales", {}, {}},
      {"un pixel", {{40, 5}}, {QRect(32, 0, 32, 32)}},
      {"dos contiguos", {{31, 40}, {32, 40}}, {QRect(0, 32, 64, 32)}},
      {"separados en una fila", {{1, 1}, {100, 1}}, {QRect(0, 0, 32, 32), QRect(96, 0, 32, 32)}},
      {"el borde", {{129, 69}}, {QRect(128, 64, 2, 6)}},
  };
  for (const Caso& c : casos) {
    QImage a(130, 70, QImage::Format_RGB32);
    a.fill(Qt::gray);
    QImage b = a;
    for (const QPoint& p : c.distintos) b.setPixelColor(p, Qt::red);
    QRegion esperada;
    for (const QRect& r : c.region) esperada += r;
    EXPECT_EQ(Exposicion::Diferencia(a, b), esperada) << c.que;
  }
  EXPECT_TRUE(Exposicion::Diferencia(QImage(10, 10, QImage::Format_RGB32), QImage(11, 10, QImage::Format_RGB32)).isEmpty());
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

// A presentation on a surface whose window is not shown yet, or not yet
// exposed, paints it for when it appears and waits for no retrace: a
// program's start draws its field as its window shows, and a wait there
// holds its first screen.
TEST(Exposicion, UnaPresentacionSinVentanaNoEsperaRetrazo) {
  Costura costura(60'000);
  QWidget ventana;
  QWidget campo(&ventana);
  campo.resize(40, 40);
  bool pintado = false;
  const int64_t antes = costura.reloj().MonotonicoNs();
  Exposicion(&campo).Presenta([&] { pintado = true; });
  EXPECT_TRUE(pintado);
  EXPECT_LT(costura.reloj().MonotonicoNs() - antes, 1'000'000);
  // Shown, and not yet exposed by the display: the same.
  ventana.show();
  ASSERT_FALSE(ventana.windowHandle()->isExposed());
  const int64_t mostrada = costura.reloj().MonotonicoNs();
  Exposicion(&campo).Presenta([] {});
  EXPECT_LT(costura.reloj().MonotonicoNs() - mostrada, 1'000'000);
  // On the screen: held to its retrace.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
  const int64_t expuesta = costura.reloj().MonotonicoNs();
  Exposicion(&campo).Presenta([] {});
  EXPECT_GT(costura.reloj().MonotonicoNs() - expuesta, 1'000'000);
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
