#include "CuentaPruebas.h"

#include "ListadoResultados.h"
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
    // The results files of each ID, summed up where the names were read.
    const ResumenCarpeta& resumen = lista.Resumen(carpeta);
    informe.ficheros += resumen.resultados;
    for (auto it = resumen.resultadosPorID.cbegin(); it != resumen.resultadosPorID.cend(); ++it)
      if (const auto cuenta = cuentas.find(it.key()); cuenta != cuentas.end()) cuenta.value() += it.value();
  }

  constexpr int kMaximo = std::numeric_limits<int16_t>::max();
  for (Paciente& p : pacientes) p.pruebas = static_cast<int16_t>(std::min(cuentas.value(p.id), kMaximo));
  return informe;
}

}  // namespace zev
