#include "ColocaComandos.h"

#include "Numeros.h"

#include <cstdint>

namespace zev::geoboard {

LugarComandos ColocaComandos(const EntradaComandos& e, bool derecha) {
  LugarComandos l;
  l.arribaVeredicto = e.arribaComandos + e.arribaRespuesta - 120;
  if (derecha) {
    l.comandos = e.anchoForm - e.anchoComandos;
    l.ayuda = 0;
    l.veredicto = l.comandos - e.anchoVeredicto + 120;
    l.lado = 1;
  } else {
    l.comandos = 0;
    l.ayuda = e.anchoForm - e.anchoAyuda;
    l.veredicto = e.anchoComandos - 120;
    l.lado = 0;
  }
  // Centred over the panel: the width left over rounded to whole twips (halves to even),
  // then halved by integer division.
  const int64_t sobra = static_cast<int64_t>(RedondeaPar(e.anchoComandos - e.anchoEtiqueta));
  l.etiqueta = l.comandos + static_cast<double>(sobra / 2);
  return l;
}

}  // namespace zev::geoboard
