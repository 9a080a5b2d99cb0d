// The run-phase helper: one timer steps the phase due, a stop drops it, and
// the flash holds the program with input left queued.

#include "FasesCorrida.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace zev {
namespace {

enum class Fase { Parada, Muestra, Respuesta };

TEST(FasesCorrida, UnRelojPasaLaFaseDebidaYParaLaDescarta) {
  QObject dueno;
  std::vector<Fase> pasos;
  FasesCorrida<Fase> fases(&dueno, Fase::Parada, [&](Fase f) {
    pasos.push_back(f);
    if (f == Fase::Muestra) fases.Programa(Fase::Respuesta, 1);
  });
  fases.Programa(Fase::Muestra, 1);
  EXPECT_EQ(fases.fase(), Fase::Muestra);
  EXPECT_TRUE(fases.reloj().isActive());
  QTRY_COMPARE_WITH_TIMEOUT(pasos.size(), size_t{2}, 2000);
  EXPECT_EQ(pasos, (std::vector<Fase>{Fase::Muestra, Fase::Respuesta}));
  EXPECT_FALSE(fases.reloj().isActive());

  fases.Programa(Fase::Muestra, 1);
  fases.Para();
  EXPECT_EQ(fases.fase(), Fase::Parada);
  QTest::qWait(20);
  EXPECT_EQ(pasos.size(), size_t{2});

  fases.Entra(Fase::Respuesta);
  EXPECT_FALSE(fases.reloj().isActive());
  fases.Vence();
  EXPECT_EQ(pasos.back(), Fase::Respuesta);
}

// An event posted before the flash is not handled during it, but after.
TEST(FasesCorrida, ElDestelloRetieneElProgramaYLaEntradaEspera) {
  QObject receptor;
  bool atendido = false;
  QMetaObject::invokeMethod(&receptor, [&] { atendido = true; }, Qt::QueuedConnection);
  std::vector<int> orden;
  QElapsedTimer reloj;
  reloj.start();
  const int64_t esperado = FasesCorrida<Fase>::Destello(
      [&] { orden.push_back(atendido ? -1 : 1); }, 30, [&] { orden.push_back(atendido ? -2 : 2); });
  EXPECT_GE(reloj.elapsed(), 30);
  EXPECT_GE(esperado, 30);
  EXPECT_EQ(orden, (std::vector<int>{1, 2}));
  QCoreApplication::processEvents();
  EXPECT_TRUE(atendido);
}

}  // namespace
}  // namespace zev
