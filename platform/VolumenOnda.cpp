/*
 * Hands out the installed volume object, or a built-in one that reads none and sets nothing, and
 * converts percentages to levels and back.
 */
#include "VolumenOnda.h"

#include "Numeros.h"

#include <algorithm>

namespace zev {
namespace {

class VolumenSistema final : public VolumenOnda {
 public:
  std::optional<NivelesVolumen> Lee() const override { return std::nullopt; }
  bool Fija(const NivelesVolumen&) override { return false; }
};

VolumenOnda* g_instalado = nullptr;

}  // namespace

VolumenOnda& VolumenOnda::Actual() {
  static VolumenSistema sistema;
  return g_instalado ? *g_instalado : sistema;
}

void VolumenOnda::Instala(VolumenOnda* volumen) { g_instalado = volumen; }

NivelesVolumen NivelesDeVolumen(double volumen) {
  // 50 gives 32767.5, which rounds to the even 32768. Clamping comes before the cast.
  const int nivel = static_cast<int>(std::clamp(RedondeaPar(volumen * 65535.0 / 100.0), 0.0, 65535.0));
  return {nivel, nivel};
}

double VolumenDeNivel(int nivel) { return std::clamp(nivel, 0, 65535) * 100.0 / 65535.0; }

}  // namespace zev
