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

std::array<QString, 3> TextoRenombreIncompleto(const ResultadoRenombre& r, const QString& idViejo,
                                               const QString& idNuevo, int lengua) {
  const bool es = lengua == 0;
  const QStringList quedan = r.conflictos + r.fallos;
  if (quedan.size() == 1) {
    const QString& fichero = quedan.first();
    const QString carpeta = fichero.section(u'/', 0, 0);
    const QString destino = carpeta + u'/' + NombreConNuevoID(fichero.section(u'/', 1), idViejo, idNuevo);
    if (r.fallos.isEmpty())
      return {(es ? QStringLiteral("El fichero %1") : QStringLiteral("The file %1")).arg(fichero),
              es ? QStringLiteral("conserva su nombre porque ya existe") : QStringLiteral("kept its old name: there is already"),
              destino};
    return {(es ? QStringLiteral("El fichero %1") : QStringLiteral("The file %1")).arg(fichero),
            es ? QStringLiteral("conserva su nombre:") : QStringLiteral("kept its old name:"),
            es ? QStringLiteral("el sistema no ha permitido cambiarlo") : QStringLiteral("the system refused the rename")};
  }
  const QString cuantos = es ? QStringLiteral("%1 ficheros conservan el ID %2") : QStringLiteral("%1 files kept the ID %2");
  const QString porque = r.fallos.isEmpty()
                             ? (es ? QStringLiteral("porque ya hay ficheros con el ID %1") : QStringLiteral("because files with the ID %1 exist already"))
                                   .arg(idNuevo)
                             : (es ? QStringLiteral("porque ya existen o el sistema no lo ha permitido")
                                   : QStringLiteral("because they exist already or the system refused"));
  return {cuantos.arg(quedan.size()).arg(idViejo), porque,
          (es ? QStringLiteral("el primero: %1") : QStringLiteral("the first: %1")).arg(quedan.first())};
}

}  // namespace zev
