#include "RenombraResultados.h"

#include "NombreResultados.h"
#include "SistemaFicheros.h"

#include <QFile>
#include <QFileInfo>

namespace zev {

QString NombreConNuevoID(const QString& nombre, const QString& idViejo, const QString& idNuevo) {
  const auto n = NombreResultados::Lee(nombre);
  if (!n || n->id() != idViejo) return {};
  return n->ConID(idNuevo).Texto();
}

namespace {

// Another entry of the folder already answers to the destination name, in
// any case: on a system that ignores case it is the same name.
bool DestinoOcupado(const QStringList& nombres, const QString& origen, const QString& destino) {
  for (const QString& n : nombres)
    if (n != origen && n.compare(destino, Qt::CaseInsensitive) == 0) return true;
  return false;
}

}  // namespace

PlanRenombre PlaneaRenombre(const QString& carpetaResultados, const QString& idViejo, const QString& idNuevo) {
  PlanRenombre plan;
  if (idViejo.isEmpty() || idViejo == idNuevo) return plan;
  for (const QString& sub : ListaCarpetas(carpetaResultados)) {
    const QString carpeta = carpetaResultados + u'/' + sub;
    const QStringList nombres = ListaFicheros(carpeta);
    for (const QString& nombre : nombres) {
      const QString destino = NombreConNuevoID(nombre, idViejo, idNuevo);
      if (destino.isEmpty()) continue;
      const RenombreResultado r{carpeta, nombre, destino};
      if (DestinoOcupado(nombres, nombre, destino))
        plan.conflictos.push_back(r);
      else
        plan.renombres.push_back(r);
    }
  }
  return plan;
}

ResultadoRenombre RenombraResultados(const QString& carpetaResultados, const QString& idViejo, const QString& idNuevo) {
  ResultadoRenombre resultado;
  const PlanRenombre plan = PlaneaRenombre(carpetaResultados, idViejo, idNuevo);
  const auto nombreCorto = [](const RenombreResultado& r) {
    return QFileInfo(r.carpeta).fileName() + u'/' + r.origen;
  };
  for (const RenombreResultado& r : plan.conflictos) resultado.conflictos << nombreCorto(r);
  for (const RenombreResultado& r : plan.renombres) {
    // QFile::rename refuses a destination that exists, so a file that
    // appeared since the plan is not replaced either.
    if (QFile::rename(r.carpeta + u'/' + r.origen, r.carpeta + u'/' + r.destino))
      ++resultado.renombrados;
    else if (ExisteFichero(r.carpeta + u'/' + r.destino))
      resultado.conflictos << nombreCorto(r);
    else
      resultado.fallos << nombreCorto(r);
  }
  return resultado;
}

}  // namespace zev
