#include "Carpetas.h"

#include "SistemaFicheros.h"

#include <optional>

namespace zev {

namespace {

QString ResultadosEn(const QString& base, std::optional<QStringList>& entradas) {
  if (auto nombre = BuscaNombre(base, QStringLiteral("Resultados"), entradas);
      nombre && ExisteCarpeta(base + u'/' + *nombre))
    return base + u'/' + *nombre;
  return RutaEn(base, QStringLiteral("Resul"), entradas);
}

}  // namespace

QString CarpetaResultadosDe(const QString& base) {
  std::optional<QStringList> entradas;
  return ResultadosEn(base, entradas);
}

Carpetas CarpetasDesdeBase(const QString& base) {
  Carpetas c;
  c.base = base;
  for (const QString& nombre : ListaCarpetas(base))
    if (nombre.contains(QStringLiteral("Prog"))) c.programa = base + u'/' + nombre + u'/';
  // The names not found as spelled are looked up in one listing of the
  // installation folder, which does not change meanwhile.
  std::optional<QStringList> entradas;
  c.resultados = ResultadosEn(base, entradas);
  c.pref = RutaEn(base, QStringLiteral("Pref"), entradas) + u'/';
  c.backup = RutaEn(base, QStringLiteral("BackUp"), entradas);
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
