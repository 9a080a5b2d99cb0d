#include "RenombraResultados.h"

#include "NombreResultados.h"
#include "SistemaFicheros.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <optional>

namespace zev {

QString NombreConNuevoID(const QString& nombre, const QString& idViejo, const QString& idNuevo) {
  const auto n = NombreResultados::Lee(nombre);
  if (!n || n->id() != idViejo) return {};
  return n->ConID(idNuevo).Texto();
}

namespace {

// The names of one folder folded to one letter case, each with the number
// of entries that answer to it: on a system that ignores case they are the
// same name.
class NombresPresentes {
 public:
  explicit NombresPresentes(const QStringList& nombres) {
    m_cuentas.reserve(nombres.size());
    for (const QString& n : nombres) ++m_cuentas[n.toCaseFolded()];
  }

  // Another entry than the origin answers to the destination name.
  bool DestinoOcupado(const QString& origen, const QString& destino) const {
    const QString clave = destino.toCaseFolded();
    const int propias = origen.toCaseFolded() == clave ? 1 : 0;
    return m_cuentas.value(clave) > propias;
  }

 private:
  QHash<QString, int> m_cuentas;
};

}  // namespace

PlanRenombre PlaneaRenombre(const QString& carpetaResultados, const QString& idViejo, const QString& idNuevo) {
  PlanRenombre plan;
  if (idViejo.isEmpty() || idViejo == idNuevo) return plan;
  // A name of the old ID begins with it and its "(": the other names are
  // passed over without being read as results names.
  const QString prefijo = idViejo + u'(';
  const bool directo = !idViejo.contains(u'(');
  for (const QString& sub : ListaCarpetas(carpetaResultados)) {
    const QString carpeta = carpetaResultados + u'/' + sub;
    // The folder is read once; only the patient's names are sorted, into
    // the order of the folder's listing.
    const QStringList nombres = ListaFicherosSinOrden(carpeta);
    QStringList propios;
    for (const QString& nombre : nombres)
      if (!directo || nombre.startsWith(prefijo)) propios << nombre;
    if (propios.isEmpty()) continue;
    OrdenaComoListado(propios);
    std::optional<NombresPresentes> presentes;
    for (const QString& nombre : propios) {
      const QString destino = NombreConNuevoID(nombre, idViejo, idNuevo);
      if (destino.isEmpty()) continue;
      if (!presentes) presentes.emplace(nombres);
      const RenombreResultado r{carpeta, nombre, destino};
      if (presentes->DestinoOcupado(nombre, destino))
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
