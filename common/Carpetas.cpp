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

#ifdef Q_OS_LINUX
// The folders of a sorted listing of every entry of `base` whose names
// hold "Prog", as the listing of its folders alone gives them: hidden ones
// (a leading dot) left out, links to folders taken.
QStringList CarpetasVisibles(const QString& base, const QStringList& entradas) {
  QStringList carpetas;
  for (const QString& nombre : entradas)
    if (nombre.contains(QStringLiteral("Prog")) && !nombre.startsWith(u'.') && ExisteCarpeta(base + u'/' + nombre))
      carpetas << nombre;
  return carpetas;
}
#endif

}  // namespace

QString CarpetaResultadosDe(const QString& base) {
  std::optional<QStringList> entradas;
  return ResultadosEn(base, entradas);
}

Carpetas CarpetasDesdeBase(const QString& base) {
  Carpetas c;
  c.base = base;
  // The names not found as spelled are looked up in one listing of the
  // installation folder, which does not change meanwhile; the program
  // folder is found in that listing too where it was made.
  std::optional<QStringList> entradas;
  c.resultados = ResultadosEn(base, entradas);
  c.pref = RutaEn(base, QStringLiteral("Pref"), entradas) + u'/';
  c.backup = RutaEn(base, QStringLiteral("BackUp"), entradas);
#ifdef Q_OS_LINUX
  const QStringList carpetas = entradas ? CarpetasVisibles(base, *entradas) : ListaCarpetas(base);
#else
  const QStringList carpetas = ListaCarpetas(base);
#endif
  for (const QString& nombre : carpetas)
    if (nombre.contains(QStringLiteral("Prog"))) c.programa = base + u'/' + nombre + u'/';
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
