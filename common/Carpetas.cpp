#include "Carpetas.h"

#include "SistemaFicheros.h"

namespace zev {

QString CarpetaResultadosDe(const QString& base) {
  if (auto nombre = BuscaNombre(base, QStringLiteral("Resultados")); nombre && ExisteCarpeta(base + u'/' + *nombre))
    return base + u'/' + *nombre;
  return RutaEn(base, QStringLiteral("Resul"));
}

Carpetas CarpetasDesdeBase(const QString& base) {
  Carpetas c;
  c.base = base;
  for (const QString& nombre : ListaCarpetas(base))
    if (nombre.contains(QStringLiteral("Prog"))) c.programa = base + u'/' + nombre + u'/';
  c.resultados = CarpetaResultadosDe(base);
  c.pref = RutaEn(base, QStringLiteral("Pref")) + u'/';
  c.backup = RutaEn(base, QStringLiteral("BackUp"));
  return c;
}

QString BaseDesdeEjercicio(const QString& carpetaEjecutable) {
  // The last "/Prog" is the program folder itself: an installation below a
  // folder such as "/opt/Programas" must not be cut there.
  QString ruta = carpetaEjecutable;
  ruta.replace(u'\\', u'/');
  const qsizetype pos = ruta.lastIndexOf(QStringLiteral("/Prog"));
  if (pos <= 0) return {};
  return ruta.left(pos);
}

}  // namespace zev
