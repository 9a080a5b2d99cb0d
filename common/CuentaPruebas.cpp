#include "CuentaPruebas.h"

#include "ListadoResultados.h"
#include "NombreResultados.h"
#include "SistemaFicheros.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include <limits>

namespace zev {

InformeCuenta CuentaPruebas(const QString& resultados, const QStringList& carpetas,
                            std::vector<Paciente>& pacientes, ListadoResultados* listado) {
  InformeCuenta informe;
  ListadoResultados propio;
  ListadoResultados& lista = listado ? *listado : propio;
  QHash<QString, int> cuentas;
  cuentas.reserve(static_cast<qsizetype>(pacientes.size()));
  for (const Paciente& p : pacientes) cuentas.insert(p.id, 0);

  QSet<QString> vistas;
  for (const QString& nombre : carpetas) {
    const auto real = BuscaNombre(resultados, nombre);
    const QString carpeta = resultados + u'/' + real.value_or(nombre);
    if (!real || !ExisteCarpeta(carpeta)) {
      if (const Resultado r = CreaCarpeta(carpeta); !r)
        informe.fallos << r.mensaje;
      else
        ++informe.carpetasCreadas;
      continue;
    }
    if (vistas.contains(carpeta)) continue;
    vistas.insert(carpeta);
    // Hidden files are not results files.
    for (const QString& fichero : lista.Ficheros(carpeta)) {
      if (fichero.startsWith(u'.')) continue;
      const auto n = NombreResultados::Lee(fichero);
      if (!n) continue;
      ++informe.ficheros;
      const auto it = cuentas.find(n->id());
      if (it != cuentas.end()) ++it.value();
    }
  }

  constexpr int kMaximo = std::numeric_limits<int16_t>::max();
  for (Paciente& p : pacientes) p.pruebas = static_cast<int16_t>(std::min(cuentas.value(p.id), kMaximo));
  return informe;
}

}  // namespace zev
