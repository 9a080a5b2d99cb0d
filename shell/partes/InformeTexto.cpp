/*
 * Prints the lines on a grid of columns and rows, turning the page each time the rows from the
 * starting one down are used up.
 */
#include "InformeTexto.h"

#include "Impresion.h"

#include <algorithm>
#include <memory>

namespace zev {

Resultado ImprimeInformeTexto(const QStringList& lineas, const AjustesInformeTexto& a, const QString& que,
                              QPrinter* impresora) {
  std::unique_ptr<Impresion> i = impresora ? std::make_unique<Impresion>(impresora)
                                           : std::make_unique<Impresion>(Orientacion::Vertical, que);
  if (!i->Abierta()) return i->Termina();
  i->FijaEscala(a.columnas, a.filas);
  // Rows fila .. filas - 1 of each page; the lines beyond go on the next.
  const int porPagina = std::max(1, a.filas - a.fila);
  for (int k = 0; k < lineas.size(); ++k) {
    // With the default 60 rows and first row 5 a page holds 55 lines, so k = 55 opens the second
    // page, again at row 5.
    if (k > 0 && k % porPagina == 0) i->NuevaPagina();
    // k counts across pages, so bold is not repeated on later ones.
    i->FijaFuente(a.letra, a.puntos, k < a.negritas);
    i->FijaPosicion(a.columna, a.fila + k % porPagina);
    i->Imprime(lineas[k]);
  }
  return i->Termina();
}

}  // namespace zev
