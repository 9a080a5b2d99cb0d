#include "EsquemaPaciente.h"

#include "NombreResultados.h"

#include "SistemaFicheros.h"

#include <QFile>

namespace zev::tangram {

namespace {
// A results file is a few kilobytes; anything far larger is not one.
constexpr qint64 kMaximoFichero = 1 << 20;
}  // namespace

EsquemaPaciente LeeEsquemaPaciente(const QString& carpeta, const QString& id) {
  EsquemaPaciente e;
  if (id.isEmpty()) return e;
  const FormatoTangram formato;
  // The names come from the folder's own listing, so each is a plain file
  // name of that folder.
  for (const QString& nombre : ListaFicheros(carpeta)) {
    const auto n = NombreResultados::Lee(nombre);
    if (!n || n->id() != id) continue;
    QFile fichero(carpeta + u'/' + nombre);
    std::unique_ptr<FicheroLeido> leido;
    if (fichero.open(QIODevice::ReadOnly) && fichero.size() <= kMaximoFichero) leido = formato.Lee(fichero.readAll());
    if (!leido) {
      ++e.ilegibles;
      continue;
    }
    const ResultadoTangram& r = FormatoTangram::DatosDe(*leido);
    ++e.leidos;
    SumaTally(e.tally, r);
    auto entradas = EntradasInforme(r, r.nombre);
    if (!entradas.empty() && entradas.front().fecha.isEmpty()) entradas = EntradasInforme(r, nombre);
    e.entradas.insert(e.entradas.end(), entradas.begin(), entradas.end());
  }
  return e;
}

}  // namespace zev::tangram
