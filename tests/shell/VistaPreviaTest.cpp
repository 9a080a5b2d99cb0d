// The preview button's rule: what a press makes of the preview for each
// setting, where the preview applies and where it does not.

#include "VistaPrevia.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace zev {
namespace {

using P = DescripcionVistaPrevia::Pulsacion;
using S = DescripcionVistaPrevia::SinVista;

struct Caso {
  P pulsacion;
  S sinVista;
  bool disponible;
  bool antes;
  std::optional<bool> despues;
};

TEST(VistaPrevia, LoQueHaceUnaPulsacion) {
  const Caso casos[] = {
      {P::Propia, S::Apaga, true, false, std::nullopt},   {P::Propia, S::Apaga, false, true, std::nullopt},
      {P::Enciende, S::Nada, true, false, true},           {P::Enciende, S::Nada, true, true, true},
      {P::Enciende, S::Nada, false, false, std::nullopt},  {P::Alterna, S::Nada, true, false, true},
      {P::Alterna, S::Nada, true, true, false},            {P::Alterna, S::Nada, false, true, std::nullopt},
      {P::Alterna, S::Apaga, false, true, false},          {P::Alterna, S::Apaga, false, false, false},
  };
  for (const Caso& c : casos) {
    VistaPrevia v({c.pulsacion, c.sinVista});
    v.Fija(c.antes);
    v.FijaDisponible([&c] { return c.disponible; });
    EXPECT_EQ(v.TrasPulsar(), c.despues) << static_cast<int>(c.pulsacion) << c.disponible << c.antes;
  }
}

// The state kept by the exercise is the one a press turns over; a press
// that acts sets the part's own state and reports it once.
TEST(VistaPrevia, EstadoDelEjercicioYSenal) {
  VistaPrevia v({P::Alterna, S::Nada});
  bool enPantalla = true;
  v.LeeEstadoDe([&] { return enPantalla; });
  EXPECT_EQ(v.TrasPulsar(), false);
  enPantalla = false;
  EXPECT_EQ(v.TrasPulsar(), true);

  VistaPrevia propia({P::Enciende, S::Nada});
  QSignalSpy senal(&propia, &VistaPrevia::pulsada);
  propia.Pulsa(true);
  EXPECT_TRUE(propia.activa());
  ASSERT_EQ(senal.count(), 1);
  EXPECT_TRUE(senal.at(0).at(0).toBool());
}

}  // namespace
}  // namespace zev
