#include "ListadoResultados.h"

#include "SistemaFicheros.h"

namespace zev {

QStringList& ListadoResultados::Ficheros(const QString& carpeta) {
  auto it = m_ficheros.find(carpeta);
  if (it == m_ficheros.end()) it = m_ficheros.insert(carpeta, ListaFicherosConOcultosSinOrden(carpeta));
  return *it;
}

}  // namespace zev
