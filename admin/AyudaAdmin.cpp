/*
 * Computes help slide numbers by plain arithmetic, without any state.
 */
#include "AyudaAdmin.h"

#include "SistemaFicheros.h"

#include <algorithm>

namespace zev {

std::array<int, kEntradasMapaAyuda> MapaAyuda(int ultimaAyuda) {
  std::array<int, kEntradasMapaAyuda> mapa{};
  const int hasta = std::min(ultimaAyuda, kEntradasMapaAyuda - 1);
  for (int k = 0; k <= hasta; ++k) mapa[k] = k == 0 ? 0 : (k == 1 ? 2 : k + 2);
  return mapa;
}

int PaginaAyuda(int actual, int ultimaAyuda, SentidoPagina sentido) {
  if (ultimaAyuda < 0) return 0;
  // With last slide 9, going back from 0 gives 9 and going forward from 9 or beyond gives 0.
  if (sentido == SentidoPagina::Atras) return actual <= 0 ? ultimaAyuda : actual - 1;
  return actual >= ultimaAyuda ? 0 : actual + 1;
}

}  // namespace zev
