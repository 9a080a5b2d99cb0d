/*
 * Settles a preferred font name on an index, changing the table or the name where needed so that
 * both agree.
 */
#include "BuscaTipoLetra.h"

#include "FuentesSistema.h"

namespace zev {

int BuscaTipoLetra(std::vector<QString>& fuentes, QString& nombre) {
  if (fuentes.size() != 16) return -1;
  int indice = -1;
  for (int i = 0; i < 16; ++i)
    if (fuentes[i] == nombre) indice = i;
  if (indice >= 0) return indice;
  if (FuentePresente(nombre)) {
    fuentes[15] = nombre;
    return 15;
  }
  nombre = fuentes[0];
  return 0;
}

}  // namespace zev
