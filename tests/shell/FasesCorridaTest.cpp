// The run stepper on a test clock: phases in their order, each due exactly
// its interval on the clock (a chain keeps its rhythm, an exposure's onset
// can be the origin), input that arrives during a blocking show handled
// once after it, and a stop that drops the phase due.

#include "FasesCorrida.h"

#include "Fotogramas.h"
#include "Reloj.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace zev {
namespace {

enum class Fase { Parada, Listo, Blanco, Respuesta, Veredicto };

// A test clock and display for one test; the system's after it.
class FasesCorridaTest : public ::testing::Test {
 protected:
  FasesCorridaTest() : reloj(QDateTime(QDate(2026, 1, 5), QTime(9, 0))), pantalla(60'000) {
    Reloj::Instala(&reloj);
    Fotogramas::Instala(&pantalla);
  }
  ~FasesCorridaTest() override {
    Reloj::Instala(nullptr);
    Fotogramas::Instala(nullptr);
  }
  int64_t Ahora() const { return reloj.MonotonicoNs(); }

  RelojFijo reloj;
  FotogramasFijos pantalla;
};

struct Paso {
  Fase fase;
  int64_t ns;
};

TEST_F(FasesCorridaTest, LasFasesVanEnOrdenCadaUnaASuMomentoExacto) {
  QObject dueno;
  std::vector<Paso> pasos;
  const int64_t inicio = Ahora();
  FasesCorrida<Fase> fases(&dueno, Fase::Parada, [&](Fase f) {
    pasos.push_back({f, Ahora()});
    // Each handler costs some time; the next interval still counts from
    // the moment this phase was due.
    reloj.Avanza(7);
    if (f == Fase::Listo) fases.Sigue(Fase::Blanco, 720);
    if (f == Fase::Blanco) fases.Entra(Fase::Respuesta);
  });
  fases.Programa(Fase::Listo, 1200);
  EXPECT_EQ(fases.intervaloMs(), 1200);
  EXPECT_EQ(fases.venceNs(), inicio + 1'200'000'000);
  // Due neither a nanosecond early nor at once.
  reloj.Avanza(1199);
  EXPECT_FALSE(fases.Atiende());
  QCoreApplication::processEvents();
  EXPECT_TRUE(pasos.empty());
  reloj.Avanza(1);
  EXPECT_TRUE(fases.Atiende());
  ASSERT_EQ(fases.fase(), Fase::Blanco);
  EXPECT_EQ(fases.intervaloMs(), 720);
  reloj.Avanza(712);
  EXPECT_FALSE(fases.Atiende());
  reloj.Avanza(1);
  EXPECT_TRUE(fases.Atiende());
  ASSERT_EQ(pasos.size(), 2u);
  EXPECT_EQ(pasos[0].fase, Fase::Listo);
  EXPECT_EQ(pasos[0].ns, inicio + 1'200'000'000);
  EXPECT_EQ(pasos[1].fase, Fase::Blanco);
  EXPECT_EQ(pasos[1].ns, inicio + 1'920'000'000);
  // The phase that waits for input has no moment.
  EXPECT_EQ(fases.fase(), Fase::Respuesta);
  EXPECT_FALSE(fases.pendiente());
  EXPECT_FALSE(fases.Atiende());
}

// Left to the event loop, the precise timer wakes the program and the wait
// on the clock ends on the moment: the handler reads exactly it.
TEST_F(FasesCorridaTest, ElRelojDelBucleLlegaAlMomentoExacto) {
  QObject dueno;
  std::vector<Paso> pasos;
  FasesCorrida<Fase> fases(&dueno, Fase::Parada, [&](Fase f) {
    pasos.push_back({f, Ahora()});
    if (f == Fase::Veredicto) fases.Sigue(Fase::Listo, 40);
  });
  const int64_t inicio = Ahora();
  fases.Programa(Fase::Veredicto, 30);
  QTRY_COMPARE_WITH_TIMEOUT(pasos.size(), size_t{2}, 2000);
  EXPECT_EQ(pasos[0].fase, Fase::Veredicto);
  EXPECT_EQ(pasos[0].ns, inicio + 30'000'000);
  EXPECT_EQ(pasos[1].fase, Fase::Listo);
  EXPECT_EQ(pasos[1].ns, inicio + 70'000'000);
  EXPECT_FALSE(fases.pendiente());
}

// A phase counted from what it showed: from the frame's onset, not from
// the moment the paint began.
TEST_F(FasesCorridaTest, UnaFaseCuentaDesdeElEncendidoDeLoQueMuestra) {
  QWidget campo;
  campo.resize(40, 40);
  QObject dueno;
  FasesCorrida<Fase> fases(&dueno, Fase::Parada, [](Fase) {}, &campo);
  const int64_t antes = Ahora();
  const int64_t encendido = fases.Presenta([&] { reloj.Avanza(3); });
  ASSERT_GT(encendido, antes);
  fases.ProgramaDesde(Fase::Listo, encendido, 1200);
  EXPECT_EQ(fases.venceNs(), encendido + 1'200'000'000);
  EXPECT_EQ(fases.origenNs(), encendido);
}

// Keys typed while a stimulus is held wait in the queue: none is handled
// during the hold, each exactly once after it, before the next phase.
TEST_F(FasesCorridaTest, UnaTeclaDuranteLaEsperaSeAtiendeUnaVezDespues) {
  QLineEdit campo;
  campo.resize(80, 20);
  campo.show();
  campo.setFocus();
  QObject dueno;
  std::vector<QString> orden;
  FasesCorrida<Fase> fases(&dueno, Fase::Parada, [&](Fase) { orden.push_back(QStringLiteral("fase")); }, &campo);
  RelojPasos pasos(1'000'000, 0);
  Reloj::Instala(&pasos);
  int lecturas = 0;
  pasos.espia = [&] {
    if (++lecturas == 20)
      QCoreApplication::postEvent(&campo, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
  };
  const MedidaExposicion m = fases.Expone([] {}, 0.1, [] {});
  pasos.espia = {};
  EXPECT_EQ(m.fotogramas, 6);
  EXPECT_GE(lecturas, 20);
  EXPECT_TRUE(campo.text().isEmpty());
  fases.Programa(Fase::Veredicto, 0);
  QObject::connect(&campo, &QLineEdit::textChanged, [&](const QString& t) { orden.push_back(t); });
  QTRY_COMPARE_WITH_TIMEOUT(orden.size(), size_t{2}, 2000);
  QTest::qWait(20);
  EXPECT_EQ(campo.text(), QStringLiteral("a"));
  EXPECT_EQ(orden, (std::vector<QString>{QStringLiteral("a"), QStringLiteral("fase")}));
  Reloj::Instala(&reloj);
}

TEST_F(FasesCorridaTest, ParaDescartaLaFaseDebidaAMitadDeCorrida) {
  QObject dueno;
  std::vector<Fase> pasos;
  FasesCorrida<Fase> fases(&dueno, Fase::Parada, [&](Fase f) {
    pasos.push_back(f);
    if (f == Fase::Listo) fases.Sigue(Fase::Blanco, 5);
  });
  fases.Programa(Fase::Listo, 5);
  reloj.Avanza(5);
  ASSERT_TRUE(fases.Atiende());
  ASSERT_TRUE(fases.pendiente());
  fases.Para();
  EXPECT_EQ(fases.fase(), Fase::Parada);
  EXPECT_FALSE(fases.pendiente());
  reloj.Avanza(100);
  EXPECT_FALSE(fases.Atiende());
  QTest::qWait(30);
  EXPECT_EQ(pasos, (std::vector<Fase>{Fase::Listo}));
  // The named handler of a phase runs it at once, its moment dropped.
  fases.Programa(Fase::Veredicto, 1000);
  fases.Vence();
  EXPECT_FALSE(fases.pendiente());
  EXPECT_EQ(pasos.back(), Fase::Veredicto);
  QTest::qWait(20);
  EXPECT_EQ(pasos.size(), 2u);
}

}  // namespace
}  // namespace zev
