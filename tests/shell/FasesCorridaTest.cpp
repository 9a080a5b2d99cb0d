// The run-phase helper: one timer steps the phase due, and a stop drops it.

#include "FasesCorrida.h"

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

}  // namespace
}  // namespace zev
